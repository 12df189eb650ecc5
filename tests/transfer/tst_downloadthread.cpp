/*
 * Drives the USB download thread from start to end and compares what a fake panel received with
 * the files on disk. Each test writes a compiled project into a fixture, adjusts files or panel
 * answers, and hands the project to one shared helper, which runs the thread to its end and
 * returns the texts, progress values and outcome it gathered. The panel side is then read from the
 * fixture's recorded blocks and parts. Files must be put after the compiled project is written,
 * because they replace its defaults, and panel answers, faults and hooks must be set before the
 * thread starts.
 */
#include "downloadfixture.h"
#include "common/testmain.h"

#include "core/globals.h"
#include "core/panelmodel.h"
#include "format/transferblock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// Whole downloads through run(), against the fake panel.
class TestDownloadThread : public QObject
{
    Q_OBJECT

    struct Run
    {
        QStringList infos;
        QList<int> progress;
        // Counts emissions only; the text and number that come with the signal are dropped, as the
        // tests ask just whether the error was raised once or not at all.
        int errInfos = 0;
        int finishedSignals = 0;
        downloadTrd::Outcome outcome = downloadTrd::NotRun;
    };

    // Runs one download to its end and returns a plain copy of what it told. beforeRun gets the
    // thread before it has a project or is running, the place to wire panel hooks to it; duringRun
    // is called on the test's thread right after start(), while the download is under way.
    static Run download(const DownloadProject &project, std::function<void(downloadTrd &)> duringRun = {},
                        std::function<void(downloadTrd &)> beforeRun = {})
    {
        Run result;
        downloadTrd thread;
        if (beforeRun)
            beforeRun(thread);
        thread.setProject(project);
        // The connections must be direct. The receiver lives in the test's thread, which blocks in
        // wait() and runs no event loop, so queued calls would not arrive before the result is
        // read. The lambdas therefore run in the thread that emits and write to result unlocked;
        // that holds because result is not read until wait() has returned.
        QObject::connect(&thread, &downloadTrd::information, &thread,
                         [&](const QString &text) { result.infos << text; }, Qt::DirectConnection);
        QObject::connect(&thread, &downloadTrd::signalProgress, &thread,
                         [&](int value) { result.progress << value; }, Qt::DirectConnection);
        QObject::connect(&thread, &downloadTrd::downloadErrInfo, &thread,
                         [&](const QString &, int) { ++result.errInfos; }, Qt::DirectConnection);
        QObject::connect(&thread, &QThread::finished, &thread, [&] { ++result.finishedSignals; },
                         Qt::DirectConnection);
        thread.start();
        if (duringRun)
            duringRun(thread);
        // Ends the whole test program after 60 seconds rather than returning: the thread still
        // holds references to result, and destroying a running QThread is fatal anyway.
        if (!thread.wait(60000))
            qFatal("download did not end");
        result.outcome = thread.outcome();
        return result;
    }

private slots:
    // Qt Test calls init() before each test function and each data row, so a row does not start
    // with seams left behind by the one before.
    void init() { TestEnv::resetSeams(); }

