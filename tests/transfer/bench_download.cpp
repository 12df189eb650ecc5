// Throughput of a whole download through the fake panel for a 200-screen project, and the
// studio's own time per part. Run by hand: build/tests/bench_download
#include "downloadfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DownloadFixture f;
    f.writeCompiledProject();
    // Sizes of a large 200-screen project of the new platform, within the panel's limits.
    f.put(QStringLiteral("compile/ControlPara.dat"), 2000000, 2);
    f.put(QStringLiteral("compile/upLoad.vtr"), 2000000, 3);
    f.put(QStringLiteral("compile/SheetPixel.dat"), 200 * 40000, 5);
    f.put(QStringLiteral("compile/ControlPixel.dat"), 200 * 60000, 4);
    DownloadProject project = f.project();
    project.screens.resize(200);
    f.panel->readTimeoutMs = 1000;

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
            std::fprintf(stderr, "download did not finish\n");
            return 1;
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
    const double seconds = double(bestNs) / 1e9;
    std::printf("payload %lld bytes in %d parts, %d transport writes\n", static_cast<long long>(bytes),
                int(f.panel->parts.size()), writes);
    std::printf("best of %d: %.3f s, %.1f MB/s\n", rounds, seconds, double(bytes) / seconds / 1e6);
    std::printf("overhead per part (read file, build block, acks): %.1f us\n",
                seconds * 1e6 / double(f.panel->parts.size()));
    return 0;
}
