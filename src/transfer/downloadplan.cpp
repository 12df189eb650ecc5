#include "transfer/downloadplan.h"

#include "core/gbtext.h"
#include "core/panelmodel.h"
#include "format/transferblock.h"
#include "transfer/transferfiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kPictureChunk = 524288;       // new platform: pictures in chunks of this size
constexpr int kRawPicturePadding = 8192;    // behind every raw screen picture and serial font chunk

uint8_t *planBytes(QByteArray &bytes)
{
    return reinterpret_cast<uint8_t *>(bytes.data());
}

} // namespace

struct DownloadPlan::Step
{
    bool (DownloadPlan::*send)(const Step &);
    quint8 command;
    QString (*file)();
    const char *chinese;             // the text the part starts with
    const char *english;
    Absent absent;                   // what a file that is not there means, on both lines
    int progress;                    // told once the part went through; -1: none
    bool newPlatformOnly = false;
    const char *otherChinese = nullptr;  // optional parts: the text of a file that is not there
    const char *otherEnglish = nullptr;
};

// The panel takes the parts in this order: the part, its command and file, the text it starts
// with, what a file that is not there means, and the progress told once it went through. The
// compile leaves out the files of what a project does not have (no controls, no data
// collection, no recipe): such a part goes without its data. An optional part says when its
// file is not there.
const DownloadPlan::Step DownloadPlan::kSteps[] = {
    {&DownloadPlan::plainPart, VTL_CMD_SYS_PROP, &TransferFiles::sysPara,
     QT_TRANSLATE_NOOP("DownloadPlan", "开始下载系统参数"), QT_TRANSLATE_NOOP("DownloadPlan", "Start Load System Parameters"),
     Absent::Empty, -1},
    {&DownloadPlan::controlParaPart, VTL_CMD_CONTROL_PARA, &TransferFiles::controlPara,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载控件参数"), QT_TRANSLATE_NOOP("DownloadPlan", "Download the control parameters"),
     Absent::Empty, -1},
    {&DownloadPlan::logoPart, VTL_CMD_LOGO_PIXEL, &TransferFiles::logoPixel,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载启动画面"), QT_TRANSLATE_NOOP("DownloadPlan", "Download StartScreen"),
     Absent::Empty, 30},
    {&DownloadPlan::plainPart, VTL_CMD_SHEET_PARA, &TransferFiles::sheetPara,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载画面参数"), QT_TRANSLATE_NOOP("DownloadPlan", "Download page parameters"),
     Absent::Empty, -1},
    {&DownloadPlan::optionalPart, VTL_CMD_MARCO_VAR, &TransferFiles::marcoVar,
     QT_TRANSLATE_NOOP("DownloadPlan", "开始下载宏指令变量表"), QT_TRANSLATE_NOOP("DownloadPlan", "Start to download macro instruction variable table"),
     Absent::Skipped, -1, false,
     QT_TRANSLATE_NOOP("DownloadPlan", "没有宏指令变量表"), QT_TRANSLATE_NOOP("DownloadPlan", "No macro instruction variable table")},
    {&DownloadPlan::macroPart, VTL_CMD_MARCO_RUN, &TransferFiles::marcoRun,
     QT_TRANSLATE_NOOP("DownloadPlan", "开始下载宏指令"), QT_TRANSLATE_NOOP("DownloadPlan", "Start Load Macros"),
     Absent::Skipped, -1, false,
     QT_TRANSLATE_NOOP("DownloadPlan", "没有宏指令"), QT_TRANSLATE_NOOP("DownloadPlan", "No macro")},
    {&DownloadPlan::plainPart, VTL_CMD_ALARM_PARA, &TransferFiles::alarmPara,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载报警参数"), QT_TRANSLATE_NOOP("DownloadPlan", "Download the alarm parameters"),
     Absent::Empty, -1},
    {&DownloadPlan::plainPart, VTL_CMD_ALARM_MUTI, &TransferFiles::alarmMuti,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载报警多语言数据"), QT_TRANSLATE_NOOP("DownloadPlan", "Download alarm multilingual data"),
     Absent::Empty, 40},
    {&DownloadPlan::optionalPart, VTL_CMD_SIM_MESSAGE, &TransferFiles::simMessage,
     QT_TRANSLATE_NOOP("DownloadPlan", "开始下载消息显示器"), QT_TRANSLATE_NOOP("DownloadPlan", "Start downloading message display"),
     Absent::Skipped, -1, false,
     QT_TRANSLATE_NOOP("DownloadPlan", "没有消息显示器"), QT_TRANSLATE_NOOP("DownloadPlan", "No message display")},
    {&DownloadPlan::plainPart, VTL_CMD_COLLECT, &TransferFiles::collect,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载历史数据采集器参数"), QT_TRANSLATE_NOOP("DownloadPlan", "Download historical data collector parameters"),
     Absent::Empty, -1},
    {&DownloadPlan::plainPart, VTL_CMD_RECIPE, &TransferFiles::recipe,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载配方参数"), QT_TRANSLATE_NOOP("DownloadPlan", "Download the formula parameters"),
     Absent::Empty, -1},
    {&DownloadPlan::plainPart, VTL_CMD_ADDR_PARA, &TransferFiles::addrPara,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载地址数据"), QT_TRANSLATE_NOOP("DownloadPlan", "Download address data"),
     Absent::Empty, -1},
    {&DownloadPlan::plainPart, VTL_CMD_PIC_LEN_PARA, &TransferFiles::picLenPara,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载控件索引"), QT_TRANSLATE_NOOP("DownloadPlan", "Download the control index"),
     Absent::Empty, -1, true},
    {&DownloadPlan::plainPart, VTL_CMD_CURVE, &TransferFiles::curve,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载曲线数据"), QT_TRANSLATE_NOOP("DownloadPlan", "Download the curve data"),
     Absent::Empty, 50},
    {&DownloadPlan::archivePart, VTL_CMD_PROJECT_ARCHIVE, &TransferFiles::projectArchive,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载组态数据"), QT_TRANSLATE_NOOP("DownloadPlan", "Download the configuration data"),
     Absent::Empty, 60},
    {&DownloadPlan::controlPixelPart, VTL_CMD_CONTROL_PIXEL, &TransferFiles::controlPixel,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载控件信息"), QT_TRANSLATE_NOOP("DownloadPlan", "Download Control information"),
     Absent::Empty, 70},
    {&DownloadPlan::sheetPixelPart, VTL_CMD_SHEET_PIXEL, &TransferFiles::sheetPixel,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载页面信息"), QT_TRANSLATE_NOOP("DownloadPlan", "Download page infomation"),
     Absent::Fails, 80},
    {&DownloadPlan::driverPart, VTL_CMD_DRIVER_FILE1, nullptr,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载PLC 驱动"), QT_TRANSLATE_NOOP("DownloadPlan", "Download PLC driver"),
     Absent::Skipped, 90},
    {&DownloadPlan::fontPart, VTL_CMD_FONT, nullptr,
     QT_TRANSLATE_NOOP("DownloadPlan", "下载汉字库"), QT_TRANSLATE_NOOP("DownloadPlan", "Download Chinese character library"),
     Absent::FailsNamed, -1},
};

