// The compile from the command to the packages: what the panel and the simulator read.
#include <QDirIterator>
#include "common/testmain.h"
#include "core/apppaths.h"
#include "compilefixture.h"
#include "plc/addrtestfixture.h"
#include "compilewindow.h"

#include "controls/mfbutton/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "format/controlpara.h"
#include "format/mfbutton.h"
#include "format/piclen.h"
#include "format/sheetpara.h"
#include "project/projectarchive.h"
#include "ui_mainwindow.h"

#include <QProcess>
#include <QThread>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

class TstCompiler : public QObject
{
    Q_OBJECT

private slots:
    void newPlatformScreenWithTwoLanguageText();
    void dataDisplayPicturesByModel_data();
    void dataDisplayPicturesByModel();
    void packages();
    void recompiledArchiveHoldsWhatDeflateMakesOfTheFiles();
    void refusedStarts_data();
    void refusedStarts();
    void addressRefusalsNameTheirPlaceInEitherLanguage_data();
    void addressRefusalsNameTheirPlaceInEitherLanguage();
    void unsavedProjectIsSavedFirst_data();
    void unsavedProjectIsSavedFirst();
    void secondStartLeavesTheRunningCompileAlone();
    void stopWithScreensAheadLeavesEveryScreenShown();
    void stopWhileTheFirstScreenIsAwaited();
    void aScreenOverThePictureLimitIsNamedWhileItsTurnIsAwaited();
    void failuresStopTheCompile_data();
    void failuresStopTheCompile();
    void aFailedCompileGivesBackTheClaimOfItsDownloadOrSimulator_data();
    void aFailedCompileGivesBackTheClaimOfItsDownloadOrSimulator();
    void limitsHoldTheirOwnValue_data();
    void limitsHoldTheirOwnValue();
    void aRefusedRecordFileNamesThisCompilesFirstRecord();
    void failedCompileKeepsTheEarlierFolder();
    void oldPlatformStoresRawPicturesPerScreen();
    void theWindowsCompileActionCompiles();
    void theWindowChecksTheAddressesOfNow();
    void missingTargetScreensAreNamed();
    void controlsPastTheRightOrBottomEdgeAreNamed_data();
    void controlsPastTheRightOrBottomEdgeAreNamed();
    void controlsWithABadScriptAreNamed();
    void aScreensMacroCallPollsTheMacrosVariables();
};

void TstCompiler::newPlatformScreenWithTwoLanguageText()
{
    CompileFixture f;
    f.params.nLanguageCount = 2;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    FakeControl *text = f.addControl(scene, 28, QRectF(10, 10, 40, 20), QColor(255, 0, 0));
    text->languageColors = {QColor(255, 0, 0), QColor(0, 255, 0)};
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    const QByteArray sheet = f.read(QStringLiteral("SheetPara.dat"));
    QCOMPARE(sheet.size(), 60);
    QCOMPARE(int(quint8(sheet.at(1))), 1);
    QCOMPARE(CompileFixture::u32(sheet, 56), quint32(2 * 40 * 20 * 2));
    const QByteArray controls = f.read(QStringLiteral("ControlPara.dat"));
    QCOMPARE(controls.size(), 640);
    QCOMPARE(int(quint8(controls.at(0))), 28);
    QCOMPARE(CompileFixture::u32(controls, 12), quint32(2 * 40 * 20 * 2));

    const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
    QCOMPARE(lengths.size(), 6400);
    QCOMPARE(CompileFixture::u32(lengths, 1600), 2u);   // two control pictures
    QCOMPARE(CompileFixture::u32(lengths, 1604), 0u);

    const QList<QByteArray> backgrounds = CompileFixture::unpack(f.read(QStringLiteral("SheetPixel.dat")),
                                                                 {CompileFixture::u32(lengths, 0)}, {480 * 272 * 2});
    QCOMPARE(backgrounds.size(), 1);
    // The control is drawn by the panel: its place in the background shows what lies under it.
    QCOMPARE(CompileFixture::pixel(backgrounds.at(0), 480, 20, 15), QByteArray("\x1f\x00", 2));
    QCOMPARE(CompileFixture::u32(lengths, 800), CompileFixture::u32(lengths, 2400) + CompileFixture::u32(lengths, 2404));
    const QList<QByteArray> pictures = CompileFixture::unpack(
        f.read(QStringLiteral("ControlPixel.dat")), {CompileFixture::u32(lengths, 2400), CompileFixture::u32(lengths, 2404)},
        {40 * 20 * 2, 40 * 20 * 2});
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(CompileFixture::pixel(pictures.at(0), 40, 5, 5), QByteArray("\x00\xf8", 2));
    QCOMPARE(CompileFixture::pixel(pictures.at(1), 40, 5, 5), QByteArray("\xe0\x07", 2));
    // The text is back in the editor's language when the pass is done.
    QCOMPARE(text->calls, QStringList({"All(0,0)", "All(0,1)", "All(-1,0)"}));

    // No PLC address is polled: the count table alone.
    QCOMPARE(f.read(QStringLiteral("AddrPara.dat")), QByteArray(200, '\0'));
    const QByteArray curve = f.read(QStringLiteral("Curve.dat"));
    QCOMPARE(curve, QByteArray(501, '\0'));
    QVERIFY(!QFile::exists(f.file(QStringLiteral("SimMessage.dat"))));
    QVERIFY(!QFile::exists(f.env.path(QStringLiteral("gSingle"))));
    QCOMPARE(f.actions.compileThread()->compileMode, CompileOnly);
    QVERIFY(!f.project.needsCompile);
}

// A data display of display mode 0 is one picture on the 7.0 and 5.0H inch panels, however
// the name writes the size, and three elsewhere.
void TstCompiler::dataDisplayPicturesByModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("pictures");
    QTest::newRow("4.3 inch") << "RMX043" << 3;
    QTest::newRow("7.0 inch") << "RMX070" << 1;
    QTest::newRow("7.0 inch written out") << "PD301-7.0A" << 1;
    QTest::newRow("5.0H inch") << "RMX050H" << 1;
    QTest::newRow("5.0 inch") << "RMX050" << 3;
    QTest::newRow("10.2 inch") << "Q7102S" << 3;
}

void TstCompiler::dataDisplayPicturesByModel()
{
    QFETCH(QString, model);
    QFETCH(int, pictures);
    CompileFixture f;
    f.params.sModelName = model;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, Qt::white);
    FakeControl *display = f.addControl(scene, 12, QRectF(10, 10, 20, 20), Qt::red);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QCOMPARE(CompileFixture::u32(f.read(QStringLiteral("PicLenPara.dat")), 1600), quint32(pictures));
    QCOMPARE(display->calls.count(QStringLiteral("Pic(1,0)")), pictures == 3 ? 1 : 0);
}

