#pragma once
#include "core/compiledaddr.h"
#include "core/msgtype.h"
#include "core/plclink.h"

#include <QVector>

// What compiling an address needs of the open project: its PLC links, the PLC address table
// that compiled addresses enter, and the message panel.
class AddressCompileContext
{
public:
    virtual ~AddressCompileContext() = default;
    virtual QVector<PlcLink> plcLinks() const = 0;
    virtual PlcAddrTable *plcAddrTable() = 0;
    virtual void message(const QString &text, MSG_TYPE type) = 0;

    // The context compile uses when none is passed: one a test installed, else that of the
    // project this thread works for, else one with no links, no table and no panel.
    static AddressCompileContext &current();
    // No links, no table, no panel: where the addresses of a control outside a project go.
    static AddressCompileContext &none();
    static void install(AddressCompileContext *context);
    // The context of the project this thread works for (its owner's scope sets it); returns
    // the one it replaces.
    static AddressCompileContext *setThreadContext(AddressCompileContext *context);
};

// A context of its own, for tests and for compiles outside the open project.
class LocalAddressContext : public AddressCompileContext
{
public:
    QVector<PlcLink> links;
    PlcAddrTable table;
    QStringList messages;

    QVector<PlcLink> plcLinks() const override { return links; }
    PlcAddrTable *plcAddrTable() override { return &table; }
    void message(const QString &text, MSG_TYPE) override { messages << text; }
};

// The compile thread and the USB download thread both compile addresses into the project's
// one plcAddrTable; the GUI thread claims the project's compiling flag before it starts
// either and releases it when the thread has finished.
namespace CompilingClaim {
bool tryClaim(bool &projectFlag);
void release(bool &projectFlag);
} // namespace CompilingClaim
