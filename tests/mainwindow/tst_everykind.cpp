// A project of every control kind (tests/mainwindow/fixtures/everykind.sm: three screens, a
// window and a start screen, movable and locked controls, a user group) opened in the main
// window as File > Open opens it, against what the studio made of it before: the control IDs
// each open gives, the tree's rows with their hidden and expanded state, and the bytes of every
// compiled file (fixtures/everykind.golden). An open over the open project and an open after a
// close give the same again. After a deliberate change of any of them:
//   VTL_WRITE_GOLDEN=1 build/tests/tst_everykind
// writes the golden anew (and the project, when VTL_WRITE_GOLDEN=project).
#include "common/dialogwalk.h"
#include "common/testenv.h"
#include "common/testmain.h"

#include "compiler/compileactions.h"
#include "controls/histrend/histrendattr.h"
#include "controls/switch/switchitem.h"
#include "controls/qvisableitem.h"
#include "core/defaultaddr.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/vtlstream.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/itemdialogs.h"
#include "editor/vtldrawscene.h"
#include "format/controlpara.h"
#include "format/piclen.h"
#include "format/sheetpara.h"
#include "items/controlids.h"
#include "items/itemkinds.h"
#include "items/itempropertyeditor.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"
#include "mainwindow/mainwindow.h"
#include "controllers/screen/projecttree.h"
#include "project/project.h"
#include "project/projectactions.h"
#include "project/projectfile.h"
#include "ui_mainwindow.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <quazip.h>
#include <quazipfile.h>
#include <QDirIterator>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <lzo/lzo1x.h>

#include <memory>

class TstEveryKind : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openGivesTheSameIdsTreeAndCompile();
    void eachRecordTakesItsOwnPictures_data();
    void eachRecordTakesItsOwnPictures();
    void aDrawnProjectCompilesTheSame();
};

namespace {

QString fixture(const QString &name) { return TestEnv::sourceDir() + QStringLiteral("/tests/mainwindow/fixtures/") + name; }

// Kinds whose dialog builds them (OK on the dialog as it opens), then those made in code.
const int kDialogKinds[] = {10, 11, 12, 16, 17, 14, 15, 18, 19, 20, 21, 28, 31, 32, 34, 35, 36, 38, 39, 40, 47, 50, 113};

QItemGroup *byDialog(Project &project, int kind)
{
    const ItemDialogs::Builder run = ItemDialogs::controlDialog(kind);
    if (!run)
        return nullptr;
    VtlDialogs::setDialogAnswerer([kind](QDialog &d) {
        DialogWalk::press(d, true);
        return d.result();
    });
    QGraphicsItem *built = run(nullptr, project, nullptr);
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    auto *group = dynamic_cast<QItemGroup *>(built);
    if (!group)
        delete built;
    return group;
}

// A control as its kind code makes it, with a body to draw and an internal word at each
// of its addresses.
QItemGroup *byCode(int kind)
{
    QItemGroup *group = ItemKinds::create(kind);
    group->addToGroup(new QRectItem(QRectF(0, 0, 40, 24), nullptr));
    auto *text = new QSimpleTextItem(QRectF(2, 2, 36, 20), QStringLiteral("12"));
    text->setName(QStringLiteral("mText"));
    group->addToGroup(text);
    if (auto *control = dynamic_cast<QVisableItem *>(group)) {
        int word = 200;
        for (const AddressRef &ref : control->addressList()) {
            if (!ref.pAddress)
                continue;
            *ref.pAddress = internalWordAddr();
            ref.pAddress->bWordAddr = 1;
            ref.pAddress->sAddrNum = QString::number(word);
            ref.pAddress->sShowAddr = QStringLiteral("LW%1").arg(word);
            word += 2;
        }
    }
    return group;
}

void place(VtlDrawScene *scene, QGraphicsItem *item, int slot, bool locked)
{
    // Sized down to a cell of 56 x 40, as the geometry fields size it.
    QRectF box = item->sceneBoundingRect();
    const qreal scale = qMin(1.0, qMin(56 / qMax(box.width(), 1.0), 40 / qMax(box.height(), 1.0)));
    if (scale < 1) {
        ItemPropertyEditor editor(item);
        editor.setWidth(qMax(4.0, box.width() * scale));
        editor.setHeight(qMax(4.0, box.height() * scale));
        box = item->sceneBoundingRect();
    }
    item->setPos(item->pos() + QPointF(4 + (slot % 8) * 59, 4 + (slot / 8) * 44) - box.topLeft());
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, !locked);
    scene->addItemWithZ(item, slot + 1);
}

