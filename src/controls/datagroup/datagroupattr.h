#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QVector>

#include "controls/compilebox.h"
#include "controls/controlpicturefactory.h"
#include "controls/qvisableitem.h"
#include "core/plcaddress.h"
#include "core/trendrecords.h"

struct CompileState;

// The data group chart (kind 14): one group of words read from an address when the trigger
// bit rises, drawn as a curve over a number of points that is a constant or the word at the
// sample address. The Y maximum is a constant or the word at the axes' limit address.
class QTrendDataGroupAttr : public QVisableItem
{
public:
    explicit QTrendDataGroupAttr(QGraphicsItem *parent = nullptr);

    int kind() const override { return KIND_DATA_GROUP; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    // Channel entries the record carries: those counted that the list holds, at most 8.
    int compiledChannels() const;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // 0 takes the sample curves out (and hides the scale numbers of an address limit, which
    // the panel draws itself); any other state draws new ones.
    void changeStatePicture(int show, int language) override;
    QString typeName() const override;
    QVector<AddressRef> addressList() override;

    TrendGridLook gridLook() const;

    qint32 m_ChannelCount = 1;
    qint32 m_DataType = 2;     // 0 s16, 1 s32, 2 u16, 3 u32, 4 bcd16, 5 bcd32, 6 float
    PlcAddress m_TriggerAddr;
    PlcAddress m_ReadAddr;
    PlcAddress m_SampleAddr;
    qint32 m_SampleCount = 60;
    bool m_DrawPoints = true;
    bool m_DrawLine = true;
    QColor m_BackgroundColor = QColor(240, 240, 240);
    QColor m_FrameColor = QColor(0, 0, 255);
    QColor m_BottomColor = QColor(0, 0, 255);
    bool m_LeftToRight = true;
    qint32 m_SampleMode = 0;   // 0 m_SampleCount points, 1 the word at m_SampleAddr
    QVector<TrendChannel> m_Channels;
    XYDisplay m_XYDisplay;

private:
    CompileBox m_compileBox;
};
