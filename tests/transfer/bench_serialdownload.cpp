// A 200-screen serial download over a pseudo-terminal with the protocol pauses at zero, five
// times, set against what the same kind of pseudo-terminal carries raw in the same runs. Not a
// CTest test:
//   build/tests/bench_serialdownload
#include "serialfixture.h"

#include "transfer/serialdownloadtrd.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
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

struct Figures
{
    double median = 0, low = 0, high = 0;
};

Figures figuresOf(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.at(values.size() / 2), values.first(), values.last()};
}

// One 200-screen download of 4.3-inch screens (their backgrounds are most of the bytes) against a
// panel that answers each part as soon as its data is whole.
bool downloadOnce(double *seconds, qint64 *bytes)
{
    SerialFixture f(200);
    f.screenWidth = 480;
    f.screenHeight = 272;
    f.writeCompiledProject();
    f.panel.start();
    SerialDownLoadTrd thread;
    thread.setComPort(0);
    thread.prepareRun();
    thread.setProject(f.project());
    QElapsedTimer timer;
    timer.start();
    thread.start();
    thread.wait();
    *seconds = timer.nsecsElapsed() / 1e9;
    *bytes = f.panel.bytesReceived();
    return thread.outcome() == SerialDownLoadTrd::Finished && f.panel.errors().isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kRuns = 5;
    QVector<double> download, raw;
    qint64 bytes = 0;
    bool ok = true;
    for (int i = 0; i < kRuns; ++i) {
        double seconds = 0;
        ok = downloadOnce(&seconds, &bytes) && ok;
        download << seconds;
        // The floor: the same bytes one way through a fresh pseudo-terminal, nothing answered.
        raw << double(bytes) / rawThroughput(bytes);
    }
    const Figures d = figuresOf(download);
    const Figures r = figuresOf(raw);
    std::printf("serial download, 200 screens, %lld bytes, median of %d (min-max):\n", static_cast<long long>(bytes), kRuns);
    std::printf("  download %.3f s (%.3f-%.3f), %.1f MB/s\n", d.median, d.low, d.high, bytes / d.median / 1e6);
    std::printf("  floor    %.3f s (%.3f-%.3f), raw pseudo-terminal\n", r.median, r.low, r.high);
    std::printf("  ratio    %.2fx the floor\n", d.median / r.median);
    if (!ok)
        std::printf("a run did not finish cleanly\n");
    return ok ? 0 : 1;
}
