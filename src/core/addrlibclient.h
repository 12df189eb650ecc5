#pragma once
#include "core/compiledaddr.h"

#include <QString>
#include <QVector>

// The studio's side of the address library (libCommon.so in the program folder). Every call
// loads it by name and resolves its function afresh, so a missing library or function shows
// as the failure result of that call.
namespace AddrLib {

// Result codes of the checks (shared with the address text parser).
enum Result { Accepted = 1, OutOfRange = 5, WrongKind = 6, Empty = 8, NoDevice = 9, BadFormat = 10 };

QString libraryPath();

// Splits a typed PLC address text into register and number; kindCode 1 bit, 2 word.
int checkStrAddr(const QString &maker, const QString &protocol, const QString &text, int kindCode,
                 QString *regName, QString *number);
// Checks a register and number given apart. Texts longer than the record's 31 bytes are
// refused as a format error rather than cut into another address.
int checkAddrCorrect(const QString &maker, const QString &protocol, const AddrLibAddress &address,
                     int kindCode);
int checkAddrCorrect(const QString &maker, const QString &protocol, const QString &regName,
                     const QString &number, qint32 station, int kindCode);
// False when the library, its function or the register is missing.
bool registerCode(const QString &maker, const QString &protocol, const AddrLibAddress &address,
                  quint8 *code);
bool addressNumber(const QString &maker, const QString &protocol, const AddrLibAddress &address,
                   qint32 *number);
// The blocks the library appends for a multiple copy; false when it cannot be asked.
bool multiCopy(const QString &maker, const QString &protocol, const AddrLibAddress &source,
               int step, int count, QVector<AddrLibAddress> *blocks);
// Merges one device's polled addresses into read blocks.
bool sortOutAddrList(const QString &maker, const QString &protocol, const QVector<PlcAddrUse> &uses,
                     int maxLength, QVector<PlcAddrUse> *blocks);

} // namespace AddrLib
