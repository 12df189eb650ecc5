#pragma once
#include "format/itemkinds.h"
#include <QString>
#include <QVector>

#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// The spin button's settings. Only the write address has a use in the studio; the rest is
// kept, streamed and copied as stored.
struct SpinButtonSettings
{
    qint32 nSetting1 = 0;
    qint32 nSetting2 = 0;
    qint32 nSetting3 = 0;
    qint32 nSetting4 = 0;
    qint32 nSetting5 = 0;
    QString sSetting1;
    QString sSetting2;
    qint32 nSetting6 = 0;
    qint16 nSetting7 = 0;
    QString sSetting3;
    bool bSetting1 = false;
    bool bSetting2 = false;
    bool bSetting3 = false;
    QString sSetting4;
    qint16 nSetting8 = 0;
    qint16 nSetting9 = 0;
    qint16 nSetting10 = 0;
    QString sSetting5;
    QString sSetting6;
    qint16 nSetting11 = 0;
    qint16 nSetting12 = 0;
    qint16 nSetting13 = 0;
    QString sWriteAddrText;      // the write address as shown
    bool bSetting4 = false;
    QString sSetting7;
    QString sSetting8;
    PlcAddress writeAddr;
    PlcAddress secondAddr;
    PlcAddress thirdAddr;
};

// The spin button (kind 44): a drawing with a write address. It is carried in projects and
// libraries, listed in the address usage and stepped by the multi-copy; it is drawn into the
// screen's picture and the panel gets no record of it.
class rollGraphicItem : public QVisableItem
{
public:
    rollGraphicItem();

    SpinButtonSettings settings;

    int kind() const override { return KIND_SPIN_BUTTON; }
    // Null for a spin button without parts.
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &, int, int *, int) override {}
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddress> multiCopyAddresses() const override { return {settings.writeAddr}; }
    void setMultiCopyAddresses(const QList<PlcAddress> &addresses) override;
    QString typeName() const override;
    QVector<AddressRef> addressList() override;
};
