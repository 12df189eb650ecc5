#pragma once
// The buttons of a dialog that open the colour chooser or the address keypad, clicked as the
// user clicks them. Each colour gets a colour of its own and each keypad an address of its own,
// so a swatch painted from another button, or an address written into another button's field,
// shows as a wrong value; each click's own effect is taken from the state just before it.
#include "common/dialogwalk.h"
#include "core/colorbutton.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "plc/dialogs/addressinputdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace ButtonWalk {

enum class Opens { Nothing, Colour, Keypad };

struct Click
{
    QString button;
    Opens opens = Opens::Nothing;
    // The colour or the address given back, and the keypad's kind (0 bit, 1 word).
    QColor colour;
    QString address;
    int kind = -1;
    // Every shown value this click alone changed ("name: before -> after"), and the colour
    // the button is painted in after it.
    QStringList changed;
    QColor paintedBefore, painted;
};

// The colour a swatch is painted in: the middle of the button as it draws itself.
inline QColor paintedColour(QWidget *button)
{
    const QImage image = button->grab().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// The n-th colour of the walk: every one unlike the others, none black or white.
inline QColor colourOf(int n)
{
    static const int steps[] = {0x20, 0x48, 0x70, 0x98, 0xc0, 0xe8};
    return QColor(steps[n % 6], steps[(n / 6 + 2) % 6], steps[(n / 36 + 4 + n) % 6]);
}

// The n-th address of the walk, of the keypad's kind.
inline QString addressOf(int n, int kind)
{
    return QStringLiteral("%1%2").arg(kind == 0 ? QStringLiteral("LB") : QStringLiteral("LW")).arg(103 + 17 * n);
}

// The keypad answered as a user enters an internal address and presses its entry button.
inline int enterOnKeypad(AddressInputDialog &keypad, const QString &address)
{
    auto *storage = keypad.findChild<QComboBox *>(QStringLiteral("comboBox_storage"));
    auto *area = keypad.findChild<QComboBox *>(QStringLiteral("comboBox_register"));
    auto *number = keypad.findChild<QLineEdit *>(QStringLiteral("addressinputdialog_address_lineedit"));
    auto *enter = keypad.findChild<QAbstractButton *>(QStringLiteral("pushbtnintput"));
    if (!storage || !area || !number || !enter)
        return int(QDialog::Rejected);
    storage->setCurrentIndex(0);
    area->setCurrentIndex(area->findText(address.left(2)));
    number->setText(address.mid(2));
    enter->click();
    return keypad.result();
}

// Shown, or on a tab that is not the current one; a page of a stack that the dialog turns by a
// choice of its own (a mode) is reached through that choice, not here.
inline bool onReach(QWidget *w, QWidget *dialog)
{
    for (QWidget *p = w; p && p != dialog; p = p->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget());
        if (stack) {
            if (stack->indexOf(p) < 0 || (stack->currentWidget() != p && !qobject_cast<QTabWidget *>(stack->parentWidget())))
                return false;
        } else if (p->isHidden()) {
            return false;
        }
    }
    return true;
}

// The dialog shown with the widget's tabs current, as the user brings a button up to click it.
inline void bringUp(QWidget *w, QWidget &dialog)
{
    if (!dialog.isVisible())
        dialog.show();
    QList<QPair<QTabWidget *, QWidget *>> tabs;
    for (QWidget *p = w; p && p != &dialog; p = p->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget());
        if (auto *tab = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            tabs.prepend({tab, p});
    }
    for (const auto &t : tabs)
        if (t.first->currentWidget() != t.second)
            t.first->setCurrentWidget(t.second);
}

