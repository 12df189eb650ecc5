#pragma once
#include "core/plclink.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The project's PLC links and their devices, looked up by the names the tree shows.
namespace PlcLinks {

// Position of the link or device with that name; -1 when none has it.
int findLink(const QVector<PlcLink> &links, const QString &name);
int findDevice(const PlcLink &link, const QString &name);
// Every device name of the project but the one at the given place (-1, -1: all of them).
QStringList otherDeviceNames(const QVector<PlcLink> &links, int linkPosition, int devicePosition);
// A serial link (positions 0 to 2) takes its line settings from its first device's driver;
// other links and a link without devices stay as they are.
void applyDriverDefaults(QVector<PlcLink> &links, int position);

} // namespace PlcLinks
