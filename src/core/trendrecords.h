#pragma once
#include "core/plcaddress.h"

#include <QColor>
#include <QString>

// The pen of one curve of a real-time trend, X-Y curve or data group. The controls
// stream it themselves: colour, width, maximum, minimum.
struct TrendChannel
{
    QColor cColor = QColor(255, 0, 0);
    qint32 nWidth = 1;
    double dMax = 1000.0;
    double dMin = 0.0;
};
// Bytes a TrendChannel takes in a project stream (colour 11, width 4, maximum 8, minimum 8):
// a count of channels that cannot fit in what is left of the stream is refused unread.
constexpr int kTrendChannelStreamBytes = 11 + 4 + 8 + 8;

// The pen of one history curve; streamed as a TrendChannel followed by the name.
struct HisTrendChannel
{
    QColor cColor = QColor(255, 0, 0);
    qint32 nWidth = 1;
    QString sName = QStringLiteral("");
    double dMax = 1000.0;
    double dMin = 0.0;
};
// The least bytes a HisTrendChannel takes in a project stream: a TrendChannel and the length
// of the name.
constexpr int kHisTrendChannelStreamBytes = kTrendChannelStreamBytes + 4;

// The axis settings of the trend controls (their member st_XYDisplay). The time fields
// belong to the history trend, the Y maximum source to the data group.
struct XYDisplay
{
    bool m_X_ShowTicks = true;
    bool m_X_ShowYAxis = true;
    QColor m_X_AxisColor = QColor(0, 0, 0);
    QColor m_X_GridColor = QColor(0, 128, 0);
    qint16 m_X_Major = 4;
    qint16 m_X_Sub = 2;
    bool m_X_ShowMarks = true;
    qint16 m_X_FontSize = 16;
    double m_X_Min = 0.0;
    double m_X_Max = 1000.0;
    qint16 m_X_TotalDigits = 4;
    qint16 m_X_Fractional = 0;
    bool m_X_DisplayTime = true;
    qint16 m_X_TimeFormat = 0;      // 0 "HH:MM", 1 "HH:MM:SS"
    qint16 m_X_Hour = 1;
    qint16 m_X_Minute = 0;
    qint16 m_X_Second = 0;
    bool m_Y_ShowTicks = true;
    bool m_Y_ShowXAxis = true;
    QColor m_Y_AxisColor = QColor(0, 0, 0);
    QColor m_Y_GridColor = QColor(0, 128, 0);
    qint16 m_Y_Major = 4;
    qint16 m_Y_Sub = 2;
    bool m_Y_ShowMarks = true;
    qint16 m_Y_FontSize = 16;
    qint16 m_Y_MaxSource = 0;       // 0 the constant m_Y_Max, 1 read from m_Y_MaxAddr
    PlcAddress m_Y_MaxAddr;
    double m_Y_Min = 0.0;
    double m_Y_Max = 1000.0;
    qint16 m_Y_TotalDigits = 4;
    qint16 m_Y_Fractional = 0;
};
