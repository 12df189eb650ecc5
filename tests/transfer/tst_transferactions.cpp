/*
 * Runs the transfer commands against a scripted frame and checks what they leave behind: message
 * boxes, dialog names, requested compile modes, the gEKip marker file and the simulator process.
 * Most cases build a Transfer, whose answerers record a box or dialog and answer it at once, so
 * nothing waits for a user. Commands that need a compile stop at Host, which notes the request and
 * compiles nothing. The cases built on CompileWindow go through the real menu actions and, in the
 * last one, through a compile that really ends. The answerers are shared by the whole process, so
 * init() resets the seams before each case.
 */
#include "cataloguemodels.h"
#include "common/testenv.h"
#include "common/testmain.h"

#include "compiler/compilefixture.h"
#include "compiler/compileresult.h"
#include "compiler/compilewindow.h"
#include "core/panelmodel.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "project/project.h"
#include "transfer/currentversiondlg.h"
#include "transfer/downloaddlg.h"
#include "transfer/paneltransport.h"
#include "transfer/downloadproject.h"
#include "transfer/simulatorlaunch.h"
#include "transfer/transferactions.h"
#include "transfer/transferhost.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

// The transfer commands and the simulator launch.
class TestTransferActions : public QObject
{
    Q_OBJECT

    // The frame as the transfer sees it: the save command and the compile it asks for.
    struct Host : TransferHost
    {
        // A reference, so the project must outlive the host; Transfer declares its project first
        // for that reason.
        Project &project;
        // The requested modes in call order, kept as int so they compare directly with the int
        // column of the data rows.
        QList<int> compiles;
        // What compileThen() reports back; false plays a frame in which no compile gets going.
        bool compileRuns = true;
        int saves = 0;

        explicit Host(Project &project) : project(project) {}
        QWidget *parentWidget() const override { return nullptr; }
        // Counts the call and sets the saved flag without writing a file, which is enough for a
        // command that goes on once the project is saved.
        void saveProject() override
        {
            ++saves;
            project.setSaved(true);
        }
        // Notes the mode and returns at once. No compile follows and nothing calls back, so a
        // transfer under test stops at the point where it handed over to the compile.
        bool compileThen(CompileMode mode) override
        {
            compiles << mode;
            return compileRuns;
        }
    };

    // The member order carries the lifetimes: actions refers to project, result and host, and host
    // refers to project, so they are built before it and destroyed after it.
    struct Transfer
    {
        TestEnv env;
        SystemParams params;
        Project project;
        CompileResult result;
        Host host{project};
        TransferActions actions{project, result, host};
        QList<VtlDialogs::BoxRequest> boxes;
        QStringList dialogs;
        // Read when a box is asked, not when the answerer is installed, so a test can change it
        // between two commands.
        int answer = QMessageBox::Ok;

        explicit Transfer(const QString &model = QStringLiteral("RMX043"))
        {
            params.sModelName = model;
            // Points at the member above; the destructor takes the pointer back.
            project.systemParams = &params;
            project.noProject = false;
            project.saved = true;
            // Both answerers capture this object. When several Transfers exist at once, the one
            // built last receives the boxes and dialogs.
            VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &request) {
                boxes << request;
                return answer;
            });
            // Records the object name and reports a rejected dialog, so the command carries on as
            // if the user had closed it.
            VtlDialogs::setDialogAnswerer([this](QDialog &dialog) {
                dialogs << dialog.objectName();
                return int(QDialog::Rejected);
            });
        }
        // Runs on a failed check too, since QCOMPARE and QVERIFY return from the test early. A
        // simulator still running is killed and waited for, so no child process survives its case.
        ~Transfer()
        {
            if (QProcess *sim = actions.simulatorProcess()) {
                sim->kill();
                sim->waitForFinished(5000);
                delete sim;
            }
            // params is a member and not the project's own object, so the project lets go of it
            // before its destructor runs.
            project.systemParams = nullptr;
        }
        bool marker() const { return QFile::exists(env.path(QStringLiteral("gEKip"))); }
        // An empty file will do: marker() asks whether the file exists and never reads it.
        void setMarker() const { safeWriteFile(env.path(QStringLiteral("gEKip")), QByteArray()); }
    };

    // An X server of our own, so the simulator's window can be seen by name.
    static QString startXvfb(QProcess &server)
    {
        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output, so it can't collide with a display already in use.
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        // An empty name means no X server came up, for example because Xvfb is not installed; the
        // caller then goes on without a window check.
        if (!server.waitForStarted(5000) || !server.waitForReadyRead(10000))
            return QString();
        // The server writes the number and a line end: "99\n" becomes ":99".
        return QStringLiteral(":") + QString::fromLatin1(server.readLine()).trimmed();
    }

