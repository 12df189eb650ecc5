// The project file: a project with screens, windows, shapes, groups and switches saved and
// read back equal; damaged and cut files refused with nothing half open; a failed save keeps
// the old file; the save-as target and a refused password never outlive their project.
#include "common/testenv.h"
#include "controls/switch/switchitem.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/vtlstream.h"
#include "project/scenestream.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"
#include "mainwindow/mainwindow.h"

#include <QBuffer>
#include <QThread>
#include <QFile>
#include <QTreeWidgetItem>
#include <QtTest>

class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTripKeepsEveryItem();
    void damagedFilesAreRefusedWhole();
    void failedSaveKeepsTheOldFile();
    void refusedPasswordLeavesNoProject();
    void saveAsTargetEndsWithItsProject();
    void tinyProjectMatchesGoldenBytes();
    void olderVersionsOpenCompleted();
    void corruptCountsLeaveNoProjectOpen();
    void saveOffTheGuiThreadShowsItsBoxOnTheGuiThread();

private:
    void makeProject(MainWindow &w);
    QString fileName() const { return env.path("demo.sm"); }

    TestEnv env;
    int boxes = 0;
};

void TestProjectFile::initTestCase()
{
    QVERIFY(env.copyFromProgramDir("model.dat"));
    QVERIFY(!ModelCatalogue::instance().models().isEmpty());
}

void TestProjectFile::init()
{
    TestEnv::resetSeams();
    boxes = 0;
    VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &) {
        ++boxes;
        return int(QMessageBox::Ok);
    });
}

void TestProjectFile::cleanup() { TestEnv::resetSeams(); }

void TestProjectFile::makeProject(MainWindow &w)
{
    w.systemParams = new SystemParams;
    w.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
    w.systemSettings = new SystemSettings;
    w.projectInfo = new ProjectInfo;
    w.projectInfo->sProjectName = "demo";
    for (int kind : {0, 1, 0}) {
        auto *scene = new VtlDrawScene;
        scene->nSceneKind = kind;
        scene->sceneName = QString("s%1").arg(w.sceneList.size());
        scene->sceneNumber = "001";
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        scene->backColor = QColor(1, 2, 3);
        MacroTrigger trigger;
        trigger.sMacroName = "m";
        trigger.nRate = 5;
        scene->macroTriggers << trigger;
        auto *rect = new QRectItem(QRectF(5, 5, 50, 40), nullptr);
        scene->addItemWithZ(rect, 1);
        rect->setFlag(QGraphicsItem::ItemIsMovable, false);
        for (int type = 0; type <= 5; ++type) {
            auto *s = new SwitchItem;
            s->createDefaultPicture();
            MultiStateOperation multi;
            multi.nStateCount = 3;
            multi.values = {1, 2, 3};
            s->setOperation(type, BitOperation(), WordOperation(), ScreenOperation(), FunctionOperation(), multi);
            StateText text;
            text.sText = "on";
            StatePicture picture;
            picture.nKind = 3;
            s->setStateAppearance(false, {{text}, {text}, {text}}, {picture, picture, picture});
            s->setPos(100 + 50 * type, 100);
            scene->addItemWithZ(s, 2 + type);
        }
        auto *group = new QItemGroup;
        group->setData(VtlItemData::Kind, 199);
        group->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
        scene->addItemWithZ(group, 20);
        w.sceneList << scene;
    }
    MacroRecord macro;
    macro.sName = "m";
    macro.sSource = "int main;";
    macro.functionNames = {"f"};
    w.macros << macro;
    w.noProject = false;
}

void TestProjectFile::roundTripKeepsEveryItem()
{
    MainWindow w;
    makeProject(w);
    auto sceneBytes = [&w]() {
        QList<QByteArray> list;
        for (VtlDrawScene *scene : qAsConst(w.sceneList)) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            pinStreamVersion(out);
            SceneStream::writeScene(out, scene);
            list << bytes;
        }
        return list;
    };
    const QList<QByteArray> before = sceneBytes();
    QVERIFY(w.SaveProjectToFile(fileName(), 1));
    QVERIFY(w.saved);
    w.discardProject();
    QVERIFY(w.readProjectFile(fileName()));
    QCOMPARE(w.sceneList.size(), 3);
    QCOMPARE(w.sceneList.at(1)->nSceneKind, 1);
    QCOMPARE(w.sceneList.at(0)->topLevelItems().size(), 8);
    QCOMPARE(w.macros.size(), 1);
    QCOMPARE(sceneBytes().size(), before.size());
    // Loading redraws every switch in its state; from then on a save and an open change nothing.
    const QList<QByteArray> shown = sceneBytes();
    // The open completes the model's texts; from then on a save and an open change nothing.
    const QByteArray file = w.projectFileBytes(1);
    QVERIFY(w.SaveProjectToFile(fileName(), 1));
    QVERIFY(w.readProjectFile(fileName()));
    QCOMPARE(w.projectFileBytes(1), file);
    QCOMPARE(sceneBytes(), shown);
    QCOMPARE(boxes, 0);
}