// The project the fixture holds, made as a user makes one: every kind a dialog builds, twice
// (the second copy locked), on two screens; the kinds without a dialog of their own on a third
// screen; a window with switches and a user group of two switches; shapes among them.
bool buildProject(MainWindow &w, Project &p, QStringList *missing)
{
    p.systemSettings->vHisdatalog.append(HisdatalogProperty());
    p.systemSettings->vHisdatalog.last().sHisdatalogName = QStringLiteral("log");
    p.systemSettings->vHisdatalog.last().sDataAddr.sAddrNum = QStringLiteral("300");
    p.systemSettings->vHisdatalog.last().sDataAddr.sShowAddr = QStringLiteral("LW300");
    p.systemSettings->vHisdatalog.last().sDataAddr.bWordAddr = 1;
    QVector<VtlDrawScene *> scenes;
    for (int s = 0; s < 4; ++s) {
        auto *scene = s == 0 ? p.sceneList.first() : new VtlDrawScene;
        if (s > 0) {
            scene->sceneName = s == 3 ? QStringLiteral("窗口1") : QStringLiteral("画面%1").arg(s + 1);
            scene->sceneNumber = QStringLiteral("%1").arg(s + 1, 3, 10, QLatin1Char('0'));
            scene->nSceneKind = s == 3 ? 1 : 0;
            scene->setScreenRect(s == 3 ? QRectF(0, 0, 240, 136) : p.sceneList.first()->screenRect);
            p.addScene(scene);
        }
        scenes << scene;
    }
    int placed[4] = {};
    for (int copy = 0; copy < 2; ++copy) {
        for (int kind : kDialogKinds) {
            QItemGroup *control = byDialog(p, kind);
            if (!control) {
                if (copy == 0)
                    *missing << QString::number(kind);
                control = byCode(kind);
            }
            VtlDrawScene *scene = scenes.at(copy);
            place(scene, control, placed[copy]++, copy == 1);
        }
    }
    for (int kind : {22, 23, 29, 37, 41, 44}) {
        place(scenes.at(2), byCode(kind), placed[2]++, false);
        place(scenes.at(2), byCode(kind), placed[2]++, true);
    }
    for (int s = 0; s < 3; ++s) {
        auto *rect = new QRectItem(QRectF(0, 0, 30, 16), nullptr);
        rect->setBackColor(QColor(40 * s, 120, 200));
        place(scenes.at(s), rect, placed[s]++, s == 1);
        place(scenes.at(s), new QElipseItem(QRectF(0, 0, 20, 20)), placed[s]++, false);
        place(scenes.at(s), new QSimpleTextItem(QRectF(0, 0, 40, 16), QStringLiteral("文本")), placed[s]++, false);
    }
    VtlDrawScene *window = scenes.at(3);
    for (int i = 0; i < 3; ++i) {
        QItemGroup *sw = byDialog(p, 10);
        if (!sw)
            return false;
        place(window, sw, placed[3]++, i == 2);
    }
    auto *group = new QItemGroup;
    for (int i = 0; i < 2; ++i) {
        QItemGroup *sw = byDialog(p, 10);
        if (!sw)
            return false;
        ItemPropertyEditor editor(sw);
        editor.setWidth(25);
        editor.setHeight(25);
        sw->setPos(sw->pos() + QPointF(i * 30, 0) - sw->sceneBoundingRect().topLeft());
        sw->setFlag(QGraphicsItem::ItemIsSelectable, false);
        group->addToGroup(sw);
    }
    group->setData(66536, 199);
    place(window, group, placed[3]++, false);
    Q_UNUSED(w)
    return true;
}

