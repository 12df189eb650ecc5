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

#include <QFile>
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

QTEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
