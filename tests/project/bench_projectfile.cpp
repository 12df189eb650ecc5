// Save and open of projects as users build them, each against a floor doing the same stream
// work without the project: the same field sequence written with QDataStream from plain values
// in memory, and read back into plain values. The field sequence is taken from the save itself,
// so the floor follows the format as it changes.
// - The mixed project (50, 100 and 200 screens of 100 controls by default): every common kind
//   of the user's project (tests/common/userproject.h: switches of every operation, number
//   displays of every type and on both PLC links, a text and a message display, static texts
//   in two languages, rectangles, ellipses, lines, pictures of a file and of the gallery), made
//   by their dialogs once, then copied over the screens as a user copies what he has made, half
//   of each locked. Building 200 screens through the dialogs took two minutes.
// - A project of one kind (switches, number displays, rectangles, ellipses, static texts,
//   lines, message displays, pictures) at the largest size: the kinds read and save through different code, and a mix hides a slow
//   one among fast ones.
// File > Open in a shown main window is timed too, to the end of the last paint it brings (the
// tree, a tab per screen, the tidy-up and the close of the project open before), against the
// same floor read twice: in this process, where the heap is warm, and in a fresh process (this
// program run again with --floor-read), whose read gets its memory from the system as the
// studio's first open does. Each measure prints one line (tests/common/benchmeasure.h): the
// ratio is the median over the runs (at least 9, after a warm-up) of each run's figure against
// its own floor, with its range, so the three sizes show whether the work grows with the
// project alone.
// Run on demand: cmake --build build --target bench_projectfile &&
//   VTL_PROGRAM_DIR=build/bin build/tests/bench_projectfile [screens,...] [per screen] [runs] [kinds]
// kinds: "all" (the default), "none", or names among switches,numbers,rectangles,ellipses,texts,lines,
//   messages,pictures.
// VTL_BENCH_KEEP=folder keeps a copy of each project (KIND-SCREENS.sm) and of its floor's field
// layout (.layout), for a profiler: `bench_projectfile --read FILE` reads a file once with
// ProjectFile::read (--save: then saves it once in memory, and to VTL_BENCH_SAVE_TO when set),
// `bench_projectfile --floor-read FILE LAYOUT` once with the floor's reader (floorRead);
// `--read-loop FILE N` reads it N times in one process and prints each read's milliseconds
// (two builds compared on a warm heap).
#include "common/benchmeasure.h"
#include "controls/controlkinds.h"
#include "common/paintclock.h"
#include "common/testenv.h"
#include "common/userproject.h"
#include "core/fastpaths.h"
#include "core/safewrite.h"
#include "core/vtldialogs.h"
#include "core/vtlstream.h"
#include "editor/vtldrawscene.h"
#include "items/controlids.h"
#include "items/itempropertyeditor.h"
#include "items/itemtools.h"
#include "items/qitemgroup.h"
#include "items/vtldrawitembase.h"
#include "mainwindow/mainwindow.h"
#include "project/project.h"
#include "project/projectactions.h"
#include "project/projectcontext.h"
#include "project/projectfile.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The kinds a project of one kind is made of, by the names the command line takes.
struct KindSet
{
    const char *name;
    QVector<UserProject::What> what;
};

const QVector<KindSet> &kindSets()
{
    using W = UserProject::What;
    static const QVector<KindSet> sets = {
        {"switches", {W::BitSwitch, W::WordSwitch, W::ScreenSwitch, W::Lamp}},
        {"numbers", {W::NumberDisplay}},
        {"rectangles", {W::Rectangle}},
        {"ellipses", {W::Ellipse}},
        {"texts", {W::StaticText}},
        {"lines", {W::Line}},
        {"messages", {W::MessageDisplay}},
        {"pictures", {W::PictureFromFile, W::PictureFromGallery}},
    };
    return sets;
}

