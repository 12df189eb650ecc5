// Projects as users build them (common/userproject.h), of every shape a user makes, compiled by
// the studio's compile and downloaded as the download dialog starts it (its hooks, its threads):
// over USB to the tests' fake panel of each platform, and over the serial line to the fake panel
// on a pseudo-terminal. What the panel received is checked file by file against compile/.
#include "common/userprojectfixture.h"
#include "common/testmain.h"
#include "fakepanel.h"
#include "serialfakepanel.h"

#include "format/transferblock.h"
#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"
#include "transfer/serialtransport.h"
#include "transfer/transferactions.h"
#include "transfer/transferhost.h"

#include <QRandomGenerator>
#include <QtTest>

// Lets a Shape travel as a column of test data: addColumn() and QFETCH find types through Qt's
// meta-type system. The macro specializes a Qt template, so it has to stand outside every
// namespace, ahead of the first use.
Q_DECLARE_METATYPE(UserProject::Shape)

namespace {

// The host handed to TransferActions. It has no window, saves nothing and refuses compileThen(),
// so a compile asked for through the host does not happen; the test compiles through its fixture.
struct NoFrame : TransferHost
{
    QWidget *parentWidget() const override { return nullptr; }
    void saveProject() override {}
    bool compileThen(CompileMode) override { return false; }
};

// Contents that can be made again: QRandomGenerator gives the same bytes for the same seed. The
// files written below take different seeds, so one file sent in place of another shows in
// compare().
QByteArray compiledBytes(qsizetype size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char(generator.bounded(256));
    return data;
}

QByteArray beLength(qsizetype n)
{
    QByteArray b(4, '\0');
    vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(b.data()), quint32(n));
    return b;
}

// The data padded with zeros to whole 256-byte pieces past 2048 bytes more.
QByteArray inPieces(const QByteArray &data)
{
    // The sum goes to the next whole piece above size + 2048, so there are at least 2049 zeros and
    // at most 2304. With 300 bytes, 2348 / 256 is 9, plus 1 makes 10 pieces: 2560 bytes, 2260 of
    // them zeros. Empty data still gives 2304 zeros.
    return data + QByteArray(256 * ((data.size() + 2048) / 256 + 1) - data.size(), '\0');
}

// What a panel receives of a compiled project: each command's data, joined over its parts, and
// the commands in order (a command's parts counted once).
struct Received
{
    QMap<quint8, QByteArray> data;
    QList<quint8> order;
};

// Reduces what either fake panel saw to a form that compare() can set against expected(). It is a
// template so that it takes the part list of either panel; a part needs command, data and closed.
// Parts left unclosed are appended to open in hex, and open is not cleared here, so the caller
// hands in an empty list.
template <class Parts> Received received(const QList<quint8> &blocks, const Parts &parts, QStringList *open)
{
    Received r;
    for (quint8 c : blocks) {
        // A model or version query is passed over before the last kept command is replaced, so a
        // query between two parts of one command does not split the run. A command that comes back
        // after a different one is listed again and makes the order differ.
        if (c != VTL_CMD_CHECK_MODEL && c != VTL_CMD_CHECK_VERSION && (r.order.isEmpty() || r.order.last() != c))
            r.order << c;
    }
    for (const auto &part : parts) {
        r.data[part.command] += part.data;
        // expected() gives these five no data, so an unclosed one is no sign of lost data. Any
        // other part has to be closed, even one whose data is empty.
        const bool question = part.command == VTL_CMD_CHECK_MODEL || part.command == VTL_CMD_CHECK_VERSION
                              || part.command == VTL_CMD_INIT_TERMINAL || part.command == VTL_CMD_DOWNLOAD_END
                              || part.command == VTL_CMD_REBOOT;
        if (!part.closed && !question)
            *open << QString::number(part.command, 16);
    }
    return r;
}

} // namespace

class TstCompiledDownload : public QObject
{
    Q_OBJECT

    struct Compiled
    {
        // Declared ahead of actions, which is built from this fixture's project and result and
        // from frame: members go in reverse order, so actions is destroyed first.
        UserProjectFixture f;
        NoFrame frame;
        std::unique_ptr<TransferActions> actions;
        // Filled by the test from the hooks once the font choice is made. expected() and
        // serialLength() read it, so it has to be set before either is called.
        DownloadProject project;

