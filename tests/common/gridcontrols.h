// The cells of the generated projects that the benchmarks and the size tests build, as users
// make them: a switch writing LB<cell> in an even cell, a rectangle in an odd one, half of
// each kind locked.
#pragma once

#include "controls/switch/switchitem.h"
#include "items/qrectitem.h"

#include <QGraphicsItem>
#include <QSizeF>

inline QGraphicsItem *gridControl(int cell, const QSizeF &rectangle)
{
    QGraphicsItem *item = nullptr;
    if (cell % 2 == 0) {
        auto *sw = new SwitchItem;
        sw->createDefaultPicture();
        BitOperation bit;
        bit.addrWrite.sShowAddr = QStringLiteral("LB%1").arg(cell);
        bit.addrWrite.sAddrNum = QString::number(cell);
        sw->setOperation(0, bit, WordOperation(), ScreenOperation(), FunctionOperation(), MultiStateOperation());
        item = sw;
    } else {
        item = new QRectItem(QRectF(QPointF(0, 0), rectangle), nullptr);
    }
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, (cell / 2) % 2 == 0);
    return item;
}