// --- running the plan ---

bool DownloadPlan::sendParts(const std::function<void(int)> &progress)
{
    for (const Step &step : kSteps) {
        if (line.stopRequested() || !(this->*step.send)(step))
            return false;
        if (step.progress >= 0 && progress)
            progress(step.progress);
    }
    // A stop during the last part keeps the end of the download from the panel, as between parts.
    return !line.stopRequested();
}

bool DownloadPlan::runStep(bool (DownloadPlan::*send)(const Step &))
{
    const Step *step = std::find_if(std::begin(kSteps), std::end(kSteps), [send](const Step &s) { return s.send == send; });
    return (this->*send)(*step);
}

bool DownloadPlan::controlPara() { return runStep(&DownloadPlan::controlParaPart); }
bool DownloadPlan::sheetPixel() { return runStep(&DownloadPlan::sheetPixelPart); }
bool DownloadPlan::controlPixel() { return runStep(&DownloadPlan::controlPixelPart); }
bool DownloadPlan::plcDrivers() { return runStep(&DownloadPlan::driverPart); }
bool DownloadPlan::font() { return runStep(&DownloadPlan::fontPart); }
bool DownloadPlan::macros() { return runStep(&DownloadPlan::macroPart); }

// --- helpers ---

QByteArray DownloadPlan::block(quint8 command, const QByteArray &params)
{
    QByteArray bytes(VTL_XFER_BLOCK_SIZE, '\0');
    vtl_xfer_block_init(planBytes(bytes), command);
    bytes.replace(VTL_XFER_OFF_PARAM, qMin<int>(params.size(), VTL_XFER_PARAM_LEN), params.left(VTL_XFER_PARAM_LEN));
    return bytes;
}

