#include "common/testenv.h"

#include "compiler/compilethrd.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "mainwindow/mainwindow.h"
#include "transfer/downloaddlg.h"
#include "transfer/downloadproject.h"

#include <QAbstractButton>
#include "transfer/simulatorlaunch.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

// The main window's transfer actions and the simulator launch.
class TestTransferActions : public QObject
{
    Q_OBJECT

    struct Window
    {
        TestEnv env;
        SystemParams params;
        MainWindow w;
        QList<VtlDialogs::BoxRequest> boxes;
        QStringList dialogs;
        int answer = QMessageBox::Ok;

        explicit Window(const QString &model = QStringLiteral("RMX043"))
        {
            params.sModelName = model;
            w.systemParams = &params;
            w.noProject = false;
            VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &request) {
                boxes << request;
                return answer;
            });
            VtlDialogs::setDialogAnswerer([this](QDialog &dialog) {
                dialogs << dialog.objectName();
                return int(QDialog::Rejected);
            });
        }
        ~Window()
        {
            if (w.simulatorProcess) {
                w.simulatorProcess->kill();
                w.simulatorProcess->waitForFinished(5000);
            }
            w.systemParams = nullptr;
            delete w.simulatorProcess;
            w.simulatorProcess = nullptr;
        }
        bool marker() const { return QFile::exists(env.path(QStringLiteral("gEKip"))); }
        void setMarker() const { safeWriteFile(env.path(QStringLiteral("gEKip")), QByteArray()); }
    };

    // An X server of our own, so the simulator's window can be seen by name.
    static QString startXvfb(QProcess &server)
    {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        if (!server.waitForStarted(5000) || !server.waitForReadyRead(10000))
            return QString();
        return QStringLiteral(":") + QString::fromLatin1(server.readLine()).trimmed();
    }

