/*
 * Declares the rounded rectangle wrapped in VtlBasicShape, with its own type number, Clone and
 * stream operators.
 */
#pragma once
#include "items/qroundedrect.h"
#include "items/qbasicgraphicsitem.h"

class QRoundedRectBasic : public VtlBasicShape<QRoundedRect>
{
public:
    enum { Type = QGraphicsItem::UserType + 43 };

    QRoundedRectBasic();

    int type() const override { return Type; }
    /* Makes a QRoundedRectBasic, so the copy keeps this type number; the caller owns it. */
    QGraphicsItem *Clone() override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QRoundedRectBasic *item);
    friend QDataStream &operator>>(QDataStream &stream, QRoundedRectBasic *item);
};

QDataStream &operator<<(QDataStream &stream, QRoundedRectBasic *item);
QDataStream &operator>>(QDataStream &stream, QRoundedRectBasic *item);
