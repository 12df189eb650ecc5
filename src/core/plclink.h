#pragma once
#include "core/plcdriverinfo.h"

#include <QString>
#include <QVector>

// One device (PLC protocol) on a link. The first nine fields are the protocol dialog's.
struct PlcProtocol
{
    QString sDeviceName;
    QString sMaker;
    QString sProtocol;
    qint32 nStation = 0;
    qint32 nTimeout = 0;
    qint32 nMaxLength = 0;
    qint32 nRetry = 0;
    qint32 nInterval = 0;
    qint32 nCycleTime = 0;
    PlcDriverInfo driver;
    QString sExtraText1;
    qint32 nExtraValue1 = 0;
    bool bExtraFlag = false;
    qint32 nExtraValue2 = 0;
    QString sExtraText2;

    bool operator==(const PlcProtocol &o) const;
    bool operator!=(const PlcProtocol &o) const { return !(*this == o); }
};

// One PLC connection of the project.
struct PlcLink
{
    qint32 nLinkNo = 0;
    QString sLinkName;
    qint32 nPort = 0;
    bool bLinkFlag = false;
    qint32 nLinkValue1 = 0;
    qint32 nLinkValue2 = 1;
    qint32 nLinkValue3 = 0;
    qint32 nLinkValue4 = 1;
    qint32 nPanelStation = 1;
    qint32 nBaudRate = 9600;
    qint32 nDataBits = 1;     // index: 0 seven, 1 eight
    qint32 nParity = 0;       // index: 0 none, 1 even, 2 odd
    qint32 nStopBits = 0;     // index: 0 one, 1 two
    qint32 nRsMode = 0;       // index: 0 RS232, 1 RS485, 2 RS422
    QString sIpAddress = QStringLiteral("192.168.1.1");
    qint32 nIpPort = 12345;
    QVector<PlcProtocol> protocols;

    bool operator==(const PlcLink &o) const;
    bool operator!=(const PlcLink &o) const { return !(*this == o); }
};

class QDataStream;

// The stream forms of a link (with its devices) and of one device, as the system
// parameters carry them. Of the driver description only the saved members travel;
// reading leaves the others as the record held them. A device count outside
// 0..kMaxPlcDevices puts the stream into its ReadCorruptData state.
constexpr qint32 kMaxPlcDevices = 256;
QDataStream &operator<<(QDataStream &stream, const PlcProtocol &device);
QDataStream &operator>>(QDataStream &stream, PlcProtocol &device);
QDataStream &operator<<(QDataStream &stream, const PlcLink &link);
QDataStream &operator>>(QDataStream &stream, PlcLink &link);
