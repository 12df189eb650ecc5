/*
 * Gives a test everything a system files compile needs, and the means to look at its results. A
 * test changes the public members first, then compiles, then reads the files back from the compile
 * folder or picks the reported rows by type. The compiler is built anew for each compile from the
 * members as they are at that moment. The free functions check raw bytes and decode panel text
 * outside Qt.
 */
#pragma once
// A default project, a compile folder of its own and the rows the compile sends, for
// compiling the system files without a main window.
#include "core/addresscontext.h"
#include "core/gbtext.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "common/testenv.h"
#include "common/testbytes.h"

#include <QDir>
#include <QFile>
#include <QPair>
#include <QProcess>
#include <QtEndian>

struct SysFilesFixture
{
    TestEnv env;
    SystemSettings settings;
    SystemParams params;
    QByteArray image = QByteArray(SysPara::kSize, '\0');
    CompiledDataTransArea dataTrans;
    LocalAddressContext addresses;
    // Compiles only add to this list, so a second compile on the same fixture leaves the first
    // one's rows in front.
    QList<QPair<QString, MSG_TYPE>> rows;
    QStringList sceneNames{QStringLiteral("画面1"), QStringLiteral("Alarm"), QStringLiteral("窗口1")};
    QStringList macroNames;
    QDateTime stamp{QDate(2024, 6, 9), QTime(14, 5, 9)};   // a Sunday

    SysFilesFixture() { QDir().mkpath(folder()); }

    QString folder() const { return env.path(QStringLiteral("compile")); }
    QString file(const QString &name) const { return QDir(folder()).filePath(name); }

    // The callbacks in the returned compiler hold a pointer to this fixture, so it must not
    // outlive the fixture. The links are taken again on each call, so set params.plcLinks before
    // calling.
    SysFilesCompiler compiler()
    {
        addresses.links = params.plcLinks;
        SysFilesCompiler c(settings, params, image, dataTrans, addresses, folder(),
                           [this](const QString &text, MSG_TYPE type) { rows.append({text, type}); });
        c.sceneNames = sceneNames;
        c.macroNames = macroNames;
        // Looks at stamp when asked, not when the compiler is built, and keeps the real clock out
        // of the results.
        c.now = [this] { return stamp; };
        return c;
    }
    bool compile() { return compiler().compile(); }

    // A missing file and an empty one both give an empty array.
    QByteArray read(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList rowsOf(MSG_TYPE type) const
    {
        QStringList texts;
        for (const auto &row : rows)
            if (row.second == type)
                texts << row.first;
        return texts;
    }

    static PlcProtocol device(const QString &name, const QString &maker, const QString &protocol, int station)
    {
        PlcProtocol p;
        p.sDeviceName = name;
        p.sMaker = maker;
        p.sProtocol = protocol;
        p.nStation = station;
        return p;
    }

    static PlcAddress plcWord(const QString &device, int number)
    {
        PlcAddress a;
        a.nConnect = 1;
        a.bWordAddr = 1;
        a.sRegName = QStringLiteral("D");
        a.sAddrNum = QString::number(number);
        a.sConnectName = device;
        // Comes after the parts are set, since the shown text is made from them.
        a.rebuildShowAddr();
        return a;
    }
};

using TestBytes::f64;
using TestBytes::i32;
using TestBytes::u16;
using TestBytes::u8;

inline bool allZero(const QByteArray &b, int from, int size)
{
    // mid() stops at the end of the data, so a range running past it is not taken as zero: 10
    // bytes asked for 4 from 8 give 2, and the comparison fails.
    return b.mid(from, size) == QByteArray(size, '\0');
}

// Decodes the text of a fixed field (up to its first zero byte) with Python's gb2312
// codec, an independent reader of what the panel's fonts show; a null text on failure.
inline QString decodeGb2312(const QByteArray &field)
{
    const int end = field.indexOf('\0');
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys; sys.stdout.buffer.write(sys.stdin.buffer.read().decode('gb2312').encode('utf-8'))")});
    if (!python.waitForStarted())
        return QString();
    python.write(end < 0 ? field : field.left(end));
    // Ends Python's input; its read() waits for that and would otherwise block until the wait
    // below times out.
    python.closeWriteChannel();
    // Python's decoder is strict: bytes that are not gb2312 raise an error, which ends in a
    // nonzero exit code and so in a null text.
    if (!python.waitForFinished() || python.exitCode() != 0)
        return QString();
    return QString::fromUtf8(python.readAllStandardOutput());
}