void TstCompiler::packages()
{
    CompileFixture f;
    f.addScene(QStringLiteral("画面1"));
    f.addScene(QStringLiteral("窗口1"), 1, 200, 100);
    f.settings.sUploadPWD = QStringLiteral("123456789012");
    f.settings.bUploadPWD = true;
    QVERIFY(f.compile());
    QVERIFY(f.succeeded());

    const QByteArray load = f.read(QStringLiteral("load.bin"));
    QCOMPARE(CompileFixture::be32(load, 0), 40u);
    QByteArray title;
    for (QChar c : QStringLiteral("VantrelStudio-V1.0.2"))
        title.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    QCOMPARE(load.mid(4, 40), title);
    QCOMPARE(CompileFixture::be32(load, 44), 113u);
    {
        // Every item of the description in its order, read as the panel side reads it: a
        // field dropped or moved shifts the rest and is seen, and nothing follows the last.
        QDataStream in(load);
        in.setVersion(QDataStream::Qt_4_6);
        QString text, model, startName, password;
        qint32 version = 0, scenes = 0, macros = 0, names = 0, drivers = 0, reserved = -1, orientation = -1;
        qint32 font = -1, links = -1, messages = -1, sizes = 0, groups = -1;
        bool startOn = true, uploadPassword = false, upload = true, highLevel = true;
        in >> text >> version >> model >> scenes >> startOn >> startName >> uploadPassword >> upload >> highLevel
           >> macros >> names;
        QCOMPARE(text, QString("VantrelStudio-V1.0.2"));
        QCOMPARE(version, 113);
        QCOMPARE(model, QString("RMX043"));
        QCOMPARE(scenes, 2);
        QCOMPARE(startOn, f.params.bStartScreen);
        QCOMPARE(startName, f.params.sStartScreenPicture);
        QVERIFY(uploadPassword);
        QCOMPARE(upload, f.settings.bNeedUpLoad);
        QCOMPARE(highLevel, f.settings.bHighLevelPWD);
        QCOMPARE(macros, 0);
        QCOMPARE(names, 0);
        in >> drivers;
        QVERIFY(drivers >= 0 && drivers < 8);
        for (qint32 i = 0; i < drivers; ++i) {
            QString driver;
            in >> driver;
            QVERIFY2(driver.startsWith("Link/"), qPrintable(driver));
        }
        in >> reserved >> orientation >> password >> font >> links >> messages >> sizes;
        QCOMPARE(reserved, 0);
        QCOMPARE(orientation, f.params.nOrientation);
        QCOMPARE(password, QString("123456789012"));
        QCOMPARE(font, 0);
        QCOMPARE(links, qint32(f.params.plcLinks.size()));
        QCOMPARE(messages, 0);
        QCOMPARE(sizes, 2);
        QList<QSizeF> sceneSizes;
        for (qint32 i = 0; i < sizes; ++i) {
            QSizeF size;
            in >> size;
            sceneSizes << size;
        }
        QCOMPARE(sceneSizes, (QList<QSizeF>{QSizeF(480, 272), QSizeF(200, 100)}));
        in >> groups;
        QCOMPARE(groups, 0);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
    }
    const QByteArray usb = f.read(QStringLiteral("Usbload.bin"));
    QCOMPARE(usb.size(), 904);
    QCOMPARE(CompileFixture::u32(usb, 16), 2u);
    QCOMPARE(usb.mid(76, 10), QByteArray("1234567890"));
    QCOMPARE(CompileFixture::u32(usb, 248), quint32(QFileInfo(f.file(QStringLiteral("SheetPixel.dat"))).size()));
    QCOMPARE(CompileFixture::u32(usb, 260), 6400u + 4000u);
    for (const QString &name : {QStringLiteral("load.bin"), QStringLiteral("Usbload.bin"), QStringLiteral("load.vtl")})
        QCOMPARE(QFileInfo(f.file(name)).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    QVERIFY(f.rows().contains(QStringLiteral("上传密码超过10字节，面板只使用前10字节")));
    for (const QString &row : f.rows())
        QVERIFY(!row.contains(f.settings.sUploadPWD));

    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), f.file(QStringLiteral("load.vtl"))});
    QVERIFY(unzip.waitForFinished());
    QCOMPARE(unzip.exitCode(), 0);
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), f.file(QStringLiteral("load.vtl"))});
    QVERIFY(unzip.waitForFinished());
    QStringList listed = QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList present = QDir(f.env.path(QStringLiteral("compile"))).entryList(QDir::Files);
    present.removeAll(QStringLiteral("load.vtl"));
    listed.sort();
    present.sort();
    QCOMPARE(listed, present);
}

void TstCompiler::recompiledArchiveHoldsWhatDeflateMakesOfTheFiles()
{
    // Screens of enough controls that the control records pass 64 KB: such files of an
    // earlier archive may go into the next one as they were deflated.
    CompileFixture f;
    for (int s = 0; s < 3; ++s) {
        VtlDrawScene *scene = f.addScene(QStringLiteral("画面%1").arg(s + 1));
        for (int c = 0; c < 60; ++c)
            f.addControl(scene, KIND_SWITCH, QRectF((c % 10) * 40, (c / 10) * 40, 30, 30), QColor(c * 4, s * 80, 100));
    }
    const auto compileAndRead = [&f] {
        const bool ok = f.compile() && f.succeeded();
        QMap<QString, CompileFixture::ArchiveEntry> entries = CompileFixture::archiveEntries(f.file(QStringLiteral("load.vtl")));
        // Each entry is the file beside it, whole.
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it.value().content != f.read(it.key()))
                return std::make_pair(false, entries);
        }
        return std::make_pair(ok && !entries.isEmpty(), entries);
    };
    const auto first = compileAndRead();
    QVERIFY(first.first);
    QVERIFY(first.second.value(QStringLiteral("ControlPara.dat")).content.size() >= 64 * 1024);
    // The same project again: every entry is stored as deflate stored it the first time.
    const auto again = compileAndRead();
    QVERIFY(again.first);
    QCOMPARE(again.second.keys(), first.second.keys());
    for (auto it = first.second.cbegin(); it != first.second.cend(); ++it) {
        const CompileFixture::ArchiveEntry &e = again.second.value(it.key());
        // The system parameters carry the compile's clock to the second: a second compile in
        // another second has other bytes there, and only there.
        if (e.content != it.value().content) {
            QCOMPARE(it.key(), QStringLiteral("SysPara.dat"));
            continue;
        }
        QVERIFY2(e.packed == it.value().packed && e.crc == it.value().crc, qPrintable(it.key()));
        QCOMPARE(e.method, Z_DEFLATED);
        QCOMPARE(e.level, it.value().level);
    }
    // A screen changed: its records are deflated afresh, the entry is the new file.
    f.addControl(f.project.sceneList.at(1), KIND_SWITCH, QRectF(400, 200, 30, 30), Qt::green);
    const auto changed = compileAndRead();
    QVERIFY(changed.first);
    QVERIFY(changed.second.value(QStringLiteral("ControlPara.dat")).content
            != first.second.value(QStringLiteral("ControlPara.dat")).content);
}

