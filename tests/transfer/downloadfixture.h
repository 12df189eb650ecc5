/*
 * Gives a download test a temporary project on disk and one fake panel that stands in for both
 * platforms' transports while the fixture lives. File contents come from seeded generators, so a
 * test can compare what the panel collected with what was written. The constructor registers the
 * panel and makes the folders, writeCompiledProject() fills them, and project() describes the
 * matching screens and links in memory without touching the disk.
 */
#pragma once
#include "common/testenv.h"
#include "fakepanel.h"
#include "transfer/downloadtrd.h"

#include "core/safewrite.h"
#include "project/project.h"

#include <QDir>
#include <QRandomGenerator>

// A compiled project in a test's program folder and a fake panel on both transports.
struct DownloadFixture
{
    TestEnv env;
    std::shared_ptr<FakePanel> panel;

    explicit DownloadFixture(bool newPlatform = true)
        : panel(std::make_shared<FakePanel>(newPlatform))
    {
        PanelTransports::setTransport(PanelTransports::NewPlatform, panel);
        PanelTransports::setTransport(PanelTransports::OldPlatform, panel);
        // Retries go through this function, so an empty body lets a test run through them without
        // waiting.
        PanelTransports::setRetrySleep([](int) {});
        QDir().mkpath(env.path(QStringLiteral("compile")));
        QDir().mkpath(env.path(QStringLiteral("Firmware")));
    }
    ~DownloadFixture()
    {
        // The registrations are not tied to this object, so they are taken back here; otherwise
        // the next test could meet this panel.
        PanelTransports::setTransport(PanelTransports::NewPlatform, nullptr);
        PanelTransports::setTransport(PanelTransports::OldPlatform, nullptr);
        PanelTransports::setRetrySleep({});
    }

    // The same size and seed give the same bytes on each call, so expected data can be rebuilt
    // instead of stored. bounded(256) yields 0 to 255, so any byte value can occur.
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

    // Every file a new-platform compile of two screens leaves, at sizes that need segments, and
    // the drivers of both links.
    void writeCompiledProject()
    {
        const char *small[] = {"SysPara.dat", "SheetPara.dat", "MarcoVar.dat", "MarcoRun.dat", "AlarmPara.dat",
                               "AlarmMuti.dat", "SimMessage.dat", "Collect.dat", "Recipe.dat", "AddrPara.dat",
                               "PicLenPara.dat", "Curve.dat", "LogoPixel.dat"};
        // The seed also sets the size: the first file gets 710 bytes from seed 10, the last 722
        // from seed 22. No two small files match, so mixed-up files show.
        quint32 seed = 10;
        for (const char *name : small) {
            put(QStringLiteral("compile/") + QLatin1String(name), 700 + seed, seed);
            ++seed;
        }
        put(QStringLiteral("compile/ControlPara.dat"), 600000, 2);
        put(QStringLiteral("compile/upLoad.vtr"), 530000, 3);
        put(QStringLiteral("compile/ControlPixel.dat"), 100000, 4);
        put(QStringLiteral("compile/SheetPixel.dat"), 700000, 5);
        put(QStringLiteral("Firmware/HZ_Small.bin"), 300000, 6);
        // Folder and file names must match the maker and driver of the links in project().
        put(QStringLiteral("Link/serial_asp/Maker/Drv.vs1"), 5000, 7);
        put(QStringLiteral("Link/serial_asp/Second/Plc2.vs2"), 3300, 8);
    }

    DownloadProject project(const QString &model = QStringLiteral("RMX043")) const
    {
        DownloadProject p;
        p.folder = env.programFolder();
        p.modelName = model;
        p.family = Project::modelFamily(model);
        p.projectVersion = 113;
        for (int i = 0; i < 2; ++i) {
            DownloadProject::Screen screen;
            screen.name = QStringLiteral("画面%1").arg(i);
            screen.width = 480;
            screen.height = 272;
            p.screens << screen;
        }
        // Two links of different makers and drivers, as users have them.
        p.links << DownloadProject::LinkDevice{true, QStringLiteral("Maker"), QStringLiteral("Drv")}
                << DownloadProject::LinkDevice{true, QStringLiteral("Second"), QStringLiteral("Plc2")};
        p.startScreen = true;
        p.fontOption = 1;
        return p;
    }

    // A file that can't be opened and an empty one both give an empty array.
    QByteArray file(const QString &relative) const
    {
        QFile f(env.path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