// Each scene's top-level items in stacking order with their kind, ID and lock; a user
// group's members below it.
QString describeIds(const Project &p)
{
    QString out;
    const auto item = [&out](QGraphicsItem *it, int depth, const auto &self) -> void {
        const auto *group = it->type() == QItemGroup::Type ? static_cast<QItemGroup *>(it) : nullptr;
        out += QString(depth * 2, QLatin1Char(' '))
               + QStringLiteral("type %1 kind %2 id '%3'%4\n")
                     .arg(it->type())
                     .arg(group ? group->kind() : VtlItemData::kind(it))
                     .arg(ControlIds::id(it))
                     .arg(it->flags() & QGraphicsItem::ItemIsMovable ? QString() : QStringLiteral(" locked"));
        if (VtlItemData::kind(it) == 199) {
            for (QGraphicsItem *member : it->childItems())
                self(member, depth + 1, self);
        }
    };
    QVector<VtlDrawScene *> scenes = p.sceneList;
    scenes << p.startScene;
    for (int i = 0; i < scenes.size(); ++i) {
        VtlDrawScene *scene = scenes.at(i);
        out += QStringLiteral("scene %1 %2\n").arg(i).arg(scene ? scene->sceneName : QStringLiteral("(none)"));
        if (!scene)
            continue;
        for (QGraphicsItem *top : scene->stackedItems(scene, Qt::AscendingOrder)) {
            if (!top->parentItem() && !VtlDrawItemBase::isEditorAid(top))
                item(top, 1, item);
        }
    }
    return out;
}

// Every row of the tree, hidden ones too, with its depth, text and state.
QString describeTree(QTreeWidget *tree)
{
    QString out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
            ++depth;
        out += QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0)
               + ((*it)->isHidden() ? QStringLiteral(" (hidden)") : QString())
               + ((*it)->isExpanded() ? QStringLiteral(" (expanded)") : QString()) + QLatin1Char('\n');
    }
    return out;
}

// The project's folder as the project file streams it, which differs from run to run.
QByteArray g_folderField;

QByteArray streamed(const QString &text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(out);
    out << text;
    return bytes;
}

// What changes between two compiles of the same project: the time of the compile (seven
// 32-bit fields of SysPara.dat) and the project's folder in the project file the archive holds.
QByteArray withoutTime(const QString &name, QByteArray bytes)
{
    if (name == QLatin1String("SysPara.dat") && bytes.size() >= 344)
        bytes.replace(316, 28, QByteArray(28, '\0'));
    if (name == QLatin1String("prj.bin") || name == QLatin1String("upLoad.vtr"))
        bytes.replace(g_folderField, streamed(QStringLiteral("<folder>")));
    return bytes;
}

QString line(const QString &name, const QByteArray &bytes)
{
    return QStringLiteral("%1 %2 %3").arg(name).arg(bytes.size()).arg(
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

// A file by its bytes; the archive load.vtl by its entries, whose own bytes carry
// the files' times.
QStringList describeFile(const QString &name, const QByteArray &bytes, int depth = 0)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    // The project archive is compressed whole (qCompress).
    if (name == QLatin1String("upLoad.vtr"))
        return {indent + line(name + QStringLiteral(" (uncompressed)"), withoutTime(name, qUncompress(bytes)))};
    if (name != QLatin1String("load.vtl"))
        return {indent + line(name, withoutTime(name, bytes))};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return {indent + QStringLiteral("unreadable archive ") + name};
    QStringList entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString entryName = zip.getCurrentFileName();
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            return {indent + QStringLiteral("unreadable entry ") + entryName};
        entries << describeFile(entryName, entry.readAll(), depth + 1).join(QLatin1Char('\n'));
    }
    entries.sort();
    return QStringList{indent + name + QStringLiteral(" (archive)")} + entries;
}

// Every file of the compiled folder with its size and SHA-256.
QString describeCompiled(const QString &folder)
{
    QStringList lines;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("unreadable ") + path;
        lines << describeFile(QDir(folder).relativeFilePath(path), f.readAll()).join(QLatin1Char('\n'));
    }
    lines.sort();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

struct EveryKindWindow
{
    TestEnv env;
    std::unique_ptr<MainWindow> w;
    QStringList boxes;

