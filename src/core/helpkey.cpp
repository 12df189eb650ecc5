/*
 * Turns a plain F1 press in a dialog into a click on its help button. One filter on the
 * application sees the key on its way to a widget, looks up the button of that widget's dialog,
 * and swallows the key only when it has clicked one.
 */
#include "core/helpkey.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>

namespace {

// The names the forms give their own help buttons.
bool isHelpName(const QString &name)
{
    return name.compare(QLatin1String("help"), Qt::CaseInsensitive) == 0 || name == QLatin1String("HelpButton")
        || name == QLatin1String("m_helpBtn") || name == QLatin1String("pushButton_help");
}

bool usable(const QAbstractButton *button) { return button && button->isVisible() && button->isEnabled(); }

class Filter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The application filter also sees events of objects that are not widgets, so the cast
        // further down depends on the isWidgetType() test.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1
            || static_cast<QKeyEvent *>(event)->modifiers() != Qt::NoModifier || !watched->isWidgetType())
            return false;
        QAbstractButton *button = HelpKey::helpButtonOf(static_cast<QWidget *>(watched));
        if (!button)
            return false;
        button->click();
        return true;
    }
};

} // namespace

namespace HelpKey {

void install()
{
    // A call before the application object exists leaves this null, so a later call can still
    // install the filter.
    static Filter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

QAbstractButton *helpButtonOf(QWidget *widget)
{
    auto *dialog = widget ? qobject_cast<QDialog *>(widget->window()) : nullptr;
    if (!dialog)
        return nullptr;
    // A standard Help button wins over one found by name; hidden or disabled buttons are passed
    // over.
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        QAbstractButton *help = box->button(QDialogButtonBox::Help);
        if (usable(help))
            return help;
    }
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (isHelpName(button->objectName()) && usable(button))
            return button;
    }
    return nullptr;
}

} // namespace HelpKey
