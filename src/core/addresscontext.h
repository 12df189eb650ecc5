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

    // The context compile uses when none is passed: an installed one, else the open
    // project's, else one with no links, no table and no panel.
    static AddressCompileContext &current();
    static void install(AddressCompileContext *context);
    // The open project's context; the main window sets it for its lifetime.
    static void setProjectContext(AddressCompileContext *context);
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

// The compile thread and the USB download thread both compile addresses into the one
// plcAddrTable; the GUI thread claims the main window's compiling flag before it starts
// either and releases it when the thread has finished.
namespace CompilingClaim {
bool tryClaim();
void release();
bool isClaimed();
// The flag claimed: the main window's while it exists, else one of the claim's own.
void setProjectFlag(bool *flag);
} // namespace CompilingClaim
