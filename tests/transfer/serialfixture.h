#pragma once
#include "common/testenv.h"
#include "serialfakepanel.h"
#include "transfer/downloadproject.h"
#include "transfer/serialtransport.h"

#include "core/safewrite.h"
#include "format/macrofiles.h"
#include "format/transferblock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

// A compiled raw-picture project in a test's program folder, and a fake panel on the far
// end of a pseudo-terminal that is COM1. The panel knows how long each part's data is, so it
// answers when the data is whole, not after a quiet time; the studio waits long for a reply
// until the panel leaves one out on purpose, then briefly, so a fault costs a fraction of a second.
struct SerialFixture
{
    TestEnv env;
    SerialFakePanel panel;

    explicit SerialFixture(int screens = 3) : screenCount(screens)
    {
        SerialPorts::setDevicePath(1, panel.devicePath());
        SerialPorts::Timing quick;
        quick.readWaitMs = 10;
        quick.replyReads = kPatientReads;
        quick.chunkPauseMs = 0;
        quick.writeTimeoutMs = 5000;
        SerialPorts::setTiming(quick);
        panel.onWithheld = [] {
            SerialPorts::Timing brief = SerialPorts::timing();
            brief.replyReads = 30;
            brief.writeTimeoutMs = 500;
            SerialPorts::setTiming(brief);
        };
        panel.dataLength = [this](quint8 command, const QByteArray &block, int) { return dataLength(command, block); };
    }
    ~SerialFixture()
    {
        panel.stop();
        SerialPorts::setTiming({});
    }

    static QByteArray bytes(qsizetype size, quint32 seed)
    {
        QByteArray data(size, Qt::Uninitialized);
        QRandomGenerator generator(seed);
        for (qsizetype i = 0; i < size; ++i)
            data[i] = char(generator.bounded(256));
        return data;
    }

    QByteArray put(const QString &relative, qsizetype size, quint32 seed = 1)
    {
        const QByteArray data = bytes(size, seed);
        QDir().mkpath(QFileInfo(env.path(relative)).absolutePath());
        safeWriteFile(env.path(relative), data);
        return data;
    }