void TestProjectFile::damagedFilesAreRefusedWhole()
{
    MainWindow w;
    makeProject(w);
    QVERIFY(w.SaveProjectToFile(fileName(), 1));
    QFile f(fileName());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    const QString cutName = env.path("cut.sm");
    for (int cut = 0; cut < whole.size(); cut += qMax(1, int(whole.size() / 150))) {
        QFile out(cutName);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(whole.left(cut));
        out.close();
        MainWindow reader;
        boxes = 0;
        QVERIFY2(!reader.readProjectFile(cutName), qPrintable(QString::number(cut)));
        QVERIFY(reader.sceneList.isEmpty());
        QCOMPARE(boxes, 1);
    }
}

void TestProjectFile::failedSaveKeepsTheOldFile()
{
    MainWindow w;
    makeProject(w);
    QVERIFY(w.SaveProjectToFile(fileName(), 1));
    QFile f(fileName());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();
    w.sceneList.first()->sceneName = "changed";
    QFile::setPermissions(env.programFolder(), QFile::ReadOwner | QFile::ExeOwner);
    w.saved = false;
    const bool ok = w.SaveProjectToFile(fileName(), 1);
    QFile::setPermissions(env.programFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (ok)
        QSKIP("the folder stays writable for this user");
    QVERIFY(!w.saved);
    QCOMPARE(boxes, 1);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
}

void TestProjectFile::refusedPasswordLeavesNoProject()
{
    MainWindow w;
    makeProject(w);
    w.systemSettings->bUsePWD = true;
    w.systemSettings->sPWD = "secret";
    QVERIFY(w.SaveProjectToFile(fileName(), 1));
    MainWindow reader;
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    QVERIFY(!reader.readProjectFile(fileName()));
    QVERIFY(reader.sceneList.isEmpty());
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Accepted); });
    QVERIFY(reader.readProjectFile(fileName()));
    QCOMPARE(reader.sceneList.size(), 3);
}

void TestProjectFile::saveAsTargetEndsWithItsProject()
{
    MainWindow w;
    makeProject(w);
    QVERIFY(w.SaveProjectToFile(fileName(), 1));
    w.saveAsTarget = env.path("other.sm");
    w.saved = true;
    w.createopenprodlg(fileName());
    QVERIFY(!w.noProject);
    QVERIFY(w.saveAsTarget.isEmpty());
    QCOMPARE(w.projectInfo->sProjectName, QString("demo"));
}


