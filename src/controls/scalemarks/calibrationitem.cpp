/*
 * Carries the scale marks' settings and child items through copying, saving and loading. The
 * settings travel as one ScaleParams record behind the base item's data, and save and load must
 * name its fields in the same order.
 */
#include "controls/scalemarks/calibrationitem.h"

#include <QDataStream>
#include <QObject>

#include "controls/controlclone.h"
#include "core/globals.h"
#include "items/vtlitemdata.h"

CalibrationItem::CalibrationItem(QGraphicsItem *parent) : QVisableItem(parent) {}

QString CalibrationItem::typeName() const { return englishUi ? QObject::tr("Mark") : QObject::tr("刻度"); }

QGraphicsItem *CalibrationItem::Clone()
{
    auto *copy = new CalibrationItem();
    cloneControlChildren(this, copy);
    copy->m_params = m_params;
    copy->setSecurityInfo(m_security);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    copy->itemId = itemId;
    return copy;
}

void CalibrationItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    const ScaleParams &p = m_params;
    // The stream order is not the order of declaration. Each field's type also fixes how many
    // bytes it takes, so widening a qint16 would shift everything after it.
    out << p.showValues << p.textDirectionText << p.reservedInt1 << p.position << p.reservedInt5 << p.reservedInt4
        << p.decimalPlaces << p.lineColor << p.mainMarkCount << p.maxText << p.minText << p.subDivisions
        << p.textDirection << p.reservedInt2 << p.reservedInt3 << p.textColor << p.fontSizeIndex << p.fontSizeText;
}

void CalibrationItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Starting from a fresh record sets the two unstreamed fields to 0 on a successful load, while
    // Clone carries them over.
    ScaleParams p;
    in >> p.showValues >> p.textDirectionText >> p.reservedInt1 >> p.position >> p.reservedInt5 >> p.reservedInt4
        >> p.decimalPlaces >> p.lineColor >> p.mainMarkCount >> p.maxText >> p.minText >> p.subDivisions
        >> p.textDirection >> p.reservedInt2 >> p.reservedInt3 >> p.textColor >> p.fontSizeIndex >> p.fontSizeText;
    if (in.status() == QDataStream::Ok)
        m_params = p;
}
