// The entry points on the open project: SystemSettings::compile and writeSysPara take the
// main window's records, scenes and macros and report into its message panel.
#include "core/globals.h"
#include "common/testmain.h"
#include "mainwindow/mainwindow.h"
#include "project/projectcontext.h"
#include "core/protocolids.h"
#include "core/startup.h"
#include "core/sysfilesfixture.h"
#include "editor/vtldrawscene.h"
#include "transfer/transferactions.h"

#include <QTableWidget>
#include <QThread>
#include <QtTest>

class TestSystemSettingsCompile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Startup::registerMetaTypes(); }
    void compilesOpenProject();
    void theRefreshRewritesSysParaOnlyForItsProject();
    void failureRowsFromCompileThread();
    void linkWithoutDeviceWarnsNothing();
    void aDownloadGoesOnOnlyWhenTheSettingsCompile_data();
    void aDownloadGoesOnOnlyWhenTheSettingsCompile();
};

namespace {

struct OpenProject
{
    TestEnv env;
    MainWindow w;
    OpenProject()
    {
        w.project->systemSettings = new SystemSettings;
        w.project->systemParams = new SystemParams;
        for (const char *name : {"画面1", "Pump"}) {
            auto *scene = new VtlDrawScene(&w);
            scene->sceneName = QString::fromUtf8(name);
            w.project->sceneList << scene;
        }
        w.project->macros = {MacroRecord{"lib", {}}, MacroRecord{"Init", {}}};
    }
    ~OpenProject()
    {
        delete w.project->systemSettings;
        delete w.project->systemParams;
        w.project->systemSettings = nullptr;
        w.project->systemParams = nullptr;
    }
    QByteArray sysPara() const
    {
        QFile f(env.path("compile/SysPara.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList rows(const QColor &colour) const
    {
        QStringList texts;
        for (int r = 0; r < w.messageTable->rowCount(); ++r) {
            const QTableWidgetItem *item = w.messageTable->item(r, 0);
            if (item && item->foreground().color() == colour)
                texts << item->text();
        }
        return texts;
    }
};

} // namespace

void TestSystemSettingsCompile::compilesOpenProject()
{
    OpenProject p;
    p.w.project->systemSettings->sFirstScene = "PUMP";
    InitScript init;
    init.sMacroName = "Init";
    p.w.project->systemParams->initMacros = {init};
    DataTransProperty d;
    p.w.project->systemSettings->vDataTrans = {d, d};
    QCOMPARE(SystemSettings::sceneIndexByName("pump"), 1);
    QCOMPARE(SystemSettings::sceneIndexByName("none"), -1);

    QVERIFY(p.w.project->systemSettings->compile());
    const QByteArray sp = p.sysPara();
    QCOMPARE(sp.size(), 4990);
    QCOMPARE(sp, p.w.compileResult->sysParaImage);
    QCOMPARE(u8(sp, 2), quint8(1));
    QCOMPARE(u8(sp, 18), quint8(2));
    QCOMPARE(u8(sp, 2084 + 24), quint8(1));
    QCOMPARE(int(p.w.compileResult->dataTransArea.count), 2);
    QCOMPARE(p.w.messageTable->rowCount(), 1);
    QCOMPARE(p.w.messageTable->item(0, 0)->text(), QString("本组态工程使用初始化宏......."));

    // The image outlives the compile: a refresh keeps what the compile put there.
    p.w.project->systemParams->initMacros.clear();
    QVERIFY(p.w.project->systemSettings->writeSysPara());
    QCOMPARE(u8(p.sysPara(), 2084 + 24), quint8(1));
}

// The refresh before a download writes SysPara.dat anew with the settings as they are now,
// keeping the rest of the last compile; refused settings and a thread that works for no
// project write nothing and say so.
void TestSystemSettingsCompile::theRefreshRewritesSysParaOnlyForItsProject()
{
    OpenProject p;
    p.w.project->systemSettings->sFirstScene = "画面1";
    InitScript init;
    init.sMacroName = "Init";
    p.w.project->systemParams->initMacros = {init};
    QVERIFY(p.w.project->systemSettings->compile());
    QCOMPARE(u8(p.sysPara(), 2), quint8(0));
    QVERIFY(QFile::remove(p.env.path("compile/SysPara.dat")));

    p.w.project->systemSettings->sFirstScene = "Pump";
    QVERIFY(p.w.project->systemSettings->writeSysPara());
    QCOMPARE(p.sysPara().size(), 4990);
    QCOMPARE(u8(p.sysPara(), 2), quint8(1));
    QCOMPARE(u8(p.sysPara(), 2084 + 24), quint8(1));

    p.w.project->systemSettings->sFirstScene = "画面1";
    p.w.project->systemSettings->vUserPWD[2] = "1a";
    QVERIFY(!p.w.project->systemSettings->writeSysPara());
    QCOMPARE(u8(p.sysPara(), 2), quint8(1));

    p.w.project->systemSettings->vUserPWD[2] = "12";
    bool written = true;
    SystemSettings *settings = p.w.project->systemSettings;
    QThread *thread = QThread::create([&written, settings] { written = settings->writeSysPara(); });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    QVERIFY(!written);
    QCOMPARE(u8(p.sysPara(), 2), quint8(1));
}

// The download asks the window's transfer for the settings' compile just before it starts:
// settings that compile let it go on with a fresh SysPara.dat, refused ones stop it, and a
// project without settings (nothing to compile) does not stop it.
void TestSystemSettingsCompile::aDownloadGoesOnOnlyWhenTheSettingsCompile_data()
{
    QTest::addColumn<int>("settings");   // 0 none, 1 good, 2 refused
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("no settings") << 0 << true;
    QTest::newRow("settings that compile") << 1 << true;
    QTest::newRow("settings refused") << 2 << false;
}

void TestSystemSettingsCompile::aDownloadGoesOnOnlyWhenTheSettingsCompile()
{
    QFETCH(int, settings);
    QFETCH(bool, goesOn);
    OpenProject p;
    if (settings == 0) {
        delete p.w.project->systemSettings;
        p.w.project->systemSettings = nullptr;
    } else if (settings == 2) {
        p.w.project->systemSettings->vUserPWD[4] = "12x";
    }
    QVERIFY(p.w.transferActions->transferHooks().compileSettings);
    QCOMPARE(p.w.transferActions->transferHooks().compileSettings(), goesOn);
    QCOMPARE(QFile::exists(p.env.path("compile/SysPara.dat")), settings == 1);
}

void TestSystemSettingsCompile::failureRowsFromCompileThread()
{
    OpenProject p;
    p.w.project->systemSettings->vUserPWD[4] = "12x";
    bool result = true;
    SystemSettings *settings = p.w.project->systemSettings;
    Project *project = p.w.project;
    QThread *thread = QThread::create([&result, settings, project] {
        const ProjectContext::Scope working(*project);
        result = settings->compile();
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    QVERIFY(!result);
    QTRY_COMPARE(p.rows(Qt::red).size(), 1);
    QVERIFY(p.rows(Qt::red).first().contains("sUser5PWD"));
    QVERIFY(!QFile::exists(p.env.path("compile/SysPara.dat")));
}

// A new project's COM2 has no device until the user gives it one: its compile says nothing
// about it, and COM1's device still compiles.
void TestSystemSettingsCompile::linkWithoutDeviceWarnsNothing()
{
    OpenProject p;
    for (int n = 0; n < 2; ++n) {
        PlcLink link;
        link.nLinkNo = n;
        link.nPort = n;
        link.sLinkName = n == 0 ? "COM1" : "COM2";
        p.w.project->systemParams->plcLinks << link;
    }
    PlcProtocol device;
    device.sDeviceName = "PLC1";
    device.sMaker = QString::fromLatin1(vtlProtocolMakers[0].maker);
    device.nStation = 7;
    p.w.project->systemParams->plcLinks[0].protocols << device;
    QVERIFY(p.w.project->systemSettings->compile());
    QStringList rows;
    for (int r = 0; r < p.w.messageTable->rowCount(); ++r)
        rows << p.w.messageTable->item(r, 0)->text();
    QVERIFY2(rows.filter("COM").isEmpty(), qPrintable(rows.join('\n')));
}

VTL_TEST_MAIN(TestSystemSettingsCompile)
#include "tst_systemsettingscompile.moc"
