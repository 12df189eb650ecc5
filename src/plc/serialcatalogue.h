#pragma once
#include "core/plcdriverinfo.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// One maker folder of the serial driver catalogue (Link/serial/<maker>/) and its drivers.
struct PlcRegisterList
{
    QString sMakerKey;                 // the folder's name, e.g. "MODBUS"
    QVector<PlcDriverInfo> drivers;    // in the order of the folder's serial_driver.ini
};

// A maker as its serial_driver.ini describes it.
struct SerialManufacturer
{
    QString sKey;          // the folder's name
    QString sName;         // the maker's own (Chinese) name
    QStringList protocols; // its drivers' protocol names, in order
};

// Every maker folder, ordered by name ignoring case; empty when Link/serial is missing.
QVector<PlcRegisterList> loadSerialPlcDrivers();
// Maker key -> its entry.
QMap<QString, SerialManufacturer> loadSerialManufacturers();
// Protocol key -> Chinese display name, from Link/serial/serial_driver.ini.
QMap<QString, QString> loadProtocolNameMap();

// One driver file (Link/serial/<maker>/<protocol>.ini).
PlcDriverInfo loadSerialDriverFile(const QString &makerKey, const QString &path);
