#pragma once
#include "core/plcaddress.h"
#include "core/plclink.h"

#include <QString>
#include <QVector>

class QLineEdit;
class QWidget;
class SystemParams;

// The one parser of typed address texts: internal LB, LW and RWI addresses by their own
// rules, PLC addresses ("[device]D100") through the address library.
namespace AddressText {

// Kind 0 bit, 1 word. Returns 1 and fills the record, or a refusal code (5 range, 6 kind,
// 8 empty, 9 no device or no library, 10 format) and leaves it unchanged.
int parse(PlcAddress *address, const QString &text, int kind, const QVector<PlcLink> &links);
int parsePlc(PlcAddress *address, const QString &text, int kind, const QVector<PlcLink> &links);
// The same against the links of a project's parameters (none when there are none).
int parse(PlcAddress *address, const QString &text, int kind, const SystemParams *params);

// The check of an address field: parses its text as the kind; on success stores the kind,
// shows the address as parsed and returns true. Else it warns "label" + the reason, selects
// the text for retyping and returns false, the record unchanged.
bool checkEdit(PlcAddress *address, const QString &label, QLineEdit *edit, int kind, const SystemParams *params,
               QWidget *parent);

// The message the checking operation shows for a refusal code.
QString message(int code);

PlcAddress defaultAddress(bool bit);
QString defaultAddressText(int kind);

} // namespace AddressText
