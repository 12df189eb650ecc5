/*
 * Builds the widget groups that the chart pages have in common and manages the life of a page's
 * preview chart. The builders create widgets under the given page or group and hand them back
 * through pointers to the page's own members, so every such pointer must be valid. The preview
 * passes through two calls: showInScene swaps a new chart in and deletes the old one, and
 * takeShown moves the current one out to a new owner. Both work on the page's own pointer, which
 * must match what its scene holds.
 */
#include "dialogs/chart/chartpageparts.h"

#include <QColor>
#include <QCoreApplication>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/chart/chartitem.h"
#include "dialogs/dialogkit.h"

namespace ChartPageParts {

// No signal is connected here; the page does that. The radios share page as their parent, so Qt
// makes them exclusive without a button group.
QHBoxLayout *typeRadios(QWidget *page, QRadioButton **bar, QRadioButton **meter, QRadioButton **donut)
{
    *bar = new QRadioButton(QCoreApplication::translate("ChartPageParts", "柱状图"), page);
    (*bar)->setObjectName("m_CommonButton_2");
    *meter = new QRadioButton(QCoreApplication::translate("ChartPageParts", "仪表"), page);
    (*meter)->setObjectName("m_MeterButton_2");
    *donut = new QRadioButton(QCoreApplication::translate("ChartPageParts", "圆环"), page);
    (*donut)->setObjectName("m_DonutBtn");
    // The row is made without a parent and belongs to no one until the caller adds it to a layout.
    auto *row = new QHBoxLayout;
    row->addWidget(*bar);
    row->addWidget(*meter);
    row->addWidget(*donut);
    row->addStretch();
    return row;
}

// The entries stand in the same order as those of DonutDlg, which stores the index as the data
// type code.
QGroupBox *monitorGroup(QWidget *page, const char *groupName, const char *typeName, QLineEdit **address,
                        QPushButton **entry, QComboBox **dataType)
{
    QGroupBox *group = DialogKit::group(page, groupName, QCoreApplication::translate("ChartPageParts", "数据属性"));
    *address = DialogKit::named<QLineEdit>(group, "Monitor_Address");
    *entry = DialogKit::addressButton(group, "Monitor_Address_EntryBtn");
    *dataType = DialogKit::named<QComboBox>(group, typeName);
    (*dataType)->addItems({QCoreApplication::translate("ChartPageParts", "16位正整数"),
                           QCoreApplication::translate("ChartPageParts", "32位正整数"),
                           QCoreApplication::translate("ChartPageParts", "16位整数"),
                           QCoreApplication::translate("ChartPageParts", "32位整数"),
                           QCoreApplication::translate("ChartPageParts", "16位BCD码"),
                           QCoreApplication::translate("ChartPageParts", "32位BCD码"),
                           QCoreApplication::translate("ChartPageParts", "32位浮点数")});
    DialogKit::row(group, 0,
                   DialogKit::label(group, "label_25", QCoreApplication::translate("ChartPageParts", "监控字地址：")),
                   *address, *entry);
    DialogKit::row(group, 1,
                   DialogKit::label(group, "label_26", QCoreApplication::translate("ChartPageParts", "数据类型：")),
                   *dataType);
    return group;
}

QGroupBox *colourRows(QWidget *page, const char *groupName, const QString &title, const ColourRow &first,
                      const ColourRow &second)
{
    QGroupBox *group = DialogKit::group(page, groupName, title);
    *first.made = DialogKit::named<QPushButton>(group, first.button);
    *second.made = DialogKit::named<QPushButton>(group, second.button);
    *first.madeLabel = DialogKit::label(group, first.label, first.text);
    *second.madeLabel = DialogKit::label(group, second.label, second.text);
    DialogKit::row(group, 0, *first.madeLabel, *first.made);
    DialogKit::row(group, 1, *second.madeLabel, *second.made);
    return group;
}

// The edits come back empty, so the page still has to set their texts.
QGroupBox *rangeRows(QWidget *page, const char *groupName, const QString &title, const EditRow &min, const EditRow &max)
{
    QGroupBox *group = DialogKit::group(page, groupName, title);
    *min.made = DialogKit::named<QLineEdit>(group, min.edit);
    *max.made = DialogKit::named<QLineEdit>(group, max.edit);
    DialogKit::row(group, 0, DialogKit::label(group, min.label, min.text), *min.made);
    DialogKit::row(group, 1, DialogKit::label(group, max.label, max.text), *max.made);
    return group;
}

void chooseColour(QWidget *page, const QColor &current, const std::function<void(const QColor &)> &take)
{
    QColor chosen;
    if (DialogKit::chooseColor(current, &chosen, page))
        take(chosen);
}

// The lambda keeps the pointer and not the colour, so *current must live as long as the
// connection. With page as context, the connection ends when the page is destroyed.
void colourButton(QPushButton *button, QWidget *page, const QColor *current,
                  const std::function<void(const QColor &)> &take)
{
    QObject::connect(button, &QPushButton::clicked, page, [page, current, take] { chooseColour(page, *current, take); });
}

// The caller must pass a new chart: if next were the shown one, it would be deleted before it is
// added.
void showInScene(QGraphicsScene *scene, ChartItem *&shown, ChartItem *next, bool toOrigin)
{
    if (shown) {
        // removeItem gives ownership back from the scene, so the delete is this function's to do.
        scene->removeItem(shown);
        delete shown;
    }
    shown = next;
    scene->addItem(next);
    next->setFlag(QGraphicsItem::ItemIsSelectable, false);
    next->setFlag(QGraphicsItem::ItemIsMovable, false);
    // The chart moves by the offset of its box: with pos (0, 0) and a box corner at (-2, -2), it
    // lands on (2, 2).
    if (toOrigin)
        next->setPos(next->pos() - next->sceneBoundingRect().topLeft());
}

ChartItem *takeShown(ChartItem *&shown, const std::function<ChartItem *()> &build)
{
    ChartItem *item = shown ? shown : build();
    if (item && item->scene())
        item->scene()->removeItem(item);
    // With shown cleared, a later showInScene cannot delete the chart that the caller now owns.
    shown = nullptr;
    return item;
}

} // namespace ChartPageParts