    void fullDownloadSendsEveryFileInOrder()
    {
        DownloadFixture f;
        f.writeCompiledProject();
        const Run run = download(f.project());

        QCOMPARE(f.panel->errors, QStringList());
        QCOMPARE(run.outcome, downloadTrd::Finished);
        QCOMPARE(run.infos.last(), QStringLiteral("下载完成"));
        // Eleven steps of ten, each told once; the fault rows further down rely on these same
        // stops.
        QCOMPARE(run.progress, (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        // A command stands here once even when it went out in several parts, as 0x0b, 0x1e, 0x0f
        // and 0x18 do. The end-of-segment command 0x35 does not show up in the list.
        const QList<quint8> order{0x31, 0x53, 0x34, 0x0a, 0x0b, 0x1f, 0x0c, 0x36, 0x1d, 0x0e, 0x16, 0x17,
                                  0x15, 0x19, 0x12, 0x14, 0x0d, 0x1e, 0x10, 0x0f, 0x11, 0x13, 0x18, 0x1b, 0x1a};
        QCOMPARE(f.panel->commandOrder(), order);

        // Commands whose joined parts must equal a file byte for byte. 0x1e is left out because a
        // length precedes its file, and 0x31, 0x53, 0x34, 0x1b and 0x1a because no file is
        // compared for them.
        const struct { quint8 command; const char *file; } plain[] = {
            {0x0a, "compile/SysPara.dat"}, {0x0c, "compile/SheetPara.dat"}, {0x36, "compile/MarcoVar.dat"},
            {0x1d, "compile/MarcoRun.dat"}, {0x0e, "compile/AlarmPara.dat"}, {0x16, "compile/AlarmMuti.dat"},
            {0x17, "compile/SimMessage.dat"}, {0x15, "compile/Collect.dat"}, {0x19, "compile/Recipe.dat"},
            {0x12, "compile/AddrPara.dat"}, {0x14, "compile/PicLenPara.dat"}, {0x0d, "compile/Curve.dat"},
            {0x0b, "compile/ControlPara.dat"}, {0x1f, "compile/LogoPixel.dat"}, {0x10, "compile/ControlPixel.dat"},
            {0x0f, "compile/SheetPixel.dat"}, {0x11, "Link/serial_asp/Maker/Drv.vs1"},
            {0x13, "Link/serial_asp/Second/Plc2.vs2"}, {0x18, "Firmware/HZ_Small.bin"},
        };
        for (const auto &p : plain) {
            // The file name is the failure message, since the line number alone would not tell
            // which row of the table differed.
            QVERIFY2(f.panel->payload(p.command) == f.file(QLatin1String(p.file)), p.file);
            for (const FakePanel::Part &part : f.panel->partsOf(p.command))
                QVERIFY(part.closed);
        }

        // The archive: its length big-endian, then the file, in 524,288-byte segments.
        const QByteArray archive = f.file(QStringLiteral("compile/upLoad.vtr"));
        // 0x00081650 is 530000, the size of the file without the four prefix bytes. With them the
        // payload is 530004 bytes, so it splits into 524288 and 5716.
        QCOMPARE(f.panel->payload(0x1e), QByteArray::fromHex("00081650") + archive);
        const auto archiveParts = f.panel->partsOf(0x1e);
        QCOMPARE(archiveParts.size(), 2);
        QCOMPARE(archiveParts[0].writeSizes, QList<int>{524288});
        QCOMPARE(archiveParts[1].writeSizes, QList<int>{530004 - 524288});
        // Bytes 18-19 number the part from zero, high byte first, so the second part carries 0001.
        QCOMPARE(archiveParts[1].block.mid(18, 2), QByteArray::fromHex("0001"));

        // Pictures carry their chunk length big-endian at bytes 20-23.
        const auto sheets = f.panel->partsOf(0x0f);
        QCOMPARE(sheets.size(), 2);
        // Part 0 with 0x00080000 = 524288 bytes, then part 1 with 0x0002ae60 = 175712: together a
        // 700000-byte file. Each part states its own length, not the total.
        QCOMPARE(sheets[0].block.mid(18, 6), QByteArray::fromHex("000000080000"));
        QCOMPARE(sheets[1].block.mid(18, 6), QByteArray::fromHex("00010002ae60"));
        // 0x000186a0 is 100000, at the same place as in the screen pictures.
        QCOMPARE(f.panel->partsOf(0x10)[0].block.mid(20, 4), QByteArray::fromHex("000186a0"));
        // Start screen: the total length little-endian, then the segment digits.
        QCOMPARE(f.panel->partsOf(0x1f)[0].block.mid(18, 6), QByteArray::fromHex("d20200000000"));
        // Drivers state their length low byte first, unlike the pictures: 0x1388 = 5000 here and
        // 0x0ce4 = 3300 for the second link.
        QCOMPARE(f.panel->partsOf(0x11)[0].block.mid(18, 4), QByteArray::fromHex("88130000"));
        QCOMPARE(f.panel->partsOf(0x13)[0].block.mid(18, 4), QByteArray::fromHex("e40c0000"));
        QCOMPARE(f.panel->partsOf(0x18).size(), 2);
        QCOMPARE(f.panel->partsOf(0x0b)[1].writeSizes, QList<int>{600000 - 524288});
    }

    // The old platform differs in framing as well as in files: no acknowledgement may be read, the
    // archive goes in small padded pieces, pictures go one part per screen, and drivers come from
    // Link/serial instead of Link/serial_asp.
    void oldPlatformReadsNoAcknowledgement()
    {
        DownloadFixture f(false);
        f.writeCompiledProject();
        // Written over the fixture's own archive, so the padding can be worked out by hand from
        // 100 bytes.
        f.put(QStringLiteral("compile/upLoad.vtr"), 100, 3);
        // Two screens of 480 x 272 at two bytes a pixel, 261120 bytes each, which must give two
        // background parts.
        f.put(QStringLiteral("compile/SheetPixel.dat"), 480 * 272 * 2 * 2, 5);
        f.put(QStringLiteral("compile/ControlPixel1.dat"), 3000, 8);
        f.put(QStringLiteral("Link/serial/Maker/Drv_Small.vs1"), 300, 9);
        f.put(QStringLiteral("Link/serial/Second/Plc2_Small.vs2"), 200, 10);
        f.put(QStringLiteral("Firmware/HZ.bin"), 1000, 6);
        f.panel->modelCodes = {115};
        const Run run = download(f.project(QStringLiteral("VTL070")));

        QCOMPARE(f.panel->errors, QStringList());
        QCOMPARE(run.outcome, downloadTrd::Finished);
        QCOMPARE(f.panel->ackReads, 0);
        // The new platform does send 0x14, so its absence here is a rule of the platform.
        QVERIFY(f.panel->partsOf(0x14).isEmpty());
        QCOMPARE(f.panel->partsOf(0x0b)[0].block.at(18), char(2));
        // Archive in 256-byte pieces: 9 of them for 100 bytes, the prefix and the file first.
        const auto archive = f.panel->partsOf(0x1e)[0];
        QCOMPARE(archive.writeSizes, QList<int>(9, 256));
        QCOMPARE(archive.data.left(104), QByteArray::fromHex("00000064") + f.file(QStringLiteral("compile/upLoad.vtr")));
        // Nine pieces make 2304 bytes; after the 4-byte length and 100 bytes of file, the other
        // 2200 must be zeros.
        QCOMPARE(archive.data.mid(104), QByteArray(2304 - 104, '\0'));
        // One part per screen for backgrounds and control pictures.
        QCOMPARE(f.panel->partsOf(0x0f).size(), 2);
        // A background part runs 8192 bytes past its picture: 261120 + 8192 = 269312.
        QCOMPARE(f.panel->partsOf(0x0f)[1].data.size(), 480 * 272 * 2 + 8192);
        const auto controls = f.panel->partsOf(0x10);
        QCOMPARE(controls.size(), 2);
        // The first screen's part is still sent though it carries no data, so the second keeps
        // number 1. Its block then reads 0001 and 0x00000bb8 = 3000, the size of
        // ControlPixel1.dat.
        QVERIFY(controls[0].data.isEmpty());
        QCOMPARE(controls[1].block.mid(18, 6), QByteArray::fromHex("000100000bb8"));
        QCOMPARE(f.panel->payload(0x18), f.file(QStringLiteral("Firmware/HZ.bin")));
        QCOMPARE(f.panel->payload(0x11), f.file(QStringLiteral("Link/serial/Maker/Drv_Small.vs1")));
        QCOMPARE(f.panel->payload(0x13), f.file(QStringLiteral("Link/serial/Second/Plc2_Small.vs2")));
    }

    // Each link's driver reaches the panel under its own command, the first link's before the
    // second's, on both platforms; a third link's driver is never sent.
    void everyLinksDriverUnderItsOwnCommand_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("links");
        QTest::addColumn<QStringList>("drivers");
        const QStringList asp{"Link/serial_asp/Maker/Drv.vs1", "Link/serial_asp/Second/Plc2.vs2",
                              "Link/serial_asp/Third/Plc3.vs2"};
        const QStringList small{"Link/serial_asp/Maker/Drv_Small.vs1", "Link/serial_asp/Second/Plc2_Small.vs2",
                                "Link/serial_asp/Third/Plc3_Small.vs2"};
        const QStringList old{"Link/serial/Maker/Drv.vs1", "Link/serial/Second/Plc2.vs2", "Link/serial/Third/Plc3.vs2"};
        for (int links : {2, 3}) {
            QTest::addRow("new platform, %d links", links) << "RMX043" << links << asp;
            QTest::addRow("new platform 7 inch, %d links", links) << "RMX070" << links << small;
            QTest::addRow("old platform, %d links", links) << "VTL043" << links << old;
        }
    }

    void everyLinksDriverUnderItsOwnCommand()
    {
        QFETCH(QString, model);
        QFETCH(int, links);
        QFETCH(QStringList, drivers);
        // The old platform's flag is used twice: to build the matching fixture and to choose the
        // model code the panel answers with.
        const bool raw = !PanelModel::isNewPlatform(model);
        DownloadFixture f(!raw);
        f.writeCompiledProject();
        f.put(QStringLiteral("Firmware/HZ.bin"), 1000, 6);   // the font of the large and old panels
        // The seed sets both size and content, so no two drivers are alike: 31970, 32303 and 32636
        // bytes. A swapped pair would fail the comparison.
        quint32 seed = 90;
        // All three files are written even for two links, so with three links the last driver
        // stays out by rule and not because its file is missing. The comma keeps both steps in the
        // loop's single statement, and the seed is read before it grows.
        for (const QString &driver : std::as_const(drivers))
            f.put(driver, 2000 + 333 * seed, seed), ++seed;
        // The panel must answer with the code that fits the model, or the run would end as a model
        // mismatch before any driver is sent.
        f.panel->modelCodes = {raw ? 110 : model.contains(QLatin1String("070")) ? 15 : 11};
        DownloadProject project = f.project(model);
        if (links == 3)
            project.links << DownloadProject::LinkDevice{true, QStringLiteral("Third"), QStringLiteral("Plc3")};
        const Run run = download(project);
        QVERIFY2(run.outcome == downloadTrd::Finished, qPrintable(run.infos.join('|')));
        QCOMPARE(f.panel->errors, QStringList());
        const QList<quint8> order = f.panel->commandOrder();
        // Compares the whole tail after the screen pictures, so an extra driver command would
        // show. If 0x0f were absent, indexOf gives -1, mid(0) takes the full list and the
        // comparison fails.
        QCOMPARE(order.mid(order.indexOf(0x0f) + 1), (QList<quint8>{0x11, 0x13, 0x18, 0x1b, 0x1a}));
        const quint8 commands[] = {0x11, 0x13};
        for (int i = 0; i < 2; ++i) {
            const auto parts = f.panel->partsOf(commands[i]);
            QCOMPARE(parts.size(), 1);
            QVERIFY2(parts.first().data == f.file(drivers.at(i)), qPrintable(drivers.at(i)));
            // The length at byte 18 must be the driver's file size, for example 31970 for the
            // first one.
            QCOMPARE(vtl_xfer_get_le32(reinterpret_cast<const uint8_t *>(parts.first().block.constData()) + 18),
                     quint32(f.file(drivers.at(i)).size()));
        }
        QVERIFY(!run.infos.filter(QStringLiteral("没有PLC驱动文件")).size());
    }

    void modelMismatchIsReportedOnceAfterTheRepeat()
    {
        DownloadFixture f;
        f.writeCompiledProject();
        f.panel->modelCodes = {12};
        const Run run = download(f.project());
        QCOMPARE(run.outcome, downloadTrd::ModelMismatch);
        QCOMPARE(run.errInfos, 1);
        // The text ends with the code the panel gave, 12, and must appear a single time although
        // the model is asked for again.
        QCOMPARE(run.infos.filter(QStringLiteral("上下位型号不一致")),
                 QStringList{QStringLiteral("上下位型号不一致，请确认型号，重新下载12")});
        // One disconnect for each of the two tries; nothing beyond the model query 0x31 may have
        // gone out.
        QCOMPARE(f.panel->disconnectCalls, 2);
        QCOMPARE(f.panel->commandOrder(), (QList<quint8>{0x31}));
        QVERIFY(!run.infos.contains(QStringLiteral("下载完成")));
    }

    void wrongModelOnceThenRightGoesOn()
    {
        DownloadFixture f;
        f.writeCompiledProject();
        // The first query is answered with 12 and the repeat with 11, so the mismatch must neither
        // be told nor counted once the second answer fits.
        f.panel->modelCodes = {12, 11};
        const Run run = download(f.project());
        QCOMPARE(run.outcome, downloadTrd::Finished);
        QCOMPARE(run.errInfos, 0);
        QCOMPARE(run.infos.filter(QStringLiteral("上下位型号不一致")).size(), 0);
    }

    // The version is asked for after the model has matched, hence 0x31 and then 0x53. Nothing may
    // follow, and the thread must finish a single time.
    void versionMismatchEndsOnce()
    {
        DownloadFixture f;
        f.writeCompiledProject();
        f.panel->version = 112;
        const Run run = download(f.project());
        QCOMPARE(run.outcome, downloadTrd::VersionMismatch);
        QCOMPARE(run.finishedSignals, 1);
        QVERIFY(run.infos.last().startsWith(QStringLiteral("上下位版本不一致")));
        QCOMPARE(f.panel->commandOrder(), (QList<quint8>{0x31, 0x53}));
    }

    void tooLargeArchiveStopsAtFifty()
    {
        DownloadFixture f;
        f.writeCompiledProject();
        // 3145728 bytes. The size is refused before the first archive part, so the progress stays
        // at the stop before the archive and no 0x1e block exists.
        f.put(QStringLiteral("compile/upLoad.vtr"), 3 * 1024 * 1024, 3);
        const Run run = download(f.project());
        QCOMPARE(run.outcome, downloadTrd::Failed);
        QVERIFY(run.infos.contains(QStringLiteral("组态过大，下位无法支持，请适当删除")));
        QCOMPARE(run.progress.last(), 50);
        QVERIFY(f.panel->partsOf(0x1e).isEmpty());
        QVERIFY(!run.infos.contains(QStringLiteral("下载完成")));
    }

    // A failure at the first, a middle or the last piece of a part, or at a part of its own:
    // the run ends with "下载出错", the progress stays where the parts before it left it, the
    // pieces before went whole and nothing goes out after.
    void faultsEndWithAnError_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("command");
        // Counts the blocks of that command from 1, so 2 with 0x1e means the second archive
        // segment.
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("progress");   // the last told
        const int refuse = FakePanel::RefuseAck, none = FakePanel::NoReply, cut = FakePanel::CutData;
        // Progress moves to 30 only after the control records, so a failure in 0x0a or in any
        // segment of 0x0b leaves 20 as the last value.
        QTest::newRow("system parameters refused") << refuse << 0x0a << 1 << 20;
        QTest::newRow("first control record segment refused") << refuse << 0x0b << 1 << 20;
        QTest::newRow("middle control record segment cut") << cut << 0x0b << 2 << 20;
        QTest::newRow("last control record segment not answered") << none << 0x0b << 3 << 20;
        // Ends of segment: the initialisation's, the system parameters', three control segments'.
        QTest::newRow("refused end of the last control segment") << refuse << 0x35 << 5 << 20;
        QTest::newRow("refused ack of the screen records") << refuse << 0x0c << 1 << 30;
        QTest::newRow("no ack of the address table") << none << 0x12 << 1 << 40;
        QTest::newRow("cut archive segment") << cut << 0x1e << 2 << 50;
        QTest::newRow("first screen picture chunk not answered") << none << 0x0f << 1 << 70;
        QTest::newRow("last screen picture chunk cut") << cut << 0x0f << 2 << 70;
        QTest::newRow("first driver refused") << refuse << 0x11 << 1 << 80;
        QTest::newRow("second driver cut") << cut << 0x13 << 1 << 80;
        QTest::newRow("first font chunk cut") << cut << 0x18 << 1 << 90;
        // The cast is needed because the column was declared int and Qt Test checks the type of
        // each value; the other faults are already held in int constants.
        QTest::newRow("font chunk write fails") << int(FakePanel::FailBlockWrite) << 0x18 << 2 << 90;
        QTest::newRow("end of download refused") << refuse << 0x1b << 1 << 90;
        QTest::newRow("reboot not acknowledged") << none << 0x1a << 1 << 90;
    }