void TstCompiler::refusedStarts_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("box");
    QTest::newRow("invalid address") << "address" << "error:画面1-测试控件监视地址输入有误" << false;
    QTest::newRow("101 controls") << "101" << "一个画面控件不能大于100个,请删除一些控件" << true;
    QTest::newRow("history trend without collection") << "history"
                                                      << "数据采集没有建立，不能使用历史数据显示器和历史趋势图，请删除后重试" << true;
    QTest::newRow("history data without collection") << "history data"
                                                     << "数据采集没有建立，不能使用历史数据显示器和历史趋势图，请删除后重试" << true;
    QTest::newRow("logo screen missing") << "logo" << "工程管理器:显示设置 启动logo画面号错误" << false;
    QTest::newRow("macro missing") << "macro" << "error:全局宏引用的宏指令m1 不存在" << false;
    // The program folder's place taken by a file: no compile folder can be made in it.
    QTest::newRow("compile folder cannot be made") << "folder" << "编译目录无法准备：%1 cannot be made" << false;
}

void TstCompiler::refusedStarts()
{
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    QFETCH(bool, box);
    CompileFixture f;
    f.addScene(QStringLiteral("画面0"));
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    if (setup == QLatin1String("address")) {
        FakeControl *c = f.addControl(scene, 10, QRectF(0, 0, 10, 10), Qt::red);
        PlcAddress bad;
        bad.bWordAddr = 1;
        bad.sShowAddr = QStringLiteral("LW5000");
        c->addresses << bad;
    } else if (setup == QLatin1String("101")) {
        for (int i = 0; i < 101; ++i)
            f.addControl(scene, 15, QRectF(i, 0, 1, 1), Qt::red);
    } else if (setup == QLatin1String("history")) {
        f.addControl(scene, KIND_HISTORY_TREND, QRectF(0, 0, 10, 10), Qt::red);
    } else if (setup == QLatin1String("history data")) {
        f.addControl(scene, KIND_NUMBER, QRectF(0, 0, 10, 10), Qt::red);
        f.addControl(scene, KIND_HISTORY_DATA, QRectF(20, 0, 10, 10), Qt::red);
    } else if (setup == QLatin1String("logo")) {
        f.settings.bInitScene = true;
        f.settings.sFirstScene = QStringLiteral("没有");
    } else if (setup == QLatin1String("macro")) {
        GlobalScript g;
        g.sMacroName = QStringLiteral("m1");
        f.params.globalMacros << g;
    }
    QFile(f.env.path(QStringLiteral("gEKip"))).open(QIODevice::WriteOnly);
    auto ownFolder = qScopeGuard([&f] { AppPaths::setProgramFolderOverride(f.env.programFolder()); });
    if (setup == QLatin1String("folder")) {
        const QString blocked = f.env.path(QStringLiteral("blocked"));
        QFile(blocked).open(QIODevice::WriteOnly);
        AppPaths::setProgramFolderOverride(blocked);
        expected = expected.arg(QDir::toNativeSeparators(AppPaths::inProgramFolder(QStringLiteral("compile"))));
    }
    f.actions.compileThread()->setMode(CompileThenSimulator);
    QVERIFY(!f.actions.StartCompileThread());
    QVERIFY(!f.actions.isRunning());
    QVERIFY(!f.project.compiling);
    QCOMPARE(f.actions.compileThread()->compileMode, CompileOnly);
    QVERIFY(!QFile::exists(f.file(QStringLiteral("SysPara.dat"))));
    if (box) {
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes.at(0).text, expected);
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("gEKip"))));
        QCOMPARE(f.host.currentScene, 1);
    } else {
        QCoreApplication::processEvents();
        QVERIFY2(f.rows().contains(expected), qPrintable(f.rows().join('\n')));
    }
    if (setup == QLatin1String("address")) {
        const TestCompileHost::Row &row = f.host.rows.at(0);
        QVERIFY(row.marked);
        QVERIFY(row.item);
        QCOMPARE(row.scene, 1);
    }
}

// An address the compile refuses is named where it lies, in the interface's language: on a
// screen by the screen and the control, in the project's settings by the project manager
// (the project supervisor when the address was left empty).
void TstCompiler::addressRefusalsNameTheirPlaceInEitherLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString zh = QStringLiteral("数据控制-当前画面编号 地址"), en = QStringLiteral("Date control-current screen Num  addr");
    QTest::newRow("Chinese, settings, wrong") << false << false << "LW99999" << "error:工程管理器 -" + zh + "输入有误";
    QTest::newRow("Chinese, settings, empty") << false << false << "" << "error:工程管理器 -" + zh + "输入有误";
    QTest::newRow("English, settings, wrong") << true << false << "LW99999" << "error:Project manager -" + en + "Input error";
    QTest::newRow("English, settings, empty") << true << false << "" << "error:Project supervisor-" + en + "Input error";
    QTest::newRow("Chinese, screen") << false << true << "LW99999" << "error:画面1-测试控件监视地址输入有误";
    QTest::newRow("English, screen") << true << true << "LW99999" << "error:画面1-测试控件监视地址Input error";
}

void TstCompiler::addressRefusalsNameTheirPlaceInEitherLanguage()
{
    QFETCH(bool, english);
    QFETCH(bool, onScreen);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    CompileFixture f;
    f.addScene(QStringLiteral("画面0"));
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    if (onScreen) {
        PlcAddress bad;
        bad.bWordAddr = 1;
        bad.sShowAddr = text;
        f.addControl(scene, KIND_NUMBER, QRectF(0, 0, 10, 10), Qt::red)->addresses << bad;
    } else {
        f.settings.panelStatus.bCurSceneId = true;
        f.settings.panelStatus.sSceneAddr.sShowAddr = text;
    }
    const bool was = englishUi;
    englishUi = english;
    const auto restore = qScopeGuard([was] { englishUi = was; });
    QVERIFY(!f.actions.StartCompileThread());
    QVERIFY(!f.project.compiling);
    QCOMPARE(f.rows(), QStringList{expected});
    const TestCompileHost::Row &row = f.host.rows.at(0);
    QVERIFY(row.marked);
    QCOMPARE(row.item != nullptr, onScreen);
    if (onScreen)
        QCOMPARE(row.scene, 1);
}

void TstCompiler::unsavedProjectIsSavedFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("save") << int(QMessageBox::Ok);
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
}

void TstCompiler::unsavedProjectIsSavedFirst()
{
    QFETCH(int, answer);
    CompileFixture f;
    f.addScene(QStringLiteral("画面1"));
    f.project.saved = false;
    QStringList asked;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &box) {
        asked << box.text;
        return answer;
    });
    f.actions.compileThread()->setMode(CompileThenDownload);
    const bool started = f.actions.StartCompileThread();
    QCOMPARE(asked, QStringList{QStringLiteral("编译之前要保存当前工程，是否保存？")});
    QCOMPARE(started, answer == QMessageBox::Ok);
    QCOMPARE(f.host.saves, started ? 1 : 0);
    if (!started) {
        QCOMPARE(f.actions.compileThread()->compileMode, CompileOnly);
        return;
    }
    QVERIFY(f.waitDone());
    QVERIFY(f.succeeded());
}

