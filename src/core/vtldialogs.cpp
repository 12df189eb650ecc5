/*
 * Runs a message box or dialog through its own modal loop, unless an answerer is installed, in
 * which case the answerer's value is returned and exec() is not called. The two answerers are
 * file-wide state, so one stays in force for later calls until it is replaced or set empty. ask()
 * builds its box and goes through execBox(), and so follows the same route.
 */
#include "core/vtldialogs.h"

#include "core/textfit.h"

#include <QAbstractButton>
#include <QDialog>

namespace VtlDialogs {
namespace {
BoxAnswerer g_boxAnswerer;
DialogAnswerer g_dialogAnswerer;
}

int execBox(QMessageBox &box)
{
    // Untitled, a box would show the application name, which names the settings store.
    if (box.windowTitle().isEmpty())
        box.setWindowTitle(QStringLiteral("VantrelStudio"));
    if (g_boxAnswerer) {
        BoxRequest request;
        request.title = box.windowTitle();
        request.text = box.text();
        request.icon = box.icon();
        request.buttons = box.standardButtons();
        const auto buttons = box.buttons();
        // Takes in custom buttons too, which standardButtons() does not report.
        for (QAbstractButton *b : buttons)
            request.buttonTexts << b->text();
        return g_boxAnswerer(request);
    }
    return box.exec();
}

int execDialog(QDialog &dialog)
{
    TextFit::fitTexts(&dialog);
    if (g_dialogAnswerer)
        return g_dialogAnswerer(dialog);
    return dialog.exec();
}

int ask(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // With NoButton the choice of default is left to Qt.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return execBox(box);
}

void setBoxAnswerer(BoxAnswerer answerer) { g_boxAnswerer = std::move(answerer); }
void setDialogAnswerer(DialogAnswerer answerer) { g_dialogAnswerer = std::move(answerer); }

} // namespace VtlDialogs
