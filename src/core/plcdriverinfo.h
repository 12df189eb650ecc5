#pragma once
#include <QString>
#include <QStringList>

// The serial driver catalogue's description of one PLC protocol; every device of a link
// carries a copy of the entry it was chosen from. Members in the order the project file
// knows them.
struct PlcDriverInfo
{
    QString sManufacturer;          // first text (not saved): the maker key, its catalogue folder
    QString sDriverName;            // second text (saved): DriverName, also the protocol's name
    QStringList registerNames;      // ALL_ADDR_REG (saved)
    QStringList bitRegisters;       // BIT_ADDR_REG
    QStringList wordRegisters;      // WORT_ADDR_REG
    QStringList registerRadix;      // ALL_ADDR_RADIX: "O" octal, "H" hexadecimal, else decimal
                                    // ("D.D" word.bit, "DH" decimal word and one hex bit digit)
    QStringList registerRanges;     // ADDR_RANGE: "low-high" in the register's notation
    QStringList extraList1;
    QStringList extraList2;
    qint32 DefaultStation = 0;
    qint32 DefaultTimeout = 0;
    qint32 DefaultMaxRwLen = 0;
    qint32 DefaultRetryTimes = 0;
    qint32 DefaultIntervalTime = 0;
    qint32 DefaultCollectRate = 0;
    qint32 Baud = 9600;
    qint32 Parity = 1;              // 1 none, 2 even, 3 odd
    qint32 DataBits = 8;
    qint32 StopBits = 1;
    qint32 WorkMode = 0;            // 0 RS232, 1 RS485, 2 RS422
    qint32 nLastValue = 0;          // LinkKinds: 1 serial, 2 Ethernet, 3 both

};
