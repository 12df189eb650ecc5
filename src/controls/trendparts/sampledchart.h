#pragma once
#include <QColor>
#include <QVector>

#include "controls/compilebox.h"
#include "controls/controlparts.h"
#include "controls/controlpicturefactory.h"
#include "controls/qvisableitem.h"
#include "core/plcaddress.h"
#include "core/trendrecords.h"
#include "items/vtlitemdata.h"

struct CompileState;

// What the trend chart, the X-Y trend and the data group keep alike: channels sampled from
// consecutive words of a read address when the trigger bit says, drawn over a number of
// points in the picture's colours, on the axes of the axis page.
class SampledChart : public QVisableItem
{
public:
    // Channels a record carries: those counted that the list holds, at most 8.
    int compiledChannels() const;
    // What the picture factory's trend grid reads of this chart.
    TrendGridLook gridLook() const;
    // 0 takes the sample pens out, any other state draws new ones.
    void changeStatePicture(int show, int language) override;

    qint32 m_ChannelCount = 1;
    qint32 m_DataType = 2;     // 0 s16, 1 s32, 2 u16, 3 u32, 4 bcd16, 5 bcd32, 6 float
    PlcAddress m_TriggerAddr;
    PlcAddress m_ReadAddr;
    qint32 m_SampleCount = 60;
    bool m_DrawPoints = true;
    bool m_DrawLine = true;
    QColor m_BackgroundColor = QColor(240, 240, 240);
    QColor m_FrameColor;
    QColor m_BottomColor;
    QVector<TrendChannel> m_Channels;
    XYDisplay m_XYDisplay;

protected:
    // The X scale of the grid ends at the X maximum of an X-Y trend, else at the sample count.
    SampledChart(QGraphicsItem *parent, TrendGridLook::Variant variant, const QColor &frame, const QColor &bottom);

    // Adds the chart's entry to the compile's curve table, the read address compiled for the
    // data type into it; false when the table is full or there is no compile.
    bool addSampledCurve(const ControlContext &project, CompileState *state, int kind, int screen, int control,
                         int sampleSeconds);
    // Gives copy the settings above.
    void copySampling(SampledChart *copy) const;
    // A copy with the parts, name, security and settings above, for the caller to complete;
    // null when no part was copied.
    template <class Chart> Chart *cloneSampled()
    {
        auto *copy = new Chart(nullptr);
        ControlParts::cloneParts(this, copy);
        if (copy->childItems().isEmpty()) {
            delete copy;
            return nullptr;
        }
        copy->setData(VtlItemData::Name, VtlItemData::name(this));
        copy->setSecurityInfo(m_security);
        copy->itemId = itemId;
        copySampling(copy);
        return copy;
    }
    // The box the compile takes when the sample pens go: the chart's without them.
    CompileBox m_compileBox;

private:
    TrendGridLook::Variant m_variant;
};
