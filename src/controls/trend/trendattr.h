#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QVector>

#include "controls/controlpicturefactory.h"
#include "controls/qvisableitem.h"
#include "core/plcaddress.h"
#include "core/trendrecords.h"

struct CompileState;


// The real-time trend chart (kind 113): up to eight pens sampled from consecutive words
// of a read address, started by a trigger bit and cleared by a clear bit. Its picture
// children come from the control picture factory; the pens it draws itself stand in for
// the samples while the compile renders the chart.
class QTrendAttr : public QVisableItem
{
public:
    explicit QTrendAttr(QGraphicsItem *parent = nullptr);

    int kind() const override { return KIND_TREND; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    // The 640-byte record; adds the curve entry to the compile's table when it has room.
    QByteArray compileRecord(const ControlContext &project, int screenIndex, int controlIndex, CompileState *state);
    // Channels the record and the curve carry: those counted that the list holds, at most 8.
    int compiledChannels() const;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void changeStatePicture(int show, int language) override;
    QString typeName() const override;
    QVector<AddressRef> addressList() override;

    // What the picture factory's trend grid reads of this chart.
    TrendGridLook gridLook() const;
    // Words of a value of a trend data type.
    static int wordCount(int dataType);

    qint32 nChannelCount = 1;
    qint32 nDataType = 2;        // 0 s16, 1 s32, 2 u16, 3 u32, 4 bcd16, 5 bcd32, 6 float
    PlcAddress addrTrigger;
    PlcAddress addrRead;
    PlcAddress addrClear;
    qint32 nSampleTime = 0;
    qint32 nSamplePoints = 60;
    bool bDrawPoints = true;
    bool bDrawLine = true;
    QColor colorBack = QColor(240, 240, 240);
    QColor colorFrame = QColor(192, 192, 192);
    QColor colorFill = QColor(255, 255, 0);
    bool bLeftToRight = false;
    QVector<TrendChannel> channels;
    XYDisplay display;
};
