/*
 * Sends one version-query block to the panel over the dialog's own USB link and puts the answer,
 * or a failure text, into a label. Each click runs the whole exchange in the slot, in a fixed
 * order: set the project, disconnect, init, connect with retries, write, read.
 */
#include "transfer/currentversiondlg.h"
#include "ui_currentversiondlg.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
#include "format/transferblock.h"
#include "transfer/downloadtrd.h"

CurrentVersionDlg::CurrentVersionDlg(const TransferHooks &hooks, QWidget *parent)
    : QDialog(parent), hooks(hooks), ui(new Ui::CurrentVersionDlg)
{
    ui->setupUi(this);
    // What the panel answers is shown as it is, never read as markup.
    ui->VersionLabel->setTextFormat(Qt::PlainText);
    setFixedSize(size());
    link = new downloadTrd(hooks);
    setWindowTitle(englishUi ? tr("Query the underlying version number") : tr("查询底层版本号"));
}

CurrentVersionDlg::~CurrentVersionDlg()
{
    link->deleteLater();
}

QString CurrentVersionDlg::versionText(const char *reply, int length)
{
    // The length is held to 0..VTL_XFER_REPLY_MAX, so a negative one gives an empty text. Without
    // a zero byte the text runs to n; "V1.2", a zero and two more bytes with length 7 give the
    // four characters V1.2.
    const int n = qBound(0, length, VTL_XFER_REPLY_MAX);
    const int end = int(std::find(reply, reply + n, '\0') - reply);
    return QString::fromLatin1(reply, end);
}

void CurrentVersionDlg::on_ok_Btn_clicked()
{
    const QString text = englishUi ? tr("Device not connected!") : tr("设备未连接！");
    const QString title = englishUi ? tr("prompt") : tr("提示");
    // The project is fetched at each click, since it may have changed while the dialog was open.
    link->setProject(hooks.downloadProject());
    link->usbDisconnect();
    link->usbInit();
    if (!link->usbConnectRetry()) {
        ui->VersionLabel->setText(tr("查询失败！"));
        VtlDialogs::ask(this, QMessageBox::Information, title, text, QMessageBox::Ok);
        return;
    }
    QByteArray query(VTL_XFER_BLOCK_SIZE, '\0');
    vtl_xfer_block_init(reinterpret_cast<uint8_t *>(query.data()), VTL_CMD_VERSION_QUERY);
    // A query that did not go out has no answer: the version of an earlier one must not stay.
    if (link->usbWriteRaw(query.constData(), int(query.size())) != 1) {
        ui->VersionLabel->setText(tr("查询失败！"));
        return;
    }
    char reply[VTL_XFER_REPLY_MAX] = {};
    const int received = link->usbReadRaw(reply, VTL_XFER_REPLY_MAX);
    ui->VersionLabel->setText(received > 0 ? versionText(reply, received)
                                           : tr("查询失败，该底层未添加此功能"));
}