        explicit Compiled(const UserProject::Shape &shape) : f(shape) {}
        // A missing file reads as empty, the same as one of no bytes; where the difference counts,
        // ask exists().
        QByteArray file(const QString &relative) const
        {
            QFile in(f.studio.env.path(relative));
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        }
        bool exists(const char *relative) const { return QFile::exists(f.studio.env.path(QLatin1String(relative))); }
    };

    // The files of compile/ (and the drivers and font beside it) as each line carries them, in
    // the order of the parts; a part whose file the compile did not write goes without data.
    static Received expected(const Compiled &c, bool serial)
    {
        const DownloadProject &p = c.project;
        const bool compressed = p.isNewPlatform();
        Received want;
        auto part = [&want](quint8 command, const QByteArray &data) {
            want.order << command;
            want.data[command] += data;
        };
        auto file = [&c](const char *name) { return c.file(QLatin1String(name)); };
        want.order << VTL_CMD_INIT_TERMINAL;
        part(VTL_CMD_SYS_PROP, file("compile/SysPara.dat"));
        if (!compressed || c.exists("compile/ControlPara.dat"))
            part(VTL_CMD_CONTROL_PARA, file("compile/ControlPara.dat"));
        if (p.startScreen)
            part(VTL_CMD_LOGO_PIXEL, file("compile/LogoPixel.dat"));
        part(VTL_CMD_SHEET_PARA, file("compile/SheetPara.dat"));
        if (!file("compile/MarcoVar.dat").isEmpty())
            part(VTL_CMD_MARCO_VAR, file("compile/MarcoVar.dat"));
        if (const QByteArray macros = file("compile/MarcoRun.dat"); !macros.isEmpty())
            part(VTL_CMD_MARCO_RUN, serial ? inPieces(macros) : macros);
        part(VTL_CMD_ALARM_PARA, file("compile/AlarmPara.dat"));
        part(VTL_CMD_ALARM_MUTI, file("compile/AlarmMuti.dat"));
        if (!file("compile/SimMessage.dat").isEmpty())
            part(VTL_CMD_SIM_MESSAGE, file("compile/SimMessage.dat"));
        part(VTL_CMD_COLLECT, file("compile/Collect.dat"));
        part(VTL_CMD_RECIPE, file("compile/Recipe.dat"));
        part(VTL_CMD_ADDR_PARA, file("compile/AddrPara.dat"));
        if (compressed)
            part(VTL_CMD_PIC_LEN_PARA, file("compile/PicLenPara.dat"));
        part(VTL_CMD_CURVE, file("compile/Curve.dat"));
        const QByteArray archive = file("compile/upLoad.vtr");
        // The length counts the archive alone, not its own four bytes or the padding. Here the
        // platform decides on the padding, not the line as for the macros: a raw project has it
        // over USB too. An archive of 1000 bytes becomes 1004 and then 12 pieces, 3072 bytes.
        part(VTL_CMD_PROJECT_ARCHIVE, compressed ? beLength(archive.size()) + archive
                                                 : inPieces(beLength(archive.size()) + archive));
        const QByteArray sheets = file("compile/SheetPixel.dat");
        if (compressed) {
            part(VTL_CMD_CONTROL_PIXEL, file("compile/ControlPixel.dat"));
            part(VTL_CMD_SHEET_PIXEL, sheets);
        } else {
            for (int i = 0; i < p.screens.size(); ++i)
                part(VTL_CMD_CONTROL_PIXEL, c.file(QStringLiteral("compile/ControlPixel%1.dat").arg(i)));
            qsizetype offset = 0;
            for (const DownloadProject::Screen &screen : p.screens) {
                const qsizetype size = qsizetype(screen.width) * screen.height * 2;
                // Each slice has its own screen's size, so screens of different sizes stay in step
                // with offset. A screen of 800 x 480 takes 768000 bytes and then the 8192 zeros.
                // If the file ends early, mid() gives what is left, down to nothing, and the zeros
                // still follow.
                part(VTL_CMD_SHEET_PIXEL, sheets.mid(offset, size) + QByteArray(8192, '\0'));
                offset += size;
            }
        }
        const QStringList drivers = DownloadPlan::driverFiles(p, serial ? DownloadLine::Serial : DownloadLine::Usb);
        const quint8 driverCommands[2] = {VTL_CMD_DRIVER_FILE1, VTL_CMD_DRIVER_FILE2};
        for (int i = 0; i < qMin<qsizetype>(2, drivers.size()); ++i) {
            // The index picks the command, so a missing first driver leaves the second under
            // VTL_CMD_DRIVER_FILE2 instead of moving it up.
            if (QFile::exists(p.path(drivers.at(i))))
                part(driverCommands[i], c.file(drivers.at(i)));
        }
        if (p.fontOption) {
            const QByteArray font = file(compressed ? "Firmware/HZ_Small.bin" : "Firmware/HZ.bin");
            if (!serial) {
                part(VTL_CMD_FONT, font);
            } else {
                // The test's raw font of 1100070 bytes goes in two parts here, 1048576 and 51494
                // bytes, each with its own zeros. An empty font makes no part on this line, while
                // over USB it makes an empty one.
                for (qsizetype at = 0; at < font.size(); at += 1048576)
                    part(VTL_CMD_FONT, font.mid(at, 1048576) + QByteArray(8192, '\0'));
            }
        }
        want.order << VTL_CMD_DOWNLOAD_END << VTL_CMD_REBOOT;
        // A command's parts in a row count once, as they are read from the panel.
        QList<quint8> once;
        for (quint8 command : want.order)
            if (once.isEmpty() || once.last() != command)
                once << command;
        want.order = once;
        return want;
    }

