// The serial download over a pseudo-terminal against a fake panel.
#include "serialfixture.h"
#include "common/unreadablefile.h"
#include "common/testmain.h"

#include "fakepanel.h"
#include "format/transferblock.h"
#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"

#include <QtTest>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A line whose far end says only what the test makes it say.
struct QuietLine
{
    // -1 marks an end that was not opened, so the destructor closes just what openpty() handed
    // out. The object owns both descriptors and must not be copied: a copy would close the same
    // numbers a second time.
    int master = -1;
    int slave = -1;
    QString path;
    QuietLine()
    {
        char name[128] = {};
        // On failure path stays empty, which is how the test finds out that there is no line to
        // work with.
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return;
        path = QString::fromLocal8Bit(name);
        termios settings{};
        tcgetattr(slave, &settings);
        // Raw mode turns off echo and line editing on the slave. In the default mode a reader
        // would get nothing until a newline came, and the replies written here, such as "OKDONE",
        // have none.
        cfmakeraw(&settings);
        tcsetattr(slave, TCSANOW, &settings);
    }
    ~QuietLine()
    {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
    }
    // A short write counts as a failure just as an error does: write() gives -1 or a smaller
    // count, and neither equals the size.
    bool say(const QByteArray &bytes) { return ::write(master, bytes.constData(), size_t(bytes.size())) == bytes.size(); }
};

// What one run of the download leaves behind for the checks. The defaults are the bad answers (not
// finished, port open, NotRun), so a value that was never filled in cannot pass for a success.
struct Run
{
    QStringList texts;
    QList<int> progress;
    SerialDownLoadTrd::Outcome outcome = SerialDownLoadTrd::NotRun;
    bool finishedInTime = false;
    bool portLeftOpen = true;
};

// Runs a whole serial download in its own thread and blocks until it is over. The prepare hook
// gets the thread object before it starts, which is the one moment a test can tie the fake panel
// to it, since the object lives and dies inside this function.
Run download(const DownloadProject &project, const std::function<void(SerialDownLoadTrd &)> &prepare = {})
{
    Run run;
    SerialDownLoadTrd thread;
    if (prepare)
        prepare(thread);
    // The thread object belongs to the test's thread, so a default connection would queue the
    // signal, and nobody runs an event loop while wait() blocks. The direct connection calls the
    // lambda in the working thread. The lists need no lock because they are read after the thread
    // has ended.
    QObject::connect(&thread, &SerialDownLoadTrd::information, &thread,
                     [&run](const QString &text) { run.texts << text; }, Qt::DirectConnection);
    QObject::connect(&thread, &SerialDownLoadTrd::signalProgress, &thread,
                     [&run](int value) { run.progress << value; }, Qt::DirectConnection);
    thread.setComPort(0);
    // All settings are made before start(), while no second thread touches the object yet.
    thread.prepareRun();
    thread.setProject(project);
    thread.start();
    // A hang would show here; every wait of the line is bounded.
    run.finishedInTime = thread.wait(60000);
    // After sixty seconds the run is told to stop and is then waited for without a limit. Leaving
    // earlier would destroy a QThread that still runs, along with the Run its lambdas write to.
    // The flag keeps its false, so the hang still shows in the checks.
    if (!run.finishedInTime) {
        thread.requestStop();
        thread.wait();
    }
    // Read after wait() has returned, when the working thread can no longer change either value.
    run.outcome = thread.outcome();
    run.portLeftOpen = thread.isPortOpen();
    return run;
}

// The number with its high byte first: be32(1511) is 00 00 05 e7.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(b.data()), v);
    return b;
}

// The number with its low byte first: le32(3000) is b8 0b 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    vtl_xfer_put_le32(reinterpret_cast<uint8_t *>(b.data()), v);
    return b;
}

// The same project over USB, to an old-platform panel of the tests.
QStringList downloadOverUsb(const DownloadProject &project)
{
    // The transport and the retry sleep are set through static calls and thus hold for the whole
    // process, so both are taken back at the end. The empty sleep lets retries follow one another
    // without a pause. Code 110 is 'n', the answer the serial tests also use for a 4.3-inch panel.
    auto panel = std::make_shared<FakePanel>(false);
    panel->modelCodes = {110};
    PanelTransports::setTransport(PanelTransports::OldPlatform, panel);
    PanelTransports::setRetrySleep([](int) {});
    QStringList texts;
    {
        // The inner block ends the life of the download object before the transport is taken away
        // from under it.
        downloadTrd usb;
        // Direct for the same reason as in download(): the caller is blocked in wait() and would
        // never deliver a queued signal.
        QObject::connect(&usb, &downloadTrd::information, &usb, [&texts](const QString &text) { texts << text; },
                         Qt::DirectConnection);
        usb.setProject(project);
        usb.start();
        usb.wait(60000);
        if (usb.outcome() != downloadTrd::Finished)
            texts << QStringLiteral("(not finished)");
    }
    PanelTransports::setTransport(PanelTransports::OldPlatform, nullptr);
    PanelTransports::setRetrySleep({});
    return texts;
}

// Looks for a piece of a row, where QStringList::contains() wants the whole row. The tests need
// this for texts that go on after the fragment, such as the closing row, which adds a remark in
// brackets to "下载完成".
bool containsText(const QStringList &texts, const QString &fragment)
{
    for (const QString &text : texts) {
        if (text.contains(fragment))
            return true;
    }
    return false;
}

} // namespace

