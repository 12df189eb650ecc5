// Throughput of a whole download through the fake panel for a 200-screen project, and the
// studio's own time per part. Run by hand: build/tests/bench_download
#include "downloadfixture.h"
#include "controls/controlkinds.h"
#include "common/paintclock.h"

#include "format/transferblock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

// Runs the same download five times on one fixture and takes the time of each whole run, then
// copies an equal number of bytes in memory as many times. The gap between the two medians,
// divided by the part count, is the overhead it prints. The byte and part counts come from the
// last round.
void bench(const char *label, DownloadFixture &f, const DownloadProject &project)
{
    const int rounds = 5;
    std::vector<double> seconds;
    qint64 bytes = 0;
    int writes = 0;
    for (int r = 0; r < rounds; ++r) {
        // The panel outlives the rounds, so its records are emptied first; otherwise parts and
        // writes from earlier rounds would add to the totals.
        f.panel->parts.clear();
        f.panel->blocks.clear();
        downloadTrd thread;
        thread.setProject(project);
        // Setup stays outside the measurement, while starting the thread and joining it are
        // inside.
        QElapsedTimer timer;
        timer.start();
        thread.start();
        thread.wait();
        const qint64 ns = timer.nsecsElapsed();
        // One unfinished round ends the whole program with status 1, so no median is ever printed
        // from partial downloads.
        if (thread.outcome() != downloadTrd::Finished) {
            std::fprintf(stderr, "%s: download did not finish\n", label);
            std::exit(1);
        }
        seconds.push_back(double(ns) / 1e9);
        bytes = 0;
        // Starts from the recorded blocks and adds the writes of each part below, so the figure
        // covers both.
        writes = int(f.panel->blocks.size());
        for (const FakePanel::Part &part : f.panel->parts) {
            bytes += part.data.size();
            writes += int(part.writeSizes.size());
        }
    }
    // The floor: the same bytes copied once, as the fake panel does with every write.
    QByteArray source(bytes, 'x');
    QByteArray sink(bytes, '\0');
    std::vector<double> floorSeconds;
    for (int r = 0; r < rounds; ++r) {
        // Resetting the target before the timer starts lets the check after the copy prove that
        // this round's copy took place.
        sink.fill('\0');
        QElapsedTimer floorTimer;
        floorTimer.start();
        memcpy(sink.data(), source.constData(), size_t(bytes));
        floorSeconds.push_back(double(floorTimer.nsecsElapsed()) / 1e9);
        if (sink.at(bytes / 2) != 'x')
            std::exit(1);
    }
    const BenchFigures d = BenchFigures::of(seconds);
    const BenchFigures copy = BenchFigures::of(floorSeconds);
    const int parts = int(f.panel->parts.size());
    std::printf("%s: %lld payload bytes, %d parts, %d transport writes\n", label,
                static_cast<long long>(bytes), parts, writes);
    // MB here means 1,000,000 bytes. With medians of 0.5 s and 0.1 s over 400 parts, the overhead
    // is 0.4 s * 1e6 / 400 = 1000 us per part.
    std::printf("  median of %d: %.3f s (%.3f-%.3f) = %.0f MB/s; copy floor %.4f s (%.4f-%.4f); "
                "studio overhead %.1f us per part\n",
                rounds, d.median, d.low, d.high, double(bytes) / d.median / 1e6, copy.median, copy.low, copy.high,
                (d.median - copy.median) * 1e6 / parts);
}

} // namespace

int main(int argc, char **argv)
{
    ControlKinds::registerAll();
    QCoreApplication app(argc, argv);
    {
        // The braces destroy this fixture and its panel before the second case builds its own.
        DownloadFixture f;
        f.writeCompiledProject();
        // Sizes of a large 200-screen project within the panel's limits.
        f.put(QStringLiteral("compile/ControlPara.dat"), 2000000, 2);
        f.put(QStringLiteral("compile/upLoad.vtr"), 2000000, 3);
        f.put(QStringLiteral("compile/SheetPixel.dat"), 200 * 40000, 5);
        f.put(QStringLiteral("compile/ControlPixel.dat"), 200 * 60000, 4);
        DownloadProject project = f.project();
        project.screens.resize(200);
        bench("new platform (RMX043)", f, project);
    }
    {
        DownloadFixture f(false);
        f.writeCompiledProject();
        f.put(QStringLiteral("compile/ControlPara.dat"), 2000000, 2);
        f.put(QStringLiteral("compile/upLoad.vtr"), 2000000, 3);
        // This comes to 52,224,000 bytes, against 8,000,000 for the same file in the first case,
        // so it dominates this payload.
        f.put(QStringLiteral("compile/SheetPixel.dat"), 200 * 480 * 272 * 2, 5);
        // Here the control pixels are 200 files of 30,000 bytes, 6,000,000 in all, rather than one
        // file. The last argument runs from 100 to 299 and so never repeats a value given to the
        // other files.
        for (int i = 0; i < 200; ++i)
            f.put(QStringLiteral("compile/ControlPixel%1.dat").arg(i), 30000, quint32(100 + i));
        f.put(QStringLiteral("Link/serial/Maker/Drv.vs1"), 5000, 7);
        f.put(QStringLiteral("Firmware/HZ.bin"), 600000, 6);
        f.panel->modelCodes = {110};
        DownloadProject project = f.project(QStringLiteral("VTL043"));
        project.screens.resize(200, project.screens.first());
        bench("old platform (VTL043)", f, project);
    }
    return 0;
}
