#pragma once
// What a user sees of a laid-out form: no field drawn over another, and the labels of one
// column of a grid starting at one edge. Checked on every page of every tab, as shown.
#include <QApplication>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLayout>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace LayoutLook {

inline QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

inline bool inLayout(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || inLayout(item->layout(), w))
            return true;
    }
    return false;
}

// Where a group box draws its title, in its own coordinates (empty without a title).
inline QRect titleOf(QGroupBox *group)
{
    if (group->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

// The visible widgets at the bottom of a widget's tree: what is drawn of it (the widget
// itself when it has no visible children).
inline QList<QWidget *> shownLeaves(QWidget *w)
{
    QList<QWidget *> leaves;
    for (QWidget *k : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (k->isVisible() && !k->isWindow())
            leaves << shownLeaves(k);
    if (leaves.isEmpty())
        leaves << w;
    return leaves;
}

// Two visible widgets of a laid-out parent whose frames meet: both placed by the layout, or
// one left out of it, so that it sits where it was made, over the others.
inline QStringList overlapsOnShownPage(QWidget *root)
{
    QStringList found;
    QList<QWidget *> parents = root->findChildren<QWidget *>();
    parents.prepend(root);
    for (QWidget *p : std::as_const(parents)) {
        if (!p->isVisible() || !p->layout())
            continue;
        QList<QWidget *> placed, strays;
        for (QWidget *k : p->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!k->isVisible() || k->isWindow())
                continue;
            (inLayout(p->layout(), k) ? placed : strays) << k;
        }
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j)
                if (placed.at(i)->geometry().intersects(placed.at(j)->geometry()))
                    found << QStringLiteral("%1 over %2 in %3").arg(nameOf(placed.at(i)), nameOf(placed.at(j)), nameOf(p));
        // A widget left out stands over whatever the user reads or uses under it; a panel
        // put in front of a page's free room covers nothing.
        const QRect title = qobject_cast<QGroupBox *>(p) ? titleOf(static_cast<QGroupBox *>(p)) : QRect();
        for (QWidget *s : std::as_const(strays))
            if (title.isValid() && s->geometry().intersects(title))
                found << QStringLiteral("%1 (out of the layout) over the title of %2").arg(nameOf(s), nameOf(p));
        for (QWidget *s : std::as_const(strays))
            for (QWidget *k : std::as_const(placed)) {
                QList<QGroupBox *> groups = k->findChildren<QGroupBox *>();
                if (auto *g = qobject_cast<QGroupBox *>(k))
                    groups << g;
                for (QGroupBox *g : std::as_const(groups))
                    if (g->isVisible() && s->geometry().intersects(QRect(g->mapTo(p, QPoint(0, 0)), titleOf(g).size())
                                                                        .translated(titleOf(g).topLeft())))
                        found << QStringLiteral("%1 (out of the layout) over the title of %2").arg(nameOf(s), nameOf(g));
            }
        for (QWidget *s : std::as_const(strays))
            for (QWidget *k : std::as_const(placed))
                for (QWidget *under : shownLeaves(k))
                    if (s->geometry().intersects(QRect(under->mapTo(p, QPoint(0, 0)), under->size())))
                        found << QStringLiteral("%1 (out of the layout) over %2 in %3").arg(nameOf(s), nameOf(under), nameOf(p));
    }
    return found;
}

// In a grid whose first column holds labels, a row led by a label in another column: its
// label stands out of the column the others line up in.
inline QStringList labelsOutOfColumn(QWidget *root)
{
    QStringList found;
    for (QGridLayout *grid : root->findChildren<QGridLayout *>()) {
        if (!grid->parentWidget() || !grid->parentWidget()->isVisible())
            continue;
        int labelsInFirst = 0;
        QList<QLabel *> strays;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QWidget *lead = nullptr;
            int leadColumn = -1;
            for (int c = 0; c < grid->columnCount() && !lead; ++c) {
                QLayoutItem *item = grid->itemAtPosition(r, c);
                if (item && item->widget() && item->widget()->isVisible()) {
                    lead = item->widget();
                    leadColumn = c;
                }
            }
            auto *label = qobject_cast<QLabel *>(lead);
            if (!label)
                continue;
            if (leadColumn == 0)
                ++labelsInFirst;
            else
                strays << label;
        }
        if (labelsInFirst > 0)
            for (QLabel *l : std::as_const(strays))
                found << QStringLiteral("%1 in %2").arg(nameOf(l), nameOf(grid->parentWidget()));
        // A label in the column where another row has a labelled field.
        const auto at = [&](int r, int c) -> QWidget * {
            QLayoutItem *item = grid->itemAtPosition(r, c);
            return item && item->widget() && item->widget()->isVisible() ? item->widget() : nullptr;
        };
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 1; c < grid->columnCount(); ++c) {
                auto *label = qobject_cast<QLabel *>(at(r, c));
                if (!label)
                    continue;
                for (int other = 0; other < grid->rowCount(); ++other)
                    if (other != r && at(other, c) && !qobject_cast<QLabel *>(at(other, c))
                        && qobject_cast<QLabel *>(at(other, c - 1))) {
                        found << QStringLiteral("%1 stands under %2 in %3")
                                     .arg(nameOf(label), nameOf(at(other, c)), nameOf(grid->parentWidget()));
                        break;
                    }
            }
    }
    return found;
}