namespace {

QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

void TestProjectFile::tinyProjectMatchesGoldenBytes()
{
    MainWindow w;
    w.systemParams = new SystemParams;
    w.systemParams->sModelName = "VTL070";
    w.systemParams->sModelText = "VTL070";
    w.systemSettings = new SystemSettings;
    w.projectInfo = new ProjectInfo;
    w.projectInfo->sProjectName = "tiny";
    for (int kind : {0, 1}) {
        auto *scene = new VtlDrawScene;
        scene->nSceneKind = kind;
        scene->sceneName = kind ? "w" : "s";
        scene->sceneNumber = "000";
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        w.sceneList << scene;
    }
    const QByteArray bytes = w.projectFileBytes(1);
    // The header: the product text and the version, as a Qt 4.6 stream writes them.
    QByteArray head;
    QDataStream h(&head, QIODevice::WriteOnly);
    pinStreamVersion(h);
    h << QString("VantrelStudio-V1.0.2") << qint32(113) << QString("VTL070");
    QCOMPARE(bytes.left(head.size()), head);
    // The screen index map ends the file highest key first: (1, 1) screens only, so one entry.
    QCOMPARE(bytes.right(12).toHex(), QByteArray("000000010000000000000000"));

    const QString golden = TestEnv::sourceDir() + "/tests/project/fixtures/tiny.sm";
    if (qEnvironmentVariableIsSet("VTL_WRITE_GOLDEN"))
        QVERIFY(writeBytes(golden, bytes));
    QCOMPARE(bytes.toHex(), fileBytes(golden).toHex());
}

void TestProjectFile::olderVersionsOpenCompleted()
{
    for (int version = 100; version <= 112; ++version) {
        MainWindow w;
        makeProject(w);
        w.systemSettings->bitAlarm.BitAlarmType = 2;
        w.systemSettings->condAlarm.nLanCount = 3;
        GlobalScript global;
        global.sMacroName = "m";
        global.bAddrControl = true;
        w.systemParams->globalMacros << global;
        w.systemParams->bStartScreen = true;
        w.systemParams->sStartScreenPicture = "logo.png";
        w.startScene = new VtlDrawScene;
        w.startScene->sceneName = "start";
        const QString name = env.path(QString("v%1.sm").arg(version));
        QVERIFY(writeBytes(name, w.projectFileBytes(1, version)));

        MainWindow reader;
        boxes = 0;
        QVERIFY2(reader.readProjectFile(name), qPrintable(QString::number(version)));
        QCOMPARE(boxes, 0);
        QCOMPARE(reader.loadedVersion, version);
        QCOMPARE(reader.sceneList.size(), 3);
        QCOMPARE(reader.sceneList.at(0)->topLevelItems().size(), 8);
        const SystemSettings &s = *reader.systemSettings;
        QCOMPARE(s.bitAlarm.BitAlarmType, version <= 106 ? 0 : 2);
        QCOMPARE(s.condAlarm.nLanCount, version <= 111 ? 1 : 3);
        QCOMPARE(reader.systemParams->globalMacros.value(0).bAddrControl, version > 110);
        // Version 101 has no start screen.
        QCOMPARE(reader.startScene != nullptr, version > 101);
        QCOMPARE(reader.systemParams->bStartScreen, version > 101);
        // Saved again, the project is of the current version.
        QVERIFY(reader.SaveProjectToFile(name, 1));
        MainWindow again;
        QVERIFY(again.readProjectFile(name));
        QCOMPARE(again.loadedVersion, 113);
    }
}

void TestProjectFile::corruptCountsLeaveNoProjectOpen()
{
    MainWindow w;
    makeProject(w);
    const QByteArray whole = w.projectFileBytes(1);
    // Where the scene count sits: after the header, the model and blocks 4 and 5.
    QByteArray head;
    QBuffer buffer(&head);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    pinStreamVersion(out);
    out << QString("VantrelStudio-V1.0.2") << qint32(113) << w.systemParams->sModelText.section('(', 0, 0);
    writeSystemParams(out, *w.systemParams, 113);
    writeSystemSettings(out, *w.systemSettings, 113);
    QCOMPARE(whole.mid(head.size(), 4).toHex(), QByteArray("00000003"));
    struct Case
    {
        const char *what;
        qsizetype offset;
        QByteArray value;
    };
    const QList<Case> cases = {
        {"scene count beyond the limit", head.size(), QByteArray::fromHex("00001388")},
        {"negative scene count", head.size(), QByteArray::fromHex("ffffffff")},
        {"item count of the first scene", -1, QByteArray::fromHex("7fffffff")},
    };
    for (const Case &c : cases) {
        QByteArray bad = whole;
        qsizetype at = c.offset;
        if (at < 0) {
            // The first scene's item count: 8 top-level items, the first int 8 after the count.
            at = bad.indexOf(QByteArray::fromHex("00000008"), head.size() + 4);
            QVERIFY(at > 0);
        }
        bad.replace(at, 4, c.value);
        const QString name = env.path("bad.sm");
        QVERIFY(writeBytes(name, bad));
        MainWindow reader;
        boxes = 0;
        reader.createopenprodlg(name);
        QVERIFY2(reader.noProject, c.what);
        QVERIFY2(reader.sceneList.isEmpty(), c.what);
        QCOMPARE(reader.linkNode->childCount(), 0);
        QCOMPARE(reader.screenNode->childCount(), 0);
        QCOMPARE(boxes, 1);
    }
}

void TestProjectFile::saveOffTheGuiThreadShowsItsBoxOnTheGuiThread()
{
    MainWindow w;
    makeProject(w);
    QThread *boxThread = nullptr;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &) {
        ++boxes;
        boxThread = QThread::currentThread();
        return int(QMessageBox::Ok);
    });
    // A folder that is a file: the write fails for every user.
    QVERIFY(writeBytes(env.path("plain"), "x"));
    bool result = true;
    QThread *worker = QThread::create([&] { result = w.SaveProjectToFile(env.path("plain/demo.sm"), 1); });
    worker->start();
    QVERIFY(worker->wait(20000));
    delete worker;
    QVERIFY(!result);
    QTRY_COMPARE(boxes, 1);
    QCOMPARE(boxThread, QThread::currentThread());
}

QTEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