void TstCompiler::secondStartLeavesTheRunningCompileAlone()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    FakeControl *c = f.addControl(scene, 10, QRectF(0, 0, 10, 10), Qt::red);
    QSemaphore inCompile, release;
    c->onCompile = [&] {
        inCompile.release();
        release.acquire();
    };
    QFile(f.env.path(QStringLiteral("gEKip"))).open(QIODevice::WriteOnly);
    f.actions.compileThread()->setMode(CompileThenDownload);
    QVERIFY(f.actions.StartCompileThread());
    while (!inCompile.tryAcquire(1, 10))
        QCoreApplication::processEvents();
    QVERIFY(!f.actions.StartCompileThread());
    QVERIFY(f.project.compiling);
    QVERIFY(QFile::exists(f.env.path(QStringLiteral("gEKip"))));
    QCOMPARE(f.actions.compileThread()->compileMode, CompileThenDownload);
    release.release();
    QVERIFY(f.waitDone());
    QVERIFY(f.succeeded());
    QVERIFY(!f.project.compiling);
}

// The GUI thread renders screens ahead of the one whose records compile: a compile stopped
// then leaves no screen hidden, whether a screen asked ahead was rendered or dropped.
void TstCompiler::stopWithScreensAheadLeavesEveryScreenShown()
{
    CompileFixture f;
    QList<VtlDrawScene *> scenes;
    QList<FakeControl *> controls;
    for (int i = 0; i < 10; ++i) {
        scenes << f.addScene(QStringLiteral("画面%1").arg(i + 1));
        CompileFixture::addBackground(scenes.last(), Qt::white);
        controls << f.addControl(scenes.last(), 12, QRectF(10, 10, 20, 20), Qt::red);
    }
    QSemaphore inCompile, release;
    controls.at(1)->onCompile = [&] {
        inCompile.release();
        release.acquire();
    };
    QVERIFY(f.actions.StartCompileThread());
    while (!inCompile.tryAcquire(1, 10))
        QCoreApplication::processEvents();
    f.actions.requestStop();
    release.release();
    QVERIFY(f.waitDone());
    QVERIFY(!f.succeeded());
    QVERIFY(f.project.needsCompile);
    for (VtlDrawScene *scene : std::as_const(scenes)) {
        for (QGraphicsItem *item : scene->items())
            QVERIFY2(item->isVisible(), qPrintable(scene->sceneName));
    }
    // Six screens are asked ahead: stopped in the second, the last two were never asked for.
    QVERIFY(controls.at(8)->calls.isEmpty());
    QVERIFY(controls.at(9)->calls.isEmpty());
}

// A stop asked while the compile thread waits for the first screens' pictures (the GUI
// thread still drawing the first): the thread leaves without compiling a screen, the
// screens past those asked are never drawn, and the next compile runs whole.
void TstCompiler::stopWhileTheFirstScreenIsAwaited()
{
    CompileFixture f;
    QList<FakeControl *> controls;
    for (int i = 0; i < 10; ++i) {
        VtlDrawScene *scene = f.addScene(QStringLiteral("画面%1").arg(i + 1));
        controls << f.addControl(scene, KIND_NUMBER, QRectF(10 + i, 10, 20, 20), Qt::red);
    }
    bool stopped = false;
    controls.at(0)->onChangeState = [&] {
        if (!stopped) {
            f.actions.requestStop();
            // The thread sees the stop while this screen is still being drawn.
            QElapsedTimer waited;
            waited.start();
            while (f.actions.compileThread()->isRunning() && waited.elapsed() < 10000)
                QThread::msleep(5);
        }
        stopped = true;
    };
    QVERIFY(f.compile());
    QVERIFY(stopped);
    QVERIFY(!f.succeeded());
    QVERIFY2(f.rows().filter(QStringLiteral("结束编译画面")).isEmpty(), qPrintable(f.rows().join('\n')));
    QVERIFY(!f.rows().contains(QStringLiteral("编译失败...")));
    QVERIFY(f.project.needsCompile);
    QVERIFY(!f.project.compiling);
    for (int i = 6; i < 10; ++i)
        QVERIFY2(controls.at(i)->calls.isEmpty(), qPrintable(QString::number(i)));
    QVERIFY(!QFile::exists(f.file(QStringLiteral("ControlPara.dat"))));

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QCOMPARE(f.read(QStringLiteral("ControlPara.dat")).size(), 10 * 640);
}

// A screen that asks more pictures than a screen holds is refused when it is asked for, ahead
// of its turn, and told when its turn comes: also when the compile thread, waiting for the
// first screen, waits for the screens asked after it, this one among them.
void TstCompiler::aScreenOverThePictureLimitIsNamedWhileItsTurnIsAwaited()
{
    CompileFixture f;
    QList<FakeControl *> controls;
    for (int i = 0; i < 5; ++i) {
        VtlDrawScene *scene = f.addScene(QStringLiteral("画面%1").arg(i + 1));
        CompileFixture::addBackground(scene, Qt::white);
        controls << f.addControl(scene, KIND_PICTURE, QRectF(10, 10, 20, 20), Qt::red);
    }
    // The first screen renders slowly: the compile thread has to wait for it.
    controls.at(0)->onChangeState = [] { QThread::msleep(100); };
    controls.at(2)->facts.multiPicture = true;
    controls.at(2)->facts.pictureStateCount = PICLEN_CHUNKS_MAX + 1;
    QVERIFY(f.compile());
    QVERIFY(!f.succeeded());
    QVERIFY2(f.rows().contains(QStringLiteral("画面画面3的控件图片超过1000张（控件测试控件），编译失败...")),
             qPrintable(f.rows().join('\n')));
    // The screens before it compiled their records; the refused one rendered nothing.
    QVERIFY(f.rows().contains(QStringLiteral("结束编译画面：画面2")));
    QVERIFY(controls.at(2)->calls.isEmpty());
}

// A call of a library, which needs no build.
static MacroTrigger libraryCall(CompileFixture &f)
{
    MacroRecord library;
    library.sName = QStringLiteral("lib1");
    library.isMacro = false;
    library.bCompiled = true;
    f.project.macros << library;
    MacroTrigger call;
    call.sMacroName = library.sName;
    return call;
}

// Controls of the panel's least record, each of its own colour, on a grid of 20 a row.
static void addControls(CompileFixture &f, VtlDrawScene *scene, int count, int tag)
{
    for (int i = 0; i < count; ++i)
        f.addControl(scene, KIND_MOVING_TRACK, QRectF((i % 20) * 24, (i / 20) * 24, 20, 20), QColor(i, tag, 255 - i));
}

// Fills the project with `records` records: screens of 100 controls, then the rest, the
// last of them a screen's macro call, since the panel's control area holds both.
static void fillControlArea(CompileFixture &f, int records)
{
    const MacroTrigger call = libraryCall(f);
    VtlDrawScene *scene = f.project.sceneList.first();
    for (int left = records - 1, screen = 2; left > 0; ++screen) {
        const int here = qMin(left, int(SHEET_CONTROL_LIMIT));
        addControls(f, scene, here, screen);
        left -= here;
        if (left > 0)
            scene = f.addScene(QStringLiteral("画面%1").arg(screen));
    }
    scene->macroTriggers = {call};
}

// Fills the first screen with `records` records: 100 controls, then the screen's macro calls.
static void fillScreen(CompileFixture &f, int records)
{
    const MacroTrigger call = libraryCall(f);
    VtlDrawScene *scene = f.project.sceneList.first();
    addControls(f, scene, SHEET_CONTROL_LIMIT, 1);
    for (int i = SHEET_CONTROL_LIMIT; i < records; ++i)
        scene->macroTriggers << call;
}

