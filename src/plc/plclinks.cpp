/*
 * Looks up links and devices by name, gathers device names and copies a driver's line defaults
 * into a serial link. The functions keep no state and work on the vector they are given, which
 * only applyDriverDefaults changes. A position from a finder holds until the vector is changed,
 * and -1 may be passed on to applyDriverDefaults, which ignores it.
 */
#include "plc/plclinks.h"

namespace PlcLinks {

int findLink(const QVector<PlcLink> &links, const QString &name)
{
    for (int i = 0; i < links.size(); ++i) {
        if (links.at(i).sLinkName == name)
            return i;
    }
    return -1;
}

int findDevice(const PlcLink &link, const QString &name)
{
    for (int i = 0; i < link.protocols.size(); ++i) {
        if (link.protocols.at(i).sDeviceName == name)
            return i;
    }
    return -1;
}

QStringList otherDeviceNames(const QVector<PlcLink> &links, int linkPosition, int devicePosition)
{
    QStringList names;
    for (int i = 0; i < links.size(); ++i) {
        for (int j = 0; j < links.at(i).protocols.size(); ++j) {
            if (i != linkPosition || j != devicePosition)
                names << links.at(i).protocols.at(j).sDeviceName;
        }
    }
    return names;
}

void applyDriverDefaults(QVector<PlcLink> &links, int position)
{
    if (position < 0 || position > 2 || position >= links.size())
        return;
    PlcLink &link = links[position];
    if (link.protocols.isEmpty())
        return;
    const PlcDriverInfo &d = link.protocols.first().driver;
    link.nBaudRate = d.Baud;
    // Stored as a list position: 7 gives 0, 8 gives 1, and another value leaves the link's
    // setting.
    const int dataBits = int(QStringList{"7", "8"}.indexOf(QString::number(d.DataBits)));
    if (dataBits >= 0)
        link.nDataBits = dataBits;
    const int stopBits = int(QStringList{"1", "2"}.indexOf(QString::number(d.StopBits)));
    if (stopBits >= 0)
        link.nStopBits = stopBits;
    // Parity 1 to 3 becomes 0 to 2; other values change nothing.
    if (d.Parity >= 1 && d.Parity <= 3)
        link.nParity = d.Parity - 1;
    link.nRsMode = d.WorkMode;
}

} // namespace PlcLinks
