// The compile of projects that hold several of each thing, as users build them: the packages
// of the user's project (two PLC links of two drivers, macros and libraries, screens and
// windows of different sizes), and the compile of all macros with a failure at the first,
// a middle and the last one.
#include "common/userprojectfixture.h"
#include "common/testmain.h"

#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "format/addrpara.h"
#include "format/messagedisplay.h"
#include "format/messagefile.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QtTest>

class TstCompileMany : public QObject
{
    Q_OBJECT

private slots:
    void userProjectPackages();
    void userProjectRecordsTakeTheirOwnPictures();
    void userProjectPollsEachLinksAddressesOnTheirScreen();
    void userProjectMessageTextsInTheirBlocks();
    void allMacrosWithAFailure_data();
    void allMacrosWithAFailure();
    void modelFilesOfEachLine_data();
    void modelFilesOfEachLine();
};

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The user's project compiled: load.bin and Usbload.bin describe each of its scenes, macros,
// links and drivers in order, each driver under its own link's maker and number, the driver
// files are copied with their own bytes, and load.vtl holds every file of the folder whole.
void TstCompileMany::userProjectPackages()
{
    UserProjectFixture f;
    CompileFixture &c = f.studio;
    QCOMPARE(f.built.links.size(), 2);
    // The drivers as the program folder holds them, each with bytes of its own.
    QStringList drivers, driverNames;
    for (int i = 0; i < f.built.links.size(); ++i) {
        const UserProject::Link &link = f.built.links.at(i);
        const QString name = link.protocol + QStringLiteral(".vs%1").arg(i + 1);
        drivers << QStringLiteral("Link/serial_asp/%1/%2").arg(link.maker, name);
        driverNames << name;
        QVERIFY(QDir().mkpath(QFileInfo(c.env.path(drivers.last())).absolutePath()));
        QFile driver(c.env.path(drivers.last()));
        QVERIFY(driver.open(QIODevice::WriteOnly));
        driver.write("driver of " + link.device.toLatin1());
    }
    // A driver of another link number lies beside them and must not be taken.
    QFile stray(c.env.path(QStringLiteral("Link/serial_asp/%1/%2.vs1").arg(f.built.links.at(1).maker,
                                                                           f.built.links.at(1).protocol)));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.write("the first link's file of the second driver");
    stray.close();
    c.settings.sUploadPWD = QStringLiteral("4711");
    c.settings.bUploadPWD = true;
    QString why;
    QVERIFY2(f.compile(&why), qPrintable(why));

    const Project &p = f.project();
    const int scenes = int(p.sceneList.size());
    QCOMPARE(scenes, 4);
    QList<QSizeF> sizes;
    for (const VtlDrawScene *scene : p.sceneList)
        sizes << scene->screenRect.size();
    // The windows of sizes of their own: a size taken from another scene is seen.
    QVERIFY(sizes.at(2) != sizes.at(3) && sizes.at(2) != sizes.at(0) && sizes.at(3) != sizes.at(0));
    QStringList macroFiles;
    for (const QString &name : f.built.macroNames)
        macroFiles << name + QStringLiteral(".bin");
    QCOMPARE(macroFiles.size(), 4);

    QDataStream in(c.read(QStringLiteral("load.bin")));
    in.setVersion(QDataStream::Qt_4_6);
    QString title, model, startName, password;
    qint32 version = 0, sceneCount = 0, macroCount = 0, nameCount = 0, driverCount = 0, reserved = -1;
    qint32 orientation = 0, font = -1, links = 0, messages = 0, sizeCount = 0, groups = 0;
    bool startOn = false, uploadPassword = false, upload = false, highLevel = false;
    in >> title >> version >> model >> sceneCount >> startOn >> startName >> uploadPassword >> upload >> highLevel
        >> macroCount >> nameCount;
    QCOMPARE(model, p.systemParams->sModelName);
    QCOMPARE(sceneCount, scenes);
    QCOMPARE(startOn, true);
    QCOMPARE(startName, p.systemParams->sStartScreenPicture);
    QCOMPARE(macroCount, 4);
    QCOMPARE(nameCount, 4);
    QStringList names;
    for (int i = 0; i < nameCount; ++i) {
        QString name;
        in >> name;
        names << name;
    }
    QCOMPARE(names, macroFiles);
    in >> driverCount;
    QStringList listed;
    for (int i = 0; i < driverCount; ++i) {
        QString driver;
        in >> driver;
        listed << driver;
    }
    QCOMPARE(listed, drivers);
    in >> reserved >> orientation >> password >> font >> links >> messages >> sizeCount;
    QCOMPARE(reserved, 0);
    QCOMPARE(orientation, qint32(p.systemParams->nOrientation));
    QCOMPARE(password, QStringLiteral("4711"));
    QCOMPARE(links, 2);
    // One message display a screen.
    QCOMPARE(messages, qint32(f.built.of(UserProject::What::MessageDisplay).size()));
    QVERIFY(messages >= 2);
    QCOMPARE(sizeCount, scenes);
    QList<QSizeF> written;
    for (int i = 0; i < sizeCount; ++i) {
        QSizeF size;
        in >> size;
        written << size;
    }
    QCOMPARE(written, sizes);
    in >> groups;
    QCOMPARE(groups, qint32(p.systemSettings->vHisdatalog.size()));
    QVERIFY(groups > 0);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());

    const QByteArray usb = c.read(QStringLiteral("Usbload.bin"));
    QCOMPARE(usb.size(), 904);
    QCOMPARE(int(usb.at(0)), 1);
    QCOMPARE(int(usb.at(1)), 1);
    QCOMPARE(CompileFixture::u32(usb, 8), quint32(messages));
    QCOMPARE(CompileFixture::u32(usb, 16), quint32(scenes));
    QCOMPARE(CompileFixture::u32(usb, 20), 4u);
    QCOMPARE(CompileFixture::u32(usb, 24), quint32(p.systemParams->nOrientation));
    QCOMPARE(CompileFixture::u32(usb, 28), 2u);
    QCOMPARE(CompileFixture::u32(usb, 32), quint32(groups));
    QCOMPARE(usb.mid(76, 10), QByteArray("4711").leftJustified(10, '\0'));
    const auto sizeOf = [&c](const char *name) { return quint32(QFileInfo(c.file(QLatin1String(name))).size()); };
    QCOMPARE(CompileFixture::u32(usb, 248), sizeOf("SheetPixel.dat"));
    QCOMPARE(CompileFixture::u32(usb, 252), sizeOf("ControlPixel.dat"));
    QCOMPARE(CompileFixture::u32(usb, 256), sizeOf("AddrPara.dat"));
    QCOMPARE(CompileFixture::u32(usb, 260), sizeOf("PicLenPara.dat"));
    QVERIFY(sizeOf("ControlPixel.dat") != sizeOf("SheetPixel.dat"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(usb.mid(304 + 50 * i, 50), driverNames.value(i).toLatin1().leftJustified(50, '\0'));

    // Each link's driver, copied with its own bytes.
    for (int i = 0; i < driverNames.size(); ++i)
        QCOMPARE(c.read(driverNames.at(i)), "driver of " + f.built.links.at(i).device.toLatin1());
    QVERIFY(!QFile::exists(c.file(f.built.links.at(1).protocol + QStringLiteral(".vs1"))));

    QMap<QString, QByteArray> folder;
    for (const QString &name : QDir(c.env.path(QStringLiteral("compile"))).entryList(QDir::Files))
        if (name != QLatin1String("load.vtl"))
            folder.insert(name, fileBytes(c.file(name)));
    QVERIFY(folder.contains(QStringLiteral("load.bin")) && folder.contains(QStringLiteral("Usbload.bin")));
    QVERIFY(folder.contains(driverNames.at(0)) && folder.contains(driverNames.at(1)));
    const QMap<QString, CompileFixture::ArchiveEntry> archived = CompileFixture::archiveEntries(c.file(QStringLiteral("load.vtl")));
    QCOMPARE(archived.keys(), folder.keys());
    for (auto it = folder.cbegin(); it != folder.cend(); ++it)
        QVERIFY2(archived.value(it.key()).content == it.value(), qPrintable(it.key()));
}

// The user's project compiled: on each screen and window, every placed control has its
// record, and each record's pictures follow the ones before it in its scene's stream, a
// whole number of pictures of the record's box (grown by the frame of an alarm display).
void TstCompileMany::userProjectRecordsTakeTheirOwnPictures()
{
    UserProjectFixture f;
    QString why;
    QVERIFY2(f.compile(&why), qPrintable(why));
    const QByteArray lengths = f.studio.read(QStringLiteral("PicLenPara.dat"));
    quint32 total = 0;
    for (int scene = 0; scene < f.project().sceneList.size(); ++scene) {
        total += CompileFixture::u32(lengths, PICLEN_CONTROLS + 4 * scene);
        const QByteArray stream = f.studio.screenPictureStream(scene);
        QVERIFY(!stream.isEmpty());
        const QVector<QByteArray> records = f.records(scene);
        int separate = 0;
        for (const UserProject::Placed *placed : f.built.on(scene)) {
            if (placed->kind == 0)
                continue;
            ++separate;
            QVERIFY2(!f.record(*placed).isEmpty(), qPrintable(placed->label));
        }
        QCOMPARE(records.size(), separate);
        QVERIFY(separate >= 3);
        quint32 next = 0;
        for (const QByteArray &r : records) {
            const int w = qFromLittleEndian<quint16>(r.constData() + CTL_WIDTH);
            const int h = qFromLittleEndian<quint16>(r.constData() + CTL_HEIGHT);
            const quint32 offset = qFromLittleEndian<quint32>(r.constData() + CTL_PICTURE_OFFSET);
            const quint32 bytes = qFromLittleEndian<quint32>(r.constData() + CTL_PICTURE_BYTES);
            const int kind = quint8(r.at(CTL_KIND));
            const int margin = kind == KIND_ALARM || kind == KIND_ALARM_HISTORY || kind == KIND_HISTORY_DATA ? 2 : 0;
            const QString at = QStringLiteral("scene %1, kind %2 at %3").arg(scene).arg(kind).arg(offset);
            QVERIFY2(offset == next, qPrintable(at));
            QVERIFY2(bytes > 0 && bytes % quint32((w + 2 * margin) * (h + 2 * margin) * 2) == 0, qPrintable(at));
            next += bytes;
        }
        QCOMPARE(quint32(stream.size()), next);
    }
    QCOMPARE(total, quint32(f.studio.read(QStringLiteral("ControlPixel.dat")).size()));
}

// The user's project compiled: each screen's polling rows cover the PLC addresses of its own
// controls, each on its own link's port and station, and no scene polls internal memory or
// another scene's addresses.
void TstCompileMany::userProjectPollsEachLinksAddressesOnTheirScreen()
{
    UserProjectFixture f;
    QString why;
    QVERIFY2(f.compile(&why), qPrintable(why));
    const QByteArray table = f.studio.read(QStringLiteral("AddrPara.dat"));
    QVERIFY(table.size() >= ADDR_ROWS);
    int first = 0;
    int polled = 0;
    for (int scene = 0; scene < f.project().sceneList.size(); ++scene) {
        struct Row
        {
            int connection, station;
            quint32 start, end;
        };
        QVector<Row> rows;
        const int count = quint8(table.at(ADDR_COUNTS + scene));
        for (int k = 0; k < count; ++k) {
            const int at = ADDR_ROWS + ADDR_ROW_SIZE * (first + k);
            QVERIFY(table.size() >= at + ADDR_ROW_SIZE);
            const quint32 start = qFromLittleEndian<quint32>(table.constData() + at + ADDR_ROW_START);
            rows.append({quint8(table.at(at + ADDR_ROW_CONNECTION)), quint8(table.at(at + ADDR_ROW_STATION)), start,
                         start + qFromLittleEndian<quint16>(table.constData() + at + ADDR_ROW_LENGTH)});
        }
        first += count;
        int plcControls = 0;
        for (const UserProject::Placed *placed : f.built.on(scene)) {
            if (placed->link < 0)
                continue;
            ++plcControls;
            const UserProject::Link &link = f.built.links.at(placed->link);
            const bool covered = std::any_of(rows.cbegin(), rows.cend(), [&](const Row &r) {
                return r.connection == link.port + 1 && r.station == link.station && r.start <= quint32(placed->number)
                       && quint32(placed->number) < r.end;
            });
            QVERIFY2(covered, qPrintable(placed->label));
        }
        // One block a PLC control at the most: nothing else is polled.
        QVERIFY2(rows.size() <= plcControls, qPrintable(QString::number(scene)));
        QCOMPARE(rows.isEmpty(), plcControls == 0);
        polled += plcControls;
    }
    QVERIFY(polled >= 4);
    QCOMPARE(table.size(), ADDR_ROWS + ADDR_ROW_SIZE * first);
}

// Three macros with a library among them, one of them broken: the compile builds them in
// order up to the broken one and no further, names it and its line, marks the macros built
// now as compiled and the others not, and leaves the last good compile folder whole.
// Every message display's texts in Message.dat, in the block its record names, the blocks as
// long as the header of SimMessage.dat says and SimMessage.dat that header before the same
// bytes. A disk full in the middle of Message.dat or of a picture file fails the compile,
// names that file and leaves the earlier folder as it was.
void TstCompileMany::userProjectMessageTextsInTheirBlocks()
{
    UserProject::Shape shape;
    shape.screens = 3;
    UserProjectFixture f(shape);
    QString why;
    QVERIFY2(f.compile(&why), qPrintable(why));
    const QVector<const UserProject::Placed *> displays = f.built.of(UserProject::What::MessageDisplay);
    QVERIFY(displays.size() >= 3);
    const QByteArray messages = f.studio.read(QStringLiteral("Message.dat"));
    const QByteArray sim = f.studio.read(QStringLiteral("SimMessage.dat"));
    QCOMPARE(sim.size(), SIMMSG_HEADER_SIZE + messages.size());
    QCOMPARE(sim.mid(SIMMSG_HEADER_SIZE), messages);
    QCOMPARE(int(quint8(sim.at(SIMMSG_COUNT))), int(displays.size()));
    QVector<int> starts{0};
    for (int i = 0; i < displays.size(); ++i)
        starts << starts.last() + qFromLittleEndian<quint16>(sim.constData() + SIMMSG_BLOCK_SIZES + 2 * i);
    QCOMPARE(starts.last(), int(messages.size()));
    const int languages = int(f.built.languages.size());
    QSet<int> numbers;
    for (const UserProject::Placed *p : displays) {
        const QByteArray record = f.record(*p);
        QVERIFY2(!record.isEmpty(), qPrintable(p->label));
        const int n = quint8(record.at(CTL_MSG_NUMBER));
        QVERIFY(n < displays.size());
        numbers.insert(n);
        const int states = int(p->texts.size());
        QCOMPARE(starts.at(n + 1) - starts.at(n), languages * states * int(MSG_ENTRY_SIZE));
        for (int s = 0; s < states; ++s)
            QCOMPARE(messages.mid(starts.at(n) + s * MSG_ENTRY_SIZE + MSG_ENTRY_TEXT, MSG_ENTRY_TEXT_SIZE),
                     QMessageShowAttr::panelText(p->texts.at(s), MSG_ENTRY_TEXT_SIZE));
    }
    QCOMPARE(numbers.size(), displays.size());

    // The bytes a compile like the ones cut below writes (measured on a second compile, as
    // they are), and the files written last, in the order they are written.
    SafeWrite::setByteBudget(qint64(1) << 40);
    const bool again = f.compile(&why);
    const qint64 written = (qint64(1) << 40) - SafeWrite::byteBudget();
    SafeWrite::setByteBudget(-1);
    QVERIFY2(again, qPrintable(why));
    const QMap<QString, QByteArray> good = [&] {
        QMap<QString, QByteArray> out;
        for (QDirIterator it(f.studio.env.path(QStringLiteral("compile")), QDir::Files); it.hasNext();) {
            const QString path = it.next();
            out.insert(QFileInfo(path).fileName(), fileBytes(path));
        }
        return out;
    }();
    const QStringList last{"Message.dat", "SimMessage.dat", "SheetPixel.dat", "ControlPixel.dat", "LogoPixel.dat",
                           "PicLenPara.dat",   "load.bin",       "Usbload.bin",    "load.vtl"};
    // A disk full half way through the texts, the backgrounds and the control pictures.
    for (const QString &cut : {QStringLiteral("Message.dat"), QStringLiteral("SheetPixel.dat"),
                               QStringLiteral("ControlPixel.dat")}) {
        qint64 after = 0;
        for (qsizetype i = last.indexOf(cut); i < last.size(); ++i)
            after += good.value(last.at(i)).size();
        QVERIFY(good.value(cut).size() >= 2);
        SafeWrite::setByteBudget(written - after + good.value(cut).size() / 2);
        const bool started = f.studio.compile();
        SafeWrite::setByteBudget(-1);
        QVERIFY(started);
        QVERIFY(!f.studio.succeeded());
        const QStringList rows = f.studio.rows().filter(QStringLiteral("文件写入失败，编译失败："));
        // The compile stops at the file: it names that one alone.
        QVERIFY2(rows.size() == 1 && rows.first().contains(cut), qPrintable(f.studio.rows().join('\n')));
        QDir folder(f.studio.env.path(QStringLiteral("compile")));
        QStringList names = folder.entryList(QDir::Files);
        names.sort();
        QCOMPARE(names, QStringList(good.keys()));
        for (auto it = good.cbegin(); it != good.cend(); ++it)
            QVERIFY2(fileBytes(folder.filePath(it.key())) == it.value(), qPrintable(cut + ": " + it.key()));
        QVERIFY(!QFileInfo::exists(f.studio.env.path(CompileFiles::EarlierFolder)));
    }
}

void TstCompileMany::allMacrosWithAFailure_data()
{
    QTest::addColumn<int>("broken");  // the macro's place among m1, m2, m3; 0 for none
    QTest::newRow("none") << 0;
    QTest::newRow("the first") << 1;
    QTest::newRow("the middle one") << 2;
    QTest::newRow("the last") << 3;
}

void TstCompileMany::allMacrosWithAFailure()
{
    QFETCH(int, broken);
    CompileFixture f;
    f.addScene(QStringLiteral("画面1"));
    const QStringList names{QStringLiteral("m1"), QStringLiteral("lib"), QStringLiteral("m2"), QStringLiteral("m3")};
    for (const QString &name : names) {
        MacroRecord macro;
        macro.sName = name;
        macro.isMacro = name != QLatin1String("lib");
        macro.sSource = macro.isMacro ? QStringLiteral("void MACRO_MAIN(void) {}\n") : QStringLiteral("int twice(int v) { return 2 * v; }\n");
        f.project.macros << macro;
    }
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QByteArray goodRun = f.read(QStringLiteral("MarcoRun.dat"));
    QVERIFY(goodRun.contains("BIN:m1") && goodRun.contains("BIN:m2") && goodRun.contains("BIN:m3"));
    const QString log = f.env.path(QStringLiteral("script/make.log"));
    QVERIFY(QFile::remove(log));

    // Each macro edited since; one of them now broken on its second line.
    const QStringList macros{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m3")};
    for (MacroRecord &macro : f.project.macros) {
        if (!macro.isMacro)
            continue;
        macro.bCompiled = false;
        macro.sSource = QStringLiteral("void MACRO_MAIN(void) { /* %1 */ }\n").arg(macro.sName);
        if (broken && macro.sName == macros.at(broken - 1))
            macro.sSource = QStringLiteral("void MACRO_MAIN(void) {}\n#error broken\n");
    }
    QVERIFY(f.compile());
    const QStringList built = QString::fromLatin1(fileBytes(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(built, macros.mid(0, broken ? broken : 3));
    for (const MacroRecord &macro : std::as_const(f.project.macros)) {
        const int place = int(macros.indexOf(macro.sName)) + 1;
        if (place > 0)
            QVERIFY2(macro.bCompiled == (!broken || place < broken), qPrintable(macro.sName));
    }
    if (!broken) {
        QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
        const QByteArray run = f.read(QStringLiteral("MarcoRun.dat"));
        QVERIFY(run.contains("BIN:m1") && run.contains("BIN:m2") && run.contains("BIN:m3"));
        QVERIFY(!f.project.needsCompile);
        return;
    }
    const QString name = macros.at(broken - 1);
    QVERIFY(!f.succeeded());
    QVERIFY2(f.rows().contains(QStringLiteral("编译宏指令:%1 出错...").arg(name)), qPrintable(f.rows().join('\n')));
    QVERIFY2(!f.rows().filter(QStringLiteral("%1.c:2:2: error").arg(name)).isEmpty(), qPrintable(f.rows().join('\n')));
    for (const QString &other : macros)
        if (other != name)
            QVERIFY(!f.rows().contains(QStringLiteral("编译宏指令:%1 出错...").arg(other)));
    QCOMPARE(f.rows().last(), QStringLiteral("编译失败..."));
    QVERIFY(!QFile::exists(f.env.path(QStringLiteral("script/%1.bin").arg(name))));
    // The panel's files are those of the last good compile.
    QCOMPARE(f.read(QStringLiteral("MarcoRun.dat")), goodRun);
    QVERIFY(f.project.needsCompile);
}

// The firmware and font of each panel line, from a program folder that holds every line's
// images (each file's bytes its own name): the line's image under its own name, the first
// of its candidates that exists, the second line image where a line has one, the font of its
// size, and nothing of another line.
void TstCompileMany::modelFilesOfEachLine_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("missing");  // a candidate the folder lacks
    QTest::addColumn<QStringList>("copied");  // destination=source
    QTest::addColumn<QString>("font");
    QTest::newRow("3.5") << "RMX035" << "" << QStringList{"RMX035.bin=RMX035.bin"} << "small";
    QTest::newRow("4.3") << "RMX043" << "" << QStringList{"RMX043.bin=RMX043N.bin", "HTB043P.bin=HTB043P.bin"} << "small";
    QTest::newRow("4.3, the first image missing") << "RMX043" << "RMX043N.bin"
                                                  << QStringList{"RMX043.bin=MOVA043.bin", "HTB043P.bin=HTB043P.bin"} << "small";
    QTest::newRow("7.0") << "RMX070" << "" << QStringList{"RMX070.bin=RMX070.bin", "HTB070P.bin=HTB070P.bin"} << "large";
    QTest::newRow("7.0, the first image missing") << "RMX070" << "RMX070.bin"
                                                  << QStringList{"RMX070.bin=MOVA070.bin", "HTB070P.bin=HTB070P.bin"} << "large";
    QTest::newRow("5.0H") << "RMX050H" << "" << QStringList{"RMX050H.bin=RMX050H.bin"} << "large";
    QTest::newRow("5.0") << "RMX050" << "" << QStringList{"RMX050.bin=RMX050.bin"} << "small";
    QTest::newRow("2.4") << "RMX024" << "" << QStringList{"RMX024.bin=RMX024.bin"} << "small";
    QTest::newRow("2.8") << "RMX028" << "" << QStringList{"RMX028.bin=RMX028.bin"} << "small";
    QTest::newRow("3.2") << "RMX032" << "" << QStringList{"RMX032.bin=RMX032.bin"} << "small";
    QTest::newRow("4.5: no image of its own") << "RMX045" << "" << QStringList{} << "large";
    QTest::newRow("a size no line has") << "RMX099" << "" << QStringList{} << "large";
    QTest::newRow("old platform") << "VTL043" << "" << QStringList{} << "large";
}

void TstCompileMany::modelFilesOfEachLine()
{
    QFETCH(QString, model);
    QFETCH(QString, missing);
    QFETCH(QStringList, copied);
    QFETCH(QString, font);
    CompileFixture f;
    f.params.sModelName = model;
    f.addScene(QStringLiteral("画面1"));
    const QStringList images{
        "RMX035.bin",  "MOVA035.bin", "GX4035F.bin", "PLW035.bin",  "Q7035E.bin",   "RMX043N.bin",  "MOVA043.bin",
        "GX4043F.bin", "RMX043.bin",  "PLW043N.bin", "Q7043S.bin",  "HTB043P.bin",  "RMX070.bin",   "MOVA070.bin",
        "GX4070F.bin", "PLW070.bin",  "Q7070S.bin",  "HTB070P.bin", "RMX050H.bin",  "MOVA050H.bin", "GX4050HF.bin",
        "PLW050H.bin", "RMX050.bin",  "MOVA050.bin", "GX4050F.bin", "PLW050.bin",   "RMX024.bin",   "MOVA024.bin",
        "GX4024F.bin", "PLW024.bin",  "RMX028.bin",  "MOVA028.bin", "GX4028F.bin",  "PLW028.bin",   "RMX032.bin",
        "MOVA032.bin", "GX4032F.bin", "PLW032.bin"};
    QVERIFY(QDir().mkpath(f.env.path(QStringLiteral("Firmware"))));
    const auto put = [&f](const QString &name, const QByteArray &bytes) {
        QFile file(f.env.path(QStringLiteral("Firmware/") + name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    for (const QString &image : images)
        if (image != missing)
            QVERIFY(put(image, image.toLatin1()));
    QVERIFY(put(QStringLiteral("HZ.bin"), "large"));
    QVERIFY(put(QStringLiteral("HZ_Small.bin"), "small"));
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    QCOMPARE(f.read(QStringLiteral("HZ.bin")), font.toLatin1());
    QStringList got;
    for (const QString &image : images)
        if (QFile::exists(f.file(image)))
            got << image + QLatin1Char('=') + QString::fromLatin1(f.read(image));
    got.sort();
    copied.sort();
    QCOMPARE(got, copied);
}

VTL_TEST_MAIN(TstCompileMany)
#include "tst_compilemany.moc"