void TstCompiler::failuresStopTheCompile_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("macro does not compile") << "macro" << "编译宏指令:m1 出错...";
    QTest::newRow("macro name is a path") << "path" << "编译宏指令:../m1 出错...";
    QTest::newRow("26 variables") << "variables"
                                  << "单条宏指令最多支持25个地址变量，如果您使用了内部变量lw,lb,请删除该地址变量并使用相对应的LocalWord,LocalBit,编译失败...";
    QTest::newRow("201 scenes") << "scenes" << "画面数201超过最多200个，编译失败...";
    QTest::newRow("11 data transfers") << "transfers" << "数据传输最多10条，当前11条，编译失败...";
    QTest::newRow("256 records on a screen") << "screen" << "画面画面1的控件和宏调用共256条，超过最多255条，编译失败...";
    QTest::newRow("4097 records") << "area" << "组态的控件和宏调用共4097条，超过面板最多的4096条，编译失败...";
    QTest::newRow("256 records on a screen, English") << "screen en"
                                                      << "Screen 画面1 has 256 controls and macro calls, more than 255, compile failed...";
    QTest::newRow("4097 records, English") << "area en"
                                           << "The project has 4097 controls and macro calls, more than the 4096 a panel holds, compile failed...";
    QTest::newRow("load.bin unwritable") << "load" << "";
    QTest::newRow("upload archive unwritable") << "archive" << "";
    QTest::newRow("control record unwritable") << "record" << "画面画面2的控件测试控件的记录未能写入，编译失败...";
    // ControlPara.dat grows by batches: the first record the file refuses is named.
    QTest::newRow("a later control record unwritable") << "later record" << "画面画面2的控件测试控件的记录未能写入，编译失败...";
    QTest::newRow("macro call record unwritable") << "call" << "文件compile/ControlPara.dat写入失败，编译失败...";
    QTest::newRow("macro calls first, unwritable") << "first call" << "文件compile/ControlPara.dat写入失败，编译失败...";
}

void TstCompiler::failuresStopTheCompile()
{
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    const bool english = setup.endsWith(QLatin1String(" en"));
    if (english)
        setup.chop(3);
    const bool was = englishUi;
    englishUi = english;
    const auto restore = qScopeGuard([was] { englishUi = was; });
    CompileFixture f;
    f.addScene(QStringLiteral("画面1"));
    QDir().mkpath(f.env.path(QStringLiteral("script")));
    MacroRecord macro;
    macro.sName = QStringLiteral("m1");
    if (setup == QLatin1String("macro")) {
        // Compiled once, now broken: the old binary must not stand in for it.
        macro.bCompiled = true;
        macro.sSource = QStringLiteral("#error broken\n");
        f.project.macros << macro;
        QFile bin(f.env.path(QStringLiteral("script/m1.bin")));
        QVERIFY(bin.open(QIODevice::WriteOnly));
        bin.write(QByteArray(100, 'x'));
    } else if (setup == QLatin1String("path")) {
        macro.sName = QStringLiteral("../m1");
        f.project.macros << macro;
    } else if (setup == QLatin1String("variables")) {
        macro.bCompiled = true;
        macro.variables.resize(26);
        for (int i = 0; i < macro.variables.size(); ++i)
            macro.variables[i].sName = QStringLiteral("v%1").arg(i);
        f.project.macros << macro;
    } else if (setup == QLatin1String("scenes")) {
        for (int i = 1; i < 201; ++i)
            f.addScene(QStringLiteral("s%1").arg(i), 0, 10, 10);
    } else if (setup == QLatin1String("transfers")) {
        f.settings.vDataTrans.resize(11);
    } else if (setup == QLatin1String("area")) {
        fillControlArea(f, 4097);
    } else if (setup == QLatin1String("screen")) {
        fillScreen(f, 256);
    } else if (setup == QLatin1String("record")) {
        FakeControl *c = f.addControl(f.addScene(QStringLiteral("画面2")), 12, QRectF(0, 0, 10, 10), Qt::red);
        const QString target = f.file(QStringLiteral("ControlPara.dat"));
        c->onCompile = [target] {
            QFile::remove(target);
            QDir().mkpath(target);
        };
    } else if (setup == QLatin1String("later record") || setup == QLatin1String("call")) {
        // The first screen's records make the file; those after wait for a batch.
        f.addControl(f.project.sceneList.first(), 12, QRectF(0, 0, 10, 10), Qt::red);
        if (setup == QLatin1String("call")) {
            // A library needs no build: the call alone is the record after the control's.
            macro.isMacro = false;
            macro.bCompiled = true;
            f.project.macros << macro;
            MacroTrigger call;
            call.sMacroName = QStringLiteral("m1");
            f.project.sceneList.first()->macroTriggers = {call};
        }
        FakeControl *c = f.addControl(f.addScene(QStringLiteral("画面2")), 12, QRectF(0, 0, 10, 10), Qt::red);
        f.addControl(f.addScene(QStringLiteral("画面3")), 12, QRectF(0, 0, 10, 10), Qt::red);
        const QString target = f.file(QStringLiteral("ControlPara.dat"));
        c->onCompile = [target] {
            QFile::remove(target);
            QDir().mkpath(target);
        };
    } else if (setup == QLatin1String("first call")) {
        // A screen of macro calls and no control: its calls are the first records.
        macro.isMacro = false;
        macro.bCompiled = true;
        f.project.macros << macro;
        MacroTrigger call;
        call.sMacroName = QStringLiteral("m1");
        f.project.sceneList.first()->macroTriggers = {call, call};
        f.addControl(f.addScene(QStringLiteral("画面2")), 12, QRectF(0, 0, 10, 10), Qt::red);
        const QString target = f.file(QStringLiteral("ControlPara.dat"));
        f.host.onPack = [target] { QDir().mkpath(target); };
    } else if (setup == QLatin1String("load")) {
        // The compile writes into a fresh folder: the obstacle is planted while it runs.
        FakeControl *c = f.addControl(f.addScene(QStringLiteral("画面2")), 12, QRectF(0, 0, 10, 10), Qt::red);
        const QString target = f.file(QStringLiteral("load.bin"));
        c->onCompile = [target] { QDir().mkpath(target); };
    } else if (setup == QLatin1String("archive")) {
        SafeWrite::setByteBudget(0);
    }
    QVERIFY(f.actions.StartCompileThread());
    QVERIFY(f.waitDone());
    SafeWrite::setByteBudget(-1);
    QVERIFY(!f.project.compiling);
    if (setup == QLatin1String("load")) {
        QVERIFY(f.rows().last().startsWith(QStringLiteral("下载包写入失败")));
        QVERIFY(!QFile::exists(f.file(QStringLiteral("Usbload.bin"))));
        return;
    }
    if (setup == QLatin1String("archive")) {
        // No stale archive goes to the panel: the compile stops at the pack.
        QVERIFY2(f.rows().filter(QStringLiteral("工程压缩文件生成失败")).size() == 1, qPrintable(f.rows().join('\n')));
        QVERIFY(!QFile::exists(f.file(QStringLiteral("ControlPara.dat"))));
    } else {
        QVERIFY2(f.rows().contains(expected), qPrintable(f.rows().join('\n')));
    }
    QVERIFY(!f.succeeded());
    QVERIFY(f.rows().contains(english ? QStringLiteral("Compile Fail...") : QStringLiteral("编译失败...")));
    // Refused at the first screen's calls, the compile goes no further: the refusal is told
    // once, and the screen is not told done.
    if (setup == QLatin1String("first call")) {
        QVERIFY2(f.rows().filter(expected).size() == 1 && !f.rows().contains(QStringLiteral("结束编译画面：画面1")),
                 qPrintable(f.rows().join('\n')));
    }
    if (setup == QLatin1String("macro")) {
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("script/m1.bin"))));
        QVERIFY2(!f.rows().filter(QStringLiteral("m1.c:1:2: error")).isEmpty(), qPrintable(f.rows().join('\n')));
    }
    QVERIFY(f.project.needsCompile);
}

