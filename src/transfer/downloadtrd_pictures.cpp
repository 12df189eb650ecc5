// The bulky parts of a download: screen and control pictures, the Chinese font and the
// compiled macros, each held against the panel's memory limits first.
#include "transfer/downloadtrd.h"
#include "transfer/transferfiles.h"

#include "format/transferblock.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Whole-file ceilings for small-screen models on the new platform, 3211264 bytes for pages and
// 3735552 for controls. The tests use a plain greater-than, so a file of exactly that size passes.
constexpr qint64 kSmallSheetFileLimit = 0x310000;
constexpr qint64 kSmallControlFileLimit = 0x390000;
// Applied per screen, once to its compressed page picture and once to the sum of its compressed
// control pictures: 524288 bytes each.
constexpr quint32 kCompressedScreenLimit = 0x80000;
// Large-screen models get the tighter macro limit, 149504 bytes against 524288 for the others.
constexpr qint64 kLargeMacroLimit = 0x24800;
constexpr qint64 kMacroLimit = 0x80000;
constexpr int kPictureChunk = 0x80000;
constexpr int kSmallFontChunk = 0x40000;
constexpr int kLargeFontChunk = 0x80000;
// Zero bytes put after each screen's picture on the old platform.
constexpr int kOldSheetPadding = 8192;

} // namespace

// On the new platform the page file goes out as one stream of chunks after its checks; the old
// platform is handed over to the per-screen version, which sends one part for each screen.
bool downloadTrd::downloadSheetPixel()
{
    emit information(pick(tr("下载页面信息"), tr("Download page infomation")));
    const QString name = TransferFiles::sheetPixel();
    if (newPlatform() && isSmallScreenModel() && QFileInfo(proj.path(name)).size() > kSmallSheetFileLimit) {
        emit information(pick(tr("超过页面最大内存限制，下位无法支持，请适当删除控件"),
                              tr("Exceeded page maximum memory limit，we can't to support，delete the control appropriately")));
        return false;
    }
    if (!newPlatform())
        return downloadSheetPixelPerScreen();
    QByteArray data;
    if (!readWhole(name, &data))
        return false;
    // All screens are held against the limit before the first chunk leaves, so one oversized
    // picture refuses the part while nothing of it has been sent. The lengths are those the last
    // compile recorded, not measured in the file just read.
    for (int i = 0; i < proj.screens.size(); ++i) {
        const DownloadProject::Screen &screen = proj.screens.at(i);
        if (screen.sheetPictureLength > kCompressedScreenLimit) {
            emit information(pick(tr("下载页面信息"), tr("Download page infomation")) + QString::number(i)
                             + QLatin1Char(':') + screen.name
                             + pick(tr("页面图像占用内存过多，下位无法支持，请更换背景图"),
                                    tr("screen need too much memory, we can't to support, please change your background pic")));
            return false;
        }
    }
    return sendChunked(VTL_CMD_SHEET_PIXEL, data, kPictureChunk, true);
}

// Cuts the page file into screens by their pixel sizes alone, so the project's screen order must
// match the order of the pictures in the file.
bool downloadTrd::downloadSheetPixelPerScreen()
{
    emit information(pick(tr("下载页面信息"), tr("Download page infomation")));
    QByteArray data;
    if (!readWhole(TransferFiles::sheetPixel(), &data))
        return false;
    qsizetype offset = 0;
    for (int i = 0; i < proj.screens.size(); ++i) {
        const DownloadProject::Screen &screen = proj.screens.at(i);
        emit information(pick(tr("下载页面"), tr("Download page")) + QString::number(i)
                         + pick(tr("信息"), tr("infomation")));
        // A file shorter than the screens need gives each screen what is left of it.
        const qsizetype size = qsizetype(qMax(0, screen.width)) * qMax(0, screen.height) * 2;
        // An 800 by 480 screen takes 800 * 480 * 2 = 768000 bytes and goes out as 776192 with its
        // padding. Negative dimensions are clamped to 0 above, because mid() can read a negative
        // length as the whole rest of the file.
        QByteArray picture = data.mid(offset, size);
        // Moves on by what was really cut, so the offset never passes the end of the data; once
        // the file is used up, the remaining screens send padding alone.
        offset += picture.size();
        picture.append(QByteArray(kOldSheetPadding, '\0'));
        QByteArray params(2, '\0');
        vtl_xfer_put_digits(reinterpret_cast<uint8_t *>(params.data()), unsigned(i));
        if (!sendPart(block(VTL_CMD_SHEET_PIXEL, params), picture))
            return false;
    }
    return true;
}

