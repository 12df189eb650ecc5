#include "core/addresscontext.h"

#include "core/globals.h"
#include "mainwindow/mainwindow.h"

#include <QMetaObject>
#include <QThread>
#include <QCoreApplication>

namespace {

// Reaches the open project through the main window.
class MainWindowAddressContext : public AddressCompileContext
{
public:
    AddressCompileContext::LinkSource linkSource;

    QVector<PlcLink> plcLinks() const override { return linkSource ? linkSource() : QVector<PlcLink>(); }
    PlcAddrTable *plcAddrTable() override { return pwnd ? &pwnd->plcAddrTable : nullptr; }
    void message(const QString &text, MSG_TYPE type) override
    {
        // Queued when compiling in a worker thread, as the panel is the GUI thread's.
        if (pwnd)
            QMetaObject::invokeMethod(pwnd, "MessageOut", Qt::AutoConnection, Q_ARG(QString, text),
                                      Q_ARG(MSG_TYPE, type));
    }
};

MainWindowAddressContext &mainWindowContext()
{
    static MainWindowAddressContext context;
    return context;
}

AddressCompileContext *g_installed = nullptr;
bool g_claimWithoutWindow = false;

bool &claimFlag() { return pwnd ? pwnd->compiling : g_claimWithoutWindow; }

} // namespace

AddressCompileContext &AddressCompileContext::current()
{
    return g_installed ? *g_installed : mainWindowContext();
}

void AddressCompileContext::install(AddressCompileContext *context) { g_installed = context; }

void AddressCompileContext::setLinkSource(LinkSource source) { mainWindowContext().linkSource = std::move(source); }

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

} // namespace CompilingClaim