QByteArray DownloadPlan::modelCheckBlock(const DownloadProject &project)
{
    QByteArray params(1 + VTL_XFER_PASSWORD_LEN, '\0');
    params[0] = char(project.uploadPassword || (project.needUpload && project.highLevelPassword) ? 1 : 0);
    if (project.uploadPassword) {
        // The panel compares the bytes of its own code page.
        const QByteArray password = GbText::encode(project.uploadPasswordText).left(VTL_XFER_PASSWORD_LEN);
        params.replace(1, int(password.size()), password);
    }
    return block(VTL_CMD_CHECK_MODEL, params);
}

int DownloadPlan::byteSum(int length, const char *data)
{
    quint32 sum = 0;
    for (int i = 0; i < length; ++i)
        sum += quint8(data[i]);
    return int(sum);
}

bool DownloadPlan::load(const QString &file, Absent absent, QByteArray *data, bool *present)
{
    QFile source(proj().path(file));
    const bool opened = source.open(QIODevice::ReadOnly);
    *data = opened ? source.readAll() : QByteArray();
    if (present)
        *present = opened;
    if (opened && source.error() == QFileDevice::NoError)
        return true;
    // Only a file that is not there may stand for an empty or skipped part: one that does not
    // read would reach the panel short.
    if (!opened && absent != Absent::Fails && absent != Absent::FailsNamed)
        return true;
    if (!opened && absent == Absent::FailsNamed)
        line.say(pick(tr("文件%1无法打开"), tr("Cannot open the file %1")).arg(file));
    else if (!opened)
        line.say(pick(tr("文件%1无法打开，请重新编译"), tr("Cannot open the file %1, please compile again")).arg(file));
    else
        line.say(pick(tr("文件%1读取失败"), tr("Failed to read the file %1")).arg(file));
    return false;
}

bool DownloadPlan::part(const QByteArray &bytes, const QByteArray &data, Payload payload, const QString &file)
{
    return line.openPart(bytes) && line.sendData(data, payload, file) && line.closePart();
}

bool DownloadPlan::sendSegmented(quint8 command, const QByteArray &data, int lengthInBlock)
{
    const qsizetype segment = VTL_XFER_SEGMENT;
    for (qsizetype offset = 0, n = 0; offset < data.size(); offset += segment, ++n) {
        QByteArray params(6, '\0');
        uint8_t *p = planBytes(params);
        if (lengthInBlock >= 0) {
            vtl_xfer_put_le32(p, quint32(lengthInBlock));
            vtl_xfer_put_digits(p + 4, unsigned(n));
        } else {
            vtl_xfer_put_digits(p, unsigned(n));
        }
        if (!part(block(command, params), data.mid(offset, segment), Payload::File, QString()))
            return false;
    }
    return true;
}

bool DownloadPlan::sendChunked(quint8 command, const QByteArray &data, int chunkSize, bool withLength,
                               Payload payload, const QString &file, int padding)
{
    for (qsizetype offset = 0, k = 0; offset < data.size(); offset += chunkSize, ++k) {
        QByteArray chunk = data.mid(offset, chunkSize);
        QByteArray params(6, '\0');
        vtl_xfer_put_digits(planBytes(params), unsigned(k));
        if (withLength)
            vtl_xfer_put_be32(planBytes(params) + 2, quint32(chunk.size()));
        chunk.append(QByteArray(padding, '\0'));
        if (!part(block(command, params), chunk, payload, file))
            return false;
    }
    return true;
}

// --- the parts ---

bool DownloadPlan::plainPart(const Step &step)
{
    if (step.newPlatformOnly && !proj().isNewPlatform())
        return true;
    say(step.chinese, step.english);
    QByteArray data;
    return load(step.file(), step.absent, &data) && part(block(step.command), data, Payload::File, step.file());
}

bool DownloadPlan::optionalPart(const Step &step)
{
    say(step.chinese, step.english);
    QByteArray data;
    bool present = false;
    if (!load(step.file(), step.absent, &data, &present))
        return false;
    if (!present) {
        say(step.otherChinese, step.otherEnglish);
        return true;
    }
    return data.isEmpty() || part(block(step.command), data, Payload::File, step.file());
}