// Checks each screen's compile figures first and the size of the whole file after them, then sends
// the file in chunks. The old platform has separate files and limits for its screens and leaves at
// once.
bool downloadTrd::downloadControlPixel()
{
    if (!newPlatform())
        return downloadControlPixelPerScreen();
    emit information(pick(tr("下载控件信息"), tr("Download Control information")));
    // Data logs take 524288 bytes off either limit: 1507328 falls to 983040 on large screens,
    // 2162688 to 1638400 on the others.
    const quint32 uncompressedLimit = isLargeScreenModel() ? (proj.hasDataLogs ? 0xF0000 : 1507328)
                                                           : (proj.hasDataLogs ? 0x190000 : 2162688);
    for (int i = 0; i < proj.screens.size(); ++i) {
        const DownloadProject::Screen &screen = proj.screens.at(i);
        const QString head = pick(tr("第"), tr("NO")) + QString::number(i) + pick(tr("个页面"), tr("Page"))
                             + QStringLiteral(": ") + screen.name + QLatin1Char(',');
        // Two separate budgets: the uncompressed control bytes depend on model and data logs, the
        // compressed pictures below have one fixed limit.
        if (screen.screenControlBytes > uncompressedLimit) {
            emit information(head + pick(tr("控件占用内存过多，下位无法支持，请适当删除"),
                                         tr("Under control too much memory, unable to support, please delete the appropriate")));
            return false;
        }
        if (screen.controlPictureLengthSum > kCompressedScreenLimit) {
            emit information(head + pick(tr("超过单个画面压缩控件图像长度，请更换外部图片"),
                                         tr("Over the image length of a single picture compression control, please replace the external picture")));
            return false;
        }
    }
    const QString name = TransferFiles::controlPixel();
    if (isSmallScreenModel() && QFileInfo(proj.path(name)).size() > kSmallControlFileLimit) {
        emit information(pick(tr("超过控件图像最大限制，下位无法支持，请适当删除"),
                              tr("Exceeds the maximum limit for control images, we can't to support，delete the control appropriately")));
        return false;
    }
    // A project without control pictures has no such file.
    QFile file(proj.path(name));
    // A file that cannot be opened becomes empty data and still goes to sendChunked(), unlike the
    // page file, which must be readable.
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return sendChunked(VTL_CMD_CONTROL_PIXEL, data, kPictureChunk, true);
}

bool downloadTrd::downloadControlPixelPerScreen()
{
    emit information(pick(tr("下载控件信息"), tr("Download Control information")));
    const int maxScreens = maxScreensForModel();
    // A project with exactly the maximum number of screens passes. The count is tested before any
    // screen is sent.
    if (maxScreens < proj.screens.size()) {
        emit information(pick(tr("此型号最大支持页面数为:"), tr("The model that the maximum support page number is:"))
                         + QString::number(maxScreens));
        return false;
    }
    const qint64 limit = isLargeScreenModel() ? (proj.hasDataLogs ? 0x100000 : 1572864)
                                              : (proj.hasDataLogs ? 0x190000 : 2162688);
    for (int i = 0; i < proj.screens.size(); ++i) {
        const DownloadProject::Screen &screen = proj.screens.at(i);
        const QString name = TransferFiles::controlPixelOfScreen(i);
        emit information(pick(tr("下载页面"), tr("Download Page")) + QString::number(i) + QLatin1Char(':')
                         + screen.name + tr("控件"));
        // QFileInfo gives 0 for a file that does not exist, so a screen without controls passes
        // the limit. Each screen is measured just before its own part goes out, when those before
        // it have already been sent.
        const qint64 size = QFileInfo(proj.path(name)).size();
        if (size > limit) {
            emit information(pick(tr("画面"), tr("Page")) + QString::number(i) + QLatin1Char(':') + screen.name
                             + pick(tr("画面，控件占用内存过多，下位无法支持，请适当删除"),
                                    tr("Under control too much memory, unable to support, please delete the appropriate")));
            return false;
        }
        // A screen without controls has no file and sends an empty part.
        QFile file(proj.path(name));
        const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The first two bytes hold the screen index as digits, the next four the data length with
        // the high byte first: 300 bytes give 00 00 01 2C.
        QByteArray params(6, '\0');
        uint8_t *p = reinterpret_cast<uint8_t *>(params.data());
        vtl_xfer_put_digits(p, unsigned(i));
        vtl_xfer_put_be32(p + 2, quint32(data.size()));
        if (!sendPart(block(VTL_CMD_CONTROL_PIXEL, params), data))
            return false;
    }
    return true;
}

bool downloadTrd::downloadFont()
{
    // No font chosen is a success, so the caller goes on with the next part.
    if (!proj.fontOption)
        return true;
    emit information(pick(tr("下载汉字库"), tr("Download Chinese character library")));
    const QString &model = proj.modelName;
    // The 050 models are compared whole while the rest are searched for inside the name, so RMX050
    // takes the small font and RMX050H the large one. The old platform takes the large font
    // whatever its model.
    const bool small = newPlatform()
                       && (model.contains(QLatin1String("035")) || model.contains(QLatin1String("3.5"))
                           || model.contains(QLatin1String("043")) || model.contains(QLatin1String("4.3"))
                           || model.contains(QLatin1String("032")) || model.contains(QLatin1String("024"))
                           || model.contains(QLatin1String("028")) || model == QLatin1String("RMX050")
                           || model == QLatin1String("PLW050"));
    QByteArray data;
    if (!readWhole(small ? TransferFiles::fontSmall() : TransferFiles::fontLarge(), &data))
        return false;
    return sendChunked(VTL_CMD_FONT, data, small ? kSmallFontChunk : kLargeFontChunk, false);
}

bool downloadTrd::downloadMarcoRun()
{
    emit information(pick(tr("开始下载宏指令"), tr("Start Load Macros")));
    QFile file(proj.path(TransferFiles::marcoRun()));
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A missing, unreadable or empty macro file all mean a project without macros, and no block is
    // sent for it.
    if (data.isEmpty()) {
        emit information(pick(tr("没有宏指令"), tr("No macro")));
        return true;
    }
    // Tested before the part is opened, so macros over the limit leave the panel's line untouched.
    if (data.size() > (isLargeScreenModel() ? kLargeMacroLimit : kMacroLimit)) {
        emit information(pick(tr("宏指令编译占用空间太大，下位无法支持，请适当删除"),
                              tr("Under the macro instruction compilation takes up too much space, cannot support, please delete the appropriate")));
        return false;
    }
    return sendPart(block(VTL_CMD_MARCO_RUN), data);
}
