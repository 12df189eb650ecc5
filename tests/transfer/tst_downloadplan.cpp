// The download plan on its own, through a line that records each part: every limit it holds
// a project to, on the limit and one past it, on each line; a failure at the first, a middle
// and the last piece of every part, on both platforms and both lines; the drivers of several
// PLC links.
#include "downloadfixture.h"
#include "recordingline.h"
#include "transfer/transferfiles.h"
#include "common/testmain.h"
#include "common/unreadablefile.h"

#include <QScopeGuard>
#include <QtTest>

#include <iterator>
#include <memory>

// Data-driven Qt tests run a DownloadPlan against a RecordingLine built from a project and a line
// kind, then compare the recorded parts, blocks, texts and progress with the values of a table
// row. The compiled files come from a DownloadFixture, either made afresh for a row or made at a
// table's first row and shared by the rest of it. Some slots call one part's method on a plan of
// their own, others run the complete plan through sendParts. The two types declared here need
// metatypes because table columns carry them and QFETCH reads them back.
Q_DECLARE_METATYPE(DownloadLine::Kind)
Q_DECLARE_METATYPE(RecordingLine::Step)

namespace {

using Line = DownloadLine;

// What a limit is held against.
enum class Held {
    ControlParaFile,     // compile/ControlPara.dat
    MacroFile,           // compile/MarcoRun.dat
    ArchiveFile,         // compile/upLoad.vtr
    ControlPixelFile,    // the whole compile/ControlPixel.dat of a small screen
    ScreenControlBytes,  // the last screen's control pictures before compression
    ControlPictureSum,   // the last screen's control pictures, compressed
    SheetPictureLength,  // the last screen's background, compressed
    RawScreenFile,       // the last screen's compile/ControlPixel<n>.dat
    Screens,             // screens, windows and keyboards
};

// Three screens of sizes unlike each other, as the compile's figures leave them.
DownloadProject planProject(const DownloadFixture &f, const QString &model, int screens = 3)
{
    DownloadProject p = f.project(model);
    // The fixture's own screens are dropped, so the project has exactly the number asked for,
    // which the page-count rows depend on.
    p.screens.clear();
    for (int i = 0; i < screens; ++i) {
        DownloadProject::Screen screen;
        screen.name = QStringLiteral("画面%1").arg(i);
        // The sizes repeat after three screens: 40x30, 48x28, 56x26, then 40x30 again.
        // Neighbouring screens therefore differ in both width and height.
        screen.width = 40 + 8 * (i % 3);
        screen.height = 30 - 2 * (i % 3);
        p.screens << screen;
    }
    return p;
}

} // namespace

// Qt Test calls a slot's _data companion first and then the slot once for each row. The names and
// types given to addColumn have to match those in QFETCH, or the row cannot be read.
class TstDownloadPlan : public QObject
{
    Q_OBJECT

    // The compiled folder of the pieces' table, made once.
    std::unique_ptr<DownloadFixture> pieces;
    // The compiled folder of the unreadable files' table.
    std::unique_ptr<DownloadFixture> unreadable;

private slots:
    // Qt Test runs this before every data row, so a seam set in one row does not reach the next.
    // The two fixtures above are left alone here and live on across rows.
    void init() { TestEnv::resetSeams(); }
    void cleanupTestCase()
    {
        // This runs once after the last test function and releases both shared fixtures while the
        // test object still exists. Resetting a pointer that no row filled does nothing.
        pieces.reset();
        unreadable.reset();
    }

    // Each limit with the value on it, which goes, and one past it, which is refused before any
    // block of the part goes out (a per-screen limit: after the screens before it went).
    void limitsOnAndOnePast_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<Line::Kind>("kind");
        QTest::addColumn<bool>("dataLogs");
        // A Held value travels as an int because that enum has no metatype declaration; the test
        // casts it back.
        QTest::addColumn<int>("held");
        // The value is a byte count in most rows and a number of screens in the Held::Screens
        // rows. Streamed data must have exactly the column's type, so the limit in the row struct
        // is a qint64 too.
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("refusal");   // empty: the value goes

