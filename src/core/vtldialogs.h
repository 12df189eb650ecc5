#pragma once
#include <QMessageBox>
#include <functional>

class QDialog;

// Every message box and modal dialog of the studio runs through here, so that tests can
// answer them in advance instead of sitting in a modal loop.
namespace VtlDialogs {

struct BoxRequest
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts;
};

// Returns what QMessageBox::exec() would: the standard button clicked.
using BoxAnswerer = std::function<int(const BoxRequest &)>;
using DialogAnswerer = std::function<int(QDialog &)>;

int execBox(QMessageBox &box);
int execDialog(QDialog &dialog);

// Convenience for the common case: a box with a title, a text and buttons.
int ask(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

void setBoxAnswerer(BoxAnswerer answerer);
void setDialogAnswerer(DialogAnswerer answerer);

} // namespace VtlDialogs
