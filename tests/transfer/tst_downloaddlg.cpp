/*
 * Drives DownLoadDlg through its widgets, found by object name, and judges a run by the rows of
 * its log, the message boxes it asks for and what a fake USB panel received. Harness supplies the
 * hooks through which the dialog gets its project and its settings compile, and it answers and
 * records the boxes, so none of them blocks a test. Downloads run on the dialog's own thread, so a
 * test waits for that thread and lets events through before it reads the log. Box answers,
 * transports and retry sleeps are set process-wide; init() runs before each test and data row.
 */
#include "compiler/compilefixture.h"
#include "downloadfixture.h"
#include "common/unreadablefile.h"
#include "common/testmain.h"

#include "core/vtldialogs.h"
#include "format/transferblock.h"
#include "transfer/downloaddlg.h"
#include "transfer/serialdownloadtrd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <QMutex>

class TestDownloadDlg : public QObject
{
    Q_OBJECT

    struct Harness
    {
        DownloadFixture f;
        QString model;
        int fontOption = -1;
        bool sysParaRewritten = true;   // what the rewrite of SysPara.dat answers
        int settingsCompiles = 0;
        bool settingsCompile = true;   // what the settings compile answers
        bool english = false;          // the project's interface language
        QList<VtlDialogs::BoxRequest> boxes;
        int answer = QMessageBox::Ok;
        // What the dialogs under test are handed.
        TransferHooks hooks;