// A project as users build one (UserProject: two screens, every record), its screens then
// filled to `screens` of `perScreen` controls with copies of what the dialogs made on its first
// screen, of the kinds in `only` (every kind when empty), in the order the user project placed
// them, each shown in its state first as a paste shows it. A copy is placed as the editor
// places a pasted control: a new item ID, the size of its cell, on a grid of the screen; every
// second copy of each original is locked.
bool buildProject(Project &p, const TestEnv &env, int screens, int perScreen, const QVector<UserProject::What> &only)
{
    const ProjectContext::Scope working(p);
    UserProject::Shape shape;
    shape.screens = 2;
    // A project holds 200 scenes at most: they are all screens of the size asked for.
    shape.windows = 0;
    const UserProject::Built built = UserProject::build(p, env, shape);
    if (!built.refused.isEmpty()) {
        std::fprintf(stderr, "the user project was not built whole: %s\n", qPrintable(built.refused.join(QStringLiteral(", "))));
        return false;
    }
    QVector<QGraphicsItem *> originals;
    for (const UserProject::Placed *placed : built.on(0)) {
        if (!only.isEmpty() && !only.contains(placed->what))
            continue;
        // As a paste shows what it read before it places copies of it.
        if (auto *group = dynamic_cast<QItemGroup *>(placed->item); group && placed->item->type() == QItemGroup::Type)
            group->changeState(group->currentState(), group->currentLanguage());
        QGraphicsItem *copy = nullptr;
        ItemTools::cloneItem(copy, placed->item);
        if (copy)
            originals << copy;
    }
    if (originals.isEmpty())
        return false;
    // The screens start empty: every control on them is a copy.
    for (int s = 0; s < built.screens; ++s) {
        const QList<QGraphicsItem *> top = p.sceneList.at(s)->topLevelItems();
        for (QGraphicsItem *item : top)
            delete item;
    }
    const QRectF screenRect = p.sceneList.at(0)->sceneRect();
    for (int s = built.screens; s < screens; ++s) {
        auto *scene = new VtlDrawScene;
        scene->sceneName = QStringLiteral("画面%1").arg(s + 1);
        scene->sceneNumber = QStringLiteral("%1").arg(s, 3, 10, QLatin1Char('0'));
        scene->backColor = scene->frontColor = QColor(20 + 40 * (s % 5), 200 - 30 * (s % 6), 90 + 25 * (s % 7));
        scene->setScreenRect(screenRect);
        p.insertScene(s, scene);
    }
    // Ten columns and as many rows as the controls need, over the screen.
    const int columns = 10;
    const int rows = (perScreen + columns - 1) / columns;
    const QSizeF cell(screenRect.width() / columns, screenRect.height() / qMax(1, rows));
    // The editor's placing asks every item of the project for the next free IDs, which made
    // the build of 200 screens quadratic: the IDs are counted here instead, the same numbers.
    int nextId = p.nextItemId();
    ControlIds::Numbering controlIds;
    for (VtlDrawScene *scene : std::as_const(p.sceneList))
        for (QGraphicsItem *item : scene->items())
            controlIds.take(ControlIds::id(item));
    for (int s = 0; s < screens; ++s) {
        VtlDrawScene *scene = p.sceneList.at(s);
        for (int c = 0; c < perScreen; ++c) {
            const int n = int(originals.size());
            QGraphicsItem *item = nullptr;
            ItemTools::cloneItem(item, originals.at(c % n));
            if (!item)
                return false;
            ItemPropertyEditor editor(item);
            editor.setWidth(cell.width() - 4);
            editor.setHeight(cell.height() - 4);
            if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item))
                base->itemId = nextId++;
            scene->addItemWithZ(item, -1);
            const QPointF at(2 + cell.width() * (c % columns), 2 + cell.height() * (c / columns));
            item->setPos(at - item->boundingRect().topLeft());
            const QString prefix = ControlIds::renewalPrefix(item);
            if (!prefix.isEmpty())
                ControlIds::setId(item, controlIds.next(prefix));
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setFlag(QGraphicsItem::ItemIsMovable, (c / n) % 2 == 0);
        }
    }
    qDeleteAll(originals);
    p.saved = true;
    return true;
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

    // What a read of the file needs of the tape, for the fresh process's floor: the kinds, and
    // how many values and of what size each raw run has.
    QByteArray layout() const
    {
        QByteArray out;
        QDataStream s(&out, QIODevice::WriteOnly);
        QVector<qint32> rawSizes;
        for (const QByteArray &b : blobs)
            rawSizes << qint32(b.size());
        s << QByteArray(reinterpret_cast<const char *>(kinds.constData()), kinds.size()) << qint32(numbers.size())
          << qint32(strings.size()) << rawSizes;
        return out;
    }
    static FieldTape fromLayout(const QByteArray &layout)
    {
        FieldTape t;
        QDataStream s(layout);
        QByteArray k;
        qint32 numbers = 0, strings = 0;
        QVector<qint32> rawSizes;
        s >> k >> numbers >> strings >> rawSizes;
        for (char c : std::as_const(k))
            t.kinds << Kind(c);
        t.numbers.resize(numbers);
        t.strings.resize(strings);
        for (qint32 n : std::as_const(rawSizes))
            t.blobs << QByteArray(n, Qt::Uninitialized);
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

// The floor's read of a file: its bytes, then every field into plain values. Never inlined,
// so a profiler finds it by name.
Q_NEVER_INLINE FieldTape::Values floorRead(const FieldTape &tape, const QString &file)
{
    return tape.read(readFile(file));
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

// The floor's read of the file in a process of its own, started for it: its memory comes from
// the system, as the studio's first open of a project gets it. -1 when the run failed.
double freshFloorRead(const QString &file, const QString &layoutFile)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--floor-read"), file, layoutFile});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

int floorReadMain(const QString &file, const QString &layoutFile)
{
    const FieldTape tape = FieldTape::fromLayout(readFile(layoutFile));
    QElapsedTimer t;
    t.start();
    const FieldTape::Values values = floorRead(tape, file);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!values.ok || values.n.size() != tape.numbers.size() || values.s.size() != tape.strings.size())
        return 1;
    std::printf("%.3f\n", ms);
    return 0;
}

struct Bench
{
    MainWindow &window;
    TestEnv &env;
    int perScreen;
    int runs;
    bool goals = true;
    bool same = true;

    // The project's save and read against their floors; with the window, File > Open too.
    void run(Project &project, int screens, const char *kind, bool withWindow);

    void measure(const QString &what, int screens, const Series &work, const Series &floor, double goal)
    {
        const QByteArray name = QStringLiteral("%1, %2 screens x %3").arg(what).arg(screens).arg(perScreen).toUtf8();
        goals = BenchMeasure::print(name.constData(), std::vector<double>(work.ms.begin(), work.ms.end()),
                                    std::vector<double>(floor.ms.begin(), floor.ms.end()), goal)
                && goals;
    }
};

void Bench::run(Project &project, int screens, const char *kind, bool withWindow)
{
    const QString file = env.path("bench.sm");
    const QString plain = env.path("plain.sm");
    const QString layoutFile = env.path("bench.layout");

    RecordingDevice recording;
    recording.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Recorded field by field: the floor makes one stream call per field, as QDataStream does,
    // however many fields the save packs into one write.
    bool recorded = false;
    {
        const FastPaths::Off fieldByField;
        recorded = ProjectFile::writeTo(recording, project, 1);
    }
    if (!recorded) {
        same = false;
        return;
    }
    const FieldTape tape = FieldTape::from(recording);
    if (tape.write() != recording.bytes || ProjectFile::bytes(project, 1) != recording.bytes) {
        std::fprintf(stderr, "the floor does not write the save's bytes\n");
        same = false;
        return;
    }
    if (!ProjectFile::write(project, file, 1) || !safeWriteFile(layoutFile, tape.layout())) {
        same = false;
        return;
    }
    // Copies to open in the studio by hand, or to profile (--read, --floor-read).
    const QString keep = qEnvironmentVariable("VTL_BENCH_KEEP");
    if (!keep.isEmpty()) {
        const QString name = QStringLiteral("%1/%2-%3").arg(keep, QLatin1String(kind)).arg(screens);
        for (const auto &[from, to] : {std::pair(file, name + QStringLiteral(".sm")), std::pair(layoutFile, name + QStringLiteral(".layout"))})
            if (!(QFile::remove(to), QFile::copy(from, to)))
                std::fprintf(stderr, "could not copy the project to %s\n", qPrintable(to));
    }

    Series save{"save (in memory)"}, saveFloor{"floor write"};
    Series saveDisk{"save (file, fsync)"}, saveDiskFloor{"floor write + file"};
    Series open{"open"}, openFloor{"floor read (file)"}, raw{"raw read"};
    Series windowOpen{"File > Open, painted"}, freshFloor{"floor read, fresh process"};
    PaintClock clock;
    int controls = 0;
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
             [&] { timeOnce(openFloor, counted, [&] { values = floorRead(tape, plain); }); });
        same = same && tape.matches(values);
        // What the read left queued for its own scenes runs here, untimed: in the window's
        // event loop it would be taken for the work of the window's open.
        QCoreApplication::sendPostedEvents();
        controls = 0;
        for (VtlDrawScene *scene : std::as_const(reader->sceneList))
            controls += int(scene->topLevelItems().size());
        reader.reset();
        if (withWindow) {
            // In the window the second and later runs close the project the run before opened.
            window.project->saved = true;
            const double shown = clock.ms([&] { window.projectActions->createopenprodlg(file); });
            const double fresh = freshFloorRead(file, layoutFile);
            same = same && fresh > 0;
            if (counted) {
                windowOpen.ms.append(shown);
                freshFloor.ms.append(fresh);
            }
            same = same && !window.project->noProject && int(window.project->sceneList.size()) == project.sceneList.size();
        }
        QByteArray back;
        timeOnce(raw, counted, [&] { back = readFile(file); });
        same = same && back == a;
    }
    std::printf("%s: %d screens, %d items read back, file %.1f MB, %lld fields, %d runs after a warm-up\n", kind,
                screens, controls, double(recording.bytes.size()) / 1048576.0, qlonglong(tape.kinds.size()), runs);
    const QString of = QLatin1String(kind);
    measure(QStringLiteral("save in memory, %1").arg(of), screens, save, saveFloor, 1.5);
    measure(QStringLiteral("save to a file with fsync, %1").arg(of), screens, saveDisk, saveDiskFloor, 1.5);
    measure(QStringLiteral("ProjectFile::read, %1").arg(of), screens, open, openFloor, 1.5);
    if (withWindow) {
        // The goal is against the fresh process's read: the studio's first open gets its memory
        // from the system as that read does. Against this process's warm heap it is for scale.
        measure(QStringLiteral("File > Open until painted, %1").arg(of), screens, windowOpen, openFloor, 0);
        measure(QStringLiteral("File > Open until painted against a fresh process's read, %1").arg(of), screens,
                windowOpen, freshFloor, 2.0);
    }
    std::printf("%-22s %8.1f ms   (for scale)\n", raw.name, raw.median());
}

} // namespace