    bool start()
    {
        if (!env.copyFromProgramDir(QStringLiteral("model.dat")) || !env.copyFromProgramDir(QStringLiteral("Link/serial"))
            || !env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")))
            return false;
        VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r.text;
            return int(QMessageBox::No);
        });
        w = std::make_unique<MainWindow>();
        w->resize(1280, 900);
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }

    QStringList messageRows() const
    {
        QStringList rows;
        for (int r = 0; r < w->messageTable->rowCount(); ++r)
            rows << (w->messageTable->item(r, 0) ? w->messageTable->item(r, 0)->text() : QString());
        return rows;
    }

    bool compile()
    {
        w->ui->action_compile->trigger();
        QElapsedTimer timer;
        timer.start();
        while ((w->compileActions->isRunning() || w->project->compiling) && timer.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        return messageRows().contains(QStringLiteral("编译成功..."));
    }

    QString describe() const
    {
        return QStringLiteral("== IDs\n") + describeIds(*w->project) + QStringLiteral("== tree\n")
               + describeTree(w->projectTree);
    }
};

// Writes the project the fixture holds: a new project of the first 480 x 272 model with a
// serial port, filled by buildProject.
bool writeProject(EveryKindWindow &win, const QString &target, QStringList *missing)
{
    Project &p = *win.w->project;
    win.w->projectActions->resetProjectData();
    const auto &models = ModelCatalogue::instance().models();
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        if (it.value().pixels() == QLatin1String("480*272") && it.value().bCom1) {
            p.systemParams->sModelName = it.key();
            break;
        }
    }
    p.systemParams->nScreenWidth = 480;
    p.systemParams->nScreenHeight = 272;
    p.projectInfo->sProjectName = QStringLiteral("everykind");
    auto *first = new VtlDrawScene;
    first->sceneName = QStringLiteral("画面1");
    first->sceneNumber = QStringLiteral("001");
    first->setScreenRect(QRectF(0, 0, 480, 272));
    p.addScene(first);
    p.startScene = new VtlDrawScene;
    p.startScene->setScreenRect(QRectF(0, 0, 480, 272));
    p.startScene->addItemWithZ(new QRectItem(QRectF(10, 10, 100, 40), nullptr), 1);
    p.systemParams->bStartScreen = true;
    p.systemParams->sStartScreenPicture = QStringLiteral(":/btn/images/lock.png");
    p.noProject = false;
    return buildProject(*win.w, p, missing) && ProjectFile::write(p, target, 1);
}

// The fixture opened as File > Open opens it, with nothing of it drawn yet.
bool openFixture(EveryKindWindow &win)
{
    const QString project = win.env.path(QStringLiteral("work/everykind.sm"));
    if (!win.start() || !QDir().mkpath(win.env.path(QStringLiteral("work")))
        || !QFile::copy(fixture(QStringLiteral("everykind.sm")), project))
        return false;
    win.w->projectActions->createopenprodlg(project);
    return !win.w->project->noProject;
}

quint32 le(const QByteArray &bytes, int at, int size)
{
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | quint8(bytes.at(at + i));
    return v;
}

// A screen's control record as the panel reads it, with the pictures its offset and size
// point at in the screen's control-picture stream.
struct PanelRecord
{
    int kind, x, y, width, height;
    quint32 offset, bytes;
    QByteArray pictures;
};

