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
thread_local AddressCompileContext *t_project = nullptr;

} // namespace

AddressCompileContext &AddressCompileContext::none()
{
    static NoProjectContext none;
    return none;
}

AddressCompileContext &AddressCompileContext::current()
{
    if (g_installed)
        return *g_installed;
    return t_project ? *t_project : none();
}

void AddressCompileContext::install(AddressCompileContext *context) { g_installed = context; }

AddressCompileContext *AddressCompileContext::setThreadContext(AddressCompileContext *context)
{
    AddressCompileContext *const was = t_project;
    t_project = context;
    return was;
}

namespace CompilingClaim {

bool tryClaim(bool &projectFlag)
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    if (projectFlag)
        return false;
    projectFlag = true;
    return true;
}

void release(bool &projectFlag) { projectFlag = false; }

} // namespace CompilingClaim
