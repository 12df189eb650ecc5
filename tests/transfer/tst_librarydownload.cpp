// A project with two macros and a function library, compiled as the studio compiles it and
// downloaded whole over the serial line and over USB: both panels take the compiled-macro
// image the compile wrote, the library's empty slot included.
#include "compiler/compilefixture.h"
#include "common/testmain.h"
#include "fakepanel.h"
#include "macro/macronames.h"
#include "serialfixture.h"

#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {

struct Compiled
{
    QByteArray macroImage;                // compile/MarcoRun.dat
    QMap<QString, QByteArray> scripts;    // what the macro build left in script/
};

// Two macros with a library between them, as the macro list of a project holds them.
Compiled compileTwoMacrosAndALibrary()
{
    Compiled out;
    CompileFixture f;
    f.addScene(QStringLiteral("画面1"));
    MacroRecord first;
    first.sName = QStringLiteral("first");
    first.sSource = MacroNames::newMacroTemplate();
    MacroRecord library;
    library.sName = QStringLiteral("helpers");
    library.isMacro = false;
    MacroRecord second = first;
    second.sName = QStringLiteral("second2");
    f.project.macros << first << library << second;
    if (!f.compile() || !f.succeeded())
        return out;
    out.macroImage = f.read(QStringLiteral("MarcoRun.dat"));
    const QDir script(f.env.path(QStringLiteral("script")));
    for (const QString &name : script.entryList({QStringLiteral("*.bin")}, QDir::Files)) {
        QFile file(script.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            out.scripts.insert(name, file.readAll());
    }
    return out;
}

QString digest(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

class TstLibraryDownload : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnv::resetSeams(); }

    void bothLinesSendTheCompiledMacroImage_data()
    {
        QTest::addColumn<bool>("staleLibraryBinary");
        QTest::newRow("as compiled") << false;
        // A binary of the library's name an older build left behind is no part of the compile.
        QTest::newRow("a stale library binary in script/") << true;
    }

    void bothLinesSendTheCompiledMacroImage()
    {
        QFETCH(bool, staleLibraryBinary);
        const Compiled compiled = compileTwoMacrosAndALibrary();
        // The compile leaves the library's slot empty: no binary of its own exists.
        QCOMPARE(compiled.macroImage.size(), 1024 + 9 + 11);
        QCOMPARE(quint8(compiled.macroImage.at(0)), quint8(3));
        QCOMPARE(compiled.macroImage.mid(104, 2), QByteArray(2, '\0'));
        QVERIFY(compiled.scripts.contains(QStringLiteral("first.bin")));
        QVERIFY(!compiled.scripts.contains(QStringLiteral("helpers.bin")));

        // The same compiled project in one program folder, downloaded over both lines.
        SerialFixture f(2);
        f.writeCompiledProject();
        QVERIFY(safeWriteFile(f.env.path(QStringLiteral("compile/MarcoRun.dat")), compiled.macroImage));
        for (auto it = compiled.scripts.cbegin(); it != compiled.scripts.cend(); ++it)
            QVERIFY(safeWriteFile(f.env.path(QStringLiteral("script/") + it.key()), it.value()));
        if (staleLibraryBinary)
            f.put(QStringLiteral("script/helpers.bin"), 40, 9);
        DownloadProject project = f.project();
        project.macroNames = {QStringLiteral("first"), QStringLiteral("helpers"), QStringLiteral("second2")};

        QStringList serialTexts;
        f.panel.start();
        {
            SerialDownLoadTrd serial;
            connect(&serial, &SerialDownLoadTrd::information, &serial,
                    [&serialTexts](const QString &text) { serialTexts << text; }, Qt::DirectConnection);
            serial.setComPort(0);
            serial.setProject(project);
            serial.start();
            QVERIFY(serial.wait(60000));
            QVERIFY2(serial.outcome() == SerialDownLoadTrd::Finished, qPrintable(serialTexts.join('|')));
        }
        QCOMPARE(f.panel.errors(), QStringList());

        auto usbPanel = std::make_shared<FakePanel>(false);
        usbPanel->modelCodes = {110};
        PanelTransports::setTransport(PanelTransports::OldPlatform, usbPanel);
        PanelTransports::setRetrySleep([](int) {});
        QStringList usbTexts;
        {
            downloadTrd usb;
            connect(&usb, &downloadTrd::information, &usb, [&usbTexts](const QString &text) { usbTexts << text; },
                    Qt::DirectConnection);
            usb.setProject(project);
            usb.start();
            QVERIFY(usb.wait(60000));
            QVERIFY2(usb.outcome() == downloadTrd::Finished, qPrintable(usbTexts.join('|')));
        }
        PanelTransports::setTransport(PanelTransports::OldPlatform, nullptr);
        PanelTransports::setRetrySleep({});
        QCOMPARE(usbPanel->errors, QStringList());

        // USB carries the image as it is; the serial line in 256-byte pieces, zeros after it.
        const QByteArray overUsb = usbPanel->payload(VTL_CMD_MARCO_RUN);
        const QByteArray overSerial = f.panel.payload(VTL_CMD_MARCO_RUN);
        const QByteArray serialImage = overSerial.left(compiled.macroImage.size());
        qInfo("USB image: %lld bytes, sha256 %s", qlonglong(overUsb.size()), qPrintable(digest(overUsb)));
        qInfo("serial image: %lld bytes, sha256 %s (line: %lld bytes)", qlonglong(serialImage.size()),
              qPrintable(digest(serialImage)), qlonglong(overSerial.size()));
        QCOMPARE(overUsb, compiled.macroImage);
        QCOMPARE(serialImage, overUsb);
        QCOMPARE(overSerial.size(), 256 * ((compiled.macroImage.size() + 2048) / 256 + 1));
        QCOMPARE(overSerial.mid(compiled.macroImage.size()),
                 QByteArray(overSerial.size() - compiled.macroImage.size(), '\0'));
        QVERIFY(!serialTexts.contains(QStringLiteral("Read Macro Error!")));
    }
};

VTL_TEST_MAIN(TstLibraryDownload)
#include "tst_librarydownload.moc"
