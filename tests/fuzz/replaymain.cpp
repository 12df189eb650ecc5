// Without libFuzzer: every seed and every kept reproducer once, then the seeds mutated
// (bytes flipped, set to 0 or 0xFF, counts set huge, cut short, pieces repeated) until the
// time is up: VTL_FUZZ_SECONDS, 3 by default. Only a crash or a sanitizer's report fails.
#include "fuzz/fuzztarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

namespace {

void run(const QByteArray &input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
}

QByteArray mutate(QByteArray bytes, QRandomGenerator &random)
{
    const int steps = 1 + int(random.bounded(4));
    for (int s = 0; s < steps && !bytes.isEmpty(); ++s) {
        const int at = int(random.bounded(quint32(bytes.size())));
        switch (random.bounded(6)) {
        case 0: bytes[at] = char(uchar(bytes[at]) ^ (1u << random.bounded(8))); break;
        case 1: bytes[at] = random.bounded(2) ? char(0) : char(0xFF); break;
        case 2: {
            // A 32-bit field (a count, a length, an address) set to a hostile value.
            static const quint32 values[] = {0, 0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x00100000u, 0xFFFFu};
            const quint32 v = values[random.bounded(6)];
            for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
                bytes[at + i] = char(v >> (8 * (3 - i)));
            break;
        }
        case 3: bytes.truncate(at); break;
        case 4: bytes.insert(at, bytes.mid(at, int(random.bounded(64)))); break;
        default: bytes.remove(at, int(random.bounded(16))); break;
        }
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    FuzzTarget::setUp();
    const QList<QByteArray> seeds = FuzzTarget::seeds();
    // --write-seeds DIR: the seeds as files, to start a corpus or make a reproducer from.
    if (argc == 3 && qstrcmp(argv[1], "--write-seeds") == 0) {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        for (int i = 0; i < seeds.size(); ++i) {
            QFile file(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("seed%1").arg(i)));
            if (!file.open(QIODevice::WriteOnly) || file.write(seeds.at(i)) != seeds.at(i).size())
                return 1;
        }
        return 0;
    }
    for (const QByteArray &seed : seeds)
        run(seed);

    // The reproducers of faults once found, kept beside the targets.
    int kept = 0;
    const QString regressions = QCoreApplication::applicationDirPath() + QStringLiteral("/fuzz_regressions/")
                                + QLatin1String(FuzzTarget::name);
    // A replay that finds no reproducers would pass without running them.
    if (!QDir(regressions).exists()) {
        fprintf(stderr, "%s: no reproducers at %s\n", FuzzTarget::name, qPrintable(regressions));
        return 1;
    }
    QDirIterator it(regressions, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) {
            run(file.readAll());
            ++kept;
        }
    }
    // Inputs named on the command line (a crash file of a fuzz run, for instance).
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (file.open(QIODevice::ReadOnly))
            run(file.readAll());
    }

    bool ok = false;
    int seconds = qEnvironmentVariableIntValue("VTL_FUZZ_SECONDS", &ok);
    if (!ok)
        seconds = 3;
    QRandomGenerator random(quint32(qEnvironmentVariableIntValue("VTL_FUZZ_SEED")));
    QElapsedTimer timer;
    timer.start();
    long runs = 0;
    while (!seeds.isEmpty() && timer.elapsed() < seconds * 1000LL) {
        run(mutate(seeds.at(int(random.bounded(quint32(seeds.size())))), random));
        ++runs;
    }
    printf("%s: %d seeds, %d reproducers, %ld mutated inputs\n", FuzzTarget::name, int(seeds.size()), kept, runs);
    return 0;
}