    static void compare(const Received &got, const Received &want)
    {
        // A failed check returns from this function alone: the test is marked as failed, but its
        // caller goes on to its next line. The order is what shows a missing part whose data would
        // be empty, since value() below gives empty bytes for a command that did not come.
        QCOMPARE(got.order, want.order);
        for (auto it = want.data.cbegin(); it != want.data.cend(); ++it)
            QVERIFY2(got.data.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("command 0x%1: %2 bytes, %3 expected")
                                    .arg(it.key(), 2, 16, QLatin1Char('0'))
                                    .arg(got.data.value(it.key()).size())
                                    .arg(it.value().size())));
    }

    // The panel's length of a part's data, from the compiled files and the block, so it answers
    // once all of it came.
    static qsizetype serialLength(const Compiled &c, quint8 command, const QByteArray &block)
    {
        const auto *b = reinterpret_cast<const uint8_t *>(block.constData());
        // QFileInfo gives 0 for a missing file, so a part without a file is complete at once
        // instead of waiting for data.
        const auto size = [&c](const char *name) { return QFileInfo(c.f.studio.env.path(QLatin1String(name))).size(); };
        switch (command) {
        case VTL_CMD_SYS_PROP: return size("compile/SysPara.dat");
        case VTL_CMD_CONTROL_PARA: return size("compile/ControlPara.dat");
        case VTL_CMD_LOGO_PIXEL: return size("compile/LogoPixel.dat");
        case VTL_CMD_SHEET_PARA: return size("compile/SheetPara.dat");
        case VTL_CMD_MARCO_VAR: return size("compile/MarcoVar.dat");
        case VTL_CMD_ALARM_PARA: return size("compile/AlarmPara.dat");
        case VTL_CMD_ALARM_MUTI: return size("compile/AlarmMuti.dat");
        case VTL_CMD_SIM_MESSAGE: return size("compile/SimMessage.dat");
        case VTL_CMD_COLLECT: return size("compile/Collect.dat");
        case VTL_CMD_RECIPE: return size("compile/Recipe.dat");
        case VTL_CMD_ADDR_PARA: return size("compile/AddrPara.dat");
        case VTL_CMD_CURVE: return size("compile/Curve.dat");
        case VTL_CMD_CONTROL_PIXEL: return vtl_xfer_get_be32(b + 20);
        case VTL_CMD_DRIVER_FILE1:
        case VTL_CMD_DRIVER_FILE2: return vtl_xfer_get_le32(b + 18);
        case VTL_CMD_SHEET_PIXEL: {
            // The block carries the screen's number in digits. It has to be below the number of
            // screens, as at() takes no index past the end. The offset sums the screens before it,
            // the same way expected() cuts the file.
            const int screen = int(vtl_xfer_get_digits(b + 18));
            qsizetype offset = 0;
            for (int i = 0; i < screen; ++i)
                offset += qsizetype(c.project.screens.at(i).width) * c.project.screens.at(i).height * 2;
            const qsizetype slice = qsizetype(c.project.screens.at(screen).width) * c.project.screens.at(screen).height * 2;
            return qBound<qsizetype>(0, size("compile/SheetPixel.dat") - offset, slice) + 8192;
        }
        case VTL_CMD_FONT: {
            // For the test's font of 1100070 bytes, chunk 0 gives 1048576 + 8192 = 1056768 and
            // chunk 1 gives 51494 + 8192 = 59686. HZ.bin is enough, since compressed projects
            // return from the test before the serial line.
            const qsizetype left = size("Firmware/HZ.bin") - qsizetype(vtl_xfer_get_digits(b + 18)) * 1048576;
            return qBound<qsizetype>(0, left, qsizetype(1048576)) + 8192;
        }
        default: return -1;   // macros and the archive: in pieces, answered when the line is quiet
        }
    }