private slots:
    void init() { TestEnv::resetSeams(); }

    void simulatorProgramByModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("newPlatform");
        QTest::addColumn<QString>("program");
        QTest::newRow("043") << "RMX043" << true << "RMX_043";
        QTest::newRow("050H before 050") << "RMX050H" << true << "RMX_070";
        QTest::newRow("050") << "RMX050" << true << "RMX_043";
        QTest::newRow("028") << "RMX028" << true << "RMX_035";
        QTest::newRow("old 035") << "VTL035" << false << "PanelRun_035";
        QTest::newRow("old 050") << "VTL050" << false << "";
    }

    void simulatorProgramByModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, newPlatform);
        QFETCH(QString, program);
        QCOMPARE(SimulatorLaunch::programForModel(model, newPlatform), program);
    }

    void offlineSimulationStartsTheSimulator()
    {
        Window win;
        QVERIFY(win.env.copyFromProgramDir(QStringLiteral("RMX_043")));
        QDir().mkpath(win.env.path(QStringLiteral("compile")));
        QProcess server;
        const QString display = startXvfb(server);
        const QByteArray oldDisplay = qgetenv("DISPLAY");
        if (display.isEmpty()) {
            qputenv("SDL_VIDEODRIVER", "dummy");
        } else {
            qputenv("DISPLAY", display.toLatin1());
            qputenv("SDL_VIDEODRIVER", "x11");
        }
        // Stand-in for the compile's follow-up: the offline simulation ends here.
        win.setMarker();
        win.w.compiling = true;
        win.w.StartSimulator_off();
        qunsetenv("SDL_VIDEODRIVER");
        qputenv("DISPLAY", oldDisplay);

        QVERIFY(win.boxes.isEmpty());
        QVERIFY(!win.marker());
        QVERIFY(!win.w.compiling);
        QProcess *sim = win.w.simulatorProcess;
        QVERIFY(sim);
        QCOMPARE(sim->state(), QProcess::Running);
        QCOMPARE(sim->workingDirectory(), win.env.programFolder());
        QCOMPARE(sim->program(), win.env.path(QStringLiteral("RMX_043")));
        if (!display.isEmpty()) {
            // The window by its title, as the X server lists it.
            bool seen = false;
            for (int i = 0; i < 100 && !seen; ++i) {
                QProcess list;
                list.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), display,
                                                        QStringLiteral("-root"), QStringLiteral("-tree")});
                list.waitForFinished(5000);
                seen = list.readAllStandardOutput().contains("\"Simulation\"");
                if (!seen)
                    QTest::qWait(100);
            }
            QVERIFY(seen);
        }
        sim->kill();
        sim->waitForFinished(5000);
        server.terminate();
        server.waitForFinished(5000);
    }

    void simulatorRefusals()
    {
        Window vertical;
        vertical.params.nOrientation = 2;
        vertical.setMarker();
        vertical.w.StartSimulator_off();
        QCOMPARE(vertical.boxes.size(), 1);
        QCOMPARE(vertical.boxes[0].text, QStringLiteral("目前模拟器不支持垂直模拟功能!"));
        QCOMPARE(vertical.boxes[0].buttonTexts, QStringList{QStringLiteral("确定")});
        QVERIFY(!vertical.marker());
        QVERIFY(!vertical.w.simulatorProcess);

        // The 3.5-inch simulator of the old family is not built.
        Window missing(QStringLiteral("VTL035"));
        missing.w.StartSimulator_off();
        QCOMPARE(missing.boxes.size(), 1);
        QCOMPARE(missing.boxes[0].text, QStringLiteral("载入文件 PanelRun_035 失败，请重新安装软件！"));
        // A model no row covers names no program.
        Window unknown(QStringLiteral("VTL050"));
        unknown.w.StartSimulator_off();
        QCOMPARE(unknown.boxes[0].text, QStringLiteral("载入文件  失败，请重新安装软件！"));
    }

    void offlineSimulationOnAnUnsavedProjectCancelled()
    {
        Window win;
        win.w.saved = false;
        win.answer = QMessageBox::Cancel;
        win.w.ExecuteOffLineMonitor();
        QCOMPARE(win.boxes.size(), 1);
        QCOMPARE(win.boxes[0].text, QStringLiteral("运行离线模拟之前要保存工程，是否保存?"));
        QVERIFY(!win.marker());
        QVERIFY(!win.w.compileThread->isRunning());
    }

    void downloadWithoutCompileOpensTheDialog()
    {
        Window win;
        win.w.needsCompile = false;
        win.w.USB_DownLoad();
        QCOMPARE(win.dialogs, QStringList{QStringLiteral("DownLoadDlg")});
        QVERIFY(win.marker());

        // Another preparation in progress: Cancel stops here.
        win.answer = QMessageBox::Cancel;
        win.w.USB_DownLoad();
        QCOMPARE(win.boxes.last().text,
                 QStringLiteral("有其他组态正在编译中，继续可能会造成文件冲突，是否继续"));
        QCOMPARE(win.dialogs.size(), 1);
    }

    void oversizedFilesAreToldBeforeTheDialog()
    {
        Window win;
        QDir().mkpath(win.env.path(QStringLiteral("compile")));
        safeWriteFile(win.env.path(QStringLiteral("compile/upLoad.vtr")), QByteArray(3 * 1024 * 1024, 'x'));
        win.setMarker();
        win.w.StartDownload();
        QVERIFY(win.dialogs.isEmpty());
        QCOMPARE(win.boxes.size(), 1);
        QCOMPARE(win.boxes[0].text, QStringLiteral("组态过大，下位无法支持，请适当删除"));
        QVERIFY(!win.marker());
    }

    void fontOptionReachesTheDownload()
    {
        Window win;
        win.w.fontOption = 1;
        DownLoadDlg dlg(&win.w);
        QCOMPARE(win.w.fontOption, 0);
        dlg.findChild<QAbstractButton *>(QStringLiteral("isDownLoadWord"))->click();
        QCOMPARE(win.w.fontOption, 1);
        QCOMPARE(DownloadProject::current().fontOption, 1);
        QCOMPARE(DownloadProject::current().modelName, QStringLiteral("RMX043"));
    }
};

QTEST_MAIN(TestTransferActions)
#include "tst_transferactions.moc"
