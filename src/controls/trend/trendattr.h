#pragma once
#include "format/controlpara.h"

#include "controls/trendparts/sampledchart.h"

struct CompileState;

// The real-time trend chart (kind 113): up to eight pens sampled from consecutive words
// of a read address, started by a trigger bit and cleared by a clear bit. Its picture
// children come from the control picture factory; the pens it draws itself stand in for
// the samples while the compile renders the chart.
class QTrendAttr : public SampledChart
{
public:
    explicit QTrendAttr(QGraphicsItem *parent = nullptr);

    int kind() const override { return KIND_TREND; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    // The 640-byte record; adds the curve entry to the compile's table when it has room.
    QByteArray compileRecord(const ControlContext &project, int screenIndex, int controlIndex, CompileState *state);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString typeName() const override;
    QVector<AddressRef> addressList() override;

    // Words of a value of a trend data type.
    static int wordCount(int dataType);

    PlcAddress m_ClearAddr;
    qint32 m_SampleTime = 0;
    bool m_LeftToRight = false;
};