// The control records of screen s, each with its pictures, read as the panel reads the
// compiled folder: its records after those of the screens before it, its pictures the
// screen's LZO chunks unpacked one after the other.
QVector<PanelRecord> panelRecords(const QString &folder, int s)
{
    const auto read = [&folder](const char *name) {
        QFile f(folder + QLatin1Char('/') + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray sheets = read("SheetPara.dat"), records = read("ControlPara.dat"), lengths = read("PicLenPara.dat"),
                     pixels = read("ControlPixel.dat");
    if (sheets.size() < (s + 1) * SHEET_RECORD_SIZE || lengths.size() < PICLEN_CHUNKS + (s + 1) * PICLEN_CHUNK_TABLE_SIZE)
        return {};
    int first = 0;
    quint32 from = 0;
    for (int i = 0; i < s; ++i) {
        first += quint8(sheets.at(i * SHEET_RECORD_SIZE + SHEET_RECORD_COUNT));
        from += le(lengths, PICLEN_CONTROLS + i * 4, 4);
    }
    QByteArray stream;
    const quint32 chunks = le(lengths, PICLEN_CHUNK_COUNT + s * 4, 4);
    for (quint32 c = 0; c < chunks && c < PICLEN_CHUNKS_MAX; ++c) {
        const quint32 size = le(lengths, PICLEN_CHUNKS + s * PICLEN_CHUNK_TABLE_SIZE + int(c) * 4, 4);
        if (from + size > quint32(pixels.size()))
            return {};
        QByteArray out(1 << 20, '\0');
        lzo_uint n = lzo_uint(out.size());
        if (lzo1x_decompress_safe(reinterpret_cast<const unsigned char *>(pixels.constData() + from), size,
                                  reinterpret_cast<unsigned char *>(out.data()), &n, nullptr)
            != LZO_E_OK)
            return {};
        stream += out.left(int(n));
        from += size;
    }
    QVector<PanelRecord> out;
    const int count = quint8(sheets.at(s * SHEET_RECORD_SIZE + SHEET_RECORD_COUNT));
    for (int r = first; r < first + count && (r + 1) * CONTROL_RECORD_SIZE <= records.size(); ++r) {
        const int at = r * CONTROL_RECORD_SIZE;
        PanelRecord rec{int(le(records, at + CTL_KIND, 1)),       int(le(records, at + CTL_X, 2)),
                        int(le(records, at + CTL_Y, 2)),          int(le(records, at + CTL_WIDTH, 2)),
                        int(le(records, at + CTL_HEIGHT, 2)),     le(records, at + CTL_PICTURE_OFFSET, 4),
                        le(records, at + CTL_PICTURE_BYTES, 4),   QByteArray()};
        if (quint64(rec.offset) + rec.bytes <= quint64(stream.size()))
            rec.pictures = stream.mid(int(rec.offset), int(rec.bytes));
        out.append(rec);
    }
    return out;
}

} // namespace

void TstEveryKind::init() {}

void TstEveryKind::cleanup() { TestEnv::resetSeams(); }

void TstEveryKind::openGivesTheSameIdsTreeAndCompile()
{
    EveryKindWindow win;
    QVERIFY(win.start());
    const QByteArray write = qgetenv("VTL_WRITE_GOLDEN");
    const QString project = win.env.path(QStringLiteral("work/everykind.sm"));
    QVERIFY(QDir().mkpath(win.env.path(QStringLiteral("work"))));
    if (write == "project") {
        QStringList missing;
        QVERIFY(writeProject(win, fixture(QStringLiteral("everykind.sm")), &missing));
        qInfo("made by their kind code: %s", qPrintable(missing.join(", ")));
        win.w->project->setSaved(true);
    }
    QVERIFY(QFile::copy(fixture(QStringLiteral("everykind.sm")), project));

    win.w->projectActions->createopenprodlg(project);
    QVERIFY2(!win.w->project->noProject, qPrintable(win.boxes.join("; ")));
    const QString opened = win.describe();
    // Opened again over itself, and after a close: the same IDs and tree.
    win.w->projectActions->createopenprodlg(project);
    QCOMPARE(win.describe(), opened);
    win.w->projectActions->closeProject();
    QVERIFY(win.w->project->noProject);
    win.w->projectActions->createopenprodlg(project);
    QCOMPARE(win.describe(), opened);

    QVERIFY2(win.compile(), qPrintable(win.messageRows().join('\n')));
    g_folderField = streamed(win.w->project->projectInfo->sProjectFolder);
    const QString now = opened + QStringLiteral("== compile/\n") + describeCompiled(win.env.path(QStringLiteral("compile")));
    const QString goldenFile = fixture(QStringLiteral("everykind.golden"));
    if (!write.isEmpty()) {
        QFile out(goldenFile);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(now.toUtf8());
    }
    QFile in(goldenFile);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList got = now.split(QLatin1Char('\n'));
    for (int i = 0; i < qMax(expected.size(), got.size()); ++i)
        QCOMPARE(got.value(i), expected.value(i));
}

void TstEveryKind::eachRecordTakesItsOwnPictures_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("centre");
    // Drawn once, the history trend's time labels reach the XY curve's box and the trend's
    // beside it: the controls whose place in the order its box decides.
    for (int screen : {0, 1}) {
        const QByteArray s = QByteArray::number(screen);
        QTest::newRow("trend " + s) << screen << 113 << 358 << 92 << 0 << 1920 << 0xffff;
        QTest::newRow("xy curve " + s) << screen << 50 << 299 << 92 << 1920 << 3200 << 0xc618;
        QTest::newRow("history trend " + s) << screen << 47 << 240 << 92 << 5120 << 3920 << 0xffe0;
        QTest::newRow("xy trend " + s) << screen << 40 << 181 << 92 << 9040 << 1920 << 0xffff;
    }
}

