#pragma once
#include "format/controlpara.h"
#include <QMutex>
#include <QRectF>
#include <QString>
#include <QVector>

#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// The settings of a flow block as its dialog fills them. Colours are colour texts
// ("r+g+b"); the reserved members are carried unchanged through copy, save and load.
struct FlowBlockParams
{
    QString reservedText1;
    qint16 reservedWord1 = 0;
    qint16 reservedWord2 = 0;
    qint16 reservedWord3 = 0;
    qint16 reservedWord4 = 0;
    QString flowFrontColor;
    QString flowBackColor;
    QString pipeFrontColor;
    QString pipeBackColor;
    QString frameColor;
    qint16 pattern = 0;             // fill pattern of every segment
    QString triggerAddressText;
    qint32 orientation = 0;         // 1 horizontal, 2 vertical
    qint32 direction = 0;           // 0 toward segment 0, 1 toward the last segment
    QString directionText;
    bool reservedFlag = false;
    QString reservedText2;
    qint16 blockCount = 0;          // segment triples
    bool noFrame = false;
    qint32 reservedInt = 0;
    qint32 speed = 0;               // 3 low, 4 middle, 5 high
    QString reservedText3;
    qint16 reservedWord5 = 0;
    qint16 reservedWord6 = 0;
    PlcAddress triggerAddress;
};

// The flow block (kind 21): a row or column of segments "Flow0", "Flow1", ... of which every
// third is painted in the pipe colours; the panel shows its three phases in turn while the
// trigger bit is set.
class FlowBlockItem : public QVisableItem
{
public:
    explicit FlowBlockItem(QGraphicsItem *parent = nullptr);

    void setFlowParams(const FlowBlockParams &params);
    const FlowBlockParams &flowParams() const { return m_params; }

    int kind() const override { return KIND_FLOW_BLOCK; }
    QGraphicsItem *Clone() override;
    // Appends the record; a record that does not reach the file counts in compileCounter.
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // Rebuilds the segments for phase 0, 1 or 2 over the control's rectangle.
    void changeStatePicture(int phase, int language) override;
    QString typeName() const override;
    QVector<AddressRef> addressList() override;

    // What the compile thread reads: the rectangle and settings as they stood when the GUI
    // thread last rebuilt the segments (the compiler's picture pass ends with a rebuild).
    struct Snapshot
    {
        QRectF rect;
        FlowBlockParams params;
    };
    Snapshot snapshot();

private:
    void takeSnapshot();

    FlowBlockParams m_params;
    QVector<AddressRef> m_flowAddresses;
    QMutex m_snapshotLock;
    bool m_hasSnapshot = false;
    Snapshot m_snapshot;
};
