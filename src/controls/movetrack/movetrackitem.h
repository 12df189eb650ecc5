#pragma once
#include "format/controlpara.h"
#include <QString>

#include "controls/qvisableitem.h"
#include "controls/switch/switchitem.h"
#include "core/plcaddress.h"

// Everything a moving track keeps of its own.
struct MoveTrackAttr
{
    qint32 nMoveDistance = 100;
    qint16 nDirection = 3;        // 0 up, 1 down, 2 left, 3 right
    qint16 nRangeType = 0;        // 0 constants, 1 word addresses
    QString sSpare;
    QString sWriteAddr;
    QString sMinValue = QStringLiteral("0");
    QString sMaxValue = QStringLiteral("100");
    PlcAddress writeAddr;
    PlcAddress maxAddr;
    PlcAddress minAddr;
    StatePicture picture{1, QStringLiteral(":/btn/images/gray.vvg"), 0, 0, QColor()};
};

// The moving track (kind 50): a picture slid along a track; a touch on the track writes a
// value between the minimum and the maximum in proportion to the place touched.
class moveTrackItem : public QVisableItem
{
public:
    moveTrackItem();

    static const QString kDefaultPicture;   // ":/btn/images/gray.vvg"

    MoveTrackAttr m_attr;

    void setAttributes(const MoveTrackAttr &attr) { m_attr = attr; }
    void createDefaultPicture();
    // Replaces the picture part. A bitmap file that does not load shows the stand-in vector
    // picture; the stored picture record keeps its path.
    void refreshPictures(const QString &path, int kind, int transparency, const QColor &colour);
    bool showsStandIn() const { return m_standIn; }
    const StatePicture &streamPicture() const { return m_streamPicture; }

    int kind() const override { return KIND_MOVING_TRACK; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddress> multiCopyAddresses() const override;
    void setMultiCopyAddresses(const QList<PlcAddress> &addresses) override;
    void changeStatePicture(int state, int language) override;
    QString typeName() const override;
    QVector<AddressRef> addressList() override;

private:
    QGraphicsItem *m_picture = nullptr;
    StatePicture m_streamPicture;
    bool m_standIn = false;
};
