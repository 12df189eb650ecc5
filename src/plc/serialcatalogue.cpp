/*
 * Reads the serial driver catalogue from a folder tree in which each subfolder is a maker and its
 * .ini files are the drivers. Both catalogue loaders take their makers and driver files from the
 * same two helpers, so they agree on which protocols a maker has. Nothing is cached: every call
 * reads the disk again. Files that cannot be opened and missing keys raise no error but lead to
 * empty results or default values.
 */
#include "plc/serialcatalogue.h"

#include "core/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const QString kSerialFolder = QStringLiteral("Link/serial");
const QString kMakerFile = QStringLiteral("serial_driver.ini");

// The catalogue's files are plain INI texts in UTF-8: "[group]" lines and "key=value" lines,
// lists separated by commas. Read by hand so that list values keep their exact text.
QMap<QString, QString> readIni(const QString &path)
{
    // Keys are stored as "group/key", so Baud under [Driver] is found as "Driver/Baud". A repeated
    // key keeps its last value, and a file that cannot be opened gives an empty map.
    QMap<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // The line is split at the first equals sign, so "A=b=c" gives the value "b=c". Lines
        // without one, or with nothing before it, are dropped.
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq > 0)
            values.insert(group + QLatin1Char('/') + line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return values;
}

QStringList listValue(const QMap<QString, QString> &ini, const QString &key)
{
    QStringList out;
    const QString value = ini.value(key);
    // Splitting an empty string would return one empty entry, so a missing or empty value is
    // answered with an empty list here.
    if (value.isEmpty())
        return out;
    // Empty parts are kept so that later entries hold their position: "X, Y,,Z" gives four
    // entries, the third one empty.
    for (const QString &part : value.split(QLatin1Char(',')))
        out << part.trimmed();
    return out;
}

qint32 intValue(const QMap<QString, QString> &ini, const QString &key, qint32 fallback)
{
    bool ok = false;
    const int v = ini.value(key).toInt(&ok);
    // The fallback covers a missing key as well as text that is not a decimal integer.
    return ok ? v : fallback;
}

QDir serialDir() { return QDir(AppPaths::inProgramFolder(kSerialFolder)); }

QStringList makerFolders()
{
    return serialDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// The driver files of a maker: those its serial_driver.ini lists (that exist), else every
// .ini file of the folder by name.
QStringList driverFiles(const QString &maker, QStringList *protocols)
{
    // Files and protocol names are appended in pairs, so both lists have the same order and length
    // if protocols starts empty. The pointer must not be null.
    const QDir dir(serialDir().filePath(maker));
    QStringList files;
    const QStringList listed = listValue(readIni(dir.filePath(kMakerFile)), QStringLiteral("Manufacturer/Drivers"));
    for (const QString &name : listed) {
        const QString path = dir.filePath(name + QStringLiteral(".ini"));
        if (QFileInfo(path).isFile()) {
            files << path;
            *protocols << name;
        }
    }
    // The folder is scanned only when the maker file lists no names at all. If it lists drivers
    // and none of their files exist, the result stays empty.
    if (listed.isEmpty()) {
        for (const QString &f : dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
            // The maker's own description lies among the driver files and must not be taken for a
            // driver.
            if (f.compare(kMakerFile, Qt::CaseInsensitive) == 0)
                continue;
            files << dir.filePath(f);
            *protocols << QFileInfo(f).completeBaseName();
        }
    }
    return files;
}

} // namespace

