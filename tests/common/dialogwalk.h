#pragma once
// A dialog walked widget by widget, for the OK and Cancel tests of the property and settings
// dialogs: what every editable widget shows, by object name, and every enabled one set away
// from its value the way a user does (a click, a pick, typing).
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>

namespace DialogWalk {

// Shown, or on a page of a tab or stack that is not the current one; a page taken out of
// its stack (a chart type's page after a switch of type) is no longer part of the dialog.
inline bool reachable(QWidget *w, QWidget *dialog)
{
    for (QWidget *p = w; p && p != dialog; p = p->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget());
        if (stack && stack->indexOf(p) < 0)
            return false;
        if (p->isHidden() && !stack)
            return false;
    }
    return true;
}

inline bool isPartOfAnother(QWidget *w)
{
    QObject *p = w->parent();
    return qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p);
}

inline bool isTextEdit(QWidget *w)
{
    auto *t = qobject_cast<QPlainTextEdit *>(w);
    return t && !t->isReadOnly();
}

inline bool isEditable(QWidget *w)
{
    auto *g = qobject_cast<QGroupBox *>(w);
    auto *e = qobject_cast<QLineEdit *>(w);
    return qobject_cast<QCheckBox *>(w) || (g && g->isCheckable()) || qobject_cast<QRadioButton *>(w)
           || qobject_cast<QComboBox *>(w) || qobject_cast<QSpinBox *>(w) || qobject_cast<QDoubleSpinBox *>(w)
           || (e && !e->isReadOnly()) || isTextEdit(w);
}

// With enabledOnly, what is in force: a widget a later choice disabled (the touch settings
// of a control that takes no touch) keeps what it showed but stores nothing.
inline QMap<QString, QString> shownValues(QWidget &dialog, bool enabledOnly = false)
{
    QMap<QString, QString> shown;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || isPartOfAnother(w) || !reachable(w, &dialog)
            || (enabledOnly && !w->isEnabled()))
            continue;
        if (auto *c = qobject_cast<QCheckBox *>(w))
            shown[name] = c->isChecked() ? "on" : "off";
        else if (auto *g = qobject_cast<QGroupBox *>(w); g && g->isCheckable())
            shown[name] = g->isChecked() ? "on" : "off";
        else if (auto *r = qobject_cast<QRadioButton *>(w))
            shown[name] = r->isChecked() ? "on" : "off";
        else if (auto *b = qobject_cast<QComboBox *>(w))
            shown[name] = QString::number(b->currentIndex());
        else if (auto *s = qobject_cast<QSpinBox *>(w))
            shown[name] = QString::number(s->value());
        else if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
            shown[name] = QString::number(d->value());
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly())
            shown[name] = e->text();
        else if (isTextEdit(w))
            shown[name] = qobject_cast<QPlainTextEdit *>(w)->toPlainText();
    }
    return shown;
}

// Numbers, addresses, whole numbers typed in a field and texts each get a value of their own; a widget that a change disabled or
// hid is left as it is, and one that a later change enabled is set in a further pass. With
// a limit, only that many widgets are set (the walk's first ones, always in the same order).
// Gives the names of the widgets set, in order.
inline QStringList setEveryWidget(QWidget &dialog, const QStringList &leave = {}, int limit = -1)
{
    QStringList names;
    int serial = 3;
    static const QRegularExpression address("^([A-Z]+)(\\d+)$");
    static const QRegularExpression number("^-?\\d{1,6}$");
    QSet<QWidget *> done;
    for (int pass = 0; pass < 3; ++pass) {
        const int before = int(done.size());
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            if (done.contains(w) || w->objectName().isEmpty() || leave.contains(w->objectName())
                || isPartOfAnother(w) || !w->isEnabled() || !reachable(w, &dialog))
                continue;
            if (!isEditable(w)) {
                done.insert(w);
                continue;
            }
            if (limit >= 0 && names.size() >= limit)
                return names;
            done.insert(w);
            names << w->objectName();
            ++serial;
            if (auto *c = qobject_cast<QCheckBox *>(w)) {
                c->click();
            } else if (auto *g = qobject_cast<QGroupBox *>(w); g && g->isCheckable()) {
                g->setChecked(!g->isChecked());
                emit g->clicked(g->isChecked());
            } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
                if (!r->isChecked())
                    r->click();
            } else if (auto *b = qobject_cast<QComboBox *>(w)) {
                if (b->count() > 1) {
                    b->setCurrentIndex((b->currentIndex() + 1) % b->count());
                    emit b->activated(b->currentIndex());
                }
            } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
                const int span = s->maximum() - s->minimum();
                if (span > 0)
                    s->setValue(s->minimum() + (s->value() - s->minimum() + 1 + serial % span) % (span + 1));
            } else if (auto *d = qobject_cast<QDoubleSpinBox *>(w)) {
                d->setValue(d->value() + 1);
            } else if (isTextEdit(w)) {
                auto *t = qobject_cast<QPlainTextEdit *>(w);
                t->setPlainText(t->toPlainText() + QString("Tx%1").arg(serial));
            } else if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly()) {
                const QRegularExpressionMatch m = address.match(e->text());
                QString text;
                if (m.hasMatch())
                    text = m.captured(1) + QString::number(m.captured(2).toInt() + 10 * serial);
                else if (number.match(e->text()).hasMatch())
                    text = QString::number(e->text().toInt() + serial);
                if (!text.isEmpty()) {
                    e->setText(text);
                    emit e->textEdited(text);
                    emit e->editingFinished();
                }
            }
        }
        if (int(done.size()) == before)
            break;
    }
    return names;
}

// A choice made before the walk, by object name: a radio or check box clicked, a list's
// entry picked by its text. False when no enabled widget of that name is reachable.
inline bool choose(QWidget &dialog, const QString &name, const QString &entry = {})
{
    for (QWidget *w : dialog.findChildren<QWidget *>(name)) {
        if (!w->isEnabled() || !reachable(w, &dialog))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            b->click();
            return true;
        }
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            const int i = c->findText(entry);
            if (i < 0)
                return false;
            c->setCurrentIndex(i);
            emit c->activated(i);
            return true;
        }
    }
    return false;
}

// OK or Cancel pressed through the dialog's own button (a button box, or a button named so).
inline void press(QDialog &d, bool ok)
{
    if (auto *box = d.findChild<QDialogButtonBox *>()) {
        if (QPushButton *b = box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)) {
            b->click();
            return;
        }
    }
    const QRegularExpression name(ok ? "ok" : "cancel", QRegularExpression::CaseInsensitiveOption);
    for (QPushButton *b : d.findChildren<QPushButton *>()) {
        if (name.match(b->objectName()).hasMatch()) {
            b->click();
            return;
        }
    }
    if (ok)
        d.accept();
    else
        d.reject();
}

} // namespace DialogWalk
