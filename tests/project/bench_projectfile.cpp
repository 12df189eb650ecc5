// Save and open of generated projects (50, 100 and 200 screens of 100 controls by default:
// switches and rectangles, half of each locked, as users lock what they have placed), each
// against a floor doing the same stream work without the project: the same
// field sequence written with QDataStream from plain values in memory, and read back into
// plain values. The field sequence is taken from the save itself, so the floor follows the
// format as it changes. File > Open in a shown main window is timed too, to the end of the last
// paint it brings (the tree, a tab per screen, the tidy-up and the close of the project open
// before), against the same floor read. Each size prints one line per measure
// (tests/common/benchmeasure.h): the ratio is the median over the runs (at least 9, after a
// warm-up) of each run's figure against its own floor, with its range, so the three sizes
// show whether the work grows with the project alone.
// Run on demand: cmake --build build --target bench_projectfile &&
//   VTL_PROGRAM_DIR=build/bin build/tests/bench_projectfile [screens,screens,...] [per screen] [runs]
// VTL_BENCH_KEEP=file.sm keeps a copy of the generated project (the largest).
#include "common/benchmeasure.h"
#include "common/gridcontrols.h"
#include "common/paintclock.h"
#include "common/testenv.h"
#include "controls/switch/switchitem.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/vtlstream.h"
#include "editor/vtldrawscene.h"
#include "items/qrectitem.h"
#include "items/vtldrawitembase.h"
#include "mainwindow/mainwindow.h"
#include "project/project.h"
#include "project/projectactions.h"
#include "project/projectfile.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

void buildProject(Project &p, int screens, int perScreen)
{
    p.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
    p.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
    p.projectInfo->sProjectName = "bench";
    for (int s = 0; s < screens; ++s) {
        auto *scene = new VtlDrawScene;
        scene->sceneName = QStringLiteral("画面%1").arg(s + 1);
        scene->sceneNumber = QStringLiteral("%1").arg(s, 3, 10, QLatin1Char('0'));
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        for (int c = 0; c < perScreen; ++c) {
            QGraphicsItem *item = gridControl(c, QSizeF(40, 20));
            item->setPos(4 + (c % 10) * 78, 4 + (c / 10) * 46);
            // Each item its own number, as the editor gives them.
            if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item))
                base->itemId = s * perScreen + c;
            scene->addItemWithZ(item, c);
        }
        p.addScene(scene);
    }
    p.noProject = false;
}

// Takes down every write the stream makes: one per number, two per string (length, data).
class RecordingDevice : public QIODevice
{
public:
    QByteArray bytes;
    QVector<qint64> writes;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        bytes.append(data, size);
        writes.append(size);
        return size;
    }
};

// The file's fields as plain values: numbers of 1, 2, 4 and 8 bytes, strings (UTF-16 with
// their length before them), byte arrays and raw runs.
struct FieldTape
{
    enum Kind : quint8 { U8, U16, U32, U64, String, Bytes, Raw };
    QVector<Kind> kinds;
    QVector<quint64> numbers;
    QVector<QString> strings;
    QVector<QByteArray> blobs;

    static FieldTape from(const RecordingDevice &rec)
    {
        FieldTape t;
        const char *p = rec.bytes.constData();
        qint64 at = 0;
        for (int i = 0; i < rec.writes.size(); ++i) {
            const qint64 n = rec.writes.at(i);
            if (n == 4 && i + 1 < rec.writes.size()) {
                const quint32 length = qFromBigEndian<quint32>(p + at);
                if (length > 0 && qint64(length) == rec.writes.at(i + 1)) {
                    QByteArray piece(p + at, 4 + length);
                    QDataStream in(piece);
                    pinStreamVersion(in);
                    if (length % 2 == 0) {
                        QString s;
                        in >> s;
                        t.kinds.append(String);
                        t.strings.append(s);
                    } else {
                        QByteArray b;
                        in >> b;
                        t.kinds.append(Bytes);
                        t.blobs.append(b);
                    }
                    at += 4 + length;
                    ++i;
                    continue;
                }
            }
            switch (n) {
            case 1: t.kinds.append(U8); t.numbers.append(quint8(p[at])); break;
            case 2: t.kinds.append(U16); t.numbers.append(qFromBigEndian<quint16>(p + at)); break;
            case 4: t.kinds.append(U32); t.numbers.append(qFromBigEndian<quint32>(p + at)); break;
            case 8: t.kinds.append(U64); t.numbers.append(qFromBigEndian<quint64>(p + at)); break;
            default: t.kinds.append(Raw); t.blobs.append(QByteArray(p + at, int(n))); break;
            }
            at += n;
        }
        return t;
    }