        const QString controls = QStringLiteral("控件数目过多，下位无法支持，请适当删除");
        const QString macros = QStringLiteral("宏指令编译占用空间太大，下位无法支持，请适当删除");
        const QString archive = QStringLiteral("组态过大，下位无法支持，请适当删除");
        // The number in this text counts from zero: the refused screen is index 2, the third and
        // last one of planProject, whose name is 画面2.
        const QString screenControls = QStringLiteral("第2个页面: 画面2,控件占用内存过多，下位无法支持，请适当删除");
        // The same limit on raw screen files is refused in different words over USB and over the
        // serial line, hence two texts for it.
        const QString usbRaw = QStringLiteral("画面2:画面2画面，控件占用内存过多，下位无法支持，请适当删除");
        const QString serialRaw = QStringLiteral("页面2控件占用内存过多，下位无法支持，请适当删除");
        const struct Row {
            const char *name;
            const char *model;
            Line::Kind kind;
            // Data logs lower the limits for a screen's controls. On VTL043 over USB, for
            // instance, the raw limit falls from 2162688 to 1638400 bytes, which is 524288 less.
            bool dataLogs;
            Held held;
            // This is the largest value that still goes, not the first one refused.
            qint64 limit;
            QString refusal;
        } rows[] = {
            {"control records, new platform", "RMX043", Line::Usb, false, Held::ControlParaFile, 2097152, controls},
            {"control records, old platform", "VTL043", Line::Usb, false, Held::ControlParaFile, 2097152, controls},
            {"control records, serial", "VTL043", Line::Serial, false, Held::ControlParaFile, 2097152, controls},
            {"macros, 7 inch", "RMX070", Line::Usb, false, Held::MacroFile, 149504, macros},
            {"macros, 10.2 inch", "Q7102S", Line::Usb, true, Held::MacroFile, 149504, macros},
            {"macros, 7 inch, serial", "VTL070", Line::Serial, false, Held::MacroFile, 149504, macros},
            {"macros, 4.3 inch", "RMX043", Line::Usb, true, Held::MacroFile, 524288, macros},
            {"macros, 3.5 inch, serial", "VTL035", Line::Serial, false, Held::MacroFile, 524288, macros},
            {"archive, new platform", "RMX043", Line::Usb, false, Held::ArchiveFile, 2097152, archive},
            {"archive, old platform", "VTL070", Line::Usb, false, Held::ArchiveFile, 2097152, archive},
            {"archive, serial", "VTL043", Line::Serial, false, Held::ArchiveFile, 2097152, archive},
            {"control pictures of a small screen", "RMX035", Line::Usb, false, Held::ControlPixelFile, 3735552,
             QStringLiteral("超过控件图像最大限制，下位无法支持，请适当删除")},
            {"control pictures of a small screen, 2.4 inch", "PLW024", Line::Usb, true, Held::ControlPixelFile, 3735552,
             QStringLiteral("超过控件图像最大限制，下位无法支持，请适当删除")},
            {"screen controls, 7 inch", "RMX070", Line::Usb, false, Held::ScreenControlBytes, 1507328, screenControls},
            {"screen controls, 7 inch, data logs", "MOVA070", Line::Usb, true, Held::ScreenControlBytes, 983040, screenControls},
            {"screen controls, 4.3 inch", "RMX043", Line::Usb, false, Held::ScreenControlBytes, 2162688, screenControls},
            {"screen controls, 5.0 inch, data logs", "PLW050", Line::Usb, true, Held::ScreenControlBytes, 1638400, screenControls},
            {"compressed controls of a screen", "RMX043", Line::Usb, true, Held::ControlPictureSum, 524288,
             QStringLiteral("第2个页面: 画面2,超过单个画面压缩控件图像长度，请更换外部图片")},
            {"compressed background of a screen", "Q7070S", Line::Usb, false, Held::SheetPictureLength, 524288,
             QStringLiteral("下载页面信息2:画面2页面图像占用内存过多，下位无法支持，请更换背景图")},
            {"raw screen controls, 7 inch", "VTL070", Line::Usb, false, Held::RawScreenFile, 1572864, usbRaw},
            {"raw screen controls, 7 inch, data logs", "VTL070", Line::Usb, true, Held::RawScreenFile, 1048576, usbRaw},
            {"raw screen controls, 4.3 inch", "VTL043", Line::Usb, false, Held::RawScreenFile, 2162688, usbRaw},
            {"raw screen controls, 4.3 inch, data logs", "VTL043", Line::Usb, true, Held::RawScreenFile, 1638400, usbRaw},
            {"raw screen controls, 7 inch, serial", "VTL070", Line::Serial, false, Held::RawScreenFile, 1572864, serialRaw},
            {"raw screen controls, 7 inch, data logs, serial", "VTL070", Line::Serial, true, Held::RawScreenFile, 1048576,
             serialRaw},
            {"raw screen controls, 4.3 inch, serial", "VTL043", Line::Serial, false, Held::RawScreenFile, 1638400, serialRaw},
            {"raw screen controls, 3.5 inch, data logs, serial", "VTL035", Line::Serial, true, Held::RawScreenFile, 589824,
             serialRaw},
            {"screens, 7 inch", "VTL070", Line::Usb, false, Held::Screens, 67, QStringLiteral("此型号最大支持页面数为:67")},
            {"screens, 4.3 inch, serial", "VTL043", Line::Serial, true, Held::Screens, 200,
             QStringLiteral("此型号最大支持页面数为:200")},
        };
        // Each entry gives two rows. For the 7 inch macros these are 149504 with an empty refusal,
        // and 149505 with the text that must be shown.
        for (const Row &row : rows) {
            for (const bool past : {false, true})
                QTest::addRow("%s, %s", row.name, past ? "one past" : "on the limit")
                    << QString::fromLatin1(row.model) << row.kind << row.dataLogs << int(row.held)
                    << row.limit + (past ? 1 : 0) << (past ? row.refusal : QString());
        }
    }

    void limitsOnAndOnePast()
    {
        QFETCH(QString, model);
        QFETCH(Line::Kind, kind);
        QFETCH(bool, dataLogs);
        QFETCH(int, held);
        QFETCH(qint64, value);
        QFETCH(QString, refusal);
        DownloadFixture f;
        // Only the Held::Screens rows turn the value into a number of screens, 67 or 68 for
        // VTL070. The others keep three, so that last is 2 and agrees with the screen named in the
        // refusal texts.
        DownloadProject p = planProject(f, model, Held(held) == Held::Screens ? int(value) : 3);
        p.hasDataLogs = dataLogs;
        const int last = int(p.screens.size()) - 1;
        quint8 command = 0;
        qsizetype sent = value;   // what the part carries when it goes
        // The call is stored rather than made, because the switch still has to write files and
        // change the project. The line and the plan are built from the finished project after it.
        std::function<bool(DownloadPlan &)> run;
        switch (Held(held)) {
        case Held::ControlParaFile:
            f.put(QStringLiteral("compile/ControlPara.dat"), value, 2);
            command = VTL_CMD_CONTROL_PARA;
            run = [](DownloadPlan &plan) { return plan.controlPara(); };
            break;
        case Held::MacroFile:
            f.put(QStringLiteral("compile/MarcoRun.dat"), value, 3);
            command = VTL_CMD_MARCO_RUN;
            run = [](DownloadPlan &plan) { return plan.macros(); };
            break;
        case Held::ArchiveFile:
            f.put(QStringLiteral("compile/upLoad.vtr"), value, 4);
            command = VTL_CMD_PROJECT_ARCHIVE;
            // The part carries four bytes besides the file, but the limit is held against the file
            // alone: an archive of 2097152 bytes still goes, as 2097156 bytes of data.
            sent = value + 4;
            // The whole plan: the parts before the archive go without their files, and the
            // screen pictures after it ask for a compile.
            run = [](DownloadPlan &plan) { return plan.sendParts({}); };
            break;
        case Held::ControlPixelFile:
            f.put(QStringLiteral("compile/ControlPixel.dat"), value, 5);
            command = VTL_CMD_CONTROL_PIXEL;
            run = [](DownloadPlan &plan) { return plan.controlPixel(); };
            break;
        case Held::ScreenControlBytes:
        case Held::ControlPictureSum:
            // These two limits are held against figures in the project, not against the file. The
            // file stays at 1000 bytes while the last screen's figure takes the value under test,
            // so 1000 bytes are what must arrive when the value is allowed.
            f.put(QStringLiteral("compile/ControlPixel.dat"), 1000, 5);
            (Held(held) == Held::ScreenControlBytes ? p.screens[last].screenControlBytes
                                                    : p.screens[last].controlPictureLengthSum) = quint32(value);
            command = VTL_CMD_CONTROL_PIXEL;
            sent = 1000;
            run = [](DownloadPlan &plan) { return plan.controlPixel(); };
            break;
        case Held::SheetPictureLength:
            f.put(QStringLiteral("compile/SheetPixel.dat"), 1200, 6);
            // As with the control figures, only the number recorded for the screen is pushed to
            // the limit; the 1200 byte file is far below it.
            p.screens[last].sheetPictureLength = quint32(value);
            command = VTL_CMD_SHEET_PIXEL;
            sent = 1200;
            run = [](DownloadPlan &plan) { return plan.sheetPixel(); };
            break;
        case Held::RawScreenFile:
            // The screens before the last get small files of 300 and 301 bytes that pass the
            // limit. A refusal at the last screen must then leave exactly these two parts behind.
            for (int i = 0; i < last; ++i)
                f.put(TransferFiles::controlPixelOfScreen(i), 300 + i, 10 + i);
            f.put(TransferFiles::controlPixelOfScreen(last), value, 7);
            command = VTL_CMD_CONTROL_PIXEL;
            run = [](DownloadPlan &plan) { return plan.controlPixel(); };
            break;
        case Held::Screens:
            // No picture file is written for this case. The test still expects one part for each
            // screen, so the number of parts shows how many screens were accepted.
            command = VTL_CMD_CONTROL_PIXEL;
            run = [](DownloadPlan &plan) { return plan.controlPixel(); };
            break;
        }
        RecordingLine line(p, kind);
        DownloadPlan plan(line);
        const bool went = run(plan);
        const QVector<RecordingLine::Part> parts = line.partsOf(command);
        const bool perScreen = Held(held) == Held::RawScreenFile;
        if (refusal.isEmpty()) {
            // The archive row runs the whole plan, whose result also depends on the screen
            // pictures that come later, so a false result there says nothing about the archive
            // limit.
            if (Held(held) != Held::ArchiveFile)
                QVERIFY2(went, qPrintable(line.texts.join('|')));
            QVERIFY(!parts.isEmpty());
            // Here the value counts screens and not bytes, so the check is on the number of parts,
            // and the row ends before the comparison of sizes below.
            if (Held(held) == Held::Screens) {
                QCOMPARE(parts.size(), qsizetype(value));
                return;
            }
            // A file cut into segments is measured over all its parts together. Raw screen files
            // go as one part each, so only the last part has the size under test.
            QCOMPARE(perScreen ? parts.last().data.size() : line.payload(command).size(), sent);
            QVERIFY(parts.last().closed);
            return;
        }
        QVERIFY(!went);
        // The refusal has to be the last text, so the plan may say nothing more once it has
        // stopped.
        QCOMPARE(line.texts.last(), refusal);
        // Nothing of the part, and nothing after it.
        QCOMPARE(parts.size(), perScreen ? last : 0);
        // The archive row can have sent other parts before its refusal. The last of them must have
        // been finished, so that the refusal does not fall in the middle of an open part.
        if (!line.parts.isEmpty())
            QVERIFY(line.parts.last().closed);
    }

    // A part that travels in pieces (segments, chunks, one part a screen) fails at its first, a
    // middle or its last piece, at the block, the data or the end of segment: the plan ends
    // there, the pieces before it went whole, nothing follows, and the progress told is that
    // of the parts before. A part of one piece fails the same at its block.
    void aFailureAtAnyPieceEndsThePlan_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<Line::Kind>("kind");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<RecordingLine::Step>("step");
        QTest::addColumn<int>("progress");   // the last told, -1 none

        // Each part in the order the panel takes it: its pieces in this project and the
        // progress told before it.
        struct Part { quint8 command; int pieces; int progress; };
        // Three pieces follow from the file sizes the test writes: the control records have
        // 1100050 bytes, which is two segments of 524288 and a rest, and the small font has 600000
        // bytes in chunks of 262144.
        const Part compressed[] = {
            {0x0a, 1, -1}, {0x0b, 3, -1}, {0x1f, 3, -1}, {0x0c, 1, 30}, {0x36, 1, 30}, {0x1d, 1, 30},
            {0x0e, 1, 30}, {0x16, 1, 30}, {0x17, 1, 40}, {0x15, 1, 40}, {0x19, 1, 40}, {0x12, 1, 40},
            {0x14, 1, 40}, {0x0d, 1, 40}, {0x1e, 3, 50}, {0x10, 3, 60}, {0x0f, 3, 70}, {0x11, 1, 80},
            {0x13, 1, 80}, {0x18, 3, 90},
        };
        // Here the control records, the start screen and the archive go as one part each although
        // the same large files are used, and 0x14 is absent. The three 0x10 parts are the files of
        // the three screens.
        const Part raw[] = {
            {0x0a, 1, -1}, {0x0b, 1, -1}, {0x1f, 1, -1}, {0x0c, 1, 30}, {0x36, 1, 30}, {0x1d, 1, 30},
            {0x0e, 1, 30}, {0x16, 1, 30}, {0x17, 1, 40}, {0x15, 1, 40}, {0x19, 1, 40}, {0x12, 1, 40},
            {0x0d, 1, 40}, {0x1e, 1, 50}, {0x10, 3, 60}, {0x0f, 3, 70}, {0x11, 1, 80}, {0x13, 1, 80},
            {0x18, 3, 90},
        };
        // The count is stored with the pointer because an array loses its length when it becomes
        // one. The pointer also tells the platforms apart: comparing it with raw picks out the old
        // platform's font below.
        const struct Road { const char *name; const char *model; Line::Kind kind; const Part *parts; size_t count; } roads[] = {
            {"RMX043", "RMX043", Line::Usb, compressed, std::size(compressed)},
            {"VTL043", "VTL043", Line::Usb, raw, std::size(raw)},
            {"VTL043 serial", "VTL043", Line::Serial, raw, std::size(raw)},
        };
        // The names are indexed by the Step value, so their order must follow the enumerators from
        // Block to End.
        const char *steps[] = {"block", "data", "end of segment"};
        for (const Road &road : roads) {
            for (size_t i = 0; i < road.count; ++i) {
                const Part &part = road.parts[i];
                // The old platform's font goes over USB in five chunks of 524,288 bytes.
                const int count = part.command == 0x18 && road.kind == Line::Usb && road.parts == raw ? 5 : part.pieces;
                // Occurrences count from 1. Three pieces are tried at 1, 2 and 3, five pieces at
                // 1, 3 and 5, and a single piece at 1 only, which avoids two rows with the same
                // name.
                QList<int> at{1};
                if (count > 1)
                    at << count / 2 + 1 << count;
                for (int occurrence : at) {
                    // Of the parts with one piece, 0x0a is the one tried at all three steps, which
                    // covers a full single exchange once on each road.
                    for (int step = RecordingLine::Block; step <= RecordingLine::End; ++step) {
                        // A part of one piece is one exchange like any other after its block.
                        if ((count == 1 && step != RecordingLine::Block) && part.command != 0x0a)
                            continue;
                        QTest::addRow("%s, 0x%02x, piece %d of %d, %s", road.name, part.command, occurrence, count,
                                      steps[step])
                            << QString::fromLatin1(road.model) << road.kind << int(part.command) << occurrence
                            << RecordingLine::Step(step) << part.progress;
                    }
                }
            }
        }
    }

    void aFailureAtAnyPieceEndsThePlan()
    {
        QFETCH(QString, model);
        QFETCH(Line::Kind, kind);
        QFETCH(int, command);
        QFETCH(int, occurrence);
        QFETCH(RecordingLine::Step, step);
        QFETCH(int, progress);
        // The fixture is made at the first row that runs, so picking out a single row on the
        // command line works too. The rows set their failures on the line and leave the files as
        // they are.
        if (!pieces) {
            // One compiled folder for every row: three pieces of each part that has them.
            pieces = std::make_unique<DownloadFixture>();
            // This has to come before the put calls, so that the large files written below are the
            // ones the plan finds.
            pieces->writeCompiledProject();
            quint32 seed = 50;
            for (const char *name : {"compile/ControlPara.dat", "compile/LogoPixel.dat", "compile/upLoad.vtr",
                                     "compile/ControlPixel.dat", "compile/SheetPixel.dat"})
                pieces->put(QLatin1String(name), 1100000 + seed, seed), ++seed;
            // Each road reads its own font. The 2500000 bytes of HZ.bin make three chunks of
            // 1048576 on the serial line, and five of 524288 over USB.
            pieces->put(QStringLiteral("Firmware/HZ_Small.bin"), 600000, 61);
            pieces->put(QStringLiteral("Firmware/HZ.bin"), 2500000, 62);
            for (int i = 0; i < 3; ++i)
                pieces->put(TransferFiles::controlPixelOfScreen(i), 700 + 10 * i, 20 + i);
            // The old platform looks for its drivers under Link/serial, the new one under
            // Link/serial_asp, so the two VTL043 roads need these files of their own.
            pieces->put(QStringLiteral("Link/serial/Maker/Drv.vs1"), 900, 31);
            pieces->put(QStringLiteral("Link/serial/Second/Plc2.vs2"), 800, 32);
        }
        RecordingLine line(planProject(*pieces, model), kind);
        line.failAt(quint8(command), occurrence, step);
        QVERIFY(!line.sendParts());
        // The failing part is itself recorded, so it must be the last one on the line. Any part
        // sent after the failure would take its place here.
        QCOMPARE(int(line.parts.last().command), command);
        const QVector<RecordingLine::Part> parts = line.partsOf(quint8(command));
        // The failing piece is counted as well: a failure at piece 2 of 3 leaves two parts of this
        // command, the first closed and the second open.
        QCOMPARE(parts.size(), occurrence);
        QVERIFY(!parts.last().closed);
        // When the block itself fails, no data may follow it. For the other two steps the amount
        // of data is left unchecked.
        if (step == RecordingLine::Block)
            QVERIFY(parts.last().data.isEmpty());
        // Every part before the failing one went whole.
        for (int i = 0; i + 1 < line.parts.size(); ++i)
            QVERIFY(line.parts.at(i).closed);
        // An empty progress list is turned into -1, the value the table uses for failures that
        // come before any progress is told.
        QCOMPARE(line.progress.isEmpty() ? -1 : line.progress.last(), progress);
    }

    // A part in pieces, its data a whole number of pieces and one byte more: as many parts as
    // pieces, numbered from 0, the last one as long as what is left.
    void piecesOnTheirBoundary_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<Line::Kind>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("extra");     // bytes the part carries besides the file
        const struct {
            const char *name, *model;
            Line::Kind kind;
            const char *file;
            quint8 command;
            int piece, extra;
        } rows[] = {
            {"control records", "RMX043", Line::Usb, "compile/ControlPara.dat", 0x0b, 524288, 0},
            {"start screen", "RMX043", Line::Usb, "compile/LogoPixel.dat", 0x1f, 524288, 0},
            {"archive", "RMX043", Line::Usb, "compile/upLoad.vtr", 0x1e, 524288, 4},
            {"control pictures", "RMX043", Line::Usb, "compile/ControlPixel.dat", 0x10, 524288, 0},
            {"screen pictures", "RMX070", Line::Usb, "compile/SheetPixel.dat", 0x0f, 524288, 0},
            {"small font", "RMX043", Line::Usb, "Firmware/HZ_Small.bin", 0x18, 262144, 0},
            {"font", "RMX070", Line::Usb, "Firmware/HZ.bin", 0x18, 524288, 0},
            {"old platform font", "VTL043", Line::Usb, "Firmware/HZ.bin", 0x18, 524288, 0},
            {"serial font", "VTL043", Line::Serial, "Firmware/HZ.bin", 0x18, 1048576, 0},
        };
        for (const auto &row : rows) {
            for (const int more : {0, 1}) {
                // The size is chosen so that the file and the extra bytes together fill two
                // pieces, or pass them by one. For the archive, 1048572 bytes plus 4 make two
                // parts, and 1048573 plus 4 make a third part with a single byte.
                const int size = 2 * row.piece - row.extra + more;
                QTest::addRow("%s, %d bytes", row.name, size)
                    << QString::fromLatin1(row.model) << row.kind << QString::fromLatin1(row.file) << int(row.command)
                    << size << row.piece << row.extra;
            }
        }
    }

    void piecesOnTheirBoundary()
    {
        QFETCH(QString, model);
        QFETCH(Line::Kind, kind);
        QFETCH(QString, file);
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(int, piece);
        QFETCH(int, extra);
        DownloadFixture f;
        const QByteArray bytes = f.put(file, size, 77);
        RecordingLine line(planProject(f, model), kind);
        DownloadPlan plan(line);
        switch (command) {
        case VTL_CMD_CONTROL_PARA: QVERIFY(plan.controlPara()); break;
        case VTL_CMD_CONTROL_PIXEL: QVERIFY(plan.controlPixel()); break;
        case VTL_CMD_SHEET_PIXEL: QVERIFY(plan.sheetPixel()); break;
        case VTL_CMD_FONT: QVERIFY(plan.font()); break;
        // The start screen and the archive are reached by running the whole plan. Its result is
        // not checked, since this folder holds just the one file and the plan may stop at a later
        // part.
        default: line.sendParts(); break;
        }
        const QVector<RecordingLine::Part> parts = line.partsOf(quint8(command));
        const int total = size + extra;
        // The division rounds up: 1048577 bytes in pieces of 524288 give 3, while 1048576 give
        // exactly 2.
        const int count = (total + piece - 1) / piece;
        QCOMPARE(parts.size(), count);
        // The serial line's font chunks carry the picture padding behind them.
        const int padding = kind == Line::Serial ? 8192 : 0;
        for (int i = 0; i < count; ++i) {
            const uint8_t *b = reinterpret_cast<const uint8_t *>(parts.at(i).block.constData());
            // The piece number stands at offset 18 of the block, but at 22 for the start screen.
            // Reading it at one offset for both would compare unrelated bytes.
            QCOMPARE(int(vtl_xfer_get_digits(command == VTL_CMD_LOGO_PIXEL ? b + 22 : b + 18)), i);
            // Every part is full except perhaps the last, which has what is left: with 1048577
            // bytes, part 2 has 1. The serial padding comes on top of that length.
            QCOMPARE(int(parts.at(i).data.size()), qMin(piece, total - i * piece) + padding);
            QVERIFY(parts.at(i).closed);
        }
        // The padding is cut from each part before joining, or it would end up between the pieces
        // of the file. The comparison then takes the last size bytes, because the archive's four
        // extra bytes stand in front of its file.
        QByteArray joined;
        for (const RecordingLine::Part &part : parts)
            joined += part.data.left(part.data.size() - padding);
        QCOMPARE(joined.right(size), bytes);
    }

    // The drivers of the project's links, each under its own command with its size: the first
    // link's as 0x11 (".vs1"), the next one's as 0x13 (".vs2"); a third link's driver is never
    // sent. A driver the studio does not have is left out and said, and the next keeps its
    // command.
    void eachLinksDriverUnderItsOwnCommand_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<Line::Kind>("kind");
        QTest::addColumn<QStringList>("links");      // maker/driver, empty: no device
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("missing");    // said to be not there

        const QStringList two{"Maker/Drv", "Second/Plc2"};
        const QStringList three{"Maker/Drv", "Second/Plc2", "Third/Plc3"};
        const QList<int> both{0x11, 0x13};
        // The extension depends on the link's place: .vs1 for the first and .vs2 for the later
        // ones. The third file is installed too, so when it is not sent, this cannot be put down
        // to a missing file.
        const QStringList asp{"Link/serial_asp/Maker/Drv.vs1", "Link/serial_asp/Second/Plc2.vs2",
                              "Link/serial_asp/Third/Plc3.vs2"};
        const QStringList old{"Link/serial/Maker/Drv.vs1", "Link/serial/Second/Plc2.vs2", "Link/serial/Third/Plc3.vs2"};
        const QStringList small{"Link/serial/Maker/Drv_Small.vs1", "Link/serial/Second/Plc2_Small.vs2",
                                "Link/serial/Third/Plc3_Small.vs2"};
        const QStringList none;
        QTest::newRow("new platform, two links") << "RMX043" << Line::Usb << two << asp << both << asp.mid(0, 2) << none;
        QTest::newRow("new platform, three links") << "RMX043" << Line::Usb << three << asp << both << asp.mid(0, 2)
                                                   << none;
        QTest::newRow("new platform 7 inch, small drivers")
            << "RMX070" << Line::Usb << three
            << QStringList{"Link/serial_asp/Maker/Drv_Small.vs1", "Link/serial_asp/Second/Plc2_Small.vs2",
                           "Link/serial_asp/Third/Plc3_Small.vs2"}
            << both << QStringList{"Link/serial_asp/Maker/Drv_Small.vs1", "Link/serial_asp/Second/Plc2_Small.vs2"} << none;
        QTest::newRow("old platform, three links") << "VTL043" << Line::Usb << three << old << both << old.mid(0, 2) << none;
        QTest::newRow("serial, three links") << "VTL043" << Line::Serial << three << old << both << old.mid(0, 2) << none;
        QTest::newRow("serial, 7 inch") << "VTL070" << Line::Serial << three << small << both << small.mid(0, 2) << none;
        // Both the small and the full drivers are installed for this row and the next, so the
        // choice comes from the model and the line and not from which file happens to be there.
        QTest::newRow("USB, 5.0H takes the small drivers") << "VTL050H" << Line::Usb << two << small + old << both
                                                           << small.mid(0, 2) << none;
        QTest::newRow("serial, 5.0H does not") << "VTL050H" << Line::Serial << two << small + old << both << old.mid(0, 2)
                                               << none;
        // The second link has no device, so the USB plan stops looking there. The third link's
        // driver stays unsent although its file is installed.
        QTest::newRow("USB: a link without a device ends the list")
            << "VTL043" << Line::Usb << QStringList{"Maker/Drv", "", "Second/Plc2"} << old << QList<int>{0x11}
            << old.mid(0, 1) << none;
        // Places are counted among the links that have a device: Maker/Drv is the second entry in
        // the list, yet it goes as 0x11 with its .vs1 file.
        QTest::newRow("serial passes over a link without a device")
            << "VTL043" << Line::Serial << QStringList{"", "Maker/Drv", "", "Second/Plc2"} << old << both << old.mid(0, 2)
            << none;
        // The driver after the missing one keeps 0x13 and does not move up to 0x11, and the third
        // link does not fill the gap.
        QTest::newRow("the first driver not installed") << "RMX043" << Line::Usb << three << asp.mid(1)
                                                        << QList<int>{0x13} << asp.mid(1, 1) << asp.mid(0, 1);
        // The third driver is installed here, but it must not go under 0x13 in place of the
        // missing second one.
        QTest::newRow("the second driver not installed, serial")
            << "VTL043" << Line::Serial << three << QStringList{old.at(0), old.at(2)} << QList<int>{0x11}
            << old.mid(0, 1) << old.mid(1, 1);
    }

    void eachLinksDriverUnderItsOwnCommand()
    {
        QFETCH(QString, model);
        QFETCH(Line::Kind, kind);
        QFETCH(QStringList, links);
        QFETCH(QStringList, installed);
        QFETCH(QList<int>, commands);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, missing);
        DownloadFixture f;
        DownloadProject p = planProject(f, model);
        p.links.clear();
        for (const QString &link : std::as_const(links)) {
            // For an empty link the split yields a single empty string. The second name is then
            // never read, because the condition below takes the default device instead.
            const QStringList names = link.split(QLatin1Char('/'));
            p.links << (link.isEmpty() ? DownloadProject::LinkDevice()
                                       : DownloadProject::LinkDevice{true, names.at(0), names.at(1)});
        }
        quint32 seed = 40;
        // The seed goes into both size and content: the files have 5440, 5551 and 5662 bytes and
        // so on. A driver sent in place of another would therefore show in the comparison.
        for (const QString &file : std::as_const(installed))
            f.put(file, 1000 + 111 * seed, seed), ++seed;
        RecordingLine line(p, kind);
        // The result must be true in every row, so a driver that is not installed does not make
        // the plan fail.
        QVERIFY(DownloadPlan(line).plcDrivers());
        QCOMPARE(line.parts.size(), commands.size());
        for (int i = 0; i < commands.size(); ++i) {
            const RecordingLine::Part &part = line.parts.at(i);
            const QByteArray file = f.file(sent.at(i));
            QCOMPARE(int(part.command), commands.at(i));
            QVERIFY2(part.data == file, qPrintable(sent.at(i)));
            // The block gives the driver's size as a 32-bit little-endian number at offset 18, and
            // it must agree with the data that follows.
            QCOMPARE(vtl_xfer_get_le32(reinterpret_cast<const uint8_t *>(part.block.constData()) + 18),
                     quint32(file.size()));
            QVERIFY(part.closed);
        }
        // Counting the messages first makes sure that no driver beyond the expected ones is
        // reported missing; the loop then checks that each expected path is named.
        QCOMPARE(line.texts.filter(QStringLiteral("没有PLC驱动文件")).size(), missing.size());
        for (const QString &file : std::as_const(missing))
            QVERIFY(line.texts.contains(QStringLiteral("没有PLC驱动文件%1，未下载").arg(file)));
    }

    // A compiled file that is there but does not read (an I/O error) ends the plan at its part,
    // naming it, whatever a missing file would mean there: nothing of it goes short, nothing
    // after it goes.
    void aFileThatDoesNotReadEndsThePlan_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<Line::Kind>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("command");
        // This is 0 when the unreadable file is the first thing its command needs, and 2 for the
        // last screen's pictures, because the two screens before it have already gone.
        QTest::addColumn<int>("before");   // parts of the command that went before it

        const struct { const char *file; int command; } compressed[] = {
            {"compile/SysPara.dat", 0x0a},     {"compile/ControlPara.dat", 0x0b}, {"compile/LogoPixel.dat", 0x1f},
            {"compile/MarcoVar.dat", 0x36},    {"compile/MarcoRun.dat", 0x1d},    {"compile/SimMessage.dat", 0x17},
            {"compile/AddrPara.dat", 0x12},    {"compile/upLoad.vtr", 0x1e},      {"compile/ControlPixel.dat", 0x10},
            {"compile/SheetPixel.dat", 0x0f},  {"Link/serial_asp/Second/Plc2.vs2", 0x13},
            {"Firmware/HZ_Small.bin", 0x18},
        };
        for (const auto &row : compressed)
            QTest::addRow("RMX043, %s", row.file) << "RMX043" << Line::Usb << row.file << row.command << 0;
        QTest::newRow("VTL043, the last screen's control pictures")
            << "VTL043" << Line::Usb << TransferFiles::controlPixelOfScreen(2) << 0x10 << 2;
        QTest::newRow("VTL043 serial, the first screen's control pictures")
            << "VTL043" << Line::Serial << TransferFiles::controlPixelOfScreen(0) << 0x10 << 0;
        QTest::newRow("VTL043 serial, macros") << "VTL043" << Line::Serial << "compile/MarcoRun.dat" << 0x1d << 0;
        QTest::newRow("VTL043 serial, font") << "VTL043" << Line::Serial << "Firmware/HZ.bin" << 0x18 << 0;
    }

    void aFileThatDoesNotReadEndsThePlan()
    {
        QFETCH(QString, model);
        QFETCH(Line::Kind, kind);
        QFETCH(QString, file);
        QFETCH(int, command);
        QFETCH(int, before);
        if (!unreadable) {
            // One compiled folder for every row, each row's file put back after it.
            unreadable = std::make_unique<DownloadFixture>();
            unreadable->writeCompiledProject();
            // The VTL043 rows read the full font and the drivers under Link/serial, so these are
            // added to the shared folder next to the files of the RMX043 rows.
            unreadable->put(QStringLiteral("Firmware/HZ.bin"), 5000, 63);
            unreadable->put(QStringLiteral("Link/serial/Maker/Drv.vs1"), 900, 31);
            unreadable->put(QStringLiteral("Link/serial/Second/Plc2.vs2"), 800, 32);
            for (int i = 0; i < 3; ++i)
                unreadable->put(TransferFiles::controlPixelOfScreen(i), 700 + 10 * i, 20 + i);
        }
        DownloadFixture &f = *unreadable;
        const QString path = f.env.path(file);
        const QString aside = path + QStringLiteral(".aside");
        // The real file is moved away and not overwritten, so its content survives for the rows
        // that follow. If the move fails, the row ends here with nothing to put back.
        QVERIFY(QFile::rename(path, aside));
        // The guard acts on every way out, including a failed QVERIFY, which returns early. It
        // stands before the macro, so leaving there restores the file too. The substitute is
        // removed first because QFile::rename does not replace an existing file.
        const auto putBack = qScopeGuard([&] { QFile::remove(path), QFile::rename(aside, path); });
        // Opens, and fails at its first read.
        VTL_MAKE_UNREADABLE_OR_SKIP(path);
        RecordingLine line(planProject(f, model), kind);
        QVERIFY(!line.sendParts());
        // The message must name the path relative to the fixture's folder, as the table gives it,
        // and must be the last thing said.
        QCOMPARE(line.texts.last(), QStringLiteral("文件%1读取失败").arg(file));
        QCOMPARE(line.partsOf(quint8(command)).size(), before);
        // Every recorded part must be complete, so the read failure cannot leave the part of this
        // file begun and unfinished on the line.
        for (const RecordingLine::Part &part : std::as_const(line.parts))
            QVERIFY(part.closed);
        // With parts sent before the failure, the last part rightly has this same command, as for
        // the third screen's pictures, so the check is limited to rows without any.
        if (!line.parts.isEmpty() && before == 0)
            QVERIFY(int(line.parts.last().command) != command);
    }

    // The texts a refusal gives in English differ by line where the line has its own.
    void refusalsInEnglishByLine_data()
    {
        QTest::addColumn<Line::Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("USB") << Line::Usb
                             << "The controls  number is too much, we can not support, please delete some";
        QTest::newRow("serial") << Line::Serial
                                << "Controls the number too much, who can not support, please delete the appropriate";
    }

    void refusalsInEnglishByLine()
    {
        QFETCH(Line::Kind, kind);
        QFETCH(QString, text);
        DownloadFixture f;
        // The size is one byte past the 2097152 that the control records may have, so the refusal
        // is certain on both lines.
        f.put(QStringLiteral("compile/ControlPara.dat"), 2097153, 2);
        DownloadProject p = planProject(f, QStringLiteral("VTL043"));
        p.englishUi = true;
        RecordingLine line(p, kind);
        QVERIFY(!DownloadPlan(line).controlPara());
        // The whole list is compared: the part's title comes first, then the refusal, and no other
        // text may appear. The title is the same on both lines; only the refusal differs.
        QCOMPARE(line.texts, (QStringList{"Download the control parameters", text}));
        QVERIFY(line.parts.isEmpty());
    }
};

// The Q_OBJECT class is defined in a source file, so the moc file included after this line must
// stay, or its meta-object code is missing at link time.
VTL_TEST_GUILESS_MAIN(TstDownloadPlan)
#include "tst_downloadplan.moc"
