#include "core/addresscontext.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Without an open project addresses find no device and go nowhere.
class NoProjectContext : public AddressCompileContext
{
public:
    QVector<PlcLink> plcLinks() const override { return {}; }
    PlcAddrTable *plcAddrTable() override { return nullptr; }
    void message(const QString &, MSG_TYPE) override {}
};

AddressCompileContext *g_installed = nullptr;
AddressCompileContext *g_projectAddresscontext = nullptr;
bool g_claimWithoutWindow = false;
bool *g_projectFlag = nullptr;

bool &claimFlag() { return g_projectFlag ? *g_projectFlag : g_claimWithoutWindow; }

} // namespace

AddressCompileContext &AddressCompileContext::current()
{
    static NoProjectContext none;
    if (g_installed)
        return *g_installed;
    return g_projectAddresscontext ? *g_projectAddresscontext : none;
}

void AddressCompileContext::install(AddressCompileContext *context) { g_installed = context; }

void AddressCompileContext::setProjectContext(AddressCompileContext *context) { g_projectAddresscontext = context; }

namespace CompilingClaim {

bool tryClaim()
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    bool &flag = claimFlag();
    if (flag)
        return false;
    flag = true;
    return true;
}

void release() { claimFlag() = false; }

bool isClaimed() { return claimFlag(); }

void setProjectFlag(bool *flag) { g_projectFlag = flag; }

} // namespace CompilingClaim