// In a grid where a column labels the fields to its right, a field there whose row has no
// label: nothing says what it holds.
inline QStringList fieldsWithoutLabel(QWidget *root)
{
    QStringList found;
    const auto isField = [](QWidget *w) {
        return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
               || qobject_cast<QPushButton *>(w);
    };
    for (QGridLayout *grid : root->findChildren<QGridLayout *>()) {
        if (!grid->parentWidget() || !grid->parentWidget()->isVisible())
            continue;
        const auto at = [&](int r, int c) -> QWidget * {
            QLayoutItem *item = grid->itemAtPosition(r, c);
            return item && item->widget() && item->widget()->isVisible() ? item->widget() : nullptr;
        };
        // A field in the cell, or the first field of a row of them laid out there.
        const auto fieldAt = [&](int r, int c) -> QWidget * {
            QLayoutItem *item = grid->itemAtPosition(r, c);
            if (!item)
                return nullptr;
            if (item->widget())
                return item->widget()->isVisible() && isField(item->widget()) ? item->widget() : nullptr;
            for (int i = 0; item->layout() && i < item->layout()->count(); ++i)
                if (QWidget *w = item->layout()->itemAt(i)->widget(); w && w->isVisible() && isField(w))
                    return w;
            return nullptr;
        };
        for (int c = 0; c + 1 < grid->columnCount(); ++c) {
            int labelled = 0;
            // A label, or a check box whose text names what it switches on, leads a row.
            const auto leads = [](QWidget *w) {
                auto *box = qobject_cast<QCheckBox *>(w);
                return qobject_cast<QLabel *>(w) || (box && !box->text().isEmpty());
            };
            for (int r = 0; r < grid->rowCount(); ++r)
                labelled += leads(at(r, c)) && fieldAt(r, c + 1);
            if (labelled == 0)
                continue;
            for (int r = 0; r < grid->rowCount(); ++r)
                if (!at(r, c) && fieldAt(r, c + 1))
                    found << QStringLiteral("%1 has no label in %2").arg(nameOf(fieldAt(r, c + 1)), nameOf(grid->parentWidget()));
        }
    }
    return found;
}