bool DownloadPlan::controlParaPart(const Step &step)
{
    const QString file = step.file();
    if (!proj().isNewPlatform())
        say(step.chinese, step.english);
    // Checked before any block goes out, so the panel never holds a part without its data.
    if (QFileInfo(proj().path(file)).size() > qint64(VTL_XFER_MAX_LARGE_FILE)) {
        say(QT_TR_NOOP("控件数目过多，下位无法支持，请适当删除"),
            serial() ? QT_TR_NOOP("Controls the number too much, who can not support, please delete the appropriate")
                     : QT_TR_NOOP("The controls  number is too much, we can not support, please delete some"));
        return false;
    }
    QByteArray data;
    if (!load(file, step.absent, &data))
        return false;
    if (proj().isNewPlatform())
        return sendSegmented(step.command, data, -1);
    // The old platform takes the number of scenes with it.
    return part(block(step.command, QByteArray(1, char(proj().screens.size() % 256))), data, Payload::File, file);
}

bool DownloadPlan::logoPart(const Step &step)
{
    // The serial line says it even for a project without a start screen.
    if (serial())
        say(step.chinese, step.english);
    if (!proj().startScreen)
        return true;
    if (!serial())
        say(step.chinese, step.english);
    QByteArray data;
    if (!load(step.file(), step.absent, &data))
        return false;
    if (proj().isNewPlatform())
        return sendSegmented(step.command, data, int(data.size()));
    return part(block(step.command), data, Payload::File, step.file());
}

// The image the compile made: a function library keeps the empty slot the compile left it.
bool DownloadPlan::macroPart(const Step &step)
{
    say(step.chinese, step.english);
    QByteArray data;
    if (!load(step.file(), step.absent, &data))
        return false;
    if (data.isEmpty()) {
        say(step.otherChinese, step.otherEnglish);
        return true;
    }
    if (data.size() > PanelModel::limits(proj().modelName, proj().hasDataLogs).macroImage) {
        say(QT_TR_NOOP("宏指令编译占用空间太大，下位无法支持，请适当删除"),
            QT_TR_NOOP("Under the macro instruction compilation takes up too much space, cannot support, please delete "
                       "the appropriate"));
        return false;
    }
    return part(block(step.command), data, Payload::Macros, step.file());
}

bool DownloadPlan::archivePart(const Step &step)
{
    say(step.chinese, step.english);
    const QString file = step.file();
    // Checked before any block goes out, so the panel never sees a part it cannot take.
    if (QFileInfo(proj().path(file)).size() > qint64(VTL_XFER_MAX_LARGE_FILE)) {
        say(QT_TR_NOOP("组态过大，下位无法支持，请适当删除"),
            QT_TR_NOOP("The configuration is too big, who can not support, please delete the appropriate"));
        return false;
    }
    // The panel always gets a length, 0 for no archive where the line sends one without it.
    QByteArray archive;
    if (!load(file, step.absent, &archive))
        return false;
    QByteArray data(4, '\0');
    vtl_xfer_put_be32(planBytes(data), quint32(archive.size()));
    data += archive;
    if (proj().isNewPlatform())
        return sendSegmented(step.command, data, -1);
    return part(block(step.command), data, Payload::Archive, file);
}

bool DownloadPlan::controlPixelPart(const Step &step)
{
    if (!proj().isNewPlatform())
        return perScreenControlPixel(step);
    say(step.chinese, step.english);
    const PanelModel::Limits limits = PanelModel::limits(proj().modelName, proj().hasDataLogs);
    for (int i = 0; i < proj().screens.size(); ++i) {
        const DownloadProject::Screen &screen = proj().screens.at(i);
        const QString head = pick(tr("第"), tr("NO")) + QString::number(i) + pick(tr("个页面"), tr("Page"))
                             + QStringLiteral(": ") + screen.name + QLatin1Char(',');
        if (screen.screenControlBytes > limits.screenControlBytes) {
            line.say(head + pick(tr("控件占用内存过多，下位无法支持，请适当删除"),
                                 tr("Under control too much memory, unable to support, please delete the appropriate")));
            return false;
        }
        if (screen.controlPictureLengthSum > limits.compressedScreen) {
            line.say(head + pick(tr("超过单个画面压缩控件图像长度，请更换外部图片"),
                                 tr("Over the image length of a single picture compression control, please replace "
                                    "the external picture")));
            return false;
        }
    }
    const QString file = step.file();
    if (limits.controlPictures && QFileInfo(proj().path(file)).size() > limits.controlPictures) {
        say(QT_TR_NOOP("超过控件图像最大限制，下位无法支持，请适当删除"),
            QT_TR_NOOP("Exceeds the maximum limit for control images, we can't to support，delete the control "
                       "appropriately"));
        return false;
    }
    // A project without control pictures has no such file.
    QByteArray data;
    if (!load(file, step.absent, &data))
        return false;
    return sendChunked(step.command, data, kPictureChunk, true, Payload::File, file);
}