    void faultsEndWithAnError()
    {
        QFETCH(int, fault);
        QFETCH(int, command);
        QFETCH(int, occurrence);
        QFETCH(int, progress);
        DownloadFixture f;
        f.writeCompiledProject();
        // 1200000 = 2 x 524288 + 151424. The rows that fail the third segment, or the fifth 0x35,
        // depend on there being three.
        f.put(QStringLiteral("compile/ControlPara.dat"), 1200000, 2);   // three segments
        f.panel->injectFault(FakePanel::Fault(fault), quint8(command), occurrence);
        const Run run = download(f.project());
        QCOMPARE(run.outcome, downloadTrd::Failed);
        QVERIFY(!run.infos.contains(QStringLiteral("下载完成")));
        QCOMPARE(run.infos.last(), QStringLiteral("下载出错"));
        QCOMPARE(run.progress.last(), progress);
        // Nothing goes out after the failed step.
        const QByteArray last = f.panel->blocks.last();
        // Byte 17 of a block is its command. The last block may also be the 0x35 that closes a
        // segment. A failed block write is exempt because that block never reached the panel's
        // record.
        QVERIFY(quint8(last.at(17)) == command || quint8(last.at(17)) == 0x35 || fault == FakePanel::FailBlockWrite);
        // These commands close a segment or the download and carry no file pieces to check.
        if (command == 0x35 || command == 0x1b || command == 0x1a)
            return;
        // The pieces before the failed one went whole.
        const auto parts = f.panel->partsOf(quint8(command));
        // A refused, unanswered or cut part is still recorded, so the panel holds as many parts as
        // the occurrence says. With a failed block write it holds one fewer: occurrence 2 leaves
        // 1.
        QCOMPARE(parts.size(), fault == FakePanel::FailBlockWrite ? occurrence - 1 : occurrence);
        for (int i = 0; i + 1 < parts.size(); ++i)
            QVERIFY(parts.at(i).closed);
        if (command == 0x0a)
            QVERIFY(f.panel->partsOf(0x0b).isEmpty());
    }

