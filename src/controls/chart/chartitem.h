#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QPoint>
#include <QString>

#include "controls/picturefacts.h"
#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// Bar (or pie) chart: chart type 0. Fields named Reserved or Shape are the dialog's state,
// copied and streamed but not read here.
struct CommonChartParams
{
    qint32 nReservedA = 0;
    qint32 nShapeNumber = 0;
    QString sMonitorAddr;
    qint16 nDataType = 0;        // 0 u16, 1 u32, 2 s16, 3 s32, 4 bcd16, 5 bcd32, 6 float
    qint16 nRangeSource = 0;     // 1 source range from addresses
    qint32 nDirection = 0;       // 3 left, 4 right, 5 up, 6 down
    QString sBarColor;
    QString sBackColor;
    qint16 nChartX = 0, nChartY = 0, nChartW = 0, nChartH = 0;
    qint16 nBarAreaX = 0, nBarAreaY = 0, nBarAreaW = 0, nBarAreaH = 0;
    qint16 nScaleX = 0, nScaleY = 0, nScaleW = 0, nScaleH = 0;
    qint16 nReservedB = 0;
    bool bReservedC = false;
    bool bReservedD = false;
    qint16 nReservedE = 0;
    QString sReservedF;
    qint32 nFormCode = 0;
    double dMainScaleLength = 0;
    qint32 nReservedG = 0;
    qint16 nReservedH = 0;
    QString sSourceMin;
    QString sSourceMax;
    bool bReservedI = false;
    double dDisplayMin = 0;
    double dDisplayMax = 0;
    qint32 nFrameForm = 0;       // 0 frame and scale, 1/2 circle, 3 histogram and scale
    bool bReservedJ = false;
    bool bReservedK = false;
    qint16 nReservedL = 0;
    bool bReservedM = false;
    qint16 nPattern = 0;
    QString sPatternColor;
    QString sReservedN;
    bool bReservedO = false;
    qint16 nReservedP = 0;
    qint16 nReservedQ = 0;
    QPoint ptShapeA, ptShapeB;
    qint32 nShapeA = 0, nShapeB = 0;
    QString sShapeA, sShapeB, sShapeC;
    qint32 nShapeValues[6] = {};
    bool bShapeA = false;
    qint16 nShapeC = 0;          // not saved
    bool bShapeB = false;        // not saved
    bool bAlarm = false;
    qint16 nAlarmSource = 0;
    QString sAlarmMin;
    QString sAlarmMax;
    PlcAddress addrAlarmMin;
    PlcAddress addrAlarmMax;
    QString sReservedR;
    QString sReservedS;
    PlcAddress addrMonitor;
    PlcAddress addrSourceMax;
    PlcAddress addrSourceMin;
    qint16 nReservedT = 0;
    qint16 nReservedU = 360;
    qint16 nReservedV = 255;
    bool bReservedW = true;
    bool bTwoPoles = false;
    QString sMiddleValue;
    double dMiddleValue = 0;
};

// Meter: chart type 2.
struct MeterParams
{
    qint32 nReservedA = 0;
    qint32 nDirection = 0;       // 8 clockwise, 7 counter-clockwise
    QString sMonitorAddr;
    qint16 nDataType = 0;
    qint16 nReservedB = 0;
    qint16 nRangeSource = 0;
    QString sMin;
    QString sMax;
    bool bReservedC = false;
    double dMin = 0;
    double dMax = 0;
    bool bReservedD = false;
    QString sDisplayColor;
    QString sBackColor;
    QString sScaleColor;         // the pointer and its hub too
    qint16 nMainDivisions = 0;
    qint16 nReservedE = 0;       // not saved
    qint16 nSubDivisions = 0;
    double dMainScaleLength = 0;
    bool bShowSubScale = false;
    bool bShowScaleValues = false;
    qint16 nReservedF = 0;
    qint32 nPointerType = 0;     // 0 thin line, 1 thick line, 2 diamond, 3 triangle
    qint32 nReservedG = 0;       // not saved
    qint16 nReservedH = 0, nReservedI = 0;
    qint16 nStartAngle = 0;      // degrees clockwise from nine o'clock
    qint16 nSpanAngle = 0;
    qint16 nChartX = 0, nChartY = 0, nChartW = 0, nChartH = 0;
    qint16 nDialX = 0, nDialY = 0, nDialW = 0, nDialH = 0;
    bool bAlarm = false;
    qint16 nAlarmSource = 0;
    QString sAlarmMin;
    QString sAlarmMax;
    PlcAddress addrAlarmMin;
    PlcAddress addrAlarmMax;
    QString sReservedJ, sReservedK;
    PlcAddress addrMonitor;
    PlcAddress addrSourceMax;
    PlcAddress addrSourceMin;
    bool bReservedL = false;
    qint32 nMeterShape = 0;
};

// Donut: chart type 3, a ring or an arc.
struct DonutParams
{
    qint32 nReservedA = 0;
    qint32 nLineType = 0;
    qint32 nLineWidth = 0;       // the compile keeps nLineWidth + 1 pixels around the ring
    qint32 nFillWidth = 0;
    qint32 nRadius = 0;
    qint32 nSpanAngle = 0;
    qint32 nAlpha = 0;
    qint32 nReservedB = 0;       // not saved
    qint32 nStartAngle = 0;
    bool bFullRing = false;
    QColor lineColor;
    QColor frontColor;           // not saved
    QColor backColor;            // not saved
    double dMin = 0;
    double dMax = 0;
    QString sMonitorAddr;
    qint16 nDataType = 0;
    PlcAddress addrMonitor;
    qint16 nReservedC = 0, nReservedD = 0, nReservedE = 0, nReservedF = 0; // not saved
};

// The chart control (kind 11): bar and pie charts, meters and donuts. Its children, built
// by the chart dialog, draw it; the compile renders them with and without the moving part
// (value bar, pointer, arc), which the panel draws over the pictures from the record.
class ChartItem : public QVisableItem, public ControlPictureSource
{
public:
    ChartItem();

    void setCommonChartParams(const CommonChartParams &p) { common = p; }
    void setMeterParams(const MeterParams &p) { meter = p; }
    void setDonutParams(const DonutParams &p) { donut = p; }

    int kind() const override { return KIND_CHART; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    // The 640-byte record that compileItem appends.
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddress> multiCopyAddresses() const override;
    void setMultiCopyAddresses(const QList<PlcAddress> &addresses) override;
    void changeState(int state, int language) override;
    void changeStatePicture(int state, int language) override;
    QString typeName() const override;
    // Meters, donuts and the round styles of the common chart are drawn in a square: a resize
    // by a handle keeps their width-to-height proportion.
    bool keepsProportions() const
    {
        return nChartType == 2 || nChartType == 3 || (nChartType == 0 && (common.nFrameForm == 1 || common.nFrameForm == 2));
    }
    QVector<AddressRef> addressList() override;
    ControlPictureFacts pictureFacts() const override;

    // Words of a value of a chart data type.
    static int wordCount(int dataType);

    qint32 nChartType = 0;       // 0 common chart, 2 meter, 3 donut
    CommonChartParams common;
    MeterParams meter;
    DonutParams donut;

private:
    void restoreRing();
    void refreshGeometry();
    void removePointer();
    void buildPointer();
    void removeValueRect();
    void addValueRect(const QRectF &sceneRect);
};