// Most tests follow one pattern: write the project's files, set the panel's answers or its fault,
// start the panel, run download(), then compare both the Run and the panel's own record of blocks
// and parts. Files and faults have to be in place before the download starts, and the panel's
// record is read after it has ended.
class TstSerialDownload : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before every test function and before every data row of one, so a path,
    // a timing or a transport set by one row does not reach the next.
    void init() { TestEnv::resetSeams(); }

    void wholeDownloadReachesThePanelIntact()
    {
        // Twelve scenes, because the index of a scene goes out as two digits and only a number
        // from 10 on fills the first of them.
        SerialFixture f(12);
        QVERIFY(f.panel.isOpen());
        f.writeCompiledProject();
        f.panel.start();
        const Run run = download(f.project());

        QVERIFY(run.finishedInTime);
        QCOMPARE(run.outcome, SerialDownLoadTrd::Finished);
        QVERIFY(!run.portLeftOpen);
        QCOMPARE(f.panel.errors(), QStringList());
        // Every step is told once and in rising order; a repeated or skipped step fails the
        // comparison.
        QCOMPARE(run.progress, (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        QVERIFY(run.texts.contains(QStringLiteral("控制终端型号正确")));
        QCOMPARE(run.texts.last(), QStringLiteral("下载完成（串口下载不校验任何文件）"));
        QVERIFY(!run.texts.contains(QStringLiteral("下载出错")));

        // commandOrder() names a command once however many parts it had: 0x10 and 0x0f go out
        // twelve times each here. The 0x35 that ends a segment does not appear in it either.
        const QList<quint8> order{0x31, 0x53, 0x34, 0x0a, 0x0b, 0x1f, 0x0c, 0x36, 0x1d, 0x0e, 0x16, 0x17,
                                  0x15, 0x19, 0x12, 0x0d, 0x1e, 0x10, 0x0f, 0x11, 0x13, 0x18, 0x1b, 0x1a};
        QCOMPARE(f.panel.commandOrder(), order);

        // 115200 baud for the queries, 921600 from the initialise block on.
        const QVector<QByteArray> blocks = f.panel.blocks();
        // The two lists run side by side: entry i of the baud list is the speed at which block i
        // arrived.
        const QList<int> bauds = f.panel.blockBauds();
        for (int i = 0; i < blocks.size(); ++i) {
            // Byte 17 of a block is its command; what belongs to the command, such as a count, an
            // index or a size, starts at byte 18.
            const quint8 command = quint8(blocks.at(i).at(17));
            const int expected = (command == 0x31 || command == 0x53) ? 115200 : 921600;
            QCOMPARE(bauds.at(i), expected);
        }

        // A part left open would mean that its end of segment never arrived. The command is
        // printed in hexadecimal, as it is written in the tables here.
        for (const SerialFakePanel::Part &part : f.panel.parts())
            QVERIFY2(part.closed, qPrintable(QString::number(part.command, 16)));

        // The parts whose data is the file byte for byte. The archive, the macro image, the
        // pictures and the font go out split, padded or rebuilt and are checked one by one further
        // down.
        const struct { quint8 command; const char *file; } plain[] = {
            {0x0a, "compile/SysPara.dat"},   {0x0b, "compile/ControlPara.dat"}, {0x1f, "compile/LogoPixel.dat"},
            {0x0c, "compile/SheetPara.dat"}, {0x36, "compile/MarcoVar.dat"},    {0x0e, "compile/AlarmPara.dat"},
            {0x16, "compile/AlarmMuti.dat"}, {0x17, "compile/SimMessage.dat"},  {0x15, "compile/Collect.dat"},
            {0x19, "compile/Recipe.dat"},    {0x12, "compile/AddrPara.dat"},    {0x0d, "compile/Curve.dat"},
            {0x11, "Link/serial/Maker/Drv.vs1"},   {0x13, "Link/serial/Second/Plc2.vs2"},
        };
        for (const auto &p : plain)
            QVERIFY2(f.panel.payload(p.command) == f.file(QLatin1String(p.file)), p.file);

        // The scene count, and the driver's size little-endian.
        QCOMPARE(quint8(f.panel.partsOf(0x0b).first().block.at(18)), quint8(12));
        // d0 07 00 00 with the low byte first is 0x07d0, a driver of 2000 bytes; b0 04 00 00 below
        // is 0x04b0, one of 1200 bytes.
        QCOMPARE(f.panel.partsOf(0x11).first().block.mid(18, 4), QByteArray::fromHex("d0070000"));
        QCOMPARE(f.panel.partsOf(0x13).first().block.mid(18, 4), QByteArray::fromHex("b0040000"));

        // Control pictures: one part a scene, its index as two digits and its size big-endian.
        const QVector<SerialFakePanel::Part> controls = f.panel.partsOf(0x10);
        QCOMPARE(controls.size(), 12);
        // The index is sent as decimal digits, one byte for each: scene 7 gives 00 07 and scene 11
        // gives 01 01, not 00 0b. The size follows at byte 20.
        QCOMPARE(controls.at(7).block.mid(18, 2), QByteArray::fromHex("0007"));
        QCOMPARE(controls.at(11).block.mid(18, 2), QByteArray::fromHex("0101"));
        QCOMPARE(controls.at(11).block.mid(20, 4), be32(1511));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(controls.at(i).data, f.file(QStringLiteral("compile/ControlPixel%1.dat").arg(i)));

        // Screen pictures: each scene's slice of SheetPixel.dat and 8192 zero bytes.
        const QByteArray sheets = f.file(QStringLiteral("compile/SheetPixel.dat"));
        const QVector<SerialFakePanel::Part> pictures = f.panel.partsOf(0x0f);
        QCOMPARE(pictures.size(), 12);
        // Two bytes a pixel. The scenes lie one after the other in a single file, so scene i
        // starts at i * slice.
        const int slice = 2 * SerialFixture::kWidth * SerialFixture::kHeight;
        for (int i = 0; i < 12; ++i)
            QCOMPARE(pictures.at(i).data, sheets.mid(i * slice, slice) + QByteArray(8192, '\0'));

        // The archive: its length big-endian, the file, zeros up to 12 pieces of 256 bytes.
        const QByteArray archive = f.file(QStringLiteral("compile/upLoad.vtr"));
        // 4 bytes of length and 1000 of the file make 1004, and zeros fill them up to 3072. The
        // 1004 bytes alone would fit in 4 pieces of 256, so 8 whole pieces of zeros follow them.
        QByteArray expectedArchive = be32(1000) + archive;
        expectedArchive.append(QByteArray(3072 - expectedArchive.size(), '\0'));
        QCOMPARE(f.panel.payload(0x1e), expectedArchive);

        // The macro image: count, marker, 16-bit sizes, data from 1024, in 14 pieces of 256.
        const QByteArray macro = f.panel.payload(0x1d);
        // The data ends at 1024 + 300 = 1324, which takes 6 pieces; 14 are sent, again 8 more than
        // the content needs.
        QCOMPARE(macro.size(), 14 * 256);
        QCOMPARE(quint8(macro.at(0)), quint8(1));
        QCOMPARE(quint8(macro.at(1)), quint8(0xff));
        // The macro is 300 bytes long, 0x012c, so its 16-bit size reads 2c 01; the two zero bytes
        // after it are the next size in the table.
        QCOMPARE(macro.mid(102, 4), QByteArray::fromHex("2c010000"));
        QCOMPARE(macro.mid(1024, 300), f.file(QStringLiteral("script/Mac1.bin")));
        QCOMPARE(macro.mid(1324), QByteArray(14 * 256 - 1324, '\0'));

        // The font in one chunk, numbered 0.
        const QVector<SerialFakePanel::Part> font = f.panel.partsOf(0x18);
        QCOMPARE(font.size(), 1);
        QCOMPARE(font.first().block.mid(18, 2), QByteArray::fromHex("0000"));
        // Like a screen picture, the font is followed by 8192 zero bytes, which count as data of
        // the same part.
        QCOMPARE(font.first().data, f.file(QStringLiteral("Firmware/HZ.bin")) + QByteArray(8192, '\0'));
    }

    // The stop cuts the line's wait for an answer short: what then does not come is no fault of
    // the panel's, and the run ends as stopped, saying nothing of the panel.
    void aStopBlamesNoPanel_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("partsOfCommand");   // parts of the command the panel took
        using P = SerialFakePanel;
        // Block withholds the answer to the command's block, Data the answer to the data after it.
        // A part counts as taken once its block has arrived, even if no answer went back, so
        // "first part" expects 1. The version question and the end of the download are no parts
        // and expect 0.
        QTest::newRow("the version question") << 0x53 << int(P::Block) << 0;
        QTest::newRow("first part") << 0x0a << int(P::Block) << 1;
        QTest::newRow("a middle part's data") << 0x0e << int(P::Data) << 1;
        // Two parts: the first screen's picture went through whole, the second was begun.
        QTest::newRow("the second screen's picture") << 0x0f << int(P::Data) << 2;
        QTest::newRow("last part") << 0x18 << int(P::Data) << 1;
        QTest::newRow("end of the download") << 0x1b << int(P::Block) << 0;
    }

    void aStopBlamesNoPanel()
    {
        QFETCH(int, command);
        QFETCH(int, target);
        QFETCH(int, partsOfCommand);
        SerialFixture f(3);
        f.writeCompiledProject();
        // The picture row needs its fault on the second occurrence, because the first 0x0f belongs
        // to the first screen.
        f.panel.injectFault(SerialFakePanel::NoAck, quint8(command), command == 0x0f ? 2 : 1,
                            SerialFakePanel::Target(target));
        f.panel.start();
        const Run run = download(f.project(), [&f](SerialDownLoadTrd &thread) {
            // The panel calls this at the moment it keeps an answer back, so the stop falls into
            // the wait for that very answer and does not depend on timing. It is set in the hook
            // because the thread object exists only within download().
            f.panel.onWithheld = [&thread] { thread.requestStop(); };
        });
        QVERIFY(run.finishedInTime);
        QCOMPARE(run.outcome, SerialDownLoadTrd::Stopped);
        QVERIFY(!run.portLeftOpen);
        // Fragments of every row that would put the end down to the panel, and of the success row.
        // The version row matters for the 0x53 case: without a stop, a missing version answer is
        // taken as a mismatch, and here it must not be.
        for (const char *blame : {"控制终端没有", "控制终端应答错误", "下载出错", "未被确认", "上下位版本不一致", "下载完成"})
            QVERIFY2(!containsText(run.texts, QString::fromUtf8(blame)), qPrintable(run.texts.join('|')));
        QCOMPARE(f.panel.partsOf(quint8(command)).size(), partsOfCommand);
        // Nothing after the stop: the panel is not told the download ended, nor to restart.
        QVERIFY(!f.panel.commandOrder().contains(0x1a));
        // The end command may be there only in the row where the stop falls on that command
        // itself.
        QCOMPARE(f.panel.commandOrder().contains(0x1b), command == 0x1b);
        // The driver comes after the pictures and before the font, so only the two rows that stop
        // at 0x18 or 0x1b have got past it.
        QCOMPARE(f.panel.commandOrder().contains(0x11), command == 0x18 || command == 0x1b);
    }

    // Each link's driver under its own command, the first before the second; a third link's
    // driver never goes.
    void everyLinksDriverUnderItsOwnCommand_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("drivers");
        // The first driver has the ending .vs1 and the later ones .vs2; the 7-inch model puts
        // "_Small" before the ending. The third file exists too, so a driver that is not sent is
        // not simply a missing file.
        QTest::newRow("4.3 inch") << "VTL043"
                                  << QStringList{"Link/serial/Maker/Drv.vs1", "Link/serial/Second/Plc2.vs2",
                                                 "Link/serial/Third/Plc3.vs2"};
        QTest::newRow("7 inch") << "VTL070"
                                << QStringList{"Link/serial/Maker/Drv_Small.vs1", "Link/serial/Second/Plc2_Small.vs2",
                                               "Link/serial/Third/Plc3_Small.vs2"};
    }

    void everyLinksDriverUnderItsOwnCommand()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, drivers);
        SerialFixture f(1);
        f.writeCompiledProject();
        // The seed gives each driver a size and a content of its own: 60 gives 911 bytes, 61 gives
        // 1122, 62 gives 1333. Two drivers sent under each other's command would therefore be
        // noticed.
        quint32 seed = 60;
        for (const QString &driver : std::as_const(drivers))
            f.put(driver, 700 + 211 * (seed - 59), seed), ++seed;
        // The panel has to answer with the code of the model under test, or the run would end at
        // the model check.
        f.panel.modelCodes = {model.contains(QLatin1String("070")) ? 's' : 'n'};
        f.panel.start();
        DownloadProject project = f.project(model);
        project.links << DownloadProject::LinkDevice{true, QStringLiteral("Third"), QStringLiteral("Plc3")};
        const Run run = download(project);
        QCOMPARE(run.outcome, SerialDownLoadTrd::Finished);
        QCOMPARE(f.panel.errors(), QStringList());
        const QList<quint8> order = f.panel.commandOrder();
        // Everything after the pictures is compared, so a third driver under any other command
        // would show here as well.
        QCOMPARE(order.mid(order.indexOf(0x0f) + 1), (QList<quint8>{0x11, 0x13, 0x18, 0x1b, 0x1a}));
        const quint8 commands[] = {0x11, 0x13};
        for (int i = 0; i < 2; ++i) {
            const QVector<SerialFakePanel::Part> parts = f.panel.partsOf(commands[i]);
            QCOMPARE(parts.size(), 1);
            QVERIFY2(parts.first().data == f.file(drivers.at(i)), qPrintable(drivers.at(i)));
            QCOMPARE(parts.first().block.mid(18, 4), le32(quint32(f.fileSize(drivers.at(i)))));
        }
    }

    // The screen pictures' texts are one text on both lines, spelt as USB always spelt them.
    void bothLinesTellThePicturesAlike()
    {
        SerialFixture f(2);
        f.writeCompiledProject();
        f.panel.start();
        DownloadProject project = f.project();
        // The rows compared below are the English ones, so the interface language has to be
        // switched for both runs.
        project.englishUi = true;
        const Run run = download(project);
        QCOMPARE(run.outcome, SerialDownLoadTrd::Finished);
        const QStringList overUsb = downloadOverUsb(project);
        auto pictureTexts = [](const QStringList &texts) {
            QStringList out;
            for (const QString &text : texts) {
                // Searching for "nfo" leaves the spelling of the word open. A row that is spelt
                // differently still gets through the filter and then fails the comparison, where a
                // stricter filter would drop it without a clear trace.
                if (text.startsWith(QLatin1String("Download page")) && text.contains(QLatin1String("nfo")))
                    out << text;
            }
            return out;
        };
        QCOMPARE(pictureTexts(run.texts),
                 (QStringList{"Download page infomation", "Download page0infomation", "Download page1infomation"}));
        // Over USB the raw pictures tell the part's start twice.
        QCOMPARE(pictureTexts(overUsb), (QStringList{"Download page infomation", "Download page infomation",
                                                     "Download page0infomation", "Download page1infomation"}));
    }

    void versionMismatchUpdatesTheFirmwareFirst()
    {
        SerialFixture f(1);
        f.writeCompiledProject();
        const QByteArray firmware = f.put(QStringLiteral("Firmware/RMX043.bin"), 3000, 77);
        // A version that differs from the project's makes the download look for a firmware file
        // and send it.
        f.panel.version = 112;
        f.panel.start();
        const Run run = download(f.project());
        QCOMPARE(run.outcome, SerialDownLoadTrd::Finished);
        QCOMPARE(f.panel.errors(), QStringList());
        const QVector<SerialFakePanel::Part> update = f.panel.partsOf(0x69);
        QCOMPARE(update.size(), 1);
        // The update block carries the size at bytes 21 to 24 and the sum of all firmware bytes at
        // 25 to 28, both with the low byte first.
        QCOMPARE(update.first().block.mid(21, 4), le32(3000));
        quint32 sum = 0;
        // The cast matters: where char is signed, a byte from 0x80 up would otherwise be
        // subtracted from the sum.
        for (char c : firmware)
            sum += quint8(c);
        QCOMPARE(update.first().block.mid(25, 4), le32(sum));
        QCOMPARE(update.first().data, firmware);
        QVERIFY(update.first().closed);
        // The update stands between the version question and the initialise block, so the panel is
        // up to date before any part of the project reaches it.
        QCOMPARE(f.panel.commandOrder().mid(0, 4), (QList<quint8>{0x31, 0x53, 0x69, 0x34}));
        // The update goes at 115200 baud, before the switch.
        QCOMPARE(f.panel.blockBauds().at(2), 115200);
    }

    // A firmware that is there but does not read is never sent short: the panel gets no update
    // and nothing after it, and the log names the file.
    void aFirmwareThatDoesNotReadIsNotSent()
    {
        SerialFixture f(1);
        f.writeCompiledProject();
        // The folder must exist before a file in it can be made unreadable.
        QDir().mkpath(f.env.path(QStringLiteral("Firmware")));
        VTL_MAKE_UNREADABLE_OR_SKIP(f.env.path(QStringLiteral("Firmware/RMX043.bin")));
        f.panel.version = 112;
        f.panel.start();
        const Run run = download(f.project());
        // The run ends as a version mismatch and not as a failed transfer, because nothing was
        // sent that could fail.
        QCOMPARE(run.outcome, SerialDownLoadTrd::VersionMismatch);
        QVERIFY2(run.texts.contains(QStringLiteral("文件Firmware/RMX043.bin读取失败")), qPrintable(run.texts.join('\n')));
        QVERIFY(f.panel.partsOf(0x69).isEmpty());
        // Without the 0x34 the panel was never told to initialise, so its old project has not been
        // touched by this run.
        QCOMPARE(f.panel.commandOrder(), (QList<quint8>{0x31, 0x53}));
    }

    // What a compile of a project without controls, data collection or recipes leaves out.
    void missingFilesGoAsEmptyParts()
    {
        SerialFixture f(1);
        f.writeCompiledProject();
        // Five files a compile may leave out. The download must tell such a gap from an error and
        // keep the order of the parts whole.
        for (const char *name : {"upLoad.vtr", "ControlPara.dat", "Collect.dat", "Recipe.dat", "ControlPixel0.dat"})
            QVERIFY(QFile::remove(f.env.path(QStringLiteral("compile/") + QLatin1String(name))));
        f.panel.start();
        const Run run = download(f.project());
        QCOMPARE(run.outcome, SerialDownLoadTrd::Finished);
        QCOMPARE(f.panel.errors(), QStringList());
        // The block and the end of segment are still sent, with no data between them.
        for (quint8 command : {0x0b, 0x15, 0x19, 0x10}) {
            const QVector<SerialFakePanel::Part> parts = f.panel.partsOf(command);
            QCOMPARE(parts.size(), 1);
            QVERIFY(parts.first().data.isEmpty());
            QVERIFY(parts.first().closed);
        }
        // The size field of the scene's control picture is zero to match.
        QCOMPARE(f.panel.partsOf(0x10).first().block.mid(20, 4), QByteArray(4, '\0'));
        const QVector<SerialFakePanel::Part> archive = f.panel.partsOf(0x1e);
        QCOMPARE(archive.size(), 1);
        // The length field alone, 4 bytes of zero, takes 1 piece of 256, and the 8 pieces of zeros
        // follow as they do after a real archive: 9 in all.
        QCOMPARE(archive.first().data, QByteArray(9 * 256, '\0'));
        QVERIFY(archive.first().closed);
    }

    void modelCheck_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("orientation");
        // The codes the panel answers with, in turn; the rows with 101 queries show that the last
        // one goes on being given. The texts are rows that must turn up in the log, and a wrong
        // code stands as a letter at the end of its row.
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("queries");
        QTest::addColumn<QStringList>("texts");

        const QString wrong = QStringLiteral("控制终端型号不对");
        const QString vertical = QStringLiteral("目前下位垂直仅仅支持043型号");
        // Orientation 2 is the vertical one. Here a wrong answer ends the run after one query,
        // while the next row, horizontal, asks again and accepts the second answer.
        QTest::newRow("vertical 043 against a 7-inch panel")
            << "VTL043" << 2 << QList<int>{'s'} << int(SerialDownLoadTrd::ModelMismatch) << 1
            << QStringList{wrong + "s", vertical};
        QTest::newRow("horizontal asks again")
            << "VTL043" << 1 << QList<int>{'s', 'n'} << int(SerialDownLoadTrd::Finished) << 2
            << QStringList{wrong + "s", QStringLiteral("控制终端型号正确")};
        // The one answer is first told as wrong and then accepted, so the fallback costs no second
        // query.
        QTest::newRow("035H falls back on 035")
            << "VTL035H" << 1 << QList<int>{'h'} << int(SerialDownLoadTrd::Finished) << 1
            << QStringList{wrong + "h", QStringLiteral("控制终端型号正确")};
        QTest::newRow("7-inch") << "VTL070" << 1 << QList<int>{'s'} << int(SerialDownLoadTrd::Finished) << 1
                                << QStringList{QStringLiteral("控制终端型号正确")};
        // A panel that keeps answering another model: a hundred and one tries, then the end.
        QTest::newRow("7-inch panel to the end") << "VTL043" << 1 << QList<int>{'s'} << int(SerialDownLoadTrd::ModelMismatch)
                                                 << 101 << QStringList{wrong + "s"};
        // A name of no family can never match: the tries are counted and end.
        QTest::newRow("no family") << "XYZ" << 1 << QList<int>{'n'} << int(SerialDownLoadTrd::ModelMismatch) << 101
                                   << QStringList{wrong + "n"};
    }

    void modelCheck()
    {
        QFETCH(QString, model);
        QFETCH(int, orientation);
        QFETCH(QList<int>, codes);
        QFETCH(int, outcome);
        QFETCH(int, queries);
        QFETCH(QStringList, texts);

        SerialFixture f(1);
        f.writeCompiledProject();
        // The VTL070 row takes its driver under the "_Small" name; the other rows leave this file
        // alone.
        f.put(QStringLiteral("Link/serial/Maker/Drv_Small.vs1"), 100, 9);
        f.panel.modelCodes = codes;
        f.panel.start();
        DownloadProject project = f.project(model);
        project.orientation = orientation;
        const Run run = download(project);
        QCOMPARE(int(run.outcome), outcome);
        QVERIFY(!run.portLeftOpen);
        const QVector<QByteArray> blocks = f.panel.blocks();
        // Counted in the raw blocks, since commandOrder() would show the repeated query a single
        // time.
        QCOMPARE(int(std::count_if(blocks.begin(), blocks.end(), [](const QByteArray &b) { return quint8(b.at(17)) == 0x31; })),
                 queries);
        for (const QString &text : texts)
            QVERIFY2(run.texts.contains(text), qPrintable(text + " in " + run.texts.join('|')));
        // After a refused model nothing else goes out, not even the version question.
        if (outcome != SerialDownLoadTrd::Finished)
            QCOMPARE(f.panel.commandOrder(), QList<quint8>{0x31});
    }

    // The model check tells the panel whether the project guards its upload, and with which
    // password: its own upload password, or the highest-authority one when an upload needs it.
    void modelCheckCarriesTheUploadGuard_data()
    {
        // Together the rows give the rule for the flag: it is 1 if uploadPassword is set, or if
        // needUpload and highLevelPassword are both set. Either of these two alone leaves it at 0.
        QTest::addColumn<bool>("uploadPassword");
        QTest::addColumn<bool>("needUpload");
        QTest::addColumn<bool>("highLevelPassword");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QByteArray>("password");  // bytes 19-28
        const QByteArray none(10, '\0');
        QTest::newRow("no guard") << false << false << false << QString("abc") << 0 << none;
        // The field is ten bytes wide and filled up with zeros: "ab12" is followed by six of them.
        QTest::newRow("upload password") << true << false << false << QString("ab12") << 1
                                         << QByteArray("ab12").append(QByteArray(6, '\0'));
        // A longer text is cut after ten bytes, and no closing zero is left in the field.
        QTest::newRow("upload password of ten bytes and more") << true << true << false << QString("0123456789xyz") << 1
                                                               << QByteArray("0123456789");
        // The flag is set, yet "abc" must not appear in the field: the project's own upload
        // password is not the one in force here.
        QTest::newRow("upload needs the highest authority") << false << true << true << QString("abc") << 1 << none;
        QTest::newRow("highest authority, no upload asked") << false << false << true << QString("abc") << 0 << none;
        QTest::newRow("upload asked, no highest authority") << false << true << false << QString("abc") << 0 << none;
    }

    void modelCheckCarriesTheUploadGuard()
    {
        QFETCH(bool, uploadPassword);
        QFETCH(bool, needUpload);
        QFETCH(bool, highLevelPassword);
        QFETCH(QString, text);
        QFETCH(int, flag);
        QFETCH(QByteArray, password);
        SerialFixture f(1);
        f.writeCompiledProject();
        f.put(QStringLiteral("Link/serial/Maker/Drv_Small.vs1"), 100, 9);
        f.panel.modelCodes = {'s'};
        f.panel.start();
        DownloadProject project = f.project(QStringLiteral("VTL070"));
        project.uploadPassword = uploadPassword;
        project.needUpload = needUpload;
        project.highLevelPassword = highLevelPassword;
        project.uploadPasswordText = text;
        const Run run = download(project);
        QCOMPARE(run.outcome, SerialDownLoadTrd::Finished);
        const QVector<QByteArray> blocks = f.panel.blocks();
        // Both iterators have to come from the same list, so the blocks are taken once into a
        // local copy. The first query is enough, as the panel accepts the model at once.
        const auto check = std::find_if(blocks.begin(), blocks.end(), [](const QByteArray &b) { return quint8(b.at(17)) == 0x31; });
        QVERIFY(check != blocks.end());
        // The flag is byte 18 and the password bytes 19 to 28 of the query block.
        QCOMPARE(int(quint8(check->at(18))), flag);
        QCOMPARE(check->mid(19, 10), password);
    }

    // A line where nothing answers is no wrong model: one row says so, and the run fails.
    void silentLineAtTheModelCheck()
    {
        SerialFixture f(1);
        f.writeCompiledProject();
        // The line goes silent at the very first query, so the panel never gives any model code.
        f.panel.injectFault(SerialFakePanel::Silent, VTL_CMD_CHECK_MODEL, 1, SerialFakePanel::Block);
        f.panel.start();
        const Run run = download(f.project());
        QVERIFY(run.finishedInTime);
        QCOMPARE(int(run.outcome), int(SerialDownLoadTrd::Failed));
        QVERIFY(!run.portLeftOpen);
        // Exact counts, so that a row repeated for each try would be caught; a plain contains()
        // would miss it.
        QCOMPARE(run.texts.count(QStringLiteral("正在检查机型是否匹配")), 1);
        QVERIFY2(!containsText(run.texts, QStringLiteral("控制终端型号不对")), qPrintable(run.texts.join('|')));
        QCOMPARE(run.texts.count(QStringLiteral("控制终端没有应答")), 1);
        QCOMPARE(run.texts.last(), QStringLiteral("下载出错"));
    }

    void faults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("command");
        // Occurrences count from 1 over the blocks of the same command, so with three screens 3 is
        // the last one.
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("progress");   // the last told

        using P = SerialFakePanel;
        const int failed = SerialDownLoadTrd::Failed;
        const QString noAnswer = QStringLiteral("控制终端没有应答");
        // Each part and the progress told before it.
        const struct { quint8 command; const char *name; int progress; } parts[] = {
            {0x0a, "SysPara", 20},    {0x0b, "ControlPara", 20}, {0x1f, "LogoPixel", 20}, {0x0c, "SheetPara", 30},
            {0x36, "MarcoVar", 30},   {0x1d, "MarcoRun", 30},    {0x0e, "AlarmPara", 30}, {0x16, "AlarmMuti", 30},
            {0x17, "SimMessage", 40}, {0x15, "Collect", 40},     {0x19, "Recipe", 40},    {0x12, "AddrPara", 40},
            {0x0d, "Curve", 40},      {0x1e, "upLoad", 50},      {0x10, "ControlPixel", 60}, {0x0f, "SheetPixel", 70},
            {0x11, "Driver", 80},     {0x13, "Driver2", 80},     {0x18, "Font", 90},
        };
        for (const auto &part : parts)
            QTest::addRow("no ack to the %s block", part.name) << int(P::NoAck) << int(part.command) << 1 << int(P::Block)
                                                               << noAnswer << failed << part.progress;
        // Data the panel did not take fails its part (the system parameters too).
        const struct { quint8 command; const char *file; int progress; } data[] = {
            {0x0a, "compile/SysPara.dat", 20},      {0x0b, "compile/ControlPara.dat", 20},
            {0x10, "compile/ControlPixel0.dat", 60}, {0x0f, "compile/SheetPixel.dat", 70},
            {0x18, "Firmware/HZ.bin", 90},          {0x11, "Link/serial/Maker/Drv.vs1", 80},
            {0x13, "Link/serial/Second/Plc2.vs2", 80},
        };
        for (const auto &d : data)
            QTest::addRow("no ack to the data of %s", d.file)
                << int(P::NoAck) << int(d.command) << 1 << int(P::Data)
                << QStringLiteral("控制终端没有确认%1的数据").arg(QLatin1String(d.file)) << failed << d.progress;
        // The parts of one screen each: the middle and the last screen, its block and its data.
        QTest::newRow("no ack to the middle screen's control block") << int(P::NoAck) << 0x10 << 2 << int(P::Block)
                                                                     << noAnswer << failed << 60;
        // The third occurrence is scene 2, since scenes are numbered from 0; hence
        // ControlPixel2.dat.
        QTest::newRow("no ack to the last screen's control data")
            << int(P::NoAck) << 0x10 << 3 << int(P::Data) << QStringLiteral("控制终端没有确认compile/ControlPixel2.dat的数据")
            << failed << 60;
        // All the screens' pictures come from one file, so the row names the same file whichever
        // screen failed.
        QTest::newRow("no ack to the middle screen's picture") << int(P::NoAck) << 0x0f << 2 << int(P::Data)
                                                               << QStringLiteral("控制终端没有确认compile/SheetPixel.dat的数据")
                                                               << failed << 70;
        QTest::newRow("no ack to the last screen's picture block") << int(P::NoAck) << 0x0f << 3 << int(P::Block)
                                                                   << noAnswer << failed << 70;
        QTest::newRow("init not confirmed") << int(P::NoAck) << 0x34 << 1 << int(P::Block)
                                            << QStringLiteral("控制终端没有确认初始化") << failed << 10;
        // 100 is told only after the end and the reboot have both been confirmed, so these two
        // rows stay at 90.
        QTest::newRow("download end not confirmed") << int(P::NoAck) << 0x1b << 1 << int(P::Block)
                                                    << QStringLiteral("下载结束命令未被确认") << failed << 90;
        QTest::newRow("reboot not confirmed") << int(P::NoAck) << 0x1a << 1 << int(P::Block)
                                              << QStringLiteral("下载结束命令未被确认") << failed << 90;
        // The first end of segment closes the initialisation; the second a part.
        QTest::newRow("end of segment not confirmed") << int(P::NoAck) << 0x35 << 2 << int(P::Block) << noAnswer
                                                      << failed << 20;
        QTest::newRow("wrong ack to a block") << int(P::WrongAck) << 0x0c << 1 << int(P::Block)
                                              << QStringLiteral("控制终端应答错误") << failed << 30;
        QTest::newRow("wrong ack to data") << int(P::WrongAck) << 0x16 << 1 << int(P::Data)
                                           << QStringLiteral("控制终端没有确认compile/AlarmMuti.dat的数据") << failed << 30;
        QTest::newRow("file cut on the line") << int(P::CutFile) << 0x0b << 1 << int(P::Data)
                                              << QStringLiteral("控制终端没有确认compile/ControlPara.dat的数据") << failed << 20;
        QTest::newRow("line goes silent") << int(P::Silent) << 0x0e << 1 << int(P::Block) << noAnswer << failed << 30;
        // With the line gone no answer can be blamed, and only the closing row is asked for.
        QTest::newRow("cable pulled at a block") << int(P::Unplug) << 0x16 << 1 << int(P::Block)
                                                 << QStringLiteral("下载出错") << failed << 30;
        QTest::newRow("cable pulled in the pictures") << int(P::Unplug) << 0x10 << 1 << int(P::Data)
                                                      << QStringLiteral("下载出错") << failed << 60;
        // No answer to the version question is treated like a different version. There is no
        // firmware file to send in this fixture, so the run ends with the advice to upgrade,
        // before the initialise block and still at 10.
        QTest::newRow("no version answer, no firmware")
            << int(P::NoAck) << 0x53 << 1 << int(P::Block)
            << QStringLiteral("上下位版本不一致，为避免错误，请使用升级工具升级相对应的底层")
            << int(SerialDownLoadTrd::VersionMismatch) << 10;
    }

    void faults()
    {
        QFETCH(int, fault);
        QFETCH(int, command);
        QFETCH(int, occurrence);
        QFETCH(int, target);
        QFETCH(QString, text);
        QFETCH(int, outcome);
        QFETCH(int, progress);

        // Three screens give a first, a middle and a last one for the faults that strike a single
        // screen.
        SerialFixture f(3);
        f.writeCompiledProject();
        f.panel.injectFault(SerialFakePanel::Fault(fault), quint8(command), occurrence, SerialFakePanel::Target(target));
        f.panel.start();
        const Run run = download(f.project());
        QVERIFY(run.finishedInTime);
        QCOMPARE(int(run.outcome), outcome);
        QVERIFY(!run.portLeftOpen);
        QVERIFY2(containsText(run.texts, text), qPrintable(run.texts.join('|')));
        QVERIFY(!containsText(run.texts, QStringLiteral("下载完成")));
        // The last value told shows that the run went no further than the group of the failed
        // part.
        QCOMPARE(run.progress.last(), progress);
        // The version row ends with its own advice, so the general error row is required for
        // Failed alone.
        if (outcome == SerialDownLoadTrd::Failed)
            QCOMPARE(run.texts.last(), QStringLiteral("下载出错"));
        // The screens before a failed screen went whole, and no later part followed.
        if (command == 0x10 || command == 0x0f) {
            const QVector<SerialFakePanel::Part> parts = f.panel.partsOf(quint8(command));
            // The failed screen counts as well, because the panel saw its block; no screen may
            // come after it.
            QCOMPARE(parts.size(), occurrence);
            // Stops one short of the end, as the last part is the failed one and need not be
            // closed.
            for (int i = 0; i + 1 < parts.size(); ++i)
                QVERIFY(parts.at(i).closed);
            QVERIFY(!f.panel.commandOrder().contains(0x11));
        }
    }

    // A line that stops taking bytes part way through a part bigger than the line holds: the
    // write waits its time and gives up, so the download fails in time instead of hanging; the
    // same whether the part is the control records or the font.
    void aLineThatStopsTakingBytesEndsTheWrite_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("file");
        QTest::newRow("control records") << 0x0b << QStringLiteral("compile/ControlPara.dat");
        QTest::newRow("font") << 0x18 << QStringLiteral("Firmware/HZ.bin");
    }
    void aLineThatStopsTakingBytesEndsTheWrite()
    {
        QFETCH(int, command);
        QFETCH(QString, file);
        SerialFixture f(1);
        f.writeCompiledProject();
        // Written after the project's own files so that the big one is what stays. 600000 bytes
        // are far more than a pseudo-terminal buffers; a small file could vanish into the buffer
        // and the write would succeed although nobody reads.
        f.put(file, 600000, 9);
        f.panel.injectFault(SerialFakePanel::CutFile, quint8(command), 1, SerialFakePanel::Data);
        f.panel.start();
        const Run run = download(f.project());
        QVERIFY(run.finishedInTime);
        QCOMPARE(run.outcome, SerialDownLoadTrd::Failed);
        QVERIFY(!run.portLeftOpen);
        QCOMPARE(run.texts.last(), QStringLiteral("下载出错"));
        QVERIFY(!run.texts.contains(QStringLiteral("下载完成")));
        // The panel must have got less than the file, or the write would not have been cut short
        // at all.
        QVERIFY(f.panel.bytesReceived() < f.fileSize(file));
    }

    // A reply is waited for as many reads as the timing allows and no more: a panel that answers
    // on the last read is heard, one that answers a read later is not, also when the reply comes
    // in two pieces. The stop check runs before each read, so it counts them.
    void aReplyIsWaitedForTheSetNumberOfReads_data()
    {
        // The last row, traced: "OK" is on the line before read 2, "DONE" would come before read
        // 4, but only three reads are made. What is heard is "OK", so an incomplete reply is
        // handed back as far as it came.
        QTest::addColumn<int>("reads");
        QTest::addColumn<int>("firstAt");   // the read (from 1) the panel's "OK" comes before
        QTest::addColumn<int>("restAt");    // and its "DONE"
        QTest::addColumn<QByteArray>("heard");
        QTest::newRow("one read, answered") << 1 << 1 << 1 << QByteArray("OKDONE");
        QTest::newRow("one read, answered a read late") << 1 << 2 << 2 << QByteArray();
        QTest::newRow("answered on the first read") << 3 << 1 << 1 << QByteArray("OKDONE");
        QTest::newRow("answered on the last read") << 3 << 3 << 3 << QByteArray("OKDONE");
        QTest::newRow("answered a read past the last") << 3 << 4 << 4 << QByteArray();
        QTest::newRow("rest on the last read") << 3 << 1 << 3 << QByteArray("OKDONE");
        QTest::newRow("rest a read past the last") << 3 << 2 << 4 << QByteArray("OK");
    }
    void aReplyIsWaitedForTheSetNumberOfReads()
    {
        QFETCH(int, reads);
        QFETCH(int, firstAt);
        QFETCH(int, restAt);
        QFETCH(QByteArray, heard);
        QuietLine line;
        QVERIFY(!line.path.isEmpty());
        SerialPorts::Timing timing;
        timing.readWaitMs = 200;   // ends at once when the bytes are there
        timing.replyReads = reads;
        // Set before the transport is made, so that the whole exchange runs under the short
        // timing.
        SerialPorts::setTiming(timing);
        SerialTransport transport(line.path);
        transport.connect();
        QVERIFY(transport.isConnected());
        int read = 0;
        // A failed write is noted here and checked later: QVERIFY returns without a value and
        // cannot stand in a lambda that returns bool.
        bool said = true;
        // The transport calls this just before a read, in the same thread, so the bytes already
        // lie on the line when that read begins. The test thus needs no second thread and no sleep
        // to hit a given read. The counter goes up first, which makes the reads count from 1, and
        // false means go on.
        transport.setStopCheck([&] {
            ++read;
            // When both pieces are due before the same read they go out in one write.
            if (read == firstAt && read == restAt)
                said = said && line.say("OKDONE");
            else if (read == firstAt)
                said = said && line.say("OK");
            else if (read == restAt)
                said = said && line.say("DONE");
            return false;
        });
        char buffer[16] = {};
        // 6 is the length of "OKDONE": the reply is complete with that many bytes, and the
        // transport need not use up its remaining reads.
        const int got = transport.readReply(buffer, int(sizeof buffer), 6);
        // Put back before the checks below, because a failed check leaves the function at once.
        SerialPorts::setTiming({});
        QVERIFY(said);
        QCOMPARE(QByteArray(buffer, got), heard);
        // An upper bound and not an equality: a reply that is complete on the first read ends the
        // wait with reads to spare.
        QVERIFY(read <= reads);
    }

    void portThatCannotOpen()
    {
        SerialFixture f(1);
        f.writeCompiledProject();
        // A path in the fixture's folder where nothing was made, so opening it must fail. The
        // panel is not started, as no byte could reach it.
        SerialPorts::setDevicePath(1, f.env.path(QStringLiteral("no-such-tty")));
        const Run run = download(f.project());
        QCOMPARE(run.outcome, SerialDownLoadTrd::NotConnected);
        QCOMPARE(run.texts.last(), QStringLiteral("设备未连接"));
    }

    void compressedProjectsAreRefused()
    {
        SerialFixture f(1);
        f.writeCompiledProject();
        f.panel.start();
        DownloadProject project = f.project(QStringLiteral("RMX043"));
        project.family = 1;
        const Run run = download(project);
        QCOMPARE(run.outcome, SerialDownLoadTrd::Refused);
        QVERIFY(containsText(run.texts, QStringLiteral("不支持串口下载")));
        // The panel was up and listening, so an empty record shows that the refusal came before
        // the first byte.
        QVERIFY(f.panel.blocks().isEmpty());
    }

    // The checks a part makes before anything goes out need no line.
    void checksBeforeSending()
    {
        SerialFixture f(1);
        f.writeCompiledProject();
        // This thread is never started. Its methods are called straight from the test, so the
        // signal is sent and received in one thread and the default connection delivers it at
        // once.
        SerialDownLoadTrd thread;
        QStringList texts;
        connect(&thread, &SerialDownLoadTrd::information, this, [&](const QString &t) { texts << t; });

        DownloadProject project = f.project(QStringLiteral("RMX070"));
        // One screen over the limit of 67 for this model. The part gives false and names the limit
        // without needing an open port.
        project.screens.resize(68);
        thread.setProject(project);
        QCOMPARE(thread.maxScreenCount(), 67);
        QVERIFY(!thread.sendControlPixel());
        QCOMPARE(texts.last(), QStringLiteral("此型号最大支持页面数为:67"));

        // 7-inch driver names, one .vs1 and then .vs2; only two are ever sent.
        project = f.project(QStringLiteral("VTL070"));
        project.links << project.links.first() << project.links.first();
        project.links.insert(1, DownloadProject::LinkDevice());   // a link without a device is skipped
        thread.setProject(project);
        // The links are now Drv, an empty one, Plc2, Drv and Drv. The empty one adds no name, the
        // first driver gets .vs1 and all later ones .vs2, so four names come out, repeats
        // included. The limit of two belongs to the sending and not to this list.
        QCOMPARE(thread.driverFileList(), (QStringList{"Link/serial/Maker/Drv_Small.vs1", "Link/serial/Second/Plc2_Small.vs2",
                                                      "Link/serial/Maker/Drv_Small.vs2", "Link/serial/Maker/Drv_Small.vs2"}));
        // The serial line's "_Small" rule knows the large screens only, not "050H".
        project = f.project(QStringLiteral("VTL050H"));
        thread.setProject(project);
        QCOMPARE(thread.driverFileList(), (QStringList{"Link/serial/Maker/Drv.vs1", "Link/serial/Second/Plc2.vs2"}));
        project = f.project();
        // 255 + 255 + 1 = 511: the bytes count as unsigned, and the sum is not cut to eight bits.
        // Taken as signed they would give -1.
        QCOMPARE(SerialDownLoadTrd::byteSum(3, "\xff\xff\x01"), 511);

        // Names from the project file never leave their folder.
        project.links.first().maker = QStringLiteral("../../etc");
        thread.setProject(project);
        QVERIFY(!thread.sendPlcDrivers());
        QCOMPARE(texts.last(), QStringLiteral("PLC驱动名称有误，请检查连接设置"));
    }
};

// A class with Q_OBJECT in a .cpp needs the generated .moc file included below, after the class
// itself; without it the meta-object that QtTest uses to find the slots would be missing at link
// time.
VTL_TEST_GUILESS_MAIN(TstSerialDownload)
#include "tst_serialdownload.moc"