        // The hooks and the box answerer hold this object's address, so a Harness has to stay
        // where it was built and outlive the dialog: the tests declare it before DownLoadDlg. A
        // second Harness takes over the box answers from the first.
        explicit Harness(const QString &model = QStringLiteral("RMX043"))
            : f(Project::modelFamily(model) != 0), model(model)
        {
            // Builds the project anew at each call from the members as they are then, so a test
            // can change fontOption, english or the rest after the dialog exists. rewriteSysPara
            // is replaced just for the failing case; otherwise it stays as the fixture's project
            // has it.
            hooks.project = [this] {
                DownloadProject p = f.project(this->model);
                p.fontOption = fontOption;
                p.englishUi = english;
                if (!sysParaRewritten)
                    p.rewriteSysPara = [] { return false; };
                return p;
            };
            hooks.setFontOption = [this](int option) { fontOption = option; };
            // The comma counts the call first and then returns the answer, so a refused compile is
            // counted too.
            hooks.compileSettings = [this] { return ++settingsCompiles, settingsCompile; };
            // The answer is read when a box comes up, so a test sets it before the click that
            // brings the box.
            VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &request) {
                boxes << request;
                return answer;
            });
        }
    };

    // Looks through all descendants by object name and ends the program with that name when there
    // is none, so a renamed widget is reported as such and not as a null pointer used further on.
    template<typename T>
    static T *child(QObject &dialog, const char *name)
    {
        T *widget = dialog.findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    // The log's first column from top to bottom, oldest row first. Each row has to have an item
    // there, since item() gives null for a cell without one.
    static QStringList log(DownLoadDlg &dlg)
    {
        QStringList rows;
        auto *table = child<QTableWidget>(dlg, "m_table");
        for (int i = 0; i < table->rowCount(); ++i)
            rows << table->item(i, 0)->text();
        return rows;
    }

    // wait() blocks this thread, so what the download thread signalled to the dialog is still
    // queued when it returns; processEvents() delivers it, and without it the log would lack its
    // last rows. A timeout returns from this helper alone, and the test goes on.
    static void waitForDownload(DownLoadDlg &dlg)
    {
        QVERIFY(dlg.usbThread()->wait(30000));
        QCoreApplication::processEvents();
    }

private slots:
    void init() { TestEnv::resetSeams(); }

    void startsWithUsbAndNoFont()
    {
        Harness h;
        // Set beforehand, so that the 0 below proves that opening the dialog clears an earlier
        // font choice.
        h.fontOption = 1;
        DownLoadDlg dlg(h.hooks);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("下载"));
        QCOMPARE(dlg.size(), QSize(600, 464));
        QVERIFY(child<QRadioButton>(dlg, "radioUSB")->isChecked());
        QVERIFY(!child<QCheckBox>(dlg, "isDownLoadWord")->isChecked());
        QCOMPARE(h.fontOption, 0);
        auto *ports = child<QComboBox>(dlg, "Port_Com");
        QCOMPARE(ports->count(), 20);
        QCOMPARE(ports->itemText(19), QStringLiteral("COM20"));
        // The item's data counts from 0: COM20 carries 19.
        QCOMPARE(ports->itemData(19).toInt(), 19);
        dlg.show();
        QVERIFY(!child<QLineEdit>(dlg, "edit_path")->isVisible());
        QVERIFY(!child<QPushButton>(dlg, "m_stopbtn")->isVisible());
        child<QRadioButton>(dlg, "radioUdisk")->click();
        QVERIFY(child<QLineEdit>(dlg, "edit_path")->isVisible());
        QVERIFY(!child<QComboBox>(dlg, "Port_Com")->isVisible());
        child<QCheckBox>(dlg, "isDownLoadWord")->click();
        QCOMPARE(h.fontOption, 1);
        child<QCheckBox>(dlg, "isDownLoadWord")->click();
        QCOMPARE(h.fontOption, 0);
    }

    void usbDownloadFillsTheLog()
    {
        Harness h;
        h.f.writeCompiledProject();
        DownLoadDlg dlg(h.hooks);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // The download takes the project as it is when it starts, the font choice made since too.
        child<QCheckBox>(dlg, "isDownLoadWord")->click();
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        QCOMPARE(dlg.usbThread()->project().fontOption, 1);
        waitForDownload(dlg);
        const QStringList rows = log(dlg);
        QCOMPARE(rows.first(), QStringLiteral("下载组态工程"));
        QCOMPARE(rows.last(), QStringLiteral("下载完成"));
        QCOMPARE(child<QProgressBar>(dlg, "m_progress")->value(), 100);
        // The log shows its last row, the first ones scrolled away.
        auto *table = child<QTableWidget>(dlg, "m_table");
        // Centres are tested, so a last row cut at the edge still counts as shown. The second
        // check needs a log longer than the viewport; a short one would fail it.
        const QRect shown = table->viewport()->rect();
        QVERIFY(shown.contains(table->visualItemRect(table->item(table->rowCount() - 1, 0)).center()));
        QVERIFY(!shown.contains(table->visualItemRect(table->item(0, 0)).center()));
        QCOMPARE(h.settingsCompiles, 1);
        QCOMPARE(h.f.panel->errors, QStringList());
    }

    void secondPressDuringARunStartsNothing()
    {
        Harness h;
        h.f.writeCompiledProject();
        // The panel connects late and each retry sleeps 40 ms, which keeps the first run going
        // while the other clicks come.
        h.f.panel->connectAfter = 30;
        PanelTransports::setRetrySleep([](int) { QThread::msleep(40); });
        DownLoadDlg dlg(h.hooks);
        auto *download = child<QPushButton>(dlg, "m_downloadbtn");
        download->click();
        download->click();                      // no marker: nothing at all
        QVERIFY(h.boxes.isEmpty());
        // With this file in the program folder, a press during a run brings the warning that
        // another compile may conflict; the second press above, without it, brings nothing.
        // Neither starts a run, though the box is answered with Ok: one settings compile and one
        // part 0x34 are all there is at the end.
        QFile marker(h.f.env.path(QStringLiteral("gEKip")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        download->click();
        QCOMPARE(h.boxes.size(), 1);
        QCOMPARE(h.boxes[0].text, QStringLiteral("有其他组态正在编译中，继续可能会造成文件冲突"));
        waitForDownload(dlg);
        QCOMPARE(h.settingsCompiles, 1);
        QCOMPARE(h.f.panel->partsOf(0x34).size(), 1);
        QCOMPARE(log(dlg).last(), QStringLiteral("下载完成"));
    }

    // A settings compile that refuses, or a SysPara.dat that cannot be made again, stops the
    // download: the panel never gets the files of an earlier compile.
    void refusedSettingsStopTheDownload()
    {
        {
            // In a block of its own, so the first dialog and Harness are gone before the second
            // Harness is built.
            Harness h;
            h.f.writeCompiledProject();
            h.settingsCompile = false;
            DownLoadDlg dlg(h.hooks);
            child<QPushButton>(dlg, "m_downloadbtn")->click();
            // The refusal comes before the download thread starts. wait() returns at once for a
            // thread that was not started, and the log row is there with no run behind it.
            QVERIFY(!dlg.usbThread()->isRunning());
            QVERIFY(dlg.usbThread()->wait(30000));
            QCoreApplication::processEvents();
            QCOMPARE(h.settingsCompiles, 1);
            QCOMPARE(log(dlg).last(), QStringLiteral("系统设置编译失败，下载停止"));
            QVERIFY(h.f.panel->blocks.isEmpty());
        }
        Harness h;
        h.f.writeCompiledProject();
        // Here the settings compile passes and the refusal comes from rewriteSysPara, so the log
        // gets both the reason and the error row that ends a run.
        h.sysParaRewritten = false;
        DownLoadDlg dlg(h.hooks);
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        waitForDownload(dlg);
        const QStringList rows = log(dlg);
        QVERIFY2(rows.contains(QStringLiteral("系统参数文件未能重新生成，下载停止")), qPrintable(rows.join('\n')));
        QCOMPARE(rows.last(), QStringLiteral("下载出错"));
        QVERIFY(!rows.contains(QStringLiteral("下载完成")));
    }

    // A compiled file that is there but does not read ends the download at its part, in the
    // project's language: the log names it and the download is not told finished.
    void aFileThatDoesNotReadIsTold_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("chinese") << false
                                 << QStringList{"文件compile/AlarmPara.dat读取失败", "下载出错"};
        QTest::newRow("english") << true
                                 << QStringList{"Failed to read the file compile/AlarmPara.dat", "Download error"};
    }

    void aFileThatDoesNotReadIsTold()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, tail);
        Harness h;
        h.english = english;
        h.f.writeCompiledProject();
        const QString alarms = h.f.env.path(QStringLiteral("compile/AlarmPara.dat"));
        // The file goes first, so the readable copy written above does not stay in place. The
        // macro that follows ends the test as skipped where the path cannot be made unreadable.
        QFile::remove(alarms);
        VTL_MAKE_UNREADABLE_OR_SKIP(alarms);
        DownLoadDlg dlg(h.hooks);
        dlg.show();
        QTest::mouseClick(child<QPushButton>(dlg, "m_downloadbtn"), Qt::LeftButton);
        waitForDownload(dlg);
        QCOMPARE(dlg.usbThread()->outcome(), downloadTrd::Failed);
        const QStringList rows = log(dlg);
        QCOMPARE(rows.mid(rows.size() - 2), tail);
        QVERIFY(child<QProgressBar>(dlg, "m_progress")->value() < 100);
        // The parts before it went, nothing of it or after it.
        QCOMPARE(h.f.panel->partsOf(0x1d).size(), 1);
        QVERIFY(h.f.panel->partsOf(0x0e).isEmpty());
        for (quint8 command : {0x16, 0x1b, 0x1a})
            QVERIFY(h.f.panel->partsOf(command).isEmpty());
    }

    void noDeviceIsLogged()
    {
        Harness h;
        PanelTransports::setTransport(PanelTransports::NewPlatform, nullptr);
        DownLoadDlg dlg(h.hooks);
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        waitForDownload(dlg);
        QCOMPARE(log(dlg).last(), QStringLiteral("设备未连接"));
    }

    void refusedChoicesStartNothing()
    {
        {
            // Compressed pictures cannot go over the serial line.
            Harness h(QStringLiteral("RMX043"));
            DownLoadDlg dlg(h.hooks);
            child<QRadioButton>(dlg, "radioPort")->click();
            QCOMPARE(h.boxes.size(), 1);
            QCOMPARE(h.boxes[0].text, QStringLiteral("该型号不支持串口下载，请使用USB下载"));
            QVERIFY(!child<QRadioButton>(dlg, "radioPort")->isEnabled());
            // The refused button is disabled but the choice stands, so pressing download meets the
            // same refusal again. It comes before the settings compile: that count stays 0.
            child<QPushButton>(dlg, "m_downloadbtn")->click();
            QCOMPARE(h.boxes.size(), 2);
            QCOMPARE(h.boxes[1].text, QStringLiteral("该型号不支持串口下载，请使用USB下载"));
            QVERIFY(!dlg.serialThread()->isRunning());
            QVERIFY(!dlg.usbThread()->isRunning());
            QCOMPARE(h.settingsCompiles, 0);
        }

        Harness h(QStringLiteral("VTL043"));
        DownLoadDlg dlg(h.hooks);
        child<QRadioButton>(dlg, "radioUdisk")->click();
        QCOMPARE(h.boxes.last().text, QStringLiteral("VTL系列不支持U盘下载，请确认型号！"));
        QVERIFY(!child<QRadioButton>(dlg, "radioUdisk")->isEnabled());
        QVERIFY(child<QRadioButton>(dlg, "radioUdisk")->isChecked());
        QVERIFY(!child<QLineEdit>(dlg, "edit_path")->isEnabled());
        const int before = int(h.boxes.size());
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        QCOMPARE(h.boxes.size(), before + 1);
        QCOMPARE(h.boxes.last().text, QStringLiteral("VTL系列不支持U盘下载，请确认型号！"));
    }

    void exportToFolder()
    {
        Harness h;
        const QByteArray sys = h.f.put(QStringLiteral("compile/SysPara.dat"), 100, 1);
        h.f.put(QStringLiteral("compile/AddrPara.dat"), 50, 2);
        QTemporaryDir disk;
        // The copy goes to a folder compile under the chosen one. That folder starts with a
        // subfolder holding a file, which has to survive, an empty subfolder, which has to go, and
        // an old SysPara.dat, which has to be replaced.
        const QString old = QDir(disk.path()).filePath(QStringLiteral("compile"));
        QDir().mkpath(old + QStringLiteral("/keep"));
        QDir().mkpath(old + QStringLiteral("/empty"));
        QFile kept(old + QStringLiteral("/keep/x")), stale(old + QStringLiteral("/SysPara.dat"));
        QVERIFY(kept.open(QIODevice::WriteOnly) && stale.open(QIODevice::WriteOnly));
        stale.write("old");
        kept.close();
        stale.close();

        DownLoadDlg dlg(h.hooks);
        child<QRadioButton>(dlg, "radioUdisk")->click();
        // The folder picker: cancelled keeps the path, a choice becomes it.
        QString pickerStart;
        bool choose = false;
        // Stands in for the user at the folder picker. The captures are references, so setting
        // choose later changes the answer to the next picker. The cast relies on the picker being
        // a QFileDialog, the one kind of dialog this test opens.
        VtlDialogs::setDialogAnswerer([&](QDialog &dialog) {
            auto &picker = static_cast<QFileDialog &>(dialog);
            pickerStart = picker.directory().absolutePath();
            if (!choose)
                return int(QDialog::Rejected);
            picker.selectFile(disk.path());
            return int(QDialog::Accepted);
        });
        child<QPushButton>(dlg, "btn_destDir")->click();
        if (QDir(QStringLiteral("/home")).exists())
            QCOMPARE(pickerStart, QStringLiteral("/home"));
        QCOMPARE(child<QLineEdit>(dlg, "edit_path")->text(), QString());
        choose = true;
        child<QPushButton>(dlg, "btn_destDir")->click();
        QCOMPARE(child<QLineEdit>(dlg, "edit_path")->text(), disk.path());
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        QCOMPARE(h.boxes.last().text, QStringLiteral("文件下载成功"));
        QFile copied(old + QStringLiteral("/SysPara.dat"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), sys);
        QVERIFY(QFile::exists(old + QStringLiteral("/AddrPara.dat")));
        QVERIFY(QFile::exists(old + QStringLiteral("/keep/x")));
        QVERIFY(!QFileInfo::exists(old + QStringLiteral("/empty")));

        // The program folder as destination: its compile/ is the source and stays whole.
        child<QLineEdit>(dlg, "edit_path")->setText(h.f.env.programFolder());
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        QCOMPARE(h.boxes.last().text, QStringLiteral("目标文件夹就是编译文件夹，请选择其他位置"));
        QCOMPARE(h.f.file(QStringLiteral("compile/SysPara.dat")), sys);

        child<QLineEdit>(dlg, "edit_path")->clear();
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        QCOMPARE(h.boxes.last().text, QStringLiteral("路径有误，请输入正确的路径"));
        QCOMPARE(h.boxes.last().buttonTexts, (QStringList{QStringLiteral("是"), QStringLiteral("否")}));

        // With both files gone there is nothing to copy, and the path that worked before now ends
        // in the failure message.
        QFile::remove(h.f.env.path(QStringLiteral("compile/SysPara.dat")));
        QFile::remove(h.f.env.path(QStringLiteral("compile/AddrPara.dat")));
        child<QLineEdit>(dlg, "edit_path")->setText(disk.path());
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        QCOMPARE(h.boxes.last().text, QStringLiteral("文件下载失败，请重新下载"));
    }

    void diskCopyTakesTheFontOnlyWhenTicked_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("unticked") << false;
        QTest::newRow("ticked") << true;
    }

    // The compile lays the font beside the project; the copy to a disk takes it only when the
    // box says so, and leaves none from an earlier copy behind.
    void diskCopyTakesTheFontOnlyWhenTicked()
    {
        QFETCH(bool, ticked);
        CompileFixture f;
        f.params.sModelName = QStringLiteral("RMX070");
        f.addScene(QStringLiteral("画面1"), 0, 800, 480);
        QVERIFY(f.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
        QVERIFY(f.compile());
        QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
        const QByteArray font = f.read(QStringLiteral("HZ.bin"));
        // Makes sure that the compile laid down the whole font, so the two rows differ by the tick
        // alone.
        QCOMPARE(font.size(), 2921268);
        TransferHooks hooks;
        hooks.project = [] {
            DownloadProject p;
            p.modelName = QStringLiteral("RMX070");
            p.family = Project::modelFamily(p.modelName);
            return p;
        };
        QList<VtlDialogs::BoxRequest> boxes;
        VtlDialogs::setBoxAnswerer([&boxes](const VtlDialogs::BoxRequest &request) {
            boxes << request;
            return int(QMessageBox::Ok);
        });
        QTemporaryDir disk;
        const QString target = QDir(disk.path()).filePath(QStringLiteral("compile"));
        QDir().mkpath(target);
        // A font is already on the disk in both rows: unticked, it has to be removed; ticked, it
        // has to be overwritten with the compiled one.
        QFile earlier(target + QStringLiteral("/HZ.bin"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier copy");
        earlier.close();

        DownLoadDlg dlg(hooks);
        child<QRadioButton>(dlg, "radioUdisk")->click();
        child<QLineEdit>(dlg, "edit_path")->setText(disk.path());
        if (ticked)
            child<QCheckBox>(dlg, "isDownLoadWord")->click();
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("文件下载成功"));

        // Taken from compile/ itself, so a file too many or too few in the copy fails as well. The
        // font has to be in the list, or taking it out for the unticked row would prove nothing.
        QStringList expected = QDir(f.env.path(QStringLiteral("compile"))).entryList(QDir::Files, QDir::Name);
        QVERIFY(expected.contains(QStringLiteral("HZ.bin")));
        if (!ticked)
            expected.removeAll(QStringLiteral("HZ.bin"));
        QCOMPARE(QDir(target).entryList(QDir::Files, QDir::Name), expected);
        for (const QString &name : std::as_const(expected)) {
            QFile copy(target + QLatin1Char('/') + name);
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QVERIFY2(copy.readAll() == f.read(name), qPrintable(name));
        }
    }

    void mismatchReport_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // A code without a model name gives the general text. Code 11 has one, RMX043, so there
        // both models are named.
        QTest::newRow("unnamed code") << "RMX043" << 12 << "组态型号和触摸屏型号不一致，请确认型号，重新下载！";
        QTest::newRow("named code") << "RMX035" << 11
                                    << "当前组态型号为：RMX035，触摸屏型号为：RMX043。\n组态型号和触摸屏型号不一致，请确认型号，重新下载！";
    }

    void mismatchReport()
    {
        QFETCH(QString, model);
        QFETCH(int, code);
        QFETCH(QString, text);
        Harness h(model);
        h.f.writeCompiledProject();
        h.f.panel->modelCodes = {code};
        // Lies there before the download begins. It does not bring the conflict warning here,
        // since no run is going at the press: the one box is the mismatch. After that box the file
        // has to be gone.
        QFile marker(h.f.env.path(QStringLiteral("gEKip")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        DownLoadDlg dlg(h.hooks);
        dlg.show();
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        // The box follows once the download thread has reported the panel's code, so events have
        // to run until it is there.
        QTRY_COMPARE(h.boxes.size(), 1);
        QCOMPARE(h.boxes[0].title, QStringLiteral("下载出错"));
        QCOMPARE(h.boxes[0].text, text);
        QVERIFY(!dlg.isVisible());
        QVERIFY(!QFile::exists(h.f.env.path(QStringLiteral("gEKip"))));
        QCOMPARE(h.f.panel->commandOrder().last(), quint8(0x1a));
    }

    // The timed repeated download: two downloads an interval apart, then a series that the
    // stop button ends while it waits for its next download.
    void timedDownloadRepeatsAndStops()
    {
        Harness h;
        h.f.writeCompiledProject();
        DownLoadDlg dlg(h.hooks);
        dlg.show();
        auto *repeat = child<QPushButton>(dlg, "m_downloadbtn_2");
        auto *stop = child<QPushButton>(dlg, "m_stopbtn");
        auto *download = child<QPushButton>(dlg, "m_downloadbtn");
        auto *interval = child<QLineEdit>(dlg, "lineEdit_2");
        auto *count = child<QLineEdit>(dlg, "lineEdit");
        QVERIFY(repeat->isVisible());
        QVERIFY(interval->isVisible());
        QVERIFY(count->isVisible());
        QVERIFY(!stop->isVisible());
        QCOMPARE(interval->text(), QStringLiteral("1"));
        // The settings are judged at each change: the button goes off with a bad interval or count
        // and comes back once both are good.
        interval->setText(QStringLiteral("0"));
        QVERIFY(!repeat->isEnabled());
        interval->setText(QStringLiteral("1"));
        count->setText(QStringLiteral("two"));
        QVERIFY(!repeat->isEnabled());
        count->setText(QStringLiteral("2"));
        QVERIFY(repeat->isEnabled());

        // When each download began and ended, as its thread saw it.
        QElapsedTimer clock;
        clock.start();
        QMutex lock;
        QList<qint64> began, ended;
        // Returns a slot that notes the time in the given list. The inner lambda captures the
        // reference parameter by reference, which binds to the list itself, so it stays valid
        // after note() has returned, for as long as the list lives.
        const auto note = [&](QList<qint64> &list) {
            return [&] {
                QMutexLocker locked(&lock);
                list << clock.elapsed();
            };
        };
        // Direct, so the time is taken on the download thread at the moment it starts or ends. A
        // queued slot would note when this thread's event loop got to it, which would blur the
        // interval measured below.
        connect(dlg.usbThread(), &QThread::started, this, note(began), Qt::DirectConnection);
        connect(dlg.usbThread(), &QThread::finished, this, note(ended), Qt::DirectConnection);
        repeat->click();
        QVERIFY(dlg.repeating());
        QVERIFY(stop->isVisible());
        QVERIFY(!download->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.repeating(), 60000);
        QCOMPARE(dlg.repeatsStarted(), 2);
        // The second waited the whole second the user set after the first had ended, on a
        // timer that keeps it (a coarse one fires up to 5% early).
        QCOMPARE(began.size(), 2);
        QCOMPARE(ended.size(), 2);
        QVERIFY2(began.at(1) - ended.at(0) >= 1000, qPrintable(QString::number(began.at(1) - ended.at(0))));
        QCOMPARE(dlg.nextDownloadTimer().interval(), 1000);
        QCOMPARE(dlg.nextDownloadTimer().timerType(), Qt::PreciseTimer);
        // Each download of the series is a whole one, with its own settings compile and one part
        // 0x34.
        QCOMPARE(h.f.panel->partsOf(0x34).size(), 2);
        QCOMPARE(h.settingsCompiles, 2);
        QCOMPARE(log(dlg).last(), QStringLiteral("自动下载完成"));
        QCOMPARE(h.f.panel->errors, QStringList());
        QVERIFY(!stop->isVisible());
        QVERIFY(download->isEnabled());

        // No count: until stopped. Stopped between two downloads, none follows.
        count->clear();
        // Two seconds leave room to see the first download end and to press stop before the next
        // is due.
        interval->setText(QStringLiteral("2"));
        repeat->click();
        // The dialog has taken the download's end (its last row) before the stop.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.usbThread()->isRunning() && dlg.usbThread()->outcome() == downloadTrd::Finished
                                     && h.f.panel->partsOf(0x34).size() == 3
                                     && log(dlg).last() == QStringLiteral("下载完成"),
                                 30000);
        QVERIFY(dlg.repeating());
        // Pressed in the pause, so the scheduled download is what has to be cancelled. The panel's
        // count runs over both series, 2 + 1 = 3, while repeatsStarted() began again and gives 1.
        stop->click();
        QVERIFY(!dlg.repeating());
        QVERIFY(!dlg.nextDownloadScheduled());
        QVERIFY(!dlg.usbThread()->isRunning());
        QCOMPARE(h.f.panel->partsOf(0x34).size(), 3);
        QCOMPARE(dlg.repeatsStarted(), 1);
        QCOMPARE(log(dlg).last(), QStringLiteral("自动下载已停止"));
        QVERIFY(repeat->isEnabled());
    }

    // A series ends at the first download that does not finish, whichever of the series it is:
    // the user is told, the downloads after it never start, the buttons are back.
    void timedDownloadEndsAtAFailedDownload_data()
    {
        QTest::addColumn<int>("failing");
        QTest::newRow("the first of three") << 1;
        QTest::newRow("the second of three") << 2;
        QTest::newRow("the last of three") << 3;
    }

    void timedDownloadEndsAtAFailedDownload()
    {
        QFETCH(int, failing);
        Harness h;
        h.f.writeCompiledProject();
        // Each download sends this block once, so the n-th block is the n-th download's: with 2,
        // the first download finishes, the second fails and the third must not start.
        h.f.panel->injectFault(FakePanel::RefuseAck, VTL_CMD_INIT_TERMINAL, failing);
        DownLoadDlg dlg(h.hooks);
        dlg.show();
        auto *repeat = child<QPushButton>(dlg, "m_downloadbtn_2");
        auto *interval = child<QLineEdit>(dlg, "lineEdit_2");
        auto *count = child<QLineEdit>(dlg, "lineEdit");
        interval->setText(QStringLiteral("1"));
        count->setText(QStringLiteral("3"));
        repeat->click();
        QVERIFY(!interval->isEnabled());
        QVERIFY(!count->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.repeating(), 30000);
        // The failed download counts as started, and its refused block as received, so all three
        // counts equal its number.
        QCOMPARE(dlg.repeatsStarted(), failing);
        QCOMPARE(h.f.panel->partsOf(VTL_CMD_INIT_TERMINAL).size(), failing);
        QCOMPARE(h.settingsCompiles, failing);
        const QStringList rows = log(dlg);
        QCOMPARE(rows.last(), QStringLiteral("下载未完成，自动下载已停止"));
        QCOMPARE(rows.at(rows.size() - 2), QStringLiteral("下载出错"));
        QVERIFY(rows.contains(QStringLiteral("自动下载：第%1次，共3次").arg(failing)));
        QVERIFY(!dlg.nextDownloadScheduled());
        QVERIFY(repeat->isEnabled());
        QVERIFY(child<QPushButton>(dlg, "m_downloadbtn")->isEnabled());
        QVERIFY(!child<QPushButton>(dlg, "m_stopbtn")->isVisible());
        QVERIFY(interval->isEnabled() && count->isEnabled());
    }

    // The interval (1 to 86,400 seconds) and the count (empty or at least 1), as typed: each
    // bound and one past it; the copy to a folder has no series.
    void repeatSettingsAsTyped_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("offered");
        QTest::newRow("one second") << "radioUSB" << "1" << "" << true;
        QTest::newRow("no second") << "radioUSB" << "0" << "" << false;
        QTest::newRow("a day") << "radioUSB" << "86400" << "" << true;
        QTest::newRow("a day and a second") << "radioUSB" << "86401" << "" << false;
        QTest::newRow("negative interval") << "radioUSB" << "-5" << "" << false;
        QTest::newRow("no interval") << "radioUSB" << "" << "" << false;
        QTest::newRow("interval not a number") << "radioUSB" << "1s" << "" << false;
        QTest::newRow("once") << "radioUSB" << "2" << "1" << true;
        QTest::newRow("no times") << "radioUSB" << "2" << "0" << false;
        QTest::newRow("negative count") << "radioUSB" << "2" << "-1" << false;
        QTest::newRow("count not whole") << "radioUSB" << "2" << "2.5" << false;
        // Blanks around a number do not count when it is judged, though the field keeps them.
        QTest::newRow("blanks around") << "radioUSB" << " 7 " << " 3 " << true;
        QTest::newRow("copy to a folder") << "radioUdisk" << "1" << "2" << false;
    }

    void repeatSettingsAsTyped()
    {
        QFETCH(QString, road);
        QFETCH(QString, interval);
        QFETCH(QString, count);
        QFETCH(bool, offered);
        Harness h;
        DownLoadDlg dlg(h.hooks);
        dlg.show();
        // Near the left edge, where the button's mark is: a point in the middle of the widget may
        // lie past the label, where a radio button takes no click.
        QTest::mouseClick(child<QRadioButton>(dlg, qPrintable(road)), Qt::LeftButton, {}, QPoint(8, 8));
        for (const auto &[name, text] : {std::pair{"lineEdit_2", interval}, std::pair{"lineEdit", count}}) {
            auto *edit = child<QLineEdit>(dlg, name);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, text);
            // The field holds the text as typed, a minus sign or a letter included, so it is the
            // state of the button that keeps a bad value from being used.
            QCOMPARE(edit->text(), text);
        }
        auto *repeat = child<QPushButton>(dlg, "m_downloadbtn_2");
        QCOMPARE(repeat->isEnabled(), offered);
        // A disabled button ignores the click, so a refused setting neither begins a series nor
        // compiles.
        QTest::mouseClick(repeat, Qt::LeftButton);
        QCOMPARE(dlg.repeating(), offered);
        QCOMPARE(h.settingsCompiles, offered ? 1 : 0);
        if (!offered)
            return;
        // Nothing was compiled for this panel: the first download fails and ends the series.
        QVERIFY(child<QPushButton>(dlg, "m_stopbtn")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.repeating(), 30000);
        QCOMPARE(log(dlg).last(), QStringLiteral("下载未完成，自动下载已停止"));
    }

    void closingWhileDownloadingAsks()
    {
        Harness h;
        h.f.writeCompiledProject();
        // Without a connection the run keeps retrying, 50 ms apart, and is still going at both
        // attempts to close.
        h.f.panel->connectAfter = -1;
        PanelTransports::setRetrySleep([](int) { QThread::msleep(50); });
        DownLoadDlg dlg(h.hooks);
        dlg.show();
        child<QPushButton>(dlg, "m_downloadbtn")->click();
        // The box is answered inside click(), so the answer is set first. No leaves the dialog
        // open and the download running.
        h.answer = QMessageBox::No;
        child<QPushButton>(dlg, "m_closebtn")->click();
        QCOMPARE(h.boxes.last().text, QStringLiteral("下载中，是否强制结束？"));
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.usbThread()->isRunning());
        h.answer = QMessageBox::Yes;
        // With Yes, close() returns after the thread has ended, and the run counts as stopped, not
        // as failed.
        dlg.close();
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.usbThread()->isRunning());
        QCOMPARE(dlg.usbThread()->outcome(), downloadTrd::Stopped);
    }
};

VTL_TEST_MAIN(TestDownloadDlg)
#include "tst_downloaddlg.moc"