private slots:
    void init() { TestEnv::resetSeams(); }

    void everyShapeReachesThePanelWhole_data()
    {
        QTest::addColumn<UserProject::Shape>("shape");
        QTest::addColumn<bool>("drivers");   // the PLC drivers are among the studio's files
        QTest::addColumn<bool>("font");      // the download takes the font
        for (const char *model : {"RMX043", "VTL043"}) {
            UserProject::Shape shape;
            shape.model = QLatin1String(model);
            QTest::addRow("%s, full", model) << shape << true << true;
            QTest::addRow("%s, full, drivers not installed", model) << shape << false << true;
            UserProject::Shape s = shape;
            s.recipes = false;
            QTest::addRow("%s, no recipe", model) << s << true << false;
            s = shape;
            s.dataCollection = false;
            QTest::addRow("%s, no data collection", model) << s << true << false;
            s = shape;
            s.alarms = false;
            QTest::addRow("%s, no alarms", model) << s << true << false;
            s = shape;
            s.macros = false;
            QTest::addRow("%s, no macros", model) << s << true << false;
            s = shape;
            s.startScreen = false;
            QTest::addRow("%s, no start screen", model) << s << true << false;
        }
    }

    // A driver the studio does not have is not sent; the log says so.
    void everyShapeReachesThePanelWhole()
    {
        QFETCH(UserProject::Shape, shape);
        QFETCH(bool, drivers);
        QFETCH(bool, font);
        Compiled c(shape);
        QString why;
        QVERIFY2(c.f.compile(&why), qPrintable(why));
        // Each option of the shape has to show in compile/; otherwise a row would be the full
        // project again under another name.
        QCOMPARE(c.exists("compile/Recipe.dat"), shape.recipes);
        QCOMPARE(c.exists("compile/Collect.dat"), shape.dataCollection);
        QCOMPARE(c.exists("compile/MarcoRun.dat"), shape.macros);
        QCOMPARE(c.exists("compile/LogoPixel.dat"), shape.startScreen);

        c.actions = std::make_unique<TransferActions>(c.f.project(), c.f.studio.result, c.frame);
        const TransferHooks &hooks = c.actions->transferHooks();
        if (font) {
            // Chosen before downloadProject() is called, as expected() reads fontOption from the
            // project taken there. Both fonts are written, with different sizes and bytes, so
            // sending the other platform's font is noticed.
            hooks.setFontOption(1);
            quint32 seed = 70;
            QDir().mkpath(c.f.studio.env.path(QStringLiteral("Firmware")));
            for (const char *font : {"Firmware/HZ.bin", "Firmware/HZ_Small.bin"}) {
                const QByteArray bytes = compiledBytes(1100000 + seed, seed);
                QVERIFY(safeWriteFile(c.f.studio.env.path(QLatin1String(font)), bytes));
                ++seed;
            }
        }
        c.project = hooks.downloadProject();
        QCOMPARE(c.project.links.size(), 2);
        const bool raw = !c.project.isNewPlatform();
        if (drivers) {
            QStringList files = DownloadPlan::driverFiles(c.project, DownloadLine::Usb);
            files << DownloadPlan::driverFiles(c.project, DownloadLine::Serial);
            quint32 seed = 80;
            for (const QString &driver : std::as_const(files)) {
                QDir().mkpath(QFileInfo(c.f.studio.env.path(driver)).absolutePath());
                QVERIFY(safeWriteFile(c.f.studio.env.path(driver), compiledBytes(3000 + seed, seed)));
                ++seed;
            }
        }

        // USB, as the dialog's download button starts it.
        auto usbPanel = std::make_shared<FakePanel>(!raw);
        usbPanel->modelCodes = {raw ? 110 : 11};
        PanelTransports::setTransport(raw ? PanelTransports::OldPlatform : PanelTransports::NewPlatform, usbPanel);
        PanelTransports::setRetrySleep([](int) {});
        QStringList usbTexts;
        downloadTrd::Outcome usbOutcome = downloadTrd::NotRun;
        {
            QVERIFY(hooks.compileSettings());
            downloadTrd usb(hooks);
            // Direct, so the lines are stored on the emitting thread: this thread sits in wait()
            // and runs no event loop, and a queued call would not be delivered before usb is gone.
            // usbTexts is read after wait() has returned, so it needs no lock.
            connect(&usb, &downloadTrd::information, &usb, [&usbTexts](const QString &t) { usbTexts << t; },
                    Qt::DirectConnection);
            usb.prepareRun();
            usb.start();
            QVERIFY(usb.wait(60000));
            usbOutcome = usb.outcome();
        }
        PanelTransports::setTransport(raw ? PanelTransports::OldPlatform : PanelTransports::NewPlatform, nullptr);
        PanelTransports::setRetrySleep({});
        QVERIFY2(usbOutcome == downloadTrd::Finished, qPrintable(usbTexts.join('|')));
        QCOMPARE(usbPanel->errors, QStringList());
        QStringList open;
        compare(received(usbPanel->commandOrder(), usbPanel->parts, &open), expected(c, false));
        QCOMPARE(open, QStringList());
        QCOMPARE(usbTexts.filter(QStringLiteral("没有PLC驱动文件")).size(), drivers ? 0 : 2);
        if (!raw)
            return;

        // The serial line, to a panel on COM1.
        SerialFakePanel panel;
        SerialPorts::setDevicePath(1, panel.devicePath());
        SerialPorts::Timing quick;
        quick.readWaitMs = 10;
        quick.replyReads = 2000;
        quick.chunkPauseMs = 0;
        quick.writeTimeoutMs = 5000;
        SerialPorts::setTiming(quick);
        panel.dataLength = [&c](quint8 command, const QByteArray &block, int) { return serialLength(c, command, block); };
        panel.start();
        QStringList serialTexts;
        SerialDownLoadTrd::Outcome serialOutcome = SerialDownLoadTrd::NotRun;
        {
            QVERIFY(hooks.compileSettings());
            SerialDownLoadTrd serial(hooks);
            connect(&serial, &SerialDownLoadTrd::information, &serial,
                    [&serialTexts](const QString &t) { serialTexts << t; }, Qt::DirectConnection);
            // Ports count from 0 here and from 1 in setDevicePath(): 0 is COM1.
            serial.setComPort(0);
            serial.prepareRun();
            serial.start();
            QVERIFY(serial.wait(60000));
            serialOutcome = serial.outcome();
        }
        panel.stop();
        SerialPorts::setTiming({});
        QVERIFY2(serialOutcome == SerialDownLoadTrd::Finished, qPrintable(serialTexts.join('|')));
        QCOMPARE(panel.errors(), QStringList());
        compare(received(panel.commandOrder(), panel.parts(), &open), expected(c, true));
        QCOMPARE(open, QStringList());
        QCOMPARE(serialTexts.filter(QStringLiteral("没有PLC驱动文件")).size(), drivers ? 0 : 2);
    }
};

VTL_TEST_MAIN(TstCompiledDownload)
#include "tst_compileddownload.moc"
