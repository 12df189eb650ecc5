/*
 * Sends a firmware file to a panel over USB or a serial line, chosen by the radio buttons. Both
 * ways follow one order: check the file against the model, send a begin block with size and
 * checksum, send the raw bytes, close the segment, send the finish block. USB also asks the panel
 * for its model code, while the serial way goes by the project's model name and waits for
 * acknowledgements. Failures end in a status text or a notice, or simply return, and a success
 * remembers the file for next time.
 */
#include "transfer/upgradedlg.h"
#include "ui_upgradedlg.h"

#include "core/apppaths.h"
#include "core/globals.h"
#include "core/lastfolder.h"
#include "core/vtldialogs.h"
#include "format/transferblock.h"
#include "transfer/downloadproject.h"
#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"
#include "transfer/serialtransport.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

namespace {

// The begin block carries the firmware size in bytes 21 to 24 and its byte sum in 25 to 28, low
// byte first: a size of 0x00012345 is stored as 45 23 01 00. Other commands ignore the firmware
// argument.
QByteArray firmwareBlock(quint8 command, const QByteArray &firmware = QByteArray())
{
    QByteArray bytes(VTL_XFER_BLOCK_SIZE, '\0');
    auto *p = reinterpret_cast<uint8_t *>(bytes.data());
    vtl_xfer_block_init(p, command);
    if (command == VTL_CMD_FIRMWARE_BEGIN) {
        vtl_xfer_put_le32(p + 21, quint32(firmware.size()));
        vtl_xfer_put_le32(p + 25, quint32(downloadTrd::byteSum(int(firmware.size()), firmware.constData())));
    }
    return bytes;
}

bool readFirmware(const QString &path, QByteArray *data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *data = file.readAll();
    // readAll() returns what it got even when reading breaks off. Without this test a truncated
    // firmware could go to the panel.
    return file.error() == QFileDevice::NoError;
}

} // namespace

UpGradeDlg::UpGradeDlg(const TransferHooks &hooks, QWidget *parent)
    : QDialog(parent), ui(new Ui::UpGradeDlg), hooks(hooks)
{
    ui->setupUi(this);
    setWindowTitle(tr("升级"));
    ui->Serial_label_3->hide();
    ui->Serial_comboBox->hide();
    ui->Serial_deviceBtn->hide();
    fillComPortList();
    resize(594, 300);
    setFixedSize(size());

    serial = new SerialDownLoadTrd(hooks, this);

    const DownloadProject project = hooks.downloadProject();
    const QString fallback = FirmwareCheck::defaultFirmware(project.modelName);
    const QString last = LastFolder::get();
    // Nothing remembered yet, or what was remembered went away: the model's own firmware.
    if (last.isEmpty() || last == QLatin1String("c:\\") || !QFileInfo::exists(project.path(last))) {
        LastFolder::set(fallback);
        // With no default for the model the field stays empty, instead of showing the path that an
        // empty name would resolve to.
        ui->EditFileName->setText(fallback.isEmpty() ? QString()
                                                     : QDir::toNativeSeparators(QFileInfo(project.path(fallback)).absoluteFilePath()));
    } else {
        ui->EditFileName->setText(last);
    }
    // Qt's connection by name looks for handlers ending in the signal's name, clicked. These two
    // end in _click, so they are connected by hand.
    connect(ui->USB_radioButton, &QRadioButton::clicked, this, &UpGradeDlg::on_USB_radioButton_click);
    connect(ui->Serial_radioButton_2, &QRadioButton::clicked, this, &UpGradeDlg::on_Serial_radioButton_2_click);
}

UpGradeDlg::~UpGradeDlg() = default;

void UpGradeDlg::fillComPortList()
{
    // The row index is one less than the COM number: row 4 reads COM5. The device button adds the
    // 1 back, while upgradeBySerial() passes the plain index to setComPort().
    for (int i = 0; i < 20; ++i)
        ui->Serial_comboBox->addItem(QStringLiteral("COM%1").arg(i + 1), i);
}

void UpGradeDlg::setStatus(const QString &text)
{
    ui->label->setText(text);
}

void UpGradeDlg::showNotice(const QString &text)
{
    QMessageBox box(QMessageBox::Information, tr("提示"), text, QMessageBox::Cancel, this);
    box.button(QMessageBox::Cancel)->setText(tr("取消"));
    VtlDialogs::execBox(box);
}