    QByteArray file(const QString &relative) const
    {
        QFile f(env.path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // 20 s: no busy machine keeps an answer that long, and an answer ends the wait at once.
    static constexpr int kPatientReads = 2000;
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;
    int screenCount;
    int screenWidth = kWidth;     // of every screen of project()
    int screenHeight = kHeight;

    // Every file a raw-picture compile leaves, a macro (its build and the image the compile
    // packs it into), the drivers of both links and the font.
    void writeCompiledProject()
    {
        const char *plain[] = {"SysPara.dat", "LogoPixel.dat", "SheetPara.dat", "MarcoVar.dat", "AlarmPara.dat",
                               "AlarmMuti.dat", "SimMessage.dat", "Collect.dat", "Recipe.dat", "AddrPara.dat",
                               "Curve.dat"};
        quint32 seed = 10;
        for (const char *name : plain)
            put(QStringLiteral("compile/") + QLatin1String(name), 300 + seed, seed), ++seed;
        put(QStringLiteral("compile/ControlPara.dat"), 20000, 2);
        put(QStringLiteral("compile/upLoad.vtr"), 1000, 3);
        for (int i = 0; i < screenCount; ++i)
            put(QStringLiteral("compile/ControlPixel%1.dat").arg(i), 1500 + i, 40 + i);
        put(QStringLiteral("compile/SheetPixel.dat"), qsizetype(2) * screenWidth * screenHeight * screenCount, 5);
        const QByteArray macro = put(QStringLiteral("script/Mac1.bin"), 300, 6);
        QByteArray image(MACRO_RUN_HEADER_SIZE, '\0');
        image[MACRO_RUN_COUNT] = 1;
        image[MACRO_RUN_MARKER] = char(0xFF);
        image[MACRO_RUN_SIZES] = char(macro.size() & 0xff);
        image[MACRO_RUN_SIZES + 1] = char(macro.size() >> 8);
        safeWriteFile(env.path(QStringLiteral("compile/MarcoRun.dat")), image + macro);
        put(QStringLiteral("Link/serial/Maker/Drv.vs1"), 2000, 7);
        put(QStringLiteral("Link/serial/Second/Plc2.vs2"), 1200, 12);
        put(QStringLiteral("Firmware/HZ.bin"), 5000, 8);
    }

    qsizetype fileSize(const QString &relative) const { return QFileInfo(env.path(relative)).size(); }

    // What the studio sends after a part's block, from the files it sends and the block itself.
    qsizetype dataLength(quint8 command, const QByteArray &block) const
    {
        const auto *b = reinterpret_cast<const uint8_t *>(block.constData());
        switch (command) {
        case VTL_CMD_SYS_PROP: return fileSize(QStringLiteral("compile/SysPara.dat"));
        case VTL_CMD_CONTROL_PARA: return fileSize(QStringLiteral("compile/ControlPara.dat"));
        case VTL_CMD_LOGO_PIXEL: return fileSize(QStringLiteral("compile/LogoPixel.dat"));
        case VTL_CMD_SHEET_PARA: return fileSize(QStringLiteral("compile/SheetPara.dat"));
        case VTL_CMD_MARCO_VAR: return fileSize(QStringLiteral("compile/MarcoVar.dat"));
        case VTL_CMD_ALARM_PARA: return fileSize(QStringLiteral("compile/AlarmPara.dat"));
        case VTL_CMD_ALARM_MUTI: return fileSize(QStringLiteral("compile/AlarmMuti.dat"));
        case VTL_CMD_SIM_MESSAGE: return fileSize(QStringLiteral("compile/SimMessage.dat"));
        case VTL_CMD_COLLECT: return fileSize(QStringLiteral("compile/Collect.dat"));
        case VTL_CMD_RECIPE: return fileSize(QStringLiteral("compile/Recipe.dat"));
        case VTL_CMD_ADDR_PARA: return fileSize(QStringLiteral("compile/AddrPara.dat"));
        case VTL_CMD_CURVE: return fileSize(QStringLiteral("compile/Curve.dat"));
        case VTL_CMD_CONTROL_PIXEL: return vtl_xfer_get_be32(b + 20);
        case VTL_CMD_DRIVER_FILE1:
        case VTL_CMD_DRIVER_FILE2: return vtl_xfer_get_le32(b + 18);
        case VTL_CMD_FIRMWARE_BEGIN: return vtl_xfer_get_le32(b + 21);
        case VTL_CMD_SHEET_PIXEL: {
            // A screen's slice of SheetPixel.dat (what is left of it) and the padding.
            const qsizetype slice = qsizetype(2) * screenWidth * screenHeight;
            const qsizetype left = fileSize(QStringLiteral("compile/SheetPixel.dat")) - vtl_xfer_get_digits(b + 18) * slice;
            return qBound<qsizetype>(0, left, slice) + 8192;
        }
        case VTL_CMD_FONT: {
            const qsizetype chunk = 1048576;
            const qsizetype left = fileSize(QStringLiteral("Firmware/HZ.bin")) - vtl_xfer_get_digits(b + 18) * chunk;
            return qBound<qsizetype>(0, left, chunk) + 8192;
        }
        default: return -1;   // sent without an answer, or not a part of this project
        }
    }

    DownloadProject project(const QString &model = QStringLiteral("VTL043")) const
    {
        DownloadProject p;
        p.folder = env.programFolder();
        p.modelName = model;
        p.family = 0;
        p.projectVersion = 113;
        for (int i = 0; i < screenCount; ++i) {
            DownloadProject::Screen screen;
            screen.name = QStringLiteral("画面%1").arg(i);
            screen.width = screenWidth;
            screen.height = screenHeight;
            p.screens << screen;
        }
        // Two links of different makers and drivers, as users have them.
        p.links << DownloadProject::LinkDevice{true, QStringLiteral("Maker"), QStringLiteral("Drv")}
                << DownloadProject::LinkDevice{true, QStringLiteral("Second"), QStringLiteral("Plc2")};
        p.macroNames << QStringLiteral("Mac1");
        p.startScreen = true;
        p.fontOption = 1;
        return p;
    }
};
