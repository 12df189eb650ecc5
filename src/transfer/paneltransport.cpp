#include "transfer/paneltransport.h"

#include <QMutex>
#include <QThread>

namespace PanelTransports {
namespace {

QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<PanelTransport> &slot(Family family)
{
    static std::shared_ptr<PanelTransport> transports[2];
    return transports[family == NewPlatform ? 1 : 0];
}

RetrySleep &sleeper()
{
    static RetrySleep sleep;
    return sleep;
}

} // namespace

std::shared_ptr<PanelTransport> forFamily(Family family)
{
    QMutexLocker locker(&lock());
    std::shared_ptr<PanelTransport> &transport = slot(family);
    if (!transport)
        transport = std::make_shared<NoDeviceTransport>();
    return transport;
}

void setTransport(Family family, std::shared_ptr<PanelTransport> transport)
{
    QMutexLocker locker(&lock());
    slot(family) = std::move(transport);
}

void setRetrySleep(RetrySleep sleep)
{
    QMutexLocker locker(&lock());
    sleeper() = std::move(sleep);
}

void retrySleep(int milliseconds)
{
    RetrySleep sleep;
    {
        QMutexLocker locker(&lock());
        sleep = sleeper();
    }
    if (sleep)
        sleep(milliseconds);
    else
        QThread::msleep(milliseconds);
}

} // namespace PanelTransports
