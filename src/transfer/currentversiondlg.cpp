#include "transfer/currentversiondlg.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
#include "format/transferblock.h"
#include "transfer/downloadtrd.h"
#include "ui_currentversiondlg.h"

#include <QMessageBox>

CurrentVersionDlg::CurrentVersionDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui_CurrentVersionDlg), transfer(new downloadTrd)
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(englishUi ? tr("Query the underlying version number") : tr("查询底层版本号"));
}

CurrentVersionDlg::~CurrentVersionDlg() { delete ui; }

void CurrentVersionDlg::on_ok_Btn_clicked()
{
    const QString title = englishUi ? tr("prompt") : tr("提示");
    const QString text = englishUi ? tr("Device not connected!") : tr("设备未连接！");
    transfer->usbDisconnect();
    transfer->usbInit();
    if (!transfer->usbConnectRetry()) {
        ui->VersionLabel->setText(tr("查询失败！"));
        VtlDialogs::ask(this, QMessageBox::Information, title, text, QMessageBox::Ok);
        return;
    }
    uint8_t block[VTL_XFER_BLOCK_SIZE];
    vtl_xfer_block_init(block, VTL_CMD_VERSION_QUERY);
    if (transfer->usbWriteRaw(reinterpret_cast<const char *>(block), VTL_XFER_BLOCK_SIZE) != 1)
        return;
    char reply[VTL_XFER_REPLY_MAX] = {};
    const int received = transfer->usbReadRaw(reply, VTL_XFER_REPLY_MAX);
    if (received <= 0) {
        ui->VersionLabel->setText(tr("查询失败，该底层未添加此功能"));
        return;
    }
    // The version is text up to the first zero byte, or every byte received.
    const int length = qMin(received, int(VTL_XFER_REPLY_MAX));
    const int end = int(qstrnlen(reply, uint(length)));
    ui->VersionLabel->setText(QString::fromLatin1(reply, end));
}