    // A run speaks the language its project was taken in, not the window's of the moment:
    // the thread's own texts and the parts' alike.
    void textsInTheLanguageOfTheProject_data()
    {
        QTest::addColumn<bool>("projectEnglish");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("missing");
        QTest::newRow("english project, chinese window") << true << "Download Finished" << "Cannot open the file";
        QTest::newRow("chinese project, english window") << false << "下载完成" << "无法打开";
    }

    void textsInTheLanguageOfTheProject()
    {
        QFETCH(bool, projectEnglish);
        QFETCH(QString, finished);
        QFETCH(QString, missing);
        // The window's language is set opposite to the project's, so a text in the expected
        // language can come only from the project's own flag.
        englishUi = !projectEnglish;
        DownloadFixture f;
        f.writeCompiledProject();
        DownloadProject project = f.project();
        project.englishUi = projectEnglish;
        QCOMPARE(download(project).infos.last(), finished);
        // The second run needs a text that comes from sending a part. Unlike most compiled tables,
        // a missing screen picture file fails the run, and its message must appear once.
        QFile::remove(f.env.path(QStringLiteral("compile/SheetPixel.dat")));
        const Run run = download(project);
        QCOMPARE(run.outcome, downloadTrd::Failed);
        QCOMPARE(run.infos.filter(missing).size(), 1);
    }

