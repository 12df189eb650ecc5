#pragma once
#include "common/testenv.h"
#include "serialfakepanel.h"
#include "transfer/downloadproject.h"
#include "transfer/serialtransport.h"

#include "core/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

// A compiled raw-picture project in a test's program folder, and a fake panel on the far
// end of a pseudo-terminal that is COM1.
struct SerialFixture
{
    TestEnv env;
    SerialFakePanel panel;

    explicit SerialFixture(int screens = 3) : screenCount(screens)
    {
        SerialPorts::setDevicePath(1, panel.devicePath());
        SerialPorts::Timing quick;
        quick.readWaitMs = 10;
        quick.replyReads = 30;     // a silent panel costs 0.3 s
        quick.chunkPauseMs = 0;
        quick.writeTimeoutMs = 500;
        SerialPorts::setTiming(quick);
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

    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;
    int screenCount;

    // Every file a raw-picture compile leaves, a macro, a driver and the font.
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
        put(QStringLiteral("compile/SheetPixel.dat"), 2 * kWidth * kHeight * screenCount, 5);
        put(QStringLiteral("script/Mac1.bin"), 300, 6);
        put(QStringLiteral("Link/serial/Maker/Drv.vs1"), 2000, 7);
        put(QStringLiteral("Firmware/HZ.bin"), 5000, 8);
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
            screen.width = kWidth;
            screen.height = kHeight;
            p.screens << screen;
        }
        DownloadProject::LinkDevice link;
        link.hasDevice = true;
        link.maker = QStringLiteral("Maker");
        link.driverName = QStringLiteral("Drv");
        p.links << link;
        p.macroNames << QStringLiteral("Mac1");
        p.startScreen = true;
        p.fontOption = 1;
        return p;
    }
};