// Every option of the dialog switched on as a user ticks it (check boxes and checkable groups,
// again while a tick enables more), so that the buttons they enable are reached.
inline void switchOnEvery(QWidget &dialog, const QStringList &leave = {})
{
    for (int pass = 0; pass < 4; ++pass) {
        bool ticked = false;
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            if (leave.contains(w->objectName()) || w->objectName().isEmpty() || !w->isEnabled()
                || !onReach(w, &dialog))
                continue;
            if (auto *c = qobject_cast<QCheckBox *>(w); c && !c->isChecked()) {
                c->click();
                ticked = true;
            } else if (auto *g = qobject_cast<QGroupBox *>(w); g && g->isCheckable() && !g->isChecked()) {
                g->setChecked(true);
                emit g->clicked(true);
                ticked = true;
            }
        }
        if (!ticked)
            return;
    }
}

// The buttons a user clicks in the dialog, by name, in a fixed order: push and tool buttons
// shown (or on a tab not current) and enabled, but not those that close the dialog. A name that
// two pages both use (the write page's and the indicator page's address buttons) is given again
// with "#2", "#3" after it for the second and later ones.
inline QStringList buttonNames(QWidget &dialog, const QStringList &leave = {})
{
    static const QRegularExpression closing(
        QStringLiteral("^(m_)?(ok|cancel|help|accept|reject|close|apply)(btn|button|_btn|_button)?(_\\d+)?$|"
                       "^(pushButton|btn|button|m|pb|BTN|PB)_?(ok|cancel|help|accept|reject|close|apply)(_\\d+)?$|"
                       "^(okButton|cancelButton|helpButton|buttonOk|buttonCancel|buttonHelp)$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    QMap<QString, int> seen;
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>()) {
        const QString name = b->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || leave.contains(name)
            || qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b) || DialogWalk::isPartOfAnother(b)
            || closing.match(name).hasMatch())
            continue;
        bool inBox = false;
        for (QObject *p = b->parent(); p && !inBox; p = p->parent())
            inBox = qobject_cast<QDialogButtonBox *>(p) != nullptr;
        if (inBox || !b->isEnabled() || !onReach(b, &dialog))
            continue;
        const int n = ++seen[name];
        names << (n == 1 ? name : QStringLiteral("%1#%2").arg(name).arg(n));
    }
    return names;
}

// The button of that name (and number, after "#") that the user can reach, brought up.
inline QAbstractButton *buttonNamed(QWidget &dialog, const QString &name)
{
    const QString plain = name.section(QLatin1Char('#'), 0, 0);
    const int wanted = name.contains(QLatin1Char('#')) ? name.section(QLatin1Char('#'), 1).toInt() : 1;
    int n = 0;
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>(plain)) {
        if (b->isEnabled() && onReach(b, &dialog) && ++n == wanted) {
            bringUp(b, dialog);
            return b;
        }
    }
    return nullptr;
}

inline QStringList differences(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList out;
    QSet<QString> keys;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        keys.insert(it.key());
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        keys.insert(it.key());
    QStringList sorted(keys.cbegin(), keys.cend());
    sorted.sort();
    for (const QString &k : sorted)
        if (before.value(k) != after.value(k))
            out << QStringLiteral("%1: %2 -> %3").arg(k, before.value(k), after.value(k));
    return out;
}

// The walk in progress: the click being made, whether the choosers answer, the number of the
// next value, and where a keypad's start is noted instead of answering it.
struct Session
{
    Click *current = nullptr;
    bool answer = false;
    int serial = 0;
    QString *started = nullptr;
};

inline Session &session()
{
    static Session s;
    return s;
}

// Answers a dialog that a walked button opened: the keypad as the walk says, any other one
// cancelled. A test whose own dialog answerer runs the dialog being walked (the editor's double
// click runs the property dialog through it) forwards the dialogs opened inside it here.
inline int answerNested(QDialog &d)
{
    Session &s = session();
    auto *keypad = qobject_cast<AddressInputDialog *>(&d);
    if (!keypad)
        return int(QDialog::Rejected);
    if (s.started) {
        if (auto *area = d.findChild<QComboBox *>(QStringLiteral("comboBox_register")))
            *s.started = area->currentText();
        if (auto *number = d.findChild<QLineEdit *>(QStringLiteral("addressinputdialog_address_lineedit")))
            *s.started += number->text();
        return int(QDialog::Rejected);
    }
    if (!s.current)
        return int(QDialog::Rejected);
    s.current->opens = Opens::Keypad;
    s.current->kind = keypad->kind();
    if (!s.answer)
        return int(QDialog::Rejected);
    s.current->address = addressOf(s.serial++, keypad->kind());
    return enterOnKeypad(*keypad, s.current->address);
}

