// The download packages (load.bin, Usbload.bin, load.vtl) and the model's firmware, font and
// driver files that go beside them. They run in the GUI thread after the compile thread.
#include "compiler/compilethrd.h"

#include "compiler/compileresult.h"
#include "project/project.h"
#include "compiler/compilefiles.h"
#include "compiler/sceneaccess.h"
#include "controls/compilestate.h"
#include "core/gbtext.h"
#include "core/globals.h"
#include "core/lebuffer.h"
#include "core/panelmodel.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtlstream.h"
#include "editor/vtldrawscene.h"
#include "format/usbload.h"
#include "core/systemsettings.h"
#include "macro/macrorecord.h"
#include "controls/compilestate.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSizeF>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <cstddef>

namespace {

// Turns the finished compile into download packages. SaveAllParas copies the model's font,
// firmware and drivers into the compile folder and streams the project's settings, and
// SaveAllParasUsb puts much the same settings into a header of fixed size. zipCompileFolder packs
// what lies in the compile folder, so it has to run after the files it should contain are there.
// Between runs, packedEntries keeps the deflated form of larger files, which spares compressing
// unchanged ones again.
const QString kTitle = QStringLiteral("VantrelStudio") + QStringLiteral("-V1.0.2");

// The packages carry the upload password as the panel expects it: readable by the owner only.
bool writePackage(const QString &relative, const QByteArray &bytes, QString *error)
{
    const QString path = CompileFiles::path(relative);
    if (!safeWriteFile(path, bytes, error))
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// The code is the row of the firmware table in copyModelFiles, and -1 stands for no firmware. A
// default SizeCode therefore means the large font alone.
struct SizeCode
{
    int code = -1;
    bool smallFont = false;
};

// The firmware and font of the model's size; the old platform takes no firmware and the large font.
SizeCode sizeCodeOf(const QString &model, bool newPlatform)
{
    if (!newPlatform)
        return {};
    using Size = PanelModel::Size;
    // The numbers must follow the order of the firmware table's rows. The 7.0 and 10.2 inch sizes
    // share row 2; the 4.5 inch and unknown sizes fall through to the default.
    switch (PanelModel::size(model)) {
    case Size::Inch3_5: return {0, true};
    case Size::Inch4_3: return {1, true};
    case Size::Inch7_0:
    case Size::Inch10_2: return {2, false};
    case Size::Inch5_0H: return {3, false};
    case Size::Inch5_0: return {4, true};
    case Size::Inch2_4: return {5, true};
    case Size::Inch2_8: return {6, true};
    case Size::Inch3_2: return {7, true};
    case Size::Inch4_5:
    case Size::Unknown: break;
    }
    return {};
}

// The result of the copy is dropped, so an absent source is simply passed over. copyModelFiles
// depends on this when it tries several candidates for one target.
void copyIfAbsent(const QString &source, const QString &target)
{
    // QFile::copy never replaces an existing target.
    QFile::copy(CompileFiles::path(source), CompileFiles::path(target));
}

} // namespace

// Builds one path per link from the link's first protocol, and the list ends at the first link
// without a protocol. The first link's file ends in 1 and later ones in 2, so a normal model gives
// names such as X.vs1 and X.vs2, and a model with small drivers X_Small.vs1.
QStringList CompileThrd::driverFileList() const
{
    QStringList out;
    const QString model = doc().systemParams->sModelName;
    const QString folder = newPlatform() ? QStringLiteral("Link/serial_asp/") : QStringLiteral("Link/serial/");
    int n = 0;
    for (const PlcLink &link : qAsConst(doc().systemParams->plcLinks)) {
        if (link.protocols.isEmpty())
            break;
        const PlcProtocol &device = link.protocols.first();
        const bool small = PanelModel::takesSmallDrivers(model);
        const QString suffix = QString(small ? QStringLiteral("_Small.vs") : QStringLiteral(".vs")) + (n == 0 ? '1' : '2');
        out << folder + device.sMaker + QLatin1Char('/') + device.driver.sDriverName + suffix;
        ++n;
    }
    return out;
}

// Keeps what follows the last slash. A path without a slash stays whole, because lastIndexOf then
// gives -1 and the cut starts at 0.
QStringList CompileThrd::driverFileNames() const
{
    QStringList out;
    for (const QString &path : driverFileList())
        out << path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return out;
}

// Fills the compile folder with copies and leaves files already there as they are. Makers and
// driver names become part of the paths here, which is why SaveAllParas checks them before it
// calls this.
void CompileThrd::copyModelFiles()
{
    const QString model = doc().systemParams->sModelName;
    const SizeCode size = sizeCodeOf(model, newPlatform());
    copyIfAbsent(size.smallFont ? QStringLiteral("Firmware/HZ_Small.bin") : QStringLiteral("Firmware/HZ.bin"),
                 QStringLiteral("compile/HZ.bin"));

    // The candidates stand in order of preference, and whichever is copied takes the target name.
    // The file in also is copied under its own name in addition, or is null when there is none.
    struct Firmware { const char *target; QStringList candidates; const char *also; };
    static const Firmware table[] = {
        {"RMX035.bin", {"RMX035.bin", "MOVA035.bin", "GX4035F.bin", "PLW035.bin", "Q7035E.bin"}, nullptr},
        {"RMX043.bin", {"RMX043N.bin", "MOVA043.bin", "GX4043F.bin", "RMX043.bin", "PLW043N.bin", "Q7043S.bin"}, "HTB043P.bin"},
        {"RMX070.bin", {"RMX070.bin", "MOVA070.bin", "GX4070F.bin", "PLW070.bin", "Q7070S.bin"}, "HTB070P.bin"},
        {"RMX050H.bin", {"RMX050H.bin", "MOVA050H.bin", "GX4050HF.bin", "PLW050H.bin"}, nullptr},
        {"RMX050.bin", {"RMX050.bin", "MOVA050.bin", "GX4050F.bin", "PLW050.bin"}, nullptr},
        {"RMX024.bin", {"RMX024.bin", "MOVA024.bin", "GX4024F.bin", "PLW024.bin"}, nullptr},
        {"RMX028.bin", {"RMX028.bin", "MOVA028.bin", "GX4028F.bin", "PLW028.bin"}, nullptr},
        {"RMX032.bin", {"RMX032.bin", "MOVA032.bin", "GX4032F.bin", "PLW032.bin"}, nullptr},
    };
    if (size.code >= 0 && size.code < 8) {
        const Firmware &f = table[size.code];
        // The first candidate that exists wins, since the later copies find the target present.
        // For code 1 without RMX043N.bin but with MOVA043.bin, the latter becomes
        // compile/RMX043.bin and GX4043F.bin no longer replaces it.
        for (const QString &candidate : f.candidates)
            copyIfAbsent(QStringLiteral("Firmware/") + candidate, QStringLiteral("compile/") + QLatin1String(f.target));
        if (f.also)
            copyIfAbsent(QStringLiteral("Firmware/") + QLatin1String(f.also), QStringLiteral("compile/") + QLatin1String(f.also));
    }

    for (const QString &entry : driverFileList())
        copyIfAbsent(entry, QStringLiteral("compile/") + entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1));
}

