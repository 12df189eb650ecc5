#include "controls/trend/trendattr.h"

#include <QObject>

#include "controls/trendparts/trendparts.h"
#include "core/defaultaddr.h"
#include "core/globals.h"
#include "items/vtlitemdata.h"

QTrendAttr::QTrendAttr(QGraphicsItem *parent)
    : QVisableItem(parent), addrTrigger(internalBitAddr()), addrRead(internalWordAddr()), addrClear(internalBitAddr())
{
}

int QTrendAttr::wordCount(int dataType) { return TrendParts::valueWords(dataType); }

QString QTrendAttr::typeName() const { return englishUi ? QObject::tr("Trend chart") : QObject::tr("趋势图"); }

QVector<AddressRef> QTrendAttr::addressList()
{
    QVector<AddressRef> list = QVisableItem::addressList();
    list.append({&addrTrigger, englishUi ? QObject::tr("trigger addr") : QObject::tr("触发地址"), 0});
    list.append({&addrRead, englishUi ? QObject::tr("Read addr") : QObject::tr("读取地址"), 0});
    list.append({&addrClear, englishUi ? QObject::tr("Delete addr") : QObject::tr("清除地址"), 0});
    m_addressCache = list;
    return list;
}

TrendGridLook QTrendAttr::gridLook() const
{
    return TrendParts::gridLook(TrendGridLook::Trend, colorBack, colorFrame, colorFill, nSamplePoints, channels, display);
}

void QTrendAttr::changeStatePicture(int show, int)
{
    TrendParts::showSamplePens(this, show != 0, display.m_X_Major, channels);
}

QGraphicsItem *QTrendAttr::Clone()
{
    auto *copy = new QTrendAttr(nullptr);
    if (auto *parts = dynamic_cast<QItemGroup *>(QItemGroup::Clone())) {
        const QList<QGraphicsItem *> children = parts->childItems();
        for (QGraphicsItem *child : children) {
            parts->removeFromGroup(child);
            copy->addToGroup(child);
        }
        copy->setPicturePath(parts->picturePath());
        delete parts;
    }
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setSecurityInfo(m_security);
    copy->bLeftToRight = bLeftToRight;
    copy->nDataType = nDataType;
    copy->addrTrigger = addrTrigger;
    copy->addrRead = addrRead;
    copy->addrClear = addrClear;
    copy->nSampleTime = nSampleTime;
    copy->nSamplePoints = nSamplePoints;
    copy->bDrawPoints = bDrawPoints;
    copy->nChannelCount = nChannelCount;
    copy->bDrawLine = bDrawLine;
    copy->colorBack = colorBack;
    copy->colorFrame = colorFrame;
    copy->colorFill = colorFill;
    copy->channels = channels;
    copy->display = display;
    copy->itemId = itemId;
    return copy;
}
