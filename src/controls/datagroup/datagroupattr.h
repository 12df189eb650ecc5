#pragma once
#include "format/controlpara.h"

#include "controls/trendparts/sampledchart.h"

struct CompileState;

// The data group chart (kind 14): one group of words read from an address when the trigger
// bit rises, drawn as a curve over a number of points that is a constant or the word at the
// sample address. The Y maximum is a constant or the word at the axes' limit address.
class QTrendDataGroupAttr : public SampledChart
{
public:
    explicit QTrendDataGroupAttr(QGraphicsItem *parent = nullptr);

    int kind() const override { return KIND_DATA_GROUP; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // 0 takes the sample curves out (and hides the scale numbers of an address limit, which
    // the panel draws itself); any other state draws new ones.
    void changeStatePicture(int show, int language) override;
    QString typeName() const override;
    QVector<AddressRef> addressList() override;

    PlcAddress m_SampleAddr;
    bool m_LeftToRight = true;
    qint32 m_SampleMode = 0;   // 0 m_SampleCount points, 1 the word at m_SampleAddr
};