// The download (2) or the simulator (3) that claimed the program folder for a compile never
// comes when the compile fails: the claim goes with it. A plain compile (1) claimed nothing.
void TstCompiler::aFailedCompileGivesBackTheClaimOfItsDownloadOrSimulator_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("claimLeft");
    QTest::newRow("compile") << int(CompileOnly) << true;
    QTest::newRow("download") << int(CompileThenDownload) << false;
    QTest::newRow("simulator") << int(CompileThenSimulator) << false;
}

void TstCompiler::aFailedCompileGivesBackTheClaimOfItsDownloadOrSimulator()
{
    QFETCH(int, mode);
    QFETCH(bool, claimLeft);
    CompileFixture f;
    f.addScene(QStringLiteral("画面1"));
    f.settings.vDataTrans.resize(11);
    const QString claim = f.env.path(QStringLiteral("gEKip"));
    QVERIFY(QFile(claim).open(QIODevice::WriteOnly));
    int downloads = 0, simulators = 0;
    CompileThrd *thread = f.actions.compileThread();
    connect(thread, &CompileThrd::SignalStartDownload, this, [&downloads] { ++downloads; }, Qt::DirectConnection);
    connect(thread, &CompileThrd::SignalStartsimulator, this, [&simulators] { ++simulators; }, Qt::DirectConnection);
    thread->setMode(CompileMode(mode));
    QVERIFY(f.compile());
    QVERIFY(!f.succeeded());
    QCOMPARE(QFile::exists(claim), claimLeft);
    QCOMPARE(downloads + simulators, 0);
    QCOMPARE(thread->compileMode, CompileOnly);
}

// Each limit a compile enforces takes the value on it: the rows above refuse one past it.
void TstCompiler::limitsHoldTheirOwnValue_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("100 controls on a screen") << "controls";
    QTest::newRow("200 scenes") << "scenes";
    QTest::newRow("10 data transfers") << "transfers";
    QTest::newRow("25 variables of a macro") << "variables";
    QTest::newRow("1000 pictures on a screen") << "pictures";
    QTest::newRow("4096 records") << "area";
    QTest::newRow("255 records on a screen") << "screen";
}

void TstCompiler::limitsHoldTheirOwnValue()
{
    QFETCH(QString, setup);
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    int records = 0;
    if (setup == QLatin1String("controls")) {
        addControls(f, scene, 100, 0);
        records = 100;
    } else if (setup == QLatin1String("scenes")) {
        for (int i = 1; i < 200; ++i)
            f.addScene(QStringLiteral("s%1").arg(i), 0, 10, 10);
    } else if (setup == QLatin1String("transfers")) {
        f.settings.vDataTrans.resize(10);
    } else if (setup == QLatin1String("area")) {
        fillControlArea(f, 4096);
        records = 4096;
    } else if (setup == QLatin1String("screen")) {
        fillScreen(f, 255);
        records = 255;
    } else if (setup == QLatin1String("variables")) {
        MacroRecord macro;
        macro.sName = QStringLiteral("m1");
        macro.sSource = QStringLiteral("void MACRO_MAIN(void) {}\n");
        macro.variables.resize(25);
        for (int i = 0; i < macro.variables.size(); ++i)
            macro.variables[i].sName = QStringLiteral("v%1").arg(i);
        f.project.macros << macro;
    } else if (setup == QLatin1String("pictures")) {
        FakeControl *c = f.addControl(scene, KIND_PICTURE, QRectF(10, 10, 8, 8), Qt::red);
        c->facts.multiPicture = true;
        c->facts.pictureStateCount = PICLEN_CHUNKS_MAX;
        records = 1;
    }
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QCOMPARE(f.read(QStringLiteral("ControlPara.dat")).size(), records * 640);
    if (setup == QLatin1String("scenes"))
        QCOMPARE(f.read(QStringLiteral("SheetPara.dat")).size(), 200 * 60);
    if (setup == QLatin1String("screen"))
        QCOMPARE(quint8(f.read(QStringLiteral("SheetPara.dat")).at(1)), quint8(255));
    if (setup == QLatin1String("pictures"))
        QCOMPARE(CompileFixture::u32(f.read(QStringLiteral("PicLenPara.dat")), PICLEN_CHUNK_COUNT), quint32(PICLEN_CHUNKS_MAX));
}

// A compile that ControlPara.dat refuses names its own first record, and a compile after a
// failed one writes only its own records.
void TstCompiler::aRefusedRecordFileNamesThisCompilesFirstRecord()
{
    CompileFixture f;
    FakeControl *early = f.addControl(f.addScene(QStringLiteral("画面1")), 12, QRectF(0, 0, 10, 10), Qt::red);
    FakeControl *later = f.addControl(f.addScene(QStringLiteral("画面2")), 12, QRectF(0, 0, 10, 10), Qt::red);
    const QString target = f.file(QStringLiteral("ControlPara.dat"));
    const auto obstacle = [target] {
        QFile::remove(target);
        QDir().mkpath(target);
    };
    const auto refused = [&f](const QString &screen) {
        return f.rows().contains(QStringLiteral("画面%1的控件测试控件的记录未能写入，编译失败...").arg(screen));
    };
    early->onCompile = obstacle;
    QVERIFY(f.compile());
    QVERIFY2(refused(QStringLiteral("画面1")), qPrintable(f.rows().join('\n')));
    delete early;
    later->onCompile = obstacle;
    QVERIFY(f.compile());
    QVERIFY2(refused(QStringLiteral("画面2")) && !refused(QStringLiteral("画面1")), qPrintable(f.rows().join('\n')));
    later->onCompile = nullptr;
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QCOMPARE(f.read(QStringLiteral("ControlPara.dat")).size(), 640);
}

namespace {

// Every file of a folder with its bytes, by relative name.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            out.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return out;
}

} // namespace