// Checks the project, copies the model's files, then writes the package. The checks come first so
// that a refused project leaves no copies behind.
bool CompileThrd::SaveAllParas(const QString &fileName)
{
    const QString path = CompileFiles::path(fileName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (doc().sceneList.size() > SHEET_SCREEN_LIMIT) {
        fail(tr2("画面数%1超过最多%2个，下载包未生成", "%1 screens exceed the limit of %2, no download package was built")
                 .arg(doc().sceneList.size()).arg(SHEET_SCREEN_LIMIT));
        return false;
    }
    // Project data becomes paths of the copies: a maker key or driver name must stay a name.
    for (const PlcLink &link : qAsConst(doc().systemParams->plcLinks)) {
        // Stops at the same link as driverFileList, so the names checked here are exactly those
        // that become paths.
        if (link.protocols.isEmpty())
            break;
        const PlcProtocol &device = link.protocols.first();
        if (!CompileFiles::isPlainFileName(device.sMaker) || !CompileFiles::isPlainFileName(device.driver.sDriverName)) {
            fail(tr2("连接%1的厂商或驱动名称不能作为文件名，下载包未生成",
                     "The maker or driver name of link %1 cannot name a file, no download package was built")
                     .arg(link.sLinkName));
            return false;
        }
    }
    const SystemParams &params = *doc().systemParams;
    const SystemSettings &settings = *doc().systemSettings;
    copyModelFiles();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // Pins the stream format, so the bytes do not change with the Qt version the program is built
    // with.
    out.setVersion(QDataStream::Qt_4_6);
    // The stream carries no field names: a reader has to take the same types in the same order, so
    // a value added, dropped or moved here shifts everything behind it. The casts to qint32 fix
    // the width of the counts.
    out << kTitle << qint32(kProjectVersion) << params.sModelName << qint32(doc().sceneList.size());
    out << params.bStartScreen << params.sStartScreenPicture;
    out << settings.bUploadPWD << settings.bNeedUpLoad << settings.bHighLevelPWD;
    // Both equal counts belong to the layout. The names that follow cover every entry of the macro
    // list, function libraries included, to match them.
    out << qint32(doc().macros.size()) << qint32(doc().macros.size());
    for (const MacroRecord &macro : qAsConst(doc().macros))
        out << macro.sName + QStringLiteral(".bin");
    const QStringList drivers = driverFileList();
    out << qint32(drivers.size());
    for (const QString &driver : drivers)
        out << driver;
    out << qint32(0) << qint32(params.nOrientation) << settings.sUploadPWD << qint32(result().fontOption);
    // The screen count appears a second time here, directly ahead of the list with one size per
    // screen.
    out << qint32(params.plcLinks.size()) << qint32(result().compileState.messageCount) << qint32(doc().sceneList.size());
    for (const VtlDrawScene *scene : qAsConst(doc().sceneList)) {
        const QRectF rect = SceneAccess::screenRect(scene);
        out << QSizeF(rect.width(), rect.height());
    }
    out << qint32(settings.vHisdatalog.size());
    QString error;
    // The stream's status is tested first, so bytes from a failed stream never reach the disk.
    if (out.status() != QDataStream::Ok || !writePackage(fileName, bytes, &error)) {
        qDebug() << "save file error !";
        fail(tr2("下载包写入失败：%1", "The download package could not be written: %1").arg(error));
        return false;
    }
    return true;
}

// Fills a zeroed header in which every value has a fixed offset, so the order of the calls does
// not matter and fields left out read as zero. The picture and address files must already be
// written, because their sizes are taken from disk.
bool CompileThrd::SaveAllParasUsb(const QString &fileName)
{
    const SystemParams &params = *doc().systemParams;
    const SystemSettings &settings = *doc().systemSettings;
    QByteArray header(USBLOAD_SIZE, '\0');
    const LeBuffer out(header);
    const auto text = [&](std::size_t offset, const QString &value, int width) {
        out.putBytes(int(offset), GbText::fixedField(value, width));
    };
    out.putU8(USBLOAD_START_SCREEN, params.bStartScreen ? 1 : 0);
    out.putU8(USBLOAD_UPLOAD_PASSWORD_ON, settings.bUploadPWD ? 1 : 0);
    out.putU8(USBLOAD_UPLOAD_ENABLED, settings.bNeedUpLoad ? 1 : 0);
    out.putU8(USBLOAD_HIGH_LEVEL_PASSWORD, settings.bHighLevelPWD ? 1 : 0);
    out.putI32(USBLOAD_FONT_OPTION, result().fontOption);
    out.putI32(USBLOAD_MESSAGE_COUNT, result().compileState.messageCount);
    out.putI32(USBLOAD_VERSION, kProjectVersion);
    out.putI32(USBLOAD_SCENE_COUNT, qMin<int>(doc().sceneList.size(), 256));
    out.putI32(USBLOAD_MACRO_COUNT, doc().macros.size());
    out.putI32(USBLOAD_ORIENTATION, params.nOrientation);
    out.putI32(USBLOAD_LINK_COUNT, params.plcLinks.size());
    out.putI32(USBLOAD_COLLECT_GROUPS, settings.vHisdatalog.size());
    text(USBLOAD_MODEL, params.sModelName, 10);
    // The length is measured in encoded bytes, not characters, as a Chinese character takes more
    // than one byte. A password that is too long only brings a warning, and the package is still
    // written.
    if (GbText::encode(settings.sUploadPWD).size() > USBLOAD_PASSWORD_SIZE)
        emit message(tr2("上传密码超过10字节，面板只使用前10字节", "The upload password is longer than 10 bytes; the panel uses the first 10"),
                     MSG_WARNING);
    text(USBLOAD_PASSWORD, settings.sUploadPWD, USBLOAD_PASSWORD_SIZE);
    text(USBLOAD_TITLE, kTitle, 32);
    text(USBLOAD_START_NAME, params.sStartScreenPicture, 128);
    // A file that does not exist counts as 0 bytes instead of stopping the package.
    const auto sizeOf = [](const QString &relative) {
        const QFileInfo info(CompileFiles::path(relative));
        return info.isFile() ? qint32(info.size()) : 0;
    };
    out.putI32(USBLOAD_CONTROL_PIXEL_BYTES, sizeOf(CompileFiles::controlPixelFile()));
    out.putI32(USBLOAD_SHEET_PIXEL_BYTES, sizeOf(CompileFiles::SheetPixel));
    out.putI32(USBLOAD_ADDR_PARA_BYTES, sizeOf(CompileFiles::AddrPara));
    out.putI32(USBLOAD_PIC_LEN_BYTES, sizeOf(CompileFiles::PicLenPara));
    const QStringList drivers = driverFileNames();
    // Driver i lies at USBLOAD_DRIVERS + i * USBLOAD_DRIVER_SIZE. Names beyond the last slot are
    // left out, and unused slots stay zero.
    for (int i = 0; i < drivers.size() && i < USBLOAD_DRIVER_SLOTS; ++i)
        text(USBLOAD_DRIVERS + USBLOAD_DRIVER_SIZE * std::size_t(i), drivers.at(i),
             USBLOAD_DRIVER_SIZE);
    QString error;
    if (!writePackage(fileName, header, &error)) {
        fail(tr2("下载包写入失败：%1", "The download package could not be written: %1").arg(error));
        return false;
    }
    return true;
}

// Builds the whole archive in memory and writes load.vtl only once it is complete, so an error on
// the way leaves an existing archive untouched. Afterwards it reads the archive back to refill
// packedEntries for the next run.
bool CompileThrd::zipCompileFolder()
{
    const QDir folder(CompileFiles::path(QStringLiteral("compile")));
    if (!folder.exists())
        return false;
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    QByteArray archive;
    QBuffer buffer(&archive);
    QuaZip zip(&buffer);
    zip.setFileNameCodec("UTF-8");
    // Reports the failure and gives false, so that a caller can return it directly.
    const auto failed = [this](const QString &what) {
        fail(tr2("压缩包load.vtl生成失败：%1", "The archive load.vtl could not be built: %1").arg(what));
        return false;
    };
    if (!zip.open(QuaZip::mdCreate))
        return failed(QStringLiteral("create"));
    // Smaller files deflate in less time than keeping them would save.
    constexpr qsizetype kKeptFrom = 64 * 1024;
    QHash<QString, QByteArray> contents;
    for (const QFileInfo &info : files) {
        // An archive left by an earlier run must not be packed into the new one.
        if (info.fileName() == QLatin1String("load.vtl") || !info.exists())
            continue;
        QFile source(info.absoluteFilePath());
        if (!source.open(QIODevice::ReadOnly))
            return failed(info.fileName());
        const QByteArray content = source.readAll();
        const auto kept = packedEntries.constFind(info.fileName());
        // The same bytes deflate to the same stream: the kept one is written as it is.
        const bool same = kept != packedEntries.cend() && kept->content == content;
        QuaZipNewInfo entryInfo(info.fileName(), info.absoluteFilePath());
        // An entry written raw brings only deflated bytes, from which the zip library cannot work
        // out the original size or checksum. Both therefore have to be supplied, the checksum
        // coming from the kept entry.
        entryInfo.uncompressedSize = ulong(content.size());
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, entryInfo, nullptr, same ? kept->crc : 0, Z_DEFLATED,
                        Z_DEFAULT_COMPRESSION, same)) {
            return failed(info.fileName());
        }
        const QByteArray &bytes = same ? kept->packed : content;
        if (entry.write(bytes) != bytes.size() || entry.getZipError() != ZIP_OK)
            return failed(info.fileName());
        // Closing an entry flushes the rest of its deflated data, so an error may show up only now
        // and has to be asked for again.
        entry.close();
        if (entry.getZipError() != ZIP_OK)
            return failed(info.fileName());
        // 64 * 1024 is 65536, so a file of 65535 bytes is deflated anew each time and one of 65536
        // bytes is remembered.
        if (content.size() >= kKeptFrom)
            contents.insert(info.fileName(), content);
    }
    zip.close();
    if (zip.getZipError() != ZIP_OK)
        return failed(QStringLiteral("close"));
    // What this archive holds of the larger files is kept for the next one.
    packedEntries.clear();
    // The deflated bytes exist only inside the archive, hence the second pass over it. A failure
    // in this pass is no error of the package: the file is just not remembered and gets compressed
    // next time.
    QBuffer reading(&archive);
    QuaZip unzip(&reading);
    unzip.setFileNameCodec("UTF-8");
    if (!contents.isEmpty() && unzip.open(QuaZip::mdUnzip)) {
        for (bool more = unzip.goToFirstFile(); more; more = unzip.goToNextFile()) {
            QuaZipFileInfo64 entryInfo;
            const auto content = contents.constFind(unzip.getCurrentFileName());
            if (content == contents.cend() || !unzip.getCurrentFileInfo(&entryInfo))
                continue;
            QuaZipFile entry(&unzip);
            int method = 0, level = 0;
            // The last argument asks for the raw entry, which gives the deflated bytes instead of
            // the unpacked content.
            if (!entry.open(QIODevice::ReadOnly, &method, &level, true))
                continue;
            const QByteArray packed = entry.readAll();
            // Only a complete deflated stream is kept, because the next run writes it back
            // unchanged as a Z_DEFLATED entry.
            if (method == Z_DEFLATED && quint64(packed.size()) == entryInfo.compressedSize)
                packedEntries.insert(content.key(), PackedEntry{content.value(), packed, entryInfo.crc});
        }
        unzip.close();
    }
    QString error;
    if (!writePackage(CompileFiles::LoadVtl, archive, &error))
        return failed(error);
    return true;
}