    // A file the compile did not write goes as its part without data; a driver the studio does
    // not have is not sent, and the log says so.
    void missingFilesAndEmptyDriverList()
    {
        DownloadFixture f;
        f.writeCompiledProject();
        QFile::remove(f.env.path(QStringLiteral("compile/AddrPara.dat")));
        QFile::remove(f.env.path(QStringLiteral("Link/serial_asp/Maker/Drv.vs1")));
        Run run = download(f.project());
        QCOMPARE(run.outcome, downloadTrd::Finished);
        QCOMPARE(f.panel->partsOf(0x12).size(), 1);
        QVERIFY(f.panel->partsOf(0x12).first().data.isEmpty());
        QVERIFY(f.panel->partsOf(0x12).first().closed);
        QVERIFY(f.panel->partsOf(0x11).isEmpty());
        QVERIFY(run.infos.contains(QStringLiteral("没有PLC驱动文件Link/serial_asp/Maker/Drv.vs1，未下载")));
        // The second link's driver keeps its own command.
        QCOMPARE(f.panel->payload(0x13), f.file(QStringLiteral("Link/serial_asp/Second/Plc2.vs2")));
        QCOMPARE(f.panel->errors, QStringList());

        DownloadFixture g;
        g.writeCompiledProject();
        QFile::remove(g.env.path(QStringLiteral("compile/MarcoVar.dat")));
        DownloadProject project = g.project();
        // The second link keeps its device, which shows that it is the first link that decides.
        // Start screen and font are switched off in the same run, so 0x1f and 0x18 must be absent
        // too.
        project.links.first().hasDevice = false;
        project.startScreen = false;
        project.fontOption = 0;
        run = download(project);
        QCOMPARE(run.outcome, downloadTrd::Finished);
        QVERIFY(run.infos.contains(QStringLiteral("没有宏指令变量表")));
        // Over USB a first link without a device ends the list of drivers.
        QVERIFY(g.panel->partsOf(0x11).isEmpty());
        QVERIFY(g.panel->partsOf(0x13).isEmpty());
        QVERIFY(g.panel->partsOf(0x1f).isEmpty());
        QVERIFY(g.panel->partsOf(0x18).isEmpty());
        // The progress stop is still told though the macro variable file is missing and the start
        // screen is off.
        QVERIFY(run.progress.contains(30));
        QCOMPARE(g.panel->errors, QStringList());

        // The font is the studio's own, not the compile's: no compile brings it back.
        DownloadFixture h;
        h.writeCompiledProject();
        QFile::remove(h.env.path(QStringLiteral("Firmware/HZ_Small.bin")));
        run = download(h.project());
        QCOMPARE(run.outcome, downloadTrd::Failed);
        // Looks at the last two texts together: the file that could not be opened is named first,
        // then the general error closes the log.
        QCOMPARE(run.infos.mid(run.infos.size() - 2),
                 (QStringList{QStringLiteral("文件Firmware/HZ_Small.bin无法打开"), QStringLiteral("下载出错")}));
    }

