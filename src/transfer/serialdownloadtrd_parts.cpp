// The serial line's own part of a download: its acknowledgements and ends of segment with their
// messages, how it carries a part's data, and the firmware update before the parts.
#include "transfer/serialdownloadtrd.h"

#include "core/panelmodel.h"
#include "format/transferblock.h"
#include "transfer/transferfiles.h"

#include <QDebug>
#include <QFile>

namespace {

constexpr int kPiece = int(VTL_XFER_OLD_ARCHIVE_PIECE);

uint8_t *serialBytes(QByteArray &bytes)
{
    return reinterpret_cast<uint8_t *>(bytes.data());
}

} // namespace

bool SerialDownLoadTrd::dataRefused(const QString &what)
{
    blame(pick(tr("控制终端没有确认%1的数据"), tr("The control terminal did not confirm the data of %1")).arg(what));
    return false;
}

bool SerialDownLoadTrd::acknowledged()
{
    const int ack = check_ok();
    if (ack == 1)
        return true;
    blame(ack < 0 ? pick(tr("控制终端没有应答"), tr("The control terminal did not answer"))
                  : pick(tr("控制终端应答错误"), tr("The control terminal answered with an error")));
    return false;
}

bool SerialDownLoadTrd::closeSegment()
{
    if (!sendBlock(block(VTL_CMD_SEG_END)))
        return false;
    return acknowledged();
}

bool SerialDownLoadTrd::writePieces(QByteArray data, int total)
{
    data.append(QByteArray(qMax(0, total - int(data.size())), '\0'));
    for (int offset = 0; offset < total; offset += kPiece) {
        if (stopRequested() || !writeBytes(data.constData() + offset, kPiece))
            return false;
    }
    return true;
}

bool SerialDownLoadTrd::updatePanelFirmware()
{
    emit information(pick(tr("更新下位程序"), tr("Update lower program")));
    static const struct { PanelModel::Size size; const char *file; } firmwareOfSize[] = {
        {PanelModel::Size::Inch3_5, "Firmware/RMX035.bin"},
        {PanelModel::Size::Inch4_3, "Firmware/RMX043.bin"},
        {PanelModel::Size::Inch7_0, "Firmware/RMX070.bin"},
    };
    QString name;
    for (const auto &row : firmwareOfSize) {
        if (row.size == PanelModel::size(proj.modelName))
            name = QLatin1String(row.file);
    }
    // Without the model's firmware the panel keeps the version the project does not run on.
    QFile file(name.isEmpty() ? QString() : proj.path(name));
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        emit information(name.isEmpty() ? pick(tr("没有此型号的下位程序"), tr("There is no panel program for this model"))
                                        : pick(tr("文件%1无法打开"), tr("Cannot open the file %1")).arg(name));
        return false;
    }
    const QByteArray firmware = file.readAll();
    // A firmware read short would still carry a sum of its own, and the panel would take it.
    if (file.error() != QFileDevice::NoError) {
        emit information(pick(tr("文件%1读取失败"), tr("Failed to read the file %1")).arg(name));
        return false;
    }
    file.close();
    const quint32 sum = quint32(byteSum(int(firmware.size()), firmware.constData()));
    qDebug() << "firmware" << name << firmware.size() << sum;
    QByteArray bytes = block(VTL_CMD_FIRMWARE_BEGIN);
    vtl_xfer_put_le32(serialBytes(bytes) + 21, quint32(firmware.size()));
    vtl_xfer_put_le32(serialBytes(bytes) + 25, sum);
    // The panel answers the start block too; left unread it would pass for the data's answer.
    return openPart(bytes) && sendData(firmware, Payload::File, name) && closeSegment();
}

bool SerialDownLoadTrd::openPart(const QByteArray &bytes)
{
    // A block the port did not take shows as its missing acknowledgement.
    sendBlock(bytes);
    return acknowledged();
}

bool SerialDownLoadTrd::sendData(const QByteArray &data, Payload payload, const QString &file)
{
    if (data.isEmpty())
        return true;
    const int n = int(data.size());
    bool sent = false;
    switch (payload) {
    case Payload::File:
        sent = writeBytes(data.constData(), n) && check_ok() == 1;
        break;
    case Payload::Archive:
    case Payload::Macros:
        sent = writePieces(data, kPiece * ((n + 2048) / kPiece + 1));
        break;
    case Payload::Picture:
        sent = writeInChunks(data.constData(), n);
        break;
    }
    return sent || dataRefused(file);
}

bool SerialDownLoadTrd::sendControlPixel()
{
    return DownloadPlan(*this).controlPixel();
}

bool SerialDownLoadTrd::sendPlcDrivers()
{
    return DownloadPlan(*this).plcDrivers();
}

QStringList SerialDownLoadTrd::driverFileList() const
{
    return DownloadPlan::driverFiles(proj, Serial);
}