int main(int argc, char **argv)
{
    ControlKinds::registerAll();
    if (argc == 4 && qstrcmp(argv[1], "--floor-read") == 0)
        return floorReadMain(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &r) {
        std::fprintf(stderr, "box: %s\n", qPrintable(r.text));
        // "Save the project?" before the window's open: the bench's project is saved.
        return int(QMessageBox::No);
    });
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    if (argc == 3 && (qstrcmp(argv[1], "--read") == 0 || qstrcmp(argv[1], "--save") == 0)) {
        TestEnv env;
        env.copyFromProgramDir("model.dat");
        // The gallery's pictures are found in the program folder, as in the timed runs.
        env.copyFromProgramDir("Extern");
        Project project;
        if (!ProjectFile::read(project, QString::fromLocal8Bit(argv[2])))
            return 1;
        if (argv[1][2] == 'r')
            return 0;
        // VTL_BENCH_SAVE_TO=file keeps the bytes saved, to compare two builds' opens.
        const QByteArray saved = ProjectFile::bytes(project, 1);
        const QString to = qEnvironmentVariable("VTL_BENCH_SAVE_TO");
        if (!to.isEmpty() && !safeWriteFile(to, saved))
            return 1;
        return saved.isEmpty() ? 1 : 0;
    }
    if (argc == 4 && qstrcmp(argv[1], "--read-loop") == 0) {
        TestEnv env;
        env.copyFromProgramDir("model.dat");
        for (int i = 0, n = atoi(argv[3]); i < n; ++i) {
            auto project = std::make_unique<Project>();
            QElapsedTimer t;
            t.start();
            if (!ProjectFile::read(*project, QString::fromLocal8Bit(argv[2])))
                return 1;
            std::printf("%.2f\n", double(t.nsecsElapsed()) / 1e6);
            QCoreApplication::sendPostedEvents();
        }
        return 0;
    }
    QVector<int> sizes;
    for (const QString &part : QString::fromLocal8Bit(argc > 1 ? argv[1] : "50,100,200").split(QLatin1Char(',')))
        sizes << qBound(1, part.toInt(), int(Project::kMaxScenes));
    const int perScreen = qMax(1, argc > 2 ? atoi(argv[2]) : 100);
    const int runs = qMax(9, argc > 3 ? atoi(argv[3]) : 9);
    const QString kindsWanted = QString::fromLocal8Bit(argc > 4 ? argv[4] : "all");
    QVector<KindSet> kinds;
    for (const KindSet &k : kindSets())
        if (kindsWanted == QLatin1String("all") || kindsWanted.split(QLatin1Char(',')).contains(QLatin1String(k.name)))
            kinds << k;
    TestEnv env;
    if (!env.copyFromProgramDir("model.dat")) {
        std::fprintf(stderr, "set VTL_PROGRAM_DIR to the built program folder (build/bin)\n");
        return 1;
    }
    MainWindow window;
    window.resize(1280, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }
    Bench bench{window, env, perScreen, runs};
    // VTL_BENCH_KINDS_ONLY=1 leaves the mixed project out, to compare two builds kind by kind.
    for (int i = 0; i < sizes.size() && !qEnvironmentVariableIsSet("VTL_BENCH_KINDS_ONLY"); ++i) {
        Project project;
        QElapsedTimer built;
        built.start();
        if (!buildProject(project, env, sizes.at(i), perScreen, {}))
            return 1;
        std::printf("mixed project of %d screens built in %lld ms\n", sizes.at(i), qlonglong(built.elapsed()));
        bench.run(project, sizes.at(i), "mixed", true);
    }
    const int largest = *std::max_element(sizes.begin(), sizes.end());
    for (const KindSet &k : std::as_const(kinds)) {
        Project project;
        if (!buildProject(project, env, largest, perScreen, k.what))
            return 1;
        bench.run(project, largest, k.name, false);
    }
    if (!bench.same)
        std::fprintf(stderr, "a run did not give the same bytes\n");
    return bench.same ? 0 : 1;
}
