#include "controls/datagroup/datagroupattr.h"

#include <QGraphicsScene>
#include <QObject>
#include <QRegularExpression>

#include "core/defaultaddr.h"
#include "controls/controlparts.h"
#include "core/globals.h"
#include "items/vtlitemdata.h"

QTrendDataGroupAttr::QTrendDataGroupAttr(QGraphicsItem *parent)
    : QVisableItem(parent), m_TriggerAddr(internalBitAddr()), m_ReadAddr(internalWordAddr()),
      m_SampleAddr(internalWordAddr())
{
}

QString QTrendDataGroupAttr::typeName() const
{
    return englishUi ? QObject::tr("Data Group") : QObject::tr("数据群组");
}

QVector<AddressRef> QTrendDataGroupAttr::addressList()
{
    QVector<AddressRef> list = QVisableItem::addressList();
    list.append({&m_TriggerAddr, englishUi ? QObject::tr("trigger addr") : QObject::tr("触发地址"), 0});
    list.append({&m_ReadAddr, englishUi ? QObject::tr("Read addr") : QObject::tr("读取地址"), 1});
    list.append({&m_SampleAddr, englishUi ? QObject::tr("Sample addr") : QObject::tr("采样地址"), 1});
    m_addressCache = list;
    return list;
}

TrendGridLook QTrendDataGroupAttr::gridLook() const
{
    TrendGridLook look;
    look.variant = TrendGridLook::DataGroup;
    look.background = m_BackgroundColor;
    look.frame = m_FrameColor;
    look.plot = m_BottomColor;
    look.xEnd = m_SampleCount;
    for (const TrendChannel &c : m_Channels)
        look.pens.append({c.cColor, c.nWidth});
    look.axes = m_XYDisplay;
    return look;
}

void QTrendDataGroupAttr::changeStatePicture(int show, int)
{
    static const QRegularExpression pen(QStringLiteral("^PenLine([0-9]*[0-9][0-9]*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression scale(QStringLiteral("^YMainText([0-9]*[0-9][0-9]*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const bool limitFromAddress = m_XYDisplay.m_Y_MaxSource == 1;
    if (show == 0) {
        const QList<QGraphicsItem *> children = childItems();
        for (QGraphicsItem *child : children) {
            const QString name = VtlItemData::name(child);
            if (limitFromAddress && scale.match(name).hasMatch()) {
                child->hide();
                continue;
            }
            if (!pen.match(name).hasMatch())
                continue;
            removeFromGroup(child);
            if (child->scene())
                child->scene()->removeItem(child);
            delete child;
        }
        m_compileBox.take(this);
        return;
    }
    if (limitFromAddress) {
        for (QGraphicsItem *child : childItems())
            if (scale.match(VtlItemData::name(child)).hasMatch())
                child->show();
    }
    ControlPictureFactory::addSamplePens(this, sceneBoundingRect(), m_XYDisplay.m_X_Major, m_Channels);
}

QGraphicsItem *QTrendDataGroupAttr::Clone()
{
    auto *copy = new QTrendDataGroupAttr(nullptr);
    ControlParts::cloneParts(this, copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setSecurityInfo(m_security);
    copy->m_ChannelCount = m_ChannelCount;
    copy->m_DataType = m_DataType;
    copy->m_TriggerAddr = m_TriggerAddr;
    copy->m_ReadAddr = m_ReadAddr;
    copy->m_SampleAddr = m_SampleAddr;
    copy->m_SampleCount = m_SampleCount;
    copy->m_DrawPoints = m_DrawPoints;
    copy->m_DrawLine = m_DrawLine;
    copy->m_BackgroundColor = m_BackgroundColor;
    copy->m_FrameColor = m_FrameColor;
    copy->m_BottomColor = m_BottomColor;
    copy->m_LeftToRight = m_LeftToRight;
    copy->m_SampleMode = m_SampleMode;
    copy->m_Channels = m_Channels;
    copy->m_XYDisplay = m_XYDisplay;
    copy->itemId = itemId;
    return copy;
}