    void unsafeDriverNamesAreRefused()
    {
        DownloadFixture f;
        f.writeCompiledProject();
        // From Link/serial_asp, the maker "../.." leads back to the program folder, where this
        // file lies. It has to exist: a driver that is merely missing is logged and the run still
        // finishes, so Failed shows that the name itself was refused.
        f.put(QStringLiteral("secret.vs1"), 10, 1);
        DownloadProject project = f.project();
        project.links.first().maker = QStringLiteral("../..");
        project.links.first().driverName = QStringLiteral("secret");
        const Run run = download(project);
        QCOMPARE(run.outcome, downloadTrd::Failed);
        QVERIFY(f.panel->partsOf(0x11).isEmpty());
    }

    void noDeviceEndsInBoundedTime()
    {
        TestEnv env;
        // Waiting between connection tries is turned off, so the time measured is that of the
        // tries themselves.
        PanelTransports::setRetrySleep([](int) {});
        QElapsedTimer timer;
        timer.start();
        DownloadProject project;
        project.folder = env.programFolder();
        project.modelName = QStringLiteral("RMX043");
        project.family = 1;
        const Run run = download(project);
        // Restored before the checks, because a failing QCOMPARE returns from the function and
        // would skip it.
        PanelTransports::setRetrySleep({});
        QCOMPARE(run.outcome, downloadTrd::NotConnected);
        QCOMPARE(run.infos.last(), QStringLiteral("设备未连接"));
        QVERIFY(timer.elapsed() < 5000);
    }