// The colour chooser of the walk, and unless the caller forwards them (installs false) the
// dialog seam too; both are left cancelling afterwards.
struct Seams
{
    bool installs;
    explicit Seams(bool installsDialogs) : installs(installsDialogs)
    {
        ColorButton::setColorDialogRunner([](const QColor &, QWidget *) {
            Session &s = session();
            if (!s.current)
                return QColor();
            s.current->opens = Opens::Colour;
            if (!s.answer)
                return QColor();
            s.current->colour = colourOf(s.serial++);
            return s.current->colour;
        });
        if (installs)
            VtlDialogs::setDialogAnswerer(answerNested);
    }
    ~Seams()
    {
        session() = Session();
        ColorButton::setColorDialogRunner([](const QColor &, QWidget *) { return QColor(); });
        if (installs)
            VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    }
};

// Clicks each named button once, in order. With answer false the colour chooser and the
// keypad are cancelled; with answer true each gives the next value of the walk (from first on).
// Every other dialog a button opens is cancelled; file dialogs are the caller's to answer (a
// real one would wait for a user).
inline QVector<Click> clickEach(QWidget &dialog, const QStringList &names, bool answer, int first = 0,
                                bool installs = true)
{
    QVector<Click> clicks;
    const Seams seams(installs);
    session().answer = answer;
    session().serial = first;
    for (const QString &name : names) {
        QAbstractButton *b = buttonNamed(dialog, name);
        Click click;
        click.button = name;
        if (!b) {
            click.changed << QStringLiteral("(no such button)");
            clicks << click;
            continue;
        }
        click.paintedBefore = paintedColour(b);
        const QMap<QString, QString> before = DialogWalk::shownValues(dialog);
        session().current = &click;
        b->click();
        session().current = nullptr;
        click.changed = differences(before, DialogWalk::shownValues(dialog));
        click.painted = paintedColour(b);
        clicks << click;
    }
    return clicks;
}

// The buttons among the clicks that opened the colour chooser or the keypad.
inline QStringList opening(const QVector<Click> &clicks, Opens kind)
{
    QStringList names;
    for (const Click &c : clicks)
        if (c.opens == kind)
            names << c.button;
    return names;
}

// What a click with its chooser or keypad cancelled did wrong: any change at all, or a swatch
// painted another colour.
inline QStringList cancelFaults(const QVector<Click> &clicks)
{
    QStringList faults;
    for (const Click &c : clicks) {
        if (c.opens == Opens::Nothing)
            continue;
        if (!c.changed.isEmpty())
            faults << c.button + " cancelled changed " + c.changed.join(", ");
        if (c.opens == Opens::Colour && c.painted != c.paintedBefore)
            faults << QStringLiteral("%1 cancelled painted %2 (was %3)")
                          .arg(c.button, c.painted.name(), c.paintedBefore.name());
    }
    return faults;
}