// Fills a driver record from one file. A file that cannot be read still yields a record, with the
// file's base name as driver name, empty register lists and the numeric defaults below.
PlcDriverInfo loadSerialDriverFile(const QString &makerKey, const QString &path)
{
    const QMap<QString, QString> ini = readIni(path);
    PlcDriverInfo d;
    d.sManufacturer = makerKey;
    d.sDriverName = ini.value(QStringLiteral("Driver/DriverName"), QFileInfo(path).completeBaseName());
    d.registerNames = listValue(ini, QStringLiteral("Registers/ALL_ADDR_REG"));
    d.bitRegisters = listValue(ini, QStringLiteral("Registers/BIT_ADDR_REG"));
    d.wordRegisters = listValue(ini, QStringLiteral("Registers/WORT_ADDR_REG"));
    d.registerRadix = listValue(ini, QStringLiteral("Registers/ALL_ADDR_RADIX"));
    d.registerRanges = listValue(ini, QStringLiteral("Registers/ADDR_RANGE"));
    d.DefaultStation = intValue(ini, QStringLiteral("Driver/DefaultStation"), 1);
    d.DefaultTimeout = intValue(ini, QStringLiteral("Driver/DefaultTimeout"), 1000);
    d.DefaultMaxRwLen = intValue(ini, QStringLiteral("Driver/DefaultMaxRwLen"), 32);
    d.DefaultRetryTimes = intValue(ini, QStringLiteral("Driver/DefaultRetryTimes"), 3);
    d.DefaultIntervalTime = intValue(ini, QStringLiteral("Driver/DefaultIntervalTime"), 10);
    d.DefaultCollectRate = intValue(ini, QStringLiteral("Driver/DefaultCollectRate"), 1);
    d.Baud = intValue(ini, QStringLiteral("Driver/Baud"), 9600);
    d.Parity = intValue(ini, QStringLiteral("Driver/Parity"), 1);
    d.DataBits = intValue(ini, QStringLiteral("Driver/DataBits"), 8);
    d.StopBits = intValue(ini, QStringLiteral("Driver/StopBits"), 1);
    d.WorkMode = intValue(ini, QStringLiteral("Driver/WorkMode"), 0);
    d.nLastValue = intValue(ini, QStringLiteral("Driver/LinkKinds"), 1);
    return d;
}

// A maker whose folder has no driver files still gets an entry, with an empty driver list.
QVector<PlcRegisterList> loadSerialPlcDrivers()
{
    QVector<PlcRegisterList> catalogue;
    for (const QString &maker : makerFolders()) {
        PlcRegisterList entry;
        entry.sMakerKey = maker;
        QStringList protocols;
        for (const QString &file : driverFiles(maker, &protocols))
            entry.drivers.append(loadSerialDriverFile(maker, file));
        catalogue.append(entry);
    }
    return catalogue;
}

// The map is keyed by folder name, which also serves as the display name when the maker file gives
// none.
QMap<QString, SerialManufacturer> loadSerialManufacturers()
{
    QMap<QString, SerialManufacturer> makers;
    for (const QString &maker : makerFolders()) {
        SerialManufacturer m;
        m.sKey = maker;
        m.sName = readIni(serialDir().filePath(maker + QLatin1Char('/') + kMakerFile))
                      .value(QStringLiteral("Manufacturer/Name"), maker);
        driverFiles(maker, &m.protocols);
        makers.insert(maker, m);
    }
    return makers;
}

// This file lies in the serial folder itself and is not read as INI text: its first line is a
// count, followed by one pair per line.
QMap<QString, QString> loadProtocolNameMap()
{
    QMap<QString, QString> names;
    QFile file(serialDir().filePath(kMakerFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    bool ok = false;
    const int count = in.readLine().trimmed().toInt(&ok);
    // Reading stops at the count or at the end of the file, whichever comes first. A first line
    // that is not a number gives an empty map, and a blank line uses up one of the counted lines.
    for (int i = 0; ok && i < count && !in.atEnd(); ++i) {
        const QString line = in.readLine().trimmed();
        // The key ends at the first white space and the rest is the name, so "ab  Two Words" maps
        // "ab" to "Two Words". A line without white space is skipped.
        const int space = int(line.indexOf(QRegularExpression(QStringLiteral("\\s"))));
        if (space > 0)
            names.insert(line.left(space), line.mid(space + 1).trimmed());
    }
    return names;
}
