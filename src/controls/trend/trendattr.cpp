#include "controls/trend/trendattr.h"

#include <QDateTime>
#include <QDebug>
#include <QGraphicsScene>
#include <QObject>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "core/defaultaddr.h"
#include "core/globals.h"
#include "items/qfoldlineitem.h"
#include "items/vtlitemdata.h"

QTrendAttr::QTrendAttr(QGraphicsItem *parent)
    : QVisableItem(parent), addrTrigger(internalBitAddr()), addrRead(internalWordAddr()), addrClear(internalBitAddr())
{
}

int QTrendAttr::wordCount(int dataType) { return dataType == 1 || dataType == 3 || dataType == 5 || dataType == 6 ? 2 : 1; }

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
    TrendGridLook look;
    look.variant = TrendGridLook::Trend;
    look.background = colorBack;
    look.frame = colorFrame;
    look.plot = colorFill;
    look.xEnd = nSamplePoints;
    for (const TrendChannel &c : channels)
        look.pens.append({c.cColor, c.nWidth});
    look.axes = display;
    return look;
}

void QTrendAttr::changeStatePicture(int show, int)
{
    if (show == 0) {
        static const QRegularExpression pen(QStringLiteral("^PenLine([0-9]*[0-9][0-9]*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
        const QList<QGraphicsItem *> children = childItems();
        for (QGraphicsItem *child : children) {
            if (!pen.match(VtlItemData::name(child)).hasMatch())
                continue;
            removeFromGroup(child);
            if (child->scene())
                child->scene()->removeItem(child);
            delete child;
        }
        return;
    }
    const QRectF box = sceneBoundingRect();
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    qDebug() << "QTrendAttr" << x << y << w << h;
    QRandomGenerator random{quint32(QDateTime::currentMSecsSinceEpoch())};
    const int x0 = int(x + 0.15 * w + 0.5);
    const int y0 = int(y + 0.08 * h + 0.5);
    const int major = display.m_X_Major;
    const int steps = major <= 3 ? 4 : major;
    const double step = major <= 3 ? 0.775 * w * 0.25 : 0.775 * w / major;
    // A chart squeezed to no height still gets pens: the spreads are at least 1.
    const quint32 firstSpread = quint32(qMax(1, int(0.76 * h)));
    const quint32 spread = quint32(qMax(1, int(h)));
    for (int i = 0; i < channels.size(); ++i) {
        QPainterPath path;
        path.moveTo(x0, y0 + int(random.generate() % firstSpread));
        for (int k = 1; k <= steps; ++k)
            path.lineTo(x0 + k * step, y0 + 0.76 * int(random.generate() % spread));
        auto *line = new QFoldLineItem(path, nullptr);
        line->setLineType(channels.at(i).nWidth);
        line->setLineColor(channels.at(i).cColor);
        line->setName(QStringLiteral("PenLine%1").arg(i));
        line->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(line);
    }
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