// The buttons named for an address or a colour that opened neither chooser: a click the user
// makes to no effect. (A few buttons of a chooser carry other names: the trend channel's
// trigger, read and clear buttons; the tests' cancel and answer passes check them all the same.)
inline QStringList silentFaults(const QVector<Click> &clicks)
{
    static const QRegularExpression named(QStringLiteral("addr|address|colou?r"), QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    for (const Click &c : clicks)
        if (c.opens == Opens::Nothing && named.match(c.button).hasMatch())
            faults << c.button + " opened nothing";
    return faults;
}

// What an answered click did wrong: a colour button not painted in its colour or changing a
// field, a keypad that did not put its address into a field, or changed a field to anything
// else (a field that follows another, as a write address the same as the read one, shows the
// same address).
inline QStringList answerFaults(const QVector<Click> &clicks)
{
    QStringList faults;
    for (const Click &c : clicks) {
        if (c.opens == Opens::Colour) {
            if (c.painted.rgb() != c.colour.rgb())
                faults << QStringLiteral("%1 chose %2, painted %3").arg(c.button, c.colour.name(), c.painted.name());
            if (!c.changed.isEmpty())
                faults << c.button + " colour changed " + c.changed.join(", ");
        } else if (c.opens == Opens::Keypad) {
            bool each = !c.changed.isEmpty();
            for (const QString &change : c.changed)
                each = each && change.endsWith(QLatin1String("-> ") + c.address);
            if (!each)
                faults << QStringLiteral("%1 entered %2, changed [%3]").arg(c.button, c.address, c.changed.join(", "));
        }
    }
    return faults;
}

// The fields the keypad clicks filled, each with the address it shows last.
inline QMap<QString, QString> filledFields(const QVector<Click> &clicks)
{
    QMap<QString, QString> out;
    for (const Click &c : clicks)
        if (c.opens == Opens::Keypad)
            for (const QString &change : c.changed)
                out.insert(change.section(QLatin1Char(':'), 0, 0), c.address);
    return out;
}

// What a dialog opened again on the stored result shows wrong: a swatch not in the colour its
// button chose, a field not showing the address its keypad entered.
inline QStringList reopenFaults(QWidget &dialog, const QVector<Click> &clicks)
{
    QStringList faults;
    const QMap<QString, QString> shown = DialogWalk::shownValues(dialog);
    for (const Click &c : clicks) {
        if (c.opens != Opens::Colour)
            continue;
        QAbstractButton *b = buttonNamed(dialog, c.button);
        const QColor painted = b ? paintedColour(b) : QColor();
        if (painted.rgb() != c.colour.rgb())
            faults << QStringLiteral("%1 reopened painted %2, chose %3").arg(c.button, painted.name(), c.colour.name());
    }
    const QMap<QString, QString> fields = filledFields(clicks);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        if (shown.value(it.key()) != it.value())
            faults << QStringLiteral("%1 reopened shows %2, entered %3").arg(it.key(), shown.value(it.key()), it.value());
    return faults;
}

// The keypads opened on a field the user typed into first (a fresh address of the walk's, from
// first on): each must start from the typed address, and leaving it must keep the typed text.
// The clicks are an answered walk's, which named the field of each keypad.
inline QStringList typedFaults(QWidget &dialog, const QVector<Click> &answered, int first, bool installs = true)
{
    QStringList faults;
    int serial = first;
    const Seams seams(installs);
    for (const Click &c : answered) {
        if (c.opens != Opens::Keypad || c.changed.isEmpty())
            continue;
        // The field that takes typing, of those the keypad filled (a follower is locked).
        QString field;
        QLineEdit *edit = nullptr;
        for (const QString &change : c.changed) {
            field = change.section(QLatin1Char(':'), 0, 0);
            for (QLineEdit *e : dialog.findChildren<QLineEdit *>(field))
                if (!edit && e->isEnabled() && onReach(e, &dialog))
                    edit = e;
            if (edit)
                break;
        }
        QAbstractButton *b = buttonNamed(dialog, c.button);
        if (!b) {
            faults << c.button + ": no longer reachable";
            continue;
        }
        // A field locked by a choice (the write address that is the read one) takes no typing.
        if (!edit)
            continue;
        bringUp(edit, dialog);
        const QString typed = addressOf(serial++, c.kind);
        edit->setText(typed);
        emit edit->textEdited(typed);
        emit edit->editingFinished();
        QString started;
        session().started = &started;
        b->click();
        session().started = nullptr;
        if (started != typed)
            faults << QStringLiteral("%1 typed %2, keypad started at %3").arg(field, typed, started);
        if (edit->text() != typed)
            faults << QStringLiteral("%1 typed %2, keypad left shows %3").arg(field, typed, edit->text());
    }
    return faults;
}

} // namespace ButtonWalk