void UpGradeDlg::on_FilePathBTN_clicked()
{
    setStatus(QString());
    QFileDialog picker(this, tr("选择要升级的文件"), LastFolder::get(),
                       QStringLiteral("UpGrade File (*") + QStringLiteral(".bin") + QStringLiteral(" )"));
    picker.setFileMode(QFileDialog::ExistingFile);
    if (VtlDialogs::execDialog(picker) != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return;
    const QString chosen = picker.selectedFiles().first();
    if (chosen.isEmpty())
        return;
    LastFolder::set(LastFolder::folderOf(chosen));
    ui->EditFileName->setText(QDir::toNativeSeparators(chosen));
}

void UpGradeDlg::on_Serial_deviceBtn_clicked()
{
    // The answer can be ignored, because a cancelled dialog leaves the stored device unchanged.
    SerialPorts::askDevicePath(this, ui->Serial_comboBox->currentIndex() + 1, englishUi);
}

void UpGradeDlg::on_USB_radioButton_click()
{
    ui->Serial_label_3->hide();
    ui->Serial_comboBox->hide();
    ui->Serial_deviceBtn->hide();
}

void UpGradeDlg::on_Serial_radioButton_2_click()
{
    ui->Serial_label_3->show();
    ui->Serial_comboBox->show();
    ui->Serial_deviceBtn->show();
}

void UpGradeDlg::on_UpGradeBtn_clicked()
{
    setStatus(QString());
    if (busy) {
        showNotice(tr("软件正在升级中.....请稍候！"));
        return;
    }
    if (ui->USB_radioButton->isChecked())
        upgradeByUsb();
    if (ui->Serial_radioButton_2->isChecked())
        upgradeBySerial();
    // The upgrade functions set busy once the file is read and have many early returns. Resetting
    // it here covers them all.
    busy = false;
}

FirmwareCheck::Result UpGradeDlg::checkFirmwareModel(const QString &modelName, int family, const QString &path,
                                                     int panelCode)
{
    const FirmwareCheck::Result result = FirmwareCheck::check(modelName, family, path, panelCode);
    // Only a mismatch is announced. NoRule shows nothing, yet it stops the USB upgrade as well,
    // since the caller goes on with Accept alone.
    if (result == FirmwareCheck::Reject)
        showNotice(tr("升级文件与当前设备型号不符合！"));
    return result;
}

void UpGradeDlg::upgradeByUsb()
{
    setStatus(QString());
    const QString path = ui->EditFileName->text();
    // A link of its own for this one attempt; it ends with the function.
    downloadTrd link(hooks);
    const DownloadProject project = hooks.downloadProject();
    link.setProject(project);
    link.usbDisconnect();
    link.usbInit();
    if (!link.usbConnectRetry()) {
        setStatus(tr("设备未连接"));
        return;
    }
    int code = link.check_model();
    // A failed query is negative and becomes 255, so the model check still runs and decides what
    // to do with an unknown panel.
    if (code < 0)
        code = 255;
    emit signalProgress(10);
    // Comes before any firmware block is written, so a refused file leaves the panel's firmware
    // untouched.
    if (checkFirmwareModel(project.modelName, project.family, path, code) != FirmwareCheck::Accept)
        return;
    QByteArray firmware;
    if (!readFirmware(path, &firmware))
        return;
    busy = true;
    qDebug() << "firmware" << firmware.size() << downloadTrd::byteSum(int(firmware.size()), firmware.constData());
    const QByteArray start = firmwareBlock(VTL_CMD_FIRMWARE_BEGIN, firmware);
    if (link.usbWriteRaw(start.constData(), int(start.size())) != 1)
        return;
    // An empty file skips the data write, but the segment end and the finish block are still sent.
    const bool sent = firmware.isEmpty() || link.usbWriteRaw(firmware.constData(), int(firmware.size())) == 1;
    if (!sent || !link.sendSegEnd()) {
        setStatus(tr("升级失败"));
        return;
    }
    // The panel restarts on the finish block; only a finish that went out is a success.
    const QByteArray finish = firmwareBlock(VTL_CMD_FIRMWARE_END);
    if (link.usbWriteRaw(finish.constData(), int(finish.size())) != 1) {
        setStatus(tr("升级失败"));
        return;
    }
    setStatus(tr("升级成功"));
    LastFolder::set(path);
    qDebug() << "firmware upgraded; restart with" << path;
}

void UpGradeDlg::upgradeBySerial()
{
    setStatus(QString());
    const QString path = ui->EditFileName->text();
    serial->setProject(hooks.downloadProject());
    serial->setComPort(ui->Serial_comboBox->currentIndex());
    serial->openPort();
    if (!serial->isPortOpen()) {
        qDebug() << "serial upgrade: port not open";
        setStatus(tr("串口未打开"));
        return;
    }
    // The line is released at every end: a second attempt opens it afresh at 115200 baud.
    struct Close
    {
        // Declared only after the port proved open, so it closes the line on each return below,
        // success included.
        SerialDownLoadTrd *link;
        ~Close() { link->closePort(); }
    } close{serial};

    switch (FirmwareCheck::checkSerial(serial->project().modelName, path)) {
    case FirmwareCheck::NoRule:
        return;
    case FirmwareCheck::Reject:
        showNotice(tr("升级文件与当前设备型号不符合！"));
        return;
    case FirmwareCheck::Accept:
        break;
    }
    QByteArray firmware;
    if (!readFirmware(path, &firmware))
        return;
    busy = true;
    const QByteArray start = firmwareBlock(VTL_CMD_FIRMWARE_BEGIN, firmware);
    // The begin block and its acknowledgement travel at the opening rate. The switch below must
    // wait for that reply, which would be unreadable at another rate.
    if (!serial->writeBytes(start.constData(), int(start.size())) || serial->check_ok() != 1) {
        setStatus(tr("升级失败"));
        return;
    }
    // Eight times the opening rate (8 x 115200), for the firmware and everything after it.
    serial->setBaudRate(921600);
    const bool sent = firmware.isEmpty()
                      || (serial->writeBytes(firmware.constData(), int(firmware.size())) && serial->check_ok() == 1);
    if (!sent || !serial->writeSegEnd()) {
        setStatus(tr("升级失败"));
        return;
    }
    const QByteArray finish = firmwareBlock(VTL_CMD_FIRMWARE_END);
    // No check_ok() follows, so success here means that the finish block was written.
    if (!serial->writeBytes(finish.constData(), int(finish.size()))) {
        setStatus(tr("升级失败"));
        return;
    }
    setStatus(tr("升级成功"));
    LastFolder::set(path);
    qDebug() << "serial firmware upgrade done";
}