    // A stop ends the run after the part under way, as stopped and saying nothing of the panel;
    // a stop during the last part keeps the end of the download from the panel too.
    void aStopAtAPartEndsTheRunQuietly_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("partsOfCommand");
        QTest::newRow("first part") << 0x0a << 1 << 1;
        // The control records go in two segments, so this row shows that a stop also takes effect
        // between segments of one file.
        QTest::newRow("first segment of the control records") << 0x0b << 1 << 1;
        QTest::newRow("last part") << 0x18 << 2 << 2;
    }

    void aStopAtAPartEndsTheRunQuietly()
    {
        QFETCH(int, command);
        QFETCH(int, occurrence);
        QFETCH(int, partsOfCommand);
        DownloadFixture f;
        f.writeCompiledProject();
        // The hook has to be set through beforeRun because the thread is a local of download(). It
        // holds a reference to that thread, so it is good only for this one run.
        const Run run = download(f.project(), {}, [&f, command, occurrence](downloadTrd &thread) {
            f.panel->onBlockSeen = [&thread, command, occurrence](quint8 c, int n) {
                if (c == command && n == occurrence)
                    thread.requestStop();
            };
        });
        QCOMPARE(run.outcome, downloadTrd::Stopped);
        QCOMPARE(f.panel->partsOf(quint8(command)).size(), partsOfCommand);
        // The part during which the stop came must still be ended properly, not left open on the
        // panel.
        QVERIFY(f.panel->partsOf(quint8(command)).last().closed);
        QVERIFY(!f.panel->commandOrder().contains(0x1b));
        QVERIFY(!f.panel->commandOrder().contains(0x1a));
        for (const QString &text : {QStringLiteral("下载出错"), QStringLiteral("下载完成"),
                                    QStringLiteral("下载结束命令未被确认")})
            QVERIFY2(!run.infos.contains(text), qPrintable(run.infos.join('|')));
        QCOMPARE(f.panel->errors, QStringList());
    }

    void stopRequestEndsTheRun()
    {
        DownloadFixture f;
        f.writeCompiledProject();
        // With -1 the panel does not connect during this test, which keeps the thread in its retry
        // loop.
        f.panel->connectAfter = -1;
        // Each retry now takes 50 ms, so the stop sent after 60 ms arrives while the thread is
        // still trying.
        PanelTransports::setRetrySleep([](int) { QThread::msleep(50); });
        const Run run = download(f.project(), [](downloadTrd &thread) {
            QThread::msleep(60);
            thread.requestStop();
        });
        QCOMPARE(run.outcome, downloadTrd::Stopped);
        // Giving up because of a stop must not be reported as a missing device, and the bound on
        // connect calls shows that the retries were cut short.
        QVERIFY(!run.infos.contains(QStringLiteral("设备未连接")));
        QVERIFY(f.panel->connectCalls < 50);
    }
};

VTL_TEST_GUILESS_MAIN(TestDownloadThread)
#include "tst_downloadthread.moc"