// Tab moves through the fields of one laid-out box in reading order: top to bottom, and
// left to right along a row.
inline QStringList tabOutOfReadingOrder(QWidget *root)
{
    QStringList found;
    QList<QWidget *> parents = root->findChildren<QWidget *>();
    parents.prepend(root);
    QList<QWidget *> chain;
    for (QWidget *w = root->nextInFocusChain(); w && w != root && !chain.contains(w); w = w->nextInFocusChain())
        chain << w;
    const auto before = [](const QRect &a, const QRect &b) {
        if (a.bottom() < b.top())
            return true;
        return a.top() <= b.bottom() && b.top() <= a.bottom() && a.right() < b.left();
    };
    for (QWidget *p : std::as_const(parents)) {
        if (!p->isVisible() || !qobject_cast<QGridLayout *>(p->layout()))
            continue;
        QList<QWidget *> fields;
        for (QWidget *w : std::as_const(chain))
            if (w->parentWidget() == p && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && inLayout(p->layout(), w))
                fields << w;
        for (int i = 0; i + 1 < fields.size(); ++i)
            if (before(fields.at(i + 1)->geometry(), fields.at(i)->geometry()))
                found << QStringLiteral("Tab goes up from %1 to %2 in %3")
                             .arg(nameOf(fields.at(i)), nameOf(fields.at(i + 1)), nameOf(p));
    }
    return found;
}

// The studio's own dialogs laid out in code (not its fixed forms): the buttons that close the
// dialog stand at its right edge, Cancel after OK.
inline QStringList closingButtonsAside(QWidget *dialog)
{
    QStringList found;
    QAbstractButton *ok = nullptr, *cancel = nullptr;
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (!b->isVisible())
            continue;
        auto *box = qobject_cast<QDialogButtonBox *>(b->parentWidget());
        const QString name = b->objectName().toLower();
        if ((box && box->buttonRole(b) == QDialogButtonBox::AcceptRole) || name == QLatin1String("pushbutton_ok"))
            ok = b;
        if ((box && box->buttonRole(b) == QDialogButtonBox::RejectRole) || name == QLatin1String("pushbutton_cancel"))
            cancel = b;
    }
    if (!ok || !cancel)
        return found;
    const QRect o(ok->mapTo(dialog, QPoint(0, 0)), ok->size()), c(cancel->mapTo(dialog, QPoint(0, 0)), cancel->size());
    if (dialog->width() - c.right() > 40 && dialog->width() - o.right() > 40)
        found << QStringLiteral("OK and Cancel stand away from the right edge");
    if (c.top() <= o.bottom() && o.top() <= c.bottom() && c.left() < o.left())
        found << QStringLiteral("Cancel stands before OK");
    for (QAbstractButton *b : {ok, cancel})
        if (b->width() > 2 * b->sizeHint().width())
            found << QStringLiteral("%1 is drawn out to %2 px").arg(b->text()).arg(b->width());
    return found;
}

// The columns of a list fill its width: no empty band at its right.
inline QStringList tablesNotFilled(QWidget *root)
{
    QStringList found;
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        QHeaderView *header = nullptr;
        if (auto *t = qobject_cast<QTableView *>(view))
            header = t->horizontalHeader();
        else if (auto *t = qobject_cast<QTreeView *>(view))
            header = t->header();
        if (!header || !view->isVisible() || header->isHidden() || header->count() == 0)
            continue;
        if (header->length() < view->viewport()->width() - 1)
            found << QStringLiteral("%1 leaves %2 px of its width empty")
                         .arg(nameOf(view))
                         .arg(view->viewport()->width() - header->length());
    }
    return found;
}

// Both checks on every page of every tab of a shown dialog, each page made current in turn.
inline QStringList faultsOnEveryPage(QWidget *dialog)
{
    QStringList found;
    const auto look = [&](const QString &where) {
        QApplication::processEvents();
        for (const QString &f : overlapsOnShownPage(dialog) + labelsOutOfColumn(dialog) + tabOutOfReadingOrder(dialog)
                                    + fieldsWithoutLabel(dialog))
            if (!found.contains(where + f))
                found << where + f;
    };
    dialog->show();
    look(QString());
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>()) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            look(QStringLiteral("[%1] ").arg(tabs->tabText(i)));
        }
        tabs->setCurrentIndex(was);
    }
    return found;
}

} // namespace LayoutLook