// Opened and compiled at once, as a user does after File > Open: each record of a screen
// points at its own control's pictures, the records' pictures following one another.
void TstEveryKind::eachRecordTakesItsOwnPictures()
{
    QFETCH(int, screen);
    QFETCH(int, kind);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, offset);
    QFETCH(int, bytes);
    QFETCH(int, centre);
    EveryKindWindow win;
    QVERIFY(openFixture(win));
    QVERIFY2(win.compile(), qPrintable(win.messageRows().join('\n')));
    const QVector<PanelRecord> records = panelRecords(win.env.path(QStringLiteral("compile")), screen);
    QCOMPARE(records.size(), 21);
    quint32 next = 0;
    for (const PanelRecord &r : records) {
        const QString at = QStringLiteral("kind %1 at %2,%3").arg(r.kind).arg(r.x).arg(r.y);
        QVERIFY2(r.offset == next, qPrintable(at));
        QVERIFY2(r.width > 0 && r.height > 0 && r.bytes % quint32(r.width * r.height * 2) == 0, qPrintable(at));
        QVERIFY2(quint32(r.pictures.size()) == r.bytes, qPrintable(at));
        next = r.offset + r.bytes;
    }
    const auto it = std::find_if(records.cbegin(), records.cend(),
                                 [&](const PanelRecord &r) { return r.kind == kind && r.x == x && r.y == y; });
    QVERIFY(it != records.cend());
    QCOMPARE(int(it->offset), offset);
    QCOMPARE(int(it->bytes), bytes);
    QCOMPARE(int(le(it->pictures, ((it->height / 2) * it->width + it->width / 2) * 2, 2)), centre);
}

// The compile draws the history trend's time labels when it is done with its pictures: a
// second compile finds them drawn, reaching out of the trend's box, and gives the panel the
// same files as the first. Only the project's own copies (prj.bin, in the folder and the archive, and upLoad.vtr)
// differ: they hold the editor's items, the labels among them.
void TstEveryKind::aDrawnProjectCompilesTheSame()
{
    EveryKindWindow win;
    QVERIFY(openFixture(win));
    QVERIFY2(win.compile(), qPrintable(win.messageRows().join('\n')));
    g_folderField = streamed(win.w->project->projectInfo->sProjectFolder);
    const QString compiled = win.env.path(QStringLiteral("compile"));
    const auto panelFiles = [&compiled] {
        QStringList lines = describeCompiled(compiled).split(QLatin1Char('\n'));
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString &l) {
                                       const QString file = l.trimmed();
                                       return file.startsWith(QLatin1String("prj.bin ")) || file.startsWith(QLatin1String("upLoad.vtr "));
                                   }),
                    lines.end());
        return lines;
    };
    const QStringList undrawn = panelFiles();
    int drawnTrends = 0;
    for (VtlDrawScene *scene : {win.w->project->sceneList.at(0), win.w->project->sceneList.at(1)}) {
        for (QGraphicsItem *item : scene->items()) {
            if (const auto *trend = dynamic_cast<const QHistrendAttr *>(item))
                drawnTrends += trend->sceneBoundingRect() != trend->compiledRect();
        }
    }
    QCOMPARE(drawnTrends, 2);
    QVERIFY2(win.compile(), qPrintable(win.messageRows().join('\n')));
    const QStringList drawn = panelFiles();
    QCOMPARE(drawn.size(), undrawn.size());
    for (int i = 0; i < drawn.size(); ++i)
        QCOMPARE(drawn.at(i), undrawn.at(i));
}

VTL_TEST_MAIN(TstEveryKind)
#include "tst_everykind.moc"
