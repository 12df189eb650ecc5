#pragma once
#include "format/controlpara.h"

#include "controls/trendparts/sampledchart.h"

struct CompileState;

// The X-Y trend (kind 40): up to eight channels of X-Y pairs read from one address when the
// trigger bit is on, emptied by the clear bit. Its picture comes from the control picture
// factory; the pen lines it draws itself only show the user what a curve will look like.
class XYtrend : public SampledChart
{
public:
    explicit XYtrend(QGraphicsItem *parent = nullptr);

    int kind() const override { return KIND_XY_CURVE; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    // The 640-byte record; adds the curve entry to the compile's table while it has room,
    // and a warning to the compile's rows when it has none.
    QByteArray compileRecord(const ControlContext &project, int screenIndex, int controlIndex, CompileState *state);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString typeName() const override;
    QVector<AddressRef> addressList() override;

    // Seed of the sample pen lines; 0 takes the clock. Tests fix it to compare pictures.
    static void setSampleSeed(quint32 seed);

    bool m_Reserved = false;
    PlcAddress m_ClearAddr;
    qint32 m_SampleTime = 1;
};
