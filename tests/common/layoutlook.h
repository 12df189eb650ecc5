#pragma once
// What a user sees of a laid-out form: no field drawn over another, and the labels of one
// column of a grid starting at one edge. Checked on every page of every tab, as shown.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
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

// Two visible widgets that one layout places and whose frames meet.
inline QStringList overlapsOnShownPage(QWidget *root)
{
    QStringList found;
    QList<QWidget *> parents = root->findChildren<QWidget *>();
    parents.prepend(root);
    for (QWidget *p : std::as_const(parents)) {
        if (!p->isVisible() || !p->layout())
            continue;
        QList<QWidget *> kids;
        for (QWidget *k : p->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (k->isVisible() && !k->isWindow() && inLayout(p->layout(), k))
                kids << k;
        }
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j)
                if (kids.at(i)->geometry().intersects(kids.at(j)->geometry()))
                    found << QStringLiteral("%1 over %2 in %3").arg(nameOf(kids.at(i)), nameOf(kids.at(j)), nameOf(p));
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
    }
    return found;
}

// Both checks on every page of every tab of a shown dialog, each page made current in turn.
inline QStringList faultsOnEveryPage(QWidget *dialog)
{
    QStringList found;
    const auto look = [&](const QString &where) {
        QApplication::processEvents();
        for (const QString &f : overlapsOnShownPage(dialog) + labelsOutOfColumn(dialog))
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