private slots:
    void init() { TestEnv::resetSeams(); }

    void upgradeUploadAndVersionOpenTheirDialogs()
    {
        Transfer t;
        t.actions.UpGrade();
        t.actions.OnCreatUploadDlg();
        t.actions.VersionDlg();
        // These are object names, not window titles, so the check does not depend on the interface
        // language.
        QCOMPARE(t.dialogs, (QStringList{"UpGradeDlg", "QUpLoadDlgEx", "CurrentVersionDlg"}));
        QVERIFY(t.boxes.isEmpty());
    }

    // The same from the window's menu, each action on its own.
    void theWindowsTransferMenuOpensEachDialog()
    {
        CompileWindow cw;
        QStringList dialogs;
        // Captures the list by reference, so the loop below can empty it between actions without
        // installing the answerer again.
        VtlDialogs::setDialogAnswerer([&](QDialog &dialog) {
            dialogs << dialog.objectName();
            return int(QDialog::Rejected);
        });
        const struct { QAction *action; const char *dialog; } items[] = {
            {cw.w.ui->action_upgrade, "UpGradeDlg"},
            {cw.w.ui->action_upload, "QUpLoadDlgEx"},
            {cw.w.ui->action_version, "CurrentVersionDlg"},
        };
        for (const auto &item : items) {
            // Emptied first, so a dialog opened by the previous action can't pass for this one's,
            // and an action that opens two dialogs fails.
            dialogs.clear();
            item.action->trigger();
            QCOMPARE(dialogs, QStringList{QLatin1String(item.dialog)});
        }
        // The test body runs outside an event loop, so objects marked with deleteLater() are
        // deleted here, while the window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void simulatorProgramByModel_data()
    {
        QTest::addColumn<QString>("model");
        // Handed to the lookup as it stands, not derived from the model name. An empty program
        // column means that no simulator exists for the model.
        QTest::addColumn<bool>("newPlatform");
        QTest::addColumn<QString>("program");
        QTest::newRow("043") << "RMX043" << true << "RMX_043";
        // The H model contains "050" as well. A lookup that tried 050 first would answer RMX_043
        // for it instead of RMX_070.
        QTest::newRow("050H before 050") << "RMX050H" << true << "RMX_070";
        QTest::newRow("050") << "RMX050" << true << "RMX_043";
        QTest::newRow("024") << "RMX024" << true << "RMX_035";
        QTest::newRow("028") << "RMX028" << true << "RMX_035";
        QTest::newRow("032") << "PLW032" << true << "RMX_035";
        QTest::newRow("035") << "GX4035F" << true << "RMX_035";
        QTest::newRow("070") << "HTB070P" << true << "RMX_070";
        QTest::newRow("10.2 inch") << "Q7102E" << true << "RMX_070";
        QTest::newRow("4.5 inch") << "RMX045" << true << "";
        QTest::newRow("written 7.0") << "PD301-7.0A" << true << "RMX_070";
        QTest::newRow("old 024") << "VTL024" << false << "";
        QTest::newRow("old 035") << "VTL035" << false << "PanelRun_035";
        QTest::newRow("old 043") << "VTL043" << false << "PanelRun_043";
        // The size alone does not decide: 050 has a program on the new platform and none on the
        // old one.
        QTest::newRow("old 050") << "VTL050" << false << "";
        QTest::newRow("old 050H") << "VTL050H" << false << "";
        QTest::newRow("old 070") << "VTL070" << false << "PanelRun_070";
        QTest::newRow("old 10.2 inch") << "Q7102-VTL" << false << "";
    }

    // Every model of the catalogue has a simulator, of its own platform.
    void everyCatalogueModelHasASimulator()
    {
        TestEnv env;
        QString why;
        const QStringList models = shippedCatalogueModels(env, &why);
        // A catalogue that failed to load would give an empty list, and the loop below would pass
        // without checking anything. The lower bound prevents that, and why carries the reason
        // into the failure message.
        QVERIFY2(models.size() >= 50, qPrintable(why));
        for (const QString &model : models) {
            const bool newPlatform = PanelModel::isNewPlatform(model);
            const QString program = SimulatorLaunch::programForModel(model, newPlatform);
            // An empty program name fails here too, since it starts with neither prefix.
            QVERIFY2(program.startsWith(QLatin1String(newPlatform ? "RMX_" : "PanelRun_")), qPrintable(model));
        }
    }

    // The offline simulation starts the program of the model's platform and size, by its path
    // in the program folder, for a model of each series.
    void offlineSimulationStartsTheModelsProgram_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("program");
        QTest::newRow("old 4.3") << "VTL043" << "PanelRun_043";
        QTest::newRow("old 7.0") << "VTL070" << "PanelRun_070";
        QTest::newRow("RMX 3.5") << "RMX035" << "RMX_035";
        QTest::newRow("MOVA 7.0") << "MOVA070" << "RMX_070";
        QTest::newRow("GX4 2.8") << "GX4028F" << "RMX_035";
        QTest::newRow("PD301 4.3") << "PD301-4.3A" << "RMX_043";
        QTest::newRow("PLW 5.0H") << "PLW050H" << "RMX_070";
        QTest::newRow("PLW 5.0") << "PLW050" << "RMX_043";
        QTest::newRow("Q7 10.2") << "Q7102S" << "RMX_070";
        QTest::newRow("HTB 4.3") << "HTB043P" << "RMX_043";
    }

    void offlineSimulationStartsTheModelsProgram()
    {
        QFETCH(QString, model);
        QFETCH(QString, program);
        Transfer t(model);
        // Stand-ins for every simulator: the one started is named by its path.
        for (const char *name : {"RMX_035", "RMX_043", "RMX_070", "PanelRun_043", "PanelRun_070"}) {
            QFile stub(t.env.path(QLatin1String(name)));
            QVERIFY(stub.open(QIODevice::WriteOnly));
            // The script sleeps for five seconds, long enough for the Running check below to find
            // it alive.
            stub.write("#!/bin/sh\nsleep 5\n");
            stub.close();
            // Without the execute bit the process could not start, and the test would see a failed
            // launch instead of the program choice.
            stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner);
        }
        // Called directly, which skips the save and compile steps of ExecuteOffLineMonitor().
        t.actions.StartSimulator_off();
        // The message may be evaluated on success as well, so it must not call first() on an empty
        // list.
        QVERIFY2(t.boxes.isEmpty(), qPrintable(t.boxes.isEmpty() ? QString() : t.boxes.first().text));
        QProcess *sim = t.actions.simulatorProcess();
        QVERIFY(sim);
        QCOMPARE(sim->program(), t.env.path(program));
        QCOMPARE(sim->state(), QProcess::Running);
    }

    void simulatorProgramByModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, newPlatform);
        QFETCH(QString, program);
        QCOMPARE(SimulatorLaunch::programForModel(model, newPlatform), program);
    }

    void onlineSimulationIsNotOffered()
    {
        Transfer t;
        t.actions.on_action_online_simulation_triggered();
        QCOMPARE(t.boxes.size(), 1);
        QCOMPARE(t.boxes.first().title, QString("VantrelStudio"));
        QCOMPARE(t.boxes.first().text, QString("该功能暂时未开放！"));
    }

    void offlineSimulationStartsTheSimulator()
    {
        Transfer t;
        // The real simulator this time, since its window is looked for below.
        QVERIFY(t.env.copyFromProgramDir(QStringLiteral("RMX_043")));
        QDir().mkpath(t.env.path(QStringLiteral("compile")));
        QProcess server;
        const QString display = startXvfb(server);
        const QByteArray oldDisplay = qgetenv("DISPLAY");
        // Without an X server SDL's dummy driver lets the program run windowless; the checks on
        // the process still apply and the window check is skipped.
        if (display.isEmpty()) {
            qputenv("SDL_VIDEODRIVER", "dummy");
        } else {
            qputenv("DISPLAY", display.toLatin1());
            qputenv("SDL_VIDEODRIVER", "x11");
        }
        // Stand-in for the compile's follow-up: the offline simulation ends here.
        t.setMarker();
        // Set beforehand together with the marker, so that the checks below can see the launch
        // clear both.
        t.project.compiling = true;
        t.actions.StartSimulator_off();
        // The child took its environment when it was started, so the variables can be put back
        // before the checks, any of which may leave the test.
        qunsetenv("SDL_VIDEODRIVER");
        qputenv("DISPLAY", oldDisplay);

        QVERIFY(t.boxes.isEmpty());
        QVERIFY(!t.marker());
        QVERIFY(!t.project.compiling);
        QProcess *sim = t.actions.simulatorProcess();
        QVERIFY(sim);
        QCOMPARE(sim->state(), QProcess::Running);
        QCOMPARE(sim->workingDirectory(), t.env.programFolder());
        QCOMPARE(sim->program(), t.env.path(QStringLiteral("RMX_043")));
        if (!display.isEmpty()) {
            // The window by its title, as the X server lists it.
            bool seen = false;
            // The window appears some time after the process starts. A hundred tries with a pause
            // of 100 ms allow it about ten seconds plus the run time of xwininfo.
            for (int i = 0; i < 100 && !seen; ++i) {
                QProcess list;
                list.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), display,
                                                        QStringLiteral("-root"), QStringLiteral("-tree")});
                list.waitForFinished(5000);
                // The quotes are part of the search, so a longer title that merely contains the
                // word does not match.
                seen = list.readAllStandardOutput().contains("\"Simulation\"");
                if (!seen)
                    QTest::qWait(100);
            }
            QVERIFY(seen);
        }
        // The simulator goes before its X server, so it does not lose the display while still
        // running.
        sim->kill();
        sim->waitForFinished(5000);
        server.terminate();
        server.waitForFinished(5000);
    }

    void simulatorTellsThatMacrosDoNotRun()
    {
        // A stand-in program: the row depends on the project, not on the simulator.
        Transfer t;
        QFile program(t.env.path(QStringLiteral("RMX_043")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\nsleep 5\n");
        program.close();
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        QList<QPair<QString, MSG_TYPE>> rows;
        connect(&t.project, &Project::message, this, [&rows](const QString &text, MSG_TYPE type) { rows << qMakePair(text, type); });
        t.actions.StartSimulator_off();
        QVERIFY(t.actions.simulatorProcess());
        // With no macros at all the launch adds no message row.
        QCOMPARE(rows.size(), 0);

        MacroRecord lib;
        lib.sName = QStringLiteral("lib");
        // A record with isMacro false is no reason for the warning, as the unchanged row count
        // shows.
        lib.isMacro = false;
        t.project.macros << lib;
        t.actions.StartSimulator_off();
        QCOMPARE(rows.size(), 0);
        MacroRecord pump;
        pump.sName = QStringLiteral("Pump");
        t.project.macros << pump;
        t.actions.StartSimulator_off();
        // One row after three launches: the first two added none, and the third adds a single
        // warning.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).first, QStringLiteral("模拟器不运行宏指令的代码：宏只读取并写回它的变量"));
        QCOMPARE(rows.at(0).second, MSG_WARNING);
    }

    void simulatorRefusals()
    {
        Transfer vertical;
        vertical.params.nOrientation = 2;
        // Put there so the check below proves that a refused launch removes the marker as well.
        vertical.setMarker();
        vertical.actions.StartSimulator_off();
        QCOMPARE(vertical.boxes.size(), 1);
        QCOMPARE(vertical.boxes[0].text, QStringLiteral("目前模拟器不支持垂直模拟功能!"));
        QCOMPARE(vertical.boxes[0].buttonTexts, QStringList{QStringLiteral("确定")});
        QVERIFY(!vertical.marker());
        QVERIFY(!vertical.actions.simulatorProcess());

        // The 3.5-inch simulator of the old family is not built.
        Transfer missing(QStringLiteral("VTL035"));
        // This Transfer's answerers have replaced those of the one above, whose boxes were
        // therefore checked before it was built.
        missing.actions.StartSimulator_off();
        QCOMPARE(missing.boxes.size(), 1);
        QCOMPARE(missing.boxes[0].text, QStringLiteral("载入文件 PanelRun_035 失败，请重新安装软件！"));
        // A model no row covers names no program.
        Transfer unknown(QStringLiteral("VTL050"));
        unknown.actions.StartSimulator_off();
        // The program name is inserted between two spaces, so an empty name leaves both of them in
        // the text.
        QCOMPARE(unknown.boxes[0].text, QStringLiteral("载入文件  失败，请重新安装软件！"));
    }

    void offlineSimulationOnAnUnsavedProjectCancelled()
    {
        Transfer t;
        t.project.saved = false;
        // Cancel must end the command before any side effect: no marker, no compile request and no
        // save.
        t.answer = QMessageBox::Cancel;
        t.actions.ExecuteOffLineMonitor();
        QCOMPARE(t.boxes.size(), 1);
        QCOMPARE(t.boxes[0].text, QStringLiteral("运行离线模拟之前要保存工程，是否保存?"));
        QVERIFY(!t.marker());
        QVERIFY(t.host.compiles.isEmpty());
        QCOMPARE(t.host.saves, 0);
    }

    // The compile a transfer leads with: its mode, and the marker that stays only while a
    // compile runs.
    void transfersThatCompileFirst_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("compileRuns");
        QTest::addColumn<int>("mode");
        QTest::newRow("simulation") << false << true << true << int(CompileThenSimulator);
        // The default answer Ok accepts the question about saving, so exactly one save is expected
        // before the compile request.
        QTest::newRow("simulation, unsaved: saved first") << false << false << true << int(CompileThenSimulator);
        QTest::newRow("simulation, no compile runs") << false << true << false << int(CompileThenSimulator);
        QTest::newRow("download") << true << true << true << int(CompileThenDownload);
        QTest::newRow("download, no compile runs") << true << true << false << int(CompileThenDownload);
    }

    void transfersThatCompileFirst()
    {
        QFETCH(bool, download);
        QFETCH(bool, saved);
        QFETCH(bool, compileRuns);
        QFETCH(int, mode);
        Transfer t;
        t.project.saved = saved;
        t.project.needsCompile = true;
        t.host.compileRuns = compileRuns;
        if (download)
            t.actions.USB_DownLoad();
        else
            t.actions.ExecuteOffLineMonitor();
        QCOMPARE(t.host.compiles, QList<int>{mode});
        // A project already saved is not saved again.
        QCOMPARE(t.host.saves, saved ? 0 : 1);
        // The marker's fate follows the return value of compileThen(): true leaves it for the
        // running compile, false has it removed.
        QCOMPARE(t.marker(), compileRuns);
        // The download dialog belongs after the compile, and Host never finishes one.
        QVERIFY(t.dialogs.isEmpty());
    }

    void downloadWithoutCompileOpensTheDialog()
    {
        Transfer t;
        t.project.needsCompile = false;
        t.actions.USB_DownLoad();
        QCOMPARE(t.dialogs, QStringList{QStringLiteral("DownLoadDlg")});
        // The marker outlives the closed dialog. The second USB_DownLoad() below finds it and
        // takes it for another preparation in progress.
        QVERIFY(t.marker());
        QVERIFY(t.host.compiles.isEmpty());

        // Another preparation in progress: Cancel stops here.
        t.answer = QMessageBox::Cancel;
        t.actions.USB_DownLoad();
        QCOMPARE(t.boxes.last().text,
                 QStringLiteral("有其他组态正在编译中，继续可能会造成文件冲突，是否继续"));
        // Still the one dialog from the first call; the cancelled one added none.
        QCOMPARE(t.dialogs.size(), 1);
    }

    void oversizedFilesAreToldBeforeTheDialog()
    {
        Transfer t;
        QDir().mkpath(t.env.path(QStringLiteral("compile")));
        // 3 * 1024 * 1024 makes 3,145,728 bytes, which is over the size the download accepts.
        safeWriteFile(t.env.path(QStringLiteral("compile/upLoad.vtr")), QByteArray(3 * 1024 * 1024, 'x'));
        t.setMarker();
        t.actions.StartDownload();
        QVERIFY(t.dialogs.isEmpty());
        QCOMPARE(t.boxes.size(), 1);
        QCOMPARE(t.boxes[0].text, QStringLiteral("组态过大，下位无法支持，请适当删除"));
        QVERIFY(!t.marker());
    }

    // The download takes the series of the open project's model: it picks the line's back end.
    void downloadTakesTheModelsSeries_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("family");
        QTest::newRow("old platform") << "VTL043" << 0;
        QTest::newRow("RMX") << "RMX043" << 1;
        QTest::newRow("MOVA") << "MOVA070" << 2;
        QTest::newRow("HTB") << "HTB070P" << 7;
    }

    void downloadTakesTheModelsSeries()
    {
        QFETCH(QString, model);
        QFETCH(int, family);
        Transfer t(model);
        QCOMPARE(t.actions.transferHooks().downloadProject().modelName, model);
        QCOMPARE(t.actions.transferHooks().downloadProject().family, family);
    }

    // The download compiles the settings again before it starts: settings that compile write
    // SysPara.dat anew, refused ones stop the download from the dialog's button with the row
    // that says so.
    void theDownloadCompilesTheSettingsFirst()
    {
        CompileFixture f;
        f.params.sModelName = QStringLiteral("RMX043");
        f.addScene(QStringLiteral("画面1"));
        Host host(f.project);
        TransferActions actions(f.project, f.result, host);
        QDir().mkpath(f.env.path(QStringLiteral("compile")));
        const QString sysPara = f.env.path(QStringLiteral("compile/SysPara.dat"));
        // Makes sure the file found after the call was written by that call.
        QVERIFY(!QFile::exists(sysPara));
        QVERIFY(actions.transferHooks().compileSettings());
        // QFileInfo reports size 0 for a missing file, so this covers both a missing and an empty
        // result.
        QVERIFY(QFileInfo(sysPara).size() > 0);

        // Removed so that a refused compile that still wrote the file would be noticed.
        QFile::remove(sysPara);
        f.settings.sHighLevelPWD = QStringLiteral("abc");
        QVERIFY(!actions.transferHooks().compileSettings());
        QVERIFY(!QFile::exists(sysPara));
        DownLoadDlg dlg(actions.transferHooks());
        dlg.findChild<QAbstractButton *>(QStringLiteral("m_downloadbtn"))->click();
        // The refusal comes before the USB thread starts, so the button leaves nothing running
        // behind.
        QVERIFY(!dlg.usbThread()->isRunning());
        auto *table = dlg.findChild<QTableWidget *>(QStringLiteral("m_table"));
        QCOMPARE(table->item(table->rowCount() - 1, 0)->text(), QStringLiteral("系统设置编译失败，下载停止"));
    }

    void fontOptionReachesTheDownload()
    {
        Transfer t;
        t.result.fontOption = 1;
        DownLoadDlg dlg(t.actions.transferHooks());
        // Building the dialog resets the option through the hook: the box starts clear whatever
        // the last download used.
        QCOMPARE(t.result.fontOption, 0);
        dlg.findChild<QAbstractButton *>(QStringLiteral("isDownLoadWord"))->click();
        QCOMPARE(t.result.fontOption, 1);
        // The hooks are fetched afresh and report the new value, so the option travels through
        // result and not through the dialog.
        QCOMPARE(t.actions.transferHooks().downloadProject().fontOption, 1);
        QCOMPARE(t.actions.transferHooks().downloadProject().modelName, QStringLiteral("RMX043"));
    }

    // The window's commands: a compile that ends well leads to what it was started for.
    void theWindowsTransfersFollowTheirCompile()
    {
        CompileWindow cw;
        QStringList dialogs;
        VtlDialogs::setDialogAnswerer([&](QDialog &dialog) {
            dialogs << dialog.objectName();
            return int(QDialog::Rejected);
        });
        cw.addScene(QStringLiteral("画面1"));
        QVERIFY(cw.env.copyFromProgramDir(QStringLiteral("RMX_043")));
        // Forces the download through a compile; the dialog can then be opened by nothing but the
        // compile's end.
        cw.w.project->needsCompile = true;
        cw.w.ui->action_USBdownload->trigger();
        QVERIFY(cw.waitDone());
        QCOMPARE(dialogs, QStringList{QStringLiteral("DownLoadDlg")});
        // The compile cleared the flag, so the simulation below starts from an up-to-date project.
        QVERIFY(!cw.w.project->needsCompile);

        qputenv("SDL_VIDEODRIVER", "dummy");
        cw.w.ui->action_offline_simulation->trigger();
        QVERIFY(cw.waitDone());
        qunsetenv("SDL_VIDEODRIVER");
        QProcess *sim = cw.w.transferActions->simulatorProcess();
        QVERIFY(sim);
        QCOMPARE(sim->state(), QProcess::Running);
        // Once the simulator runs, the marker is gone, as in the cases that call the launch
        // directly.
        QVERIFY(!QFile::exists(cw.env.path(QStringLiteral("gEKip"))));
        sim->kill();
        sim->waitForFinished(5000);
        // The process is already dead here; the deferred deletions then run while the window is
        // still alive.
        cw.w.transferActions->dropSimulator();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

VTL_TEST_MAIN(TestTransferActions)
#include "tst_transferactions.moc"