// A disk that fills at any point of a compile (the data files, the pictures, the packages)
// or a compile that fails for its own reasons leaves the last good compile/ whole, and says
// so; the next good compile replaces it.
void TstCompiler::failedCompileKeepsTheEarlierFolder()
{
    CompileFixture f;
    f.addScene(QStringLiteral("画面1"));
    f.addControl(f.addScene(QStringLiteral("画面2")), 12, QRectF(0, 0, 40, 30), Qt::blue);
    SafeWrite::setByteBudget(qint64(1) << 40);
    QVERIFY(f.compile());
    const qint64 written = (qint64(1) << 40) - SafeWrite::byteBudget();
    SafeWrite::setByteBudget(-1);
    QVERIFY(f.succeeded());
    const QString folder = f.env.path(QStringLiteral("compile"));
    const QMap<QString, QByteArray> good = snapshot(folder);
    QVERIFY(good.size() > 10);

    for (const double share : {0.0, 0.05, 0.3, 0.6, 0.9, 0.999}) {
        const qint64 budget = qint64(written * share);
        SafeWrite::setByteBudget(budget);
        const bool started = f.compile();
        SafeWrite::setByteBudget(-1);
        QVERIFY(started);
        // Told: the compile fails, or its packages do after it.
        QVERIFY2(!f.succeeded() || f.rows().last().contains(QStringLiteral("失败")), qPrintable(f.rows().join('\n')));
        QVERIFY2(snapshot(folder) == good, qPrintable(QString::number(budget)));
        QVERIFY(!QFileInfo::exists(f.env.path(CompileFiles::EarlierFolder)));
        QVERIFY(f.project.needsCompile);
    }

    // A compile that stops for a reason of its own keeps it too.
    f.settings.vDataTrans.resize(11);
    QVERIFY(f.compile());
    QVERIFY(!f.succeeded());
    QVERIFY(snapshot(folder) == good);
    f.settings.vDataTrans.clear();

    // A compile killed half way left the good folder aside and a half one in its place:
    // the next compile takes the aside one as the earlier, whatever becomes of it.
    QVERIFY(QDir().rename(folder, f.env.path(CompileFiles::EarlierFolder)));
    QVERIFY(QDir().mkpath(folder));
    {
        QFile half(f.file(QStringLiteral("half.dat")));
        QVERIFY(half.open(QIODevice::WriteOnly));
    }
    f.settings.vDataTrans.resize(11);
    QVERIFY(f.compile());
    f.settings.vDataTrans.clear();
    QVERIFY(snapshot(folder) == good);
    QVERIFY(!QFileInfo::exists(f.env.path(CompileFiles::EarlierFolder)));

    // A good compile replaces the folder and leaves nothing aside.
    QVERIFY(f.compile());
    QVERIFY(f.succeeded());
    QVERIFY(!QFileInfo::exists(f.env.path(CompileFiles::EarlierFolder)));
}

void TstCompiler::oldPlatformStoresRawPicturesPerScreen()
{
    CompileFixture f;
    f.params.sModelName = QStringLiteral("VTL043");
    f.addScene(QStringLiteral("画面0"), 0, 20, 10);
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"), 0, 20, 10);
    f.addControl(scene, 15, QRectF(2, 2, 4, 3), Qt::white);
    QVERIFY(f.compile());
    QVERIFY(f.succeeded());
    QCOMPARE(f.read(QStringLiteral("SheetPixel.dat")).size(), 2 * 20 * 10 * 2);
    QVERIFY(!QFile::exists(f.file(QStringLiteral("ControlPixel0.dat"))));
    QCOMPARE(f.read(QStringLiteral("ControlPixel1.dat")), QByteArray(4 * 3 * 2, char(0xff)));
    QVERIFY(!QFile::exists(f.file(QStringLiteral("PicLenPara.dat"))));
    QCOMPARE(CompileFixture::u32(f.read(QStringLiteral("Usbload.bin")), 260), 0u);
}

void TstCompiler::theWindowsCompileActionCompiles()
{
    CompileWindow cw;
    cw.addScene(QStringLiteral("画面1"));
    cw.w.ui->action_compile->trigger();
    QVERIFY(cw.w.project->compiling);
    QVERIFY(cw.waitDone());
    QVERIFY2(cw.rows().contains(QStringLiteral("编译成功...")), qPrintable(cw.rows().join('\n')));
    QVERIFY(QFile::exists(cw.env.path(QStringLiteral("compile/load.vtl"))));
    // The upload archive is the window's own pack of the project.
    QFile archive(cw.env.path(QStringLiteral("compile/upLoad.vtr")));
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QByteArray stream = qUncompress(archive.readAll());
    QDataStream in(&stream, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_4_6);
    QString marker;
    in >> marker;
    QCOMPARE(marker, ProjectArchive::kBeginMarker);
}

// The check reads the address index built for it: a row per bad address however often it
// runs, none for a control deleted since the last check.
void TstCompiler::theWindowChecksTheAddressesOfNow()
{
    CompileWindow cw;
    VtlDrawScene *scene = cw.addScene(QStringLiteral("画面1"));
    auto *control = new FakeControl(10, QRectF(0, 0, 10, 10), Qt::red);
    PlcAddress bad;
    bad.bWordAddr = 1;
    bad.sShowAddr = QStringLiteral("LW5000");
    control->addresses << bad;
    scene->addItem(control);
    const QString row = QStringLiteral("error:画面1-测试控件监视地址输入有误");
    for (int run = 0; run < 2; ++run) {
        cw.w.ui->action_compile->trigger();
        QVERIFY(!cw.w.project->compiling);
        QCOMPARE(cw.rows(), QStringList{row});
        QCOMPARE(cw.w.messageTable->item(0, 0)->background().color(), QColor(255, 0, 0));
        QVERIFY(cw.w.messageLocations.value(0));
        QCOMPARE(cw.w.messageLocations.value(0)->pItem, control);
    }
    delete control;
    cw.w.ui->action_compile->trigger();
    QVERIFY(cw.waitDone());
    QVERIFY2(cw.rows().contains(QStringLiteral("编译成功...")), qPrintable(cw.rows().join('\n')));
    QVERIFY(!cw.rows().contains(row));
}