    QByteArray write() const
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        pinStreamVersion(out);
        int number = 0, string = 0, blob = 0;
        for (Kind k : kinds) {
            switch (k) {
            case U8: out << quint8(numbers.at(number++)); break;
            case U16: out << quint16(numbers.at(number++)); break;
            case U32: out << quint32(numbers.at(number++)); break;
            case U64: out << quint64(numbers.at(number++)); break;
            case String: out << strings.at(string++); break;
            case Bytes: out << blobs.at(blob++); break;
            case Raw: out.writeRawData(blobs.at(blob).constData(), int(blobs.at(blob).size())); ++blob; break;
            }
        }
        return bytes;
    }

    struct Values
    {
        QVector<quint64> n;
        QVector<QString> s;
        QVector<QByteArray> b;
        bool ok = false;
    };

    // Reads bytes back into fresh plain values.
    Values read(const QByteArray &bytes) const
    {
        Values v;
        QVector<quint64> &n = v.n;
        QVector<QString> &s = v.s;
        QVector<QByteArray> &b = v.b;
        n.reserve(numbers.size());
        s.reserve(strings.size());
        b.reserve(blobs.size());
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        pinStreamVersion(in);
        int blob = 0;
        for (Kind k : kinds) {
            switch (k) {
            case U8: { quint8 x; in >> x; n.append(x); break; }
            case U16: { quint16 x; in >> x; n.append(x); break; }
            case U32: { quint32 x; in >> x; n.append(x); break; }
            case U64: { quint64 x; in >> x; n.append(x); break; }
            case String: { QString x; in >> x; s.append(x); break; }
            case Bytes: { QByteArray x; in >> x; b.append(x); ++blob; break; }
            case Raw: {
                QByteArray x(blobs.at(blob++).size(), Qt::Uninitialized);
                in.readRawData(x.data(), int(x.size()));
                b.append(x);
                break;
            }
            }
        }
        v.ok = in.status() == QDataStream::Ok && in.atEnd();
        return v;
    }
    bool matches(const Values &v) const { return v.ok && v.n == numbers && v.s == strings; }
};

