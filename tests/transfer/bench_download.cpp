// Throughput of a whole download through the fake panel for a 200-screen project, and the
// studio's own time per part. Run by hand: build/tests/bench_download
#include "downloadfixture.h"

#include "format/transferblock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

void bench(const char *label, DownloadFixture &f, const DownloadProject &project)
{
    const int rounds = 5;
    qint64 bestNs = -1;
    qint64 bytes = 0;
    int writes = 0;
    for (int r = 0; r < rounds; ++r) {
        f.panel->parts.clear();
        f.panel->blocks.clear();
        downloadTrd thread;
        thread.setProject(project);
        QElapsedTimer timer;
        timer.start();
        thread.start();
        thread.wait();
        const qint64 ns = timer.nsecsElapsed();
        if (thread.outcome() != downloadTrd::Finished) {
            std::fprintf(stderr, "%s: download did not finish\n", label);
            std::exit(1);
        }
        if (bestNs < 0 || ns < bestNs)
            bestNs = ns;
        bytes = 0;
        writes = int(f.panel->blocks.size());
        for (const FakePanel::Part &part : f.panel->parts) {
            bytes += part.data.size();
            writes += int(part.writeSizes.size());
        }
    }
    // The floor: the same bytes copied once, as the fake panel does with every write.
    QByteArray source(bytes, 'x');
    QByteArray sink(bytes, '\0');
    QElapsedTimer floorTimer;
    floorTimer.start();
    memcpy(sink.data(), source.constData(), size_t(bytes));
    if (sink.at(bytes / 2) != 'x')
        std::exit(1);
    const double floorSeconds = double(floorTimer.nsecsElapsed()) / 1e9;
    const double seconds = double(bestNs) / 1e9;
    const int parts = int(f.panel->parts.size());
    std::printf("%s: %lld payload bytes, %d parts, %d transport writes\n", label,
                static_cast<long long>(bytes), parts, writes);
    std::printf("  best of %d: %.3f s = %.0f MB/s; copy floor %.3f s; studio overhead %.1f us per part\n",
                rounds, seconds, double(bytes) / seconds / 1e6, floorSeconds,
                (seconds - floorSeconds) * 1e6 / parts);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    {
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
        f.put(QStringLiteral("compile/SheetPixel.dat"), 200 * 480 * 272 * 2, 5);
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