// The raw layout: one control-picture file a screen; a screen without controls has none and
// sends an empty part.
bool DownloadPlan::perScreenControlPixel(const Step &step)
{
    say(step.chinese, step.english);
    const PanelModel::Limits limits = PanelModel::limits(proj().modelName, proj().hasDataLogs);
    if (limits.screens < proj().screens.size()) {
        line.say(pick(tr("此型号最大支持页面数为:"), tr("The model that the maximum support page number is:"))
                 + QString::number(limits.screens));
        return false;
    }
    const qint64 limit = serial() ? limits.rawScreenControlsSerial : limits.rawScreenControlsUsb;
    const QString tooMuch = pick(tr("控件占用内存过多，下位无法支持，请适当删除"),
                                 tr("Under control too much memory, unable to support, please delete the appropriate"));
    for (int i = 0; i < proj().screens.size(); ++i) {
        const QString &name = proj().screens.at(i).name;
        const QString file = TransferFiles::controlPixelOfScreen(i);
        const QString number = QString::number(i);
        if (serial())
            line.say(pick(tr("下载页面"), tr("Download Page")) + number + pick(tr("控件"), tr("control")));
        else
            line.say(pick(tr("下载页面"), tr("Download Page")) + number + QLatin1Char(':') + name + tr("控件"));
        if (QFileInfo(proj().path(file)).size() > limit) {
            if (serial())
                line.say(pick(tr("页面"), tr("Page")) + number + tooMuch);
            else
                line.say(pick(tr("画面"), tr("Page")) + number + QLatin1Char(':') + name
                         + pick(tr("画面，控件占用内存过多，下位无法支持，请适当删除"), tooMuch));
            return false;
        }
        QByteArray data;
        if (!load(file, step.absent, &data))
            return false;
        QByteArray params(6, '\0');
        vtl_xfer_put_digits(planBytes(params), unsigned(i));
        vtl_xfer_put_be32(planBytes(params) + 2, quint32(data.size()));
        if (!part(block(step.command, params), data, Payload::File, file))
            return false;
    }
    return true;
}

bool DownloadPlan::sheetPixelPart(const Step &step)
{
    say(step.chinese, step.english);
    const QString file = step.file();
    const PanelModel::Limits limits = PanelModel::limits(proj().modelName, proj().hasDataLogs);
    if (proj().isNewPlatform() && limits.sheetPictures && QFileInfo(proj().path(file)).size() > limits.sheetPictures) {
        say(QT_TR_NOOP("超过页面最大内存限制，下位无法支持，请适当删除控件"),
            QT_TR_NOOP("Exceeded page maximum memory limit，we can't to support，delete the control appropriately"));
        return false;
    }
    if (!proj().isNewPlatform() && !serial())
        say(step.chinese, step.english);
    QByteArray data;
    if (!load(file, step.absent, &data))
        return false;
    if (!proj().isNewPlatform())
        return perScreenSheetPixel(step, data);
    for (int i = 0; i < proj().screens.size(); ++i) {
        const DownloadProject::Screen &screen = proj().screens.at(i);
        if (screen.sheetPictureLength > limits.compressedScreen) {
            line.say(pick(step.chinese, step.english) + QString::number(i) + QLatin1Char(':') + screen.name
                     + pick(tr("页面图像占用内存过多，下位无法支持，请更换背景图"),
                            tr("screen need too much memory, we can't to support, please change your background pic")));
            return false;
        }
    }
    return sendChunked(step.command, data, kPictureChunk, true, Payload::File, file);
}

