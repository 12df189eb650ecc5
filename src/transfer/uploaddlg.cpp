/*
 * Runs a panel upload from the GUI thread: the dialog collects the family and the target path,
 * hands them to its one UploadTrd and shows what that reports. The signals are emitted in the
 * upload thread and arrive queued, so a slot may run after the upload has moved on or ended. For
 * the password it is the upload thread that waits, until slotPassword() answers. The dialog must
 * outlive the running thread, which stopUpload() sees to.
 */
#include "transfer/uploaddlg.h"
#include "ui_passworddlg.h"
#include "ui_uploaddlg.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
#include "transfer/uploadtrd.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

PasswordDlg::PasswordDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui::PasswordDlg)
{
    ui->setupUi(this);
    setWindowTitle(tr("请输入密码"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

PasswordDlg::~PasswordDlg() = default;

void PasswordDlg::on_pushButton_clicked()
{
    // Set on this path only; after a cancel sPassword still holds what setPassword() put there.
    sPassword = ui->lineEdit->text();
    accept();
}

void PasswordDlg::on_pushButton_2_clicked()
{
    reject();
}

QUpLoadDlgEx::QUpLoadDlgEx(QWidget *parent)
    : QDialog(parent), ui(new Ui::QUpLoadDlgEx)
{
    ui->setupUi(this);
    setWindowTitle(englishUi ? tr("Upload data") : tr("上载数据"));
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &QUpLoadDlgEx::TimeOut);
    timer->start(200);
    upload = new UploadTrd(this);
    connect(upload, &UploadTrd::exited, this, &QUpLoadDlgEx::on_close);
    connect(upload, &UploadTrd::sendData, this, &QUpLoadDlgEx::receiveData);
    connect(upload, &UploadTrd::information, this, &QUpLoadDlgEx::information);
    connect(upload, &UploadTrd::SignalPassword, this, &QUpLoadDlgEx::slotPassword);
    ui->radioButton->setChecked(true);
    fillModelList();
}

QUpLoadDlgEx::~QUpLoadDlgEx()
{
    // The thread object is a child, deleted later by the QObject base, so its run is ended here
    // first.
    stopUpload();
}

void QUpLoadDlgEx::fillModelList()
{
    // The order of the entries picks the transport: on_btn_start_clicked() passes index 0 as
    // newUsb.
    ui->modelSelection_comboBox->addItem(tr("RMX"));
    ui->modelSelection_comboBox->addItem(tr("VTL"));
    sModelName = ui->modelSelection_comboBox->currentText();
    nModelIndex = ui->modelSelection_comboBox->currentIndex();
}

void QUpLoadDlgEx::on_modelSelection_comboBox_currentIndexChanged(int index)
{
    nModelIndex = index;
    sModelName = ui->modelSelection_comboBox->currentText();
}

void QUpLoadDlgEx::on_btn_find_clicked()
{
    QFileDialog picker(this, QString(), QDir::currentPath(), QStringLiteral(".vtr"));
    picker.setAcceptMode(QFileDialog::AcceptSave);
    const bool chosen = VtlDialogs::execDialog(picker) == QDialog::Accepted && !picker.selectedFiles().isEmpty();
    // A cancelled pick empties the field, so the next start asks for a path instead of using the
    // old one.
    ui->edit_path->setText(chosen ? picker.selectedFiles().first() : QString());
}

void QUpLoadDlgEx::on_btn_start_clicked()
{
    ui->label_msg->clear();
    QString path = ui->edit_path->text();
    if (path.isEmpty()) {
        ui->label_msg->setText(tr("路径有误，请输入正确的路径"));
        return;
    }
    if (!path.endsWith(QLatin1String(".vtr"), Qt::CaseInsensitive))
        path += QStringLiteral(".vtr");
    // Asked after the suffix is added, so the question is about the file really written: "a" is
    // checked as "a.vtr", "a.VTR" as it stands.
    if (QFileInfo::exists(path)) {
        QMessageBox box(QMessageBox::Information, QString(), tr("%1 已存在，是否覆盖").arg(path), QMessageBox::NoButton, this);
        QPushButton *yes = box.addButton(tr("是"), QMessageBox::AcceptRole);
        box.addButton(tr("否"), QMessageBox::RejectRole);
        // For buttons added by hand the box's return value need not be Yes, so the clicked button
        // is compared too.
        if (VtlDialogs::execBox(box) != QMessageBox::Yes && box.clickedButton() != yes)
            return;
    }
    if (upload->isRunning())
        return;
    // Must come before start(): setParams() does nothing on a running thread, and it clears the
    // stop left by an earlier upload.
    upload->setParams(path, nModelIndex == 0);
    upload->start();
}

void QUpLoadDlgEx::on_radioButton_clicked()
{
}

void QUpLoadDlgEx::information(const QString &text)
{
    ui->label_msg->setText(text);
}

void QUpLoadDlgEx::receiveData(int value)
{
    // Drops values still queued when the upload ended, and those above 100 that the upload's
    // rounding can give.
    if (upload->isRunning() && value >= 0 && value <= 100)
        ui->progressBar->setValue(value);
}

void QUpLoadDlgEx::TimeOut()
{
    // Between progress values the bar keeps what it shows; with no upload running it is empty.
    if (!upload->isRunning() && upload->outcome() != UploadTrd::Uploaded)
        ui->progressBar->setValue(0);
}

void QUpLoadDlgEx::slotPassword(const QString &text)
{
    PasswordDlg dialog(this);
    dialog.setPassword(text);
    const bool accepted = VtlDialogs::execDialog(dialog) == QDialog::Accepted;
    // Answered on a cancel as well, or the upload thread would go on waiting.
    upload->handover().answer(dialog.sPassword, accepted ? PasswordHandover::Accepted : PasswordHandover::Cancelled);
}

void QUpLoadDlgEx::stopUpload()
{
    if (upload && upload->isRunning()) {
        // The request goes first; wait() alone would block the GUI until the upload ended by
        // itself.
        upload->requestStop();
        upload->wait();
    }
}

bool QUpLoadDlgEx::mayClose()
{
    if (closing || !upload->isRunning())
        return true;
    QMessageBox box(QMessageBox::Information, QString(), tr("上载中，是否强制结束？"), QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("是"), QMessageBox::AcceptRole);
    box.addButton(tr("否"), QMessageBox::RejectRole);
    const int answer = VtlDialogs::execBox(box);
    if (answer != QMessageBox::Yes && box.clickedButton() != yes)
        return false;
    stopUpload();
    return true;
}

void QUpLoadDlgEx::on_close()
{
    // The upload said it is done: nothing to ask.
    closing = true;
    // exited() is emitted from inside run(), so the thread may still be finishing. The base
    // reject() is then called directly, past mayClose(); the dialog's result is Rejected even
    // after a successful upload.
    stopUpload();
    QDialog::reject();
    closing = false;
}

void QUpLoadDlgEx::on_btn_close_clicked()
{
    // Unlike Escape or the window's close button, this one ends a running upload without asking.
    closing = true;
    stopUpload();
    QDialog::reject();
    closing = false;
}

void QUpLoadDlgEx::reject()
{
    if (mayClose())
        QDialog::reject();
}

void QUpLoadDlgEx::closeEvent(QCloseEvent *event)
{
    // QDialog::closeEvent() calls reject() in turn, but the upload has been stopped by then, so
    // mayClose() does not ask twice.
    if (!mayClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