QByteArray readFile(const QString &name)
{
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct Series
{
    explicit Series(const char *name) : name(name) {}
    const char *name;
    QVector<double> ms;
    double median() const
    {
        QVector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? 0 : v.at(v.size() / 2);
    }
    double low() const { return ms.isEmpty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    double high() const { return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

template <class F>
void timeOnce(Series &s, bool counted, F &&work)
{
    QElapsedTimer t;
    t.start();
    work();
    if (counted)
        s.ms.append(double(t.nsecsElapsed()) / 1e6);
}

struct SizeResult
{
    bool same = true;
    bool goals = true;
};

SizeResult benchSize(MainWindow &window, TestEnv &env, int screens, int perScreen, int runs, bool keepCopy)
{
    SizeResult result;
    const QString file = env.path("bench.sm");
    const QString plain = env.path("plain.sm");

    Project project;
    buildProject(project, screens, perScreen);
    RecordingDevice recording;
    recording.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!ProjectFile::writeTo(recording, project, 1))
        return {false, false};
    const FieldTape tape = FieldTape::from(recording);
    if (tape.write() != recording.bytes || ProjectFile::bytes(project, 1) != recording.bytes) {
        std::fprintf(stderr, "the floor does not write the save's bytes\n");
        return {false, false};
    }
    if (!ProjectFile::write(project, file, 1))
        return {false, false};
    // A copy to open in the studio by hand.
    const QString keep = qEnvironmentVariable("VTL_BENCH_KEEP");
    if (keepCopy && !keep.isEmpty() && !(QFile::remove(keep), QFile::copy(file, keep)))
        std::fprintf(stderr, "could not copy the project to %s\n", qPrintable(keep));

    Series save{"save (in memory)"}, saveFloor{"floor write"};
    Series saveDisk{"save (file, fsync)"}, saveDiskFloor{"floor write + file"};
    Series open{"open"}, openFloor{"floor read (file)"}, raw{"raw read"};
    Series windowOpen{"File > Open, painted"};
    PaintClock clock;
    int controls = 0;
    bool &same = result.same;
    for (int run = 0; run <= runs; ++run) {
        const bool counted = run > 0;
        // A figure and its floor take turns at going first, so neither always meets the caches
        // and the freed memory the other (or the window's open before) left.
        const bool floorFirst = run % 2 == 1;
        const auto pair = [floorFirst](const auto &work, const auto &floor) {
            if (floorFirst)
                floor();
            work();
            if (!floorFirst)
                floor();
        };
        QByteArray a, b;
        pair([&] { timeOnce(save, counted, [&] { a = ProjectFile::bytes(project, 1); }); },
             [&] { timeOnce(saveFloor, counted, [&] { b = tape.write(); }); });
        same = same && a == b;
        pair([&] { timeOnce(saveDisk, counted, [&] { same = ProjectFile::write(project, file, 1) && same; }); },
             [&] { timeOnce(saveDiskFloor, counted, [&] { same = safeWriteFile(plain, tape.write()) && same; }); });

        auto reader = std::make_unique<Project>();
        FieldTape::Values values;
        pair([&] { timeOnce(open, counted, [&] { same = ProjectFile::read(*reader, file) && same; }); },
             [&] { timeOnce(openFloor, counted, [&] { values = tape.read(readFile(plain)); }); });
        same = same && tape.matches(values);
        // What the read left queued for its own scenes runs here, untimed: in the window's
        // event loop it would be taken for the work of the window's open.
        QCoreApplication::sendPostedEvents();
        // In the window the second and later runs close the project the run before opened.
        window.project->saved = true;
        const double shown = clock.ms([&] { window.projectActions->createopenprodlg(file); });
        if (counted)
            windowOpen.ms.append(shown);
        same = same && !window.project->noProject && int(window.project->sceneList.size()) == screens;
        QByteArray back;
        timeOnce(raw, counted, [&] { back = readFile(file); });
        same = same && back == a;
        controls = 0;
        for (VtlDrawScene *scene : std::as_const(reader->sceneList))
            controls += int(scene->topLevelItems().size());
    }
    std::printf("%d screens, %d controls read back, file %.1f MB, %lld fields, %d runs after a warm-up\n", screens,
                controls, double(recording.bytes.size()) / 1048576.0, qlonglong(tape.kinds.size()), runs);
    const auto measure = [&](const char *what, const Series &work, const Series &floor, double goal) {
        const QByteArray name = QStringLiteral("%1, %2 screens x %3").arg(QLatin1String(what)).arg(screens).arg(perScreen).toUtf8();
        result.goals = BenchMeasure::print(name.constData(), std::vector<double>(work.ms.begin(), work.ms.end()),
                                           std::vector<double>(floor.ms.begin(), floor.ms.end()), goal)
                       && result.goals;
    };
    measure("save in memory", save, saveFloor, 1.5);
    measure("save to a file with fsync", saveDisk, saveDiskFloor, 1.5);
    measure("ProjectFile::read", open, openFloor, 1.5);
    measure("File > Open until painted", windowOpen, openFloor, 2.0);
    std::printf("%-22s %8.1f ms   (for scale)\n", raw.name, raw.median());
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QVector<int> sizes;
    for (const QString &part : QString::fromLocal8Bit(argc > 1 ? argv[1] : "50,100,200").split(QLatin1Char(',')))
        sizes << qBound(1, part.toInt(), int(Project::kMaxScenes));
    const int perScreen = argc > 2 ? atoi(argv[2]) : 100;
    const int runs = qMax(9, argc > 3 ? atoi(argv[3]) : 9);
    TestEnv env;
    if (!env.copyFromProgramDir("model.dat")) {
        std::fprintf(stderr, "set VTL_PROGRAM_DIR to the built program folder (build/bin)\n");
        return 1;
    }
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &r) {
        std::fprintf(stderr, "box: %s\n", qPrintable(r.text));
        // "Save the project?" before the window's open: the bench's project is saved.
        return int(QMessageBox::No);
    });
    MainWindow window;
    window.resize(1280, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }
    bool same = true;
    for (int i = 0; i < sizes.size(); ++i)
        same = benchSize(window, env, sizes.at(i), perScreen, runs, i == sizes.size() - 1).same && same;
    if (!same)
        std::fprintf(stderr, "a run did not give the same bytes\n");
    return same ? 0 : 1;
}