// The raw layout: each screen's width x height x 2 bytes of the file in turn (what is left of
// a shorter file), and the padding.
bool DownloadPlan::perScreenSheetPixel(const Step &step, const QByteArray &pictures)
{
    qsizetype offset = 0;
    for (int i = 0; i < proj().screens.size(); ++i) {
        const DownloadProject::Screen &screen = proj().screens.at(i);
        const QString text = pick(tr("下载页面"), tr("Download page")) + QString::number(i)
                             + pick(tr("信息"), tr("infomation"));
        const qsizetype size = qsizetype(qMax(0, screen.width)) * qMax(0, screen.height) * 2;
        QByteArray picture = pictures.mid(offset, size);
        offset += picture.size();
        picture.append(QByteArray(kRawPicturePadding, '\0'));
        QByteArray params(2, '\0');
        vtl_xfer_put_digits(planBytes(params), unsigned(i));
        // The serial line tells the screen once the panel took its block.
        if (!serial())
            line.say(text);
        if (!line.openPart(block(step.command, params)))
            return false;
        if (serial())
            line.say(text);
        if (!line.sendData(picture, Payload::Picture, step.file()) || !line.closePart())
            return false;
    }
    return true;
}

QStringList DownloadPlan::driverFiles(const DownloadProject &project, DownloadLine::Kind kind)
{
    QStringList files;
    const bool small = kind == DownloadLine::Serial ? PanelModel::takesSmallSerialDrivers(project.modelName)
                                                    : PanelModel::takesSmallDrivers(project.modelName);
    const QString folder = project.isNewPlatform() ? QStringLiteral("Link/serial_asp/") : QStringLiteral("Link/serial/");
    for (const DownloadProject::LinkDevice &link : project.links) {
        // Over USB a link without a device ends the list; the serial line passes over it.
        if (!link.hasDevice) {
            if (kind == DownloadLine::Serial)
                continue;
            break;
        }
        const bool later = !files.isEmpty();
        const QString suffix = QLatin1String(small ? "_Small" : "") + QLatin1String(later ? ".vs2" : ".vs1");
        files << folder + link.maker + QLatin1Char('/') + link.driverName + suffix;
    }
    return files;
}

bool DownloadPlan::driverPart(const Step &step)
{
    say(step.chinese, step.english);
    const QStringList files = driverFiles(proj(), line.lineKind());
    const quint8 commands[2] = {VTL_CMD_DRIVER_FILE1, VTL_CMD_DRIVER_FILE2};
    for (int i = 0; i < files.size() && i < 2; ++i) {
        const QString &name = files.at(i);
        // The maker and driver come from the project file: they name a file under Link/ only.
        const QStringList parts = name.split(QLatin1Char('/'));
        const bool safe = parts.size() == 4 && !name.contains(QLatin1Char('\\'))
                          && std::none_of(parts.begin(), parts.end(), [](const QString &part) {
                                 return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
                             });
        if (!safe) {
            say(QT_TR_NOOP("PLC驱动名称有误，请检查连接设置"),
                QT_TR_NOOP("The PLC driver name is invalid, please check the link settings"));
            return false;
        }
        QByteArray data;
        bool present = false;
        if (!load(name, step.absent, &data, &present))
            return false;
        // A driver the studio does not have is not sent; the log says so.
        if (!present) {
            line.say(pick(tr("没有PLC驱动文件%1，未下载"), tr("There is no PLC driver file %1, it was not downloaded"))
                         .arg(name));
            continue;
        }
        QByteArray params(4, '\0');
        vtl_xfer_put_le32(planBytes(params), quint32(data.size()));
        if (!part(block(commands[i], params), data, Payload::File, name))
            return false;
    }
    return true;
}

bool DownloadPlan::fontPart(const Step &step)
{
    if (!proj().fontOption)
        return true;
    say(step.chinese, step.english);
    const bool small = proj().isNewPlatform() && PanelModel::takesSmallFont(proj().modelName);
    const QString file = small ? TransferFiles::fontSmall() : TransferFiles::fontLarge();
    QByteArray data;
    if (!load(file, step.absent, &data))
        return false;
    // The serial line sends the font in 1 MiB chunks, each with the padding of a picture.
    if (serial())
        return sendChunked(step.command, data, 1048576, false, Payload::Picture, file, kRawPicturePadding);
    return sendChunked(step.command, data, small ? 262144 : 524288, false, Payload::File, file);
}