// A control that jumps to a screen no longer in the project is named, each one, and the
// compile stops instead of sending it to the first screen.
void TstCompiler::missingTargetScreensAreNamed()
{
    CompileWindow cw;
    VtlDrawScene *one = cw.addScene(QStringLiteral("画面1"));
    VtlDrawScene *two = cw.addScene(QStringLiteral("画面2"));
    // A good compile first: the refused one keeps its folder.
    cw.w.ui->action_compile->trigger();
    QVERIFY(cw.waitDone());
    QVERIFY(cw.rows().contains(QStringLiteral("编译成功...")));
    const QMap<QString, QByteArray> good = snapshot(cw.env.path(QStringLiteral("compile")));
    QVERIFY(!good.isEmpty());
    auto screenSwitch = [](const QString &target, int operation) {
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        s->nOperationType = CTL_SWITCH_FN_SCREEN;
        s->screenOp.nOperation = operation;
        s->screenOp.sScreenName = target;
        return s;
    };
    SwitchItem *gone = screenSwitch(QStringLiteral("画面9"), 0);
    one->addItem(gone);
    one->addItem(screenSwitch(QStringLiteral("画面2"), 0));   // there: fine
    one->addItem(screenSwitch(QString(), 1));                   // back: needs no target
    auto *button = new MfBtnItem;
    button->createDefaultPicture();
    MfBtnOperation open;
    open.kind = MULTI_STEP_SCREEN;
    open.screenAction = 3;
    open.targetName = QStringLiteral("窗口7");
    button->operationList = {MfBtnOperation(), open};
    two->addItem(button);

    cw.w.ui->action_compile->trigger();
    QVERIFY(cw.waitDone());
    const QStringList rows = cw.rows();
    QVERIFY2(rows.contains(QStringLiteral("[画面1]:[%1] 目标画面“画面9”不存在").arg(gone->typeName())), qPrintable(rows.join('\n')));
    QVERIFY2(rows.contains(QStringLiteral("[画面2]:[%1] 目标画面“窗口7”不存在").arg(button->typeName())), qPrintable(rows.join('\n')));
    QCOMPARE(rows.filter(QStringLiteral("”不存在")).size(), 2);   // each control once, the summary apart
    QVERIFY2(rows.contains(QStringLiteral("2个控件的目标画面不存在，编译失败...")), qPrintable(rows.join('\n')));
    QVERIFY(!rows.contains(QStringLiteral("编译成功...")));
    QVERIFY(snapshot(cw.env.path(QStringLiteral("compile"))) == good);
    QVERIFY(!QFileInfo::exists(cw.env.path(CompileFiles::EarlierFolder)));
    QVERIFY(cw.w.project->needsCompile);
}

void TstCompiler::controlsWithABadScriptAreNamed()
{
    CompileFixture f;
    MacroRecord good, broken;
    good.sName = QStringLiteral("好宏");
    good.bCompiled = true;
    broken.sName = QStringLiteral("坏宏");
    f.project.macros = {good, broken};
    const auto scripted = [](VtlDrawScene *scene, const QString &macro, qreal z) {
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        s->bUseMacro = true;
        s->sMacroName = macro;
        s->setZValue(z);
        scene->addItem(s);
        return s;
    };
    // A screen whose only control is wrong, one with a good control below two wrong ones, and
    // one of good controls alone.
    scripted(f.addScene(QStringLiteral("画面1")), QStringLiteral("坏宏"), 0);
    VtlDrawScene *two = f.addScene(QStringLiteral("画面2"));
    scripted(two, QStringLiteral("好宏"), 0);
    scripted(two, QStringLiteral("无宏"), 1);
    scripted(two, QStringLiteral("坏宏"), 2);
    VtlDrawScene *three = f.addScene(QStringLiteral("画面3"));
    scripted(three, QStringLiteral("好宏"), 0);
    scripted(three, QString(), 1)->bUseMacro = false;
    QVERIFY(!f.compile());
    const QString name = SwitchItem().typeName();
    const QStringList rows = f.rows().filter(QStringLiteral("脚本"));
    // Each screen's rows in stacking order, the topmost first.
    QCOMPARE(rows, (QStringList{QStringLiteral("error:画面1-%1引用了未编译通过的脚本坏宏").arg(name),
                                QStringLiteral("error:画面2-%1引用了未编译通过的脚本坏宏").arg(name),
                                QStringLiteral("error:画面2-%1引用的脚本不存在").arg(name)}));
    QVERIFY(!f.rows().contains(QStringLiteral("编译成功...")));
}

// A screen that calls a macro polls the PLC variables the macro reads, on the links of the
// compiled project; the macro's own table alone would not.
void TstCompiler::aScreensMacroCallPollsTheMacrosVariables()
{
    CompileFixture f;
    QVERIFY(f.env.copyFromProgramDir(QStringLiteral("Link/serial")));
    QVERIFY(f.env.copyFromProgramDir(QStringLiteral("libCommon.so")));
    f.params.plcLinks = AddrFixture::standardLinks();
    QDir().mkpath(f.env.path(QStringLiteral("script")));
    MacroRecord macro;
    macro.sName = QStringLiteral("m1");
    macro.sSource = QStringLiteral("void MACRO_MAIN(void) {}\n");
    macro.bCompiled = true;
    MacroVariable variable;
    variable.sName = QStringLiteral("v0");
    variable.address.nConnect = 1;
    variable.address.sConnectName = QStringLiteral("PLC1");
    variable.address.sRegName = QStringLiteral("D");
    variable.address.sAddrNum = QStringLiteral("10");
    variable.address.bWordAddr = 1;
    variable.address.nLength = 1;
    variable.address.rebuildShowAddr();
    variable.nAccess = 0;
    variable.nLength = 1;
    macro.variables = {variable};
    f.project.macros << macro;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    MacroTrigger call;
    call.sMacroName = QStringLiteral("m1");
    scene->macroTriggers = {call};
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QList<PlcAddrTableEntry> polled = f.project.plcAddrTable.values(QStringLiteral("PLC1"));
    QCOMPARE(polled.size(), 1);
    QCOMPARE(polled.first().nAddress, 10);
    QCOMPARE(polled.first().nDataCode, 8);
}

// A control reaching more than a pixel past the screen's right or bottom edge is named in a
// warning that leads to it; one on the edge's last pixel, or past the left or top edge, is not.
void TstCompiler::controlsPastTheRightOrBottomEdgeAreNamed_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<bool>("named");
    QTest::newRow("inside") << QRectF(100, 100, 50, 40) << false;
    QTest::newRow("right, on the edge's pixel") << QRectF(431, 100, 50, 40) << false;
    QTest::newRow("right, one past it") << QRectF(432, 100, 50, 40) << true;
    QTest::newRow("bottom, on the edge's pixel") << QRectF(100, 233, 50, 40) << false;
    QTest::newRow("bottom, one past it") << QRectF(100, 234, 50, 40) << true;
    QTest::newRow("both, past them") << QRectF(470, 260, 50, 40) << true;
    QTest::newRow("left, past it") << QRectF(-20, 100, 50, 40) << false;
    QTest::newRow("top, past it") << QRectF(100, -20, 50, 40) << false;
}

void TstCompiler::controlsPastTheRightOrBottomEdgeAreNamed()
{
    QFETCH(QRectF, box);
    QFETCH(bool, named);
    CompileFixture f;
    f.addScene(QStringLiteral("画面0"));
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    // A control well inside beside it: only the one past the edge is named.
    f.addControl(scene, KIND_NUMBER, QRectF(10, 10, 30, 20), Qt::blue);
    FakeControl *control = f.addControl(scene, KIND_SWITCH, box, Qt::red);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QList<TestCompileHost::Row> warnings;
    for (const TestCompileHost::Row &row : std::as_const(f.host.rows))
        if (row.text.endsWith(QStringLiteral("超出画面")))
            warnings << row;
    QCOMPARE(warnings.size(), named ? 1 : 0);
    if (named) {
        QCOMPARE(warnings.at(0).text, QStringLiteral("[画面1]:[测试控件] 超出画面"));
        QCOMPARE(warnings.at(0).type, MSG_WARNING);
        QCOMPARE(warnings.at(0).item, static_cast<QGraphicsItem *>(control));
        QCOMPARE(warnings.at(0).scene, 1);
    }
}

VTL_TEST_MAIN(TstCompiler)
#include "tst_compiler.moc"
