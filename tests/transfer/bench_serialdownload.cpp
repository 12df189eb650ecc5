// A 200-screen serial download over a pseudo-terminal with the protocol pauses at zero, set
// against what the same kind of pseudo-terminal carries raw in the same run. Not a CTest test:
//   build/tests/bench_serialdownload
#include "serialfixture.h"

#include "transfer/serialdownloadtrd.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {

// Bytes per second from one end of a fresh pseudo-terminal to the other.
double rawThroughput(qint64 total)
{
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return 0;
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    QElapsedTimer timer;
    timer.start();
    std::thread reader([&] {
        QByteArray buffer(65536, Qt::Uninitialized);
        qint64 got = 0;
        while (got < total) {
            const ssize_t n = ::read(master, buffer.data(), size_t(buffer.size()));
            if (n <= 0)
                break;
            got += n;
        }
    });
    const QByteArray chunk(4096, 'x');
    for (qint64 sent = 0; sent < total;) {
        const ssize_t n = ::write(slave, chunk.constData(), size_t(qMin<qint64>(chunk.size(), total - sent)));
        if (n <= 0)
            break;
        sent += n;
    }
    reader.join();
    const double seconds = timer.nsecsElapsed() / 1e9;
    ::close(master);
    ::close(slave);
    return double(total) / seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SerialFixture f(200);
    f.panel.idleMs = 1;
    f.writeCompiledProject();
    // Screens of a 4.3-inch panel: their backgrounds are most of the bytes.
    DownloadProject project = f.project();
    for (DownloadProject::Screen &screen : project.screens) {
        screen.width = 480;
        screen.height = 272;
    }
    f.put(QStringLiteral("compile/SheetPixel.dat"), qsizetype(2) * 480 * 272 * 200, 5);
    f.panel.start();

    SerialDownLoadTrd thread;
    thread.setComPort(0);
    thread.setParams(0, QString(), false, false);
    thread.setProject(project);
    QElapsedTimer timer;
    timer.start();
    thread.start();
    thread.wait();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const qint64 bytes = f.panel.bytesReceived();
    const double raw = rawThroughput(64 * 1024 * 1024);

    std::printf("outcome %d, %lld bytes in %.2f s: %.0f bytes/s; raw pseudo-terminal %.0f bytes/s (%.1f %%)\n",
                int(thread.outcome()), static_cast<long long>(bytes), seconds, bytes / seconds, raw,
                100.0 * (bytes / seconds) / raw);
    return thread.outcome() == SerialDownLoadTrd::Finished ? 0 : 1;
}
