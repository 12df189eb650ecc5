/*
 * Runs a project download over one of three roads: a USB thread, a serial thread, or a plain copy
 * of the compiled files into a folder. The threads report through signals that feed the log and
 * the progress bar, and both end in downloadEnded. A repeated series is a loop through repeatNext,
 * startDownload, downloadEnded and a single-shot timer, with repeatTotal as its state: negative
 * means no series. The dialog shares its two threads between single and repeated downloads and
 * starts neither while one of them runs. Closing goes through finishClosing, which may be refused
 * by the user.
 */
#include "transfer/downloaddlg.h"
#include "transfer/transferfiles.h"
#include "ui_downloaddlg.h"

#include "core/apppaths.h"
#include "core/claimfiles.h"
#include "core/globals.h"
#include "core/safewrite.h"
#include "core/vtldialogs.h"
#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"
#include "transfer/serialtransport.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include <algorithm>

DownLoadDlg::DownLoadDlg(const TransferHooks &hooks, QWidget *parent)
    : QDialog(parent), hooks(hooks), ui(new Ui::DownLoadDlg)
{
    ui->setupUi(this);
    setWindowTitle(pick(tr("下载"), tr("DownLoad")));
    setFixedSize(600, 464);
    fillPortList();

    // The ids are what idClicked hands to ShowIpEdit, which tests for 2 (folder) and 3 (serial
    // line); any other id shows neither set of fields.
    ui->buttonGroup->addButton(ui->radioPort);
    ui->buttonGroup->setId(ui->radioUSB, 0);
    ui->buttonGroup->setId(ui->radioUdisk, 2);
    ui->buttonGroup->setId(ui->radioPort, 3);
    connect(ui->buttonGroup, &QButtonGroup::idClicked, this, &DownLoadDlg::ShowIpEdit);

    ui->m_progress->setRange(0, 100);
    ui->m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->m_table->horizontalHeader()->hide();
    ui->m_table->verticalHeader()->hide();

    ui->radioUSB->setChecked(true);
    ui->Iplabel->hide();
    ui->m_stopbtn->hide();
    ui->lineEdit_2->setToolTip(pick(tr("两次下载之间的秒数（1到86400）"), tr("Seconds between two downloads (1 to 86400)")));
    ui->lineEdit->setToolTip(pick(tr("下载的次数；不填则一直下载到停止"), tr("How many downloads; empty: until stopped")));
    repeatTimer.setSingleShot(true);
    // The interval is the user's, to the second: a coarse timer may fire 5% early.
    repeatTimer.setTimerType(Qt::PreciseTimer);
    connect(&repeatTimer, &QTimer::timeout, this, &DownLoadDlg::repeatNext);

    usb.reset(new downloadTrd(hooks));
    connect(usb.get(), &downloadTrd::information, this, &DownLoadDlg::information);
    connect(usb.get(), &downloadTrd::signalProgress, this, &DownLoadDlg::SetProgress);
    connect(usb.get(), &downloadTrd::downloadErrInfo, this, &DownLoadDlg::ErrInfo);
    serial.reset(new SerialDownLoadTrd(hooks));
    connect(ui->Port_Com, &QComboBox::currentIndexChanged, this, &DownLoadDlg::showPortDevice);
    connect(serial.get(), &SerialDownLoadTrd::information, this, &DownLoadDlg::information);
    connect(serial.get(), &SerialDownLoadTrd::signalProgress, this, &DownLoadDlg::SetProgress);
    // finished is emitted from the ending thread, while the dialog lives in the GUI thread, so
    // downloadEnded is queued and runs in the GUI thread.
    connect(usb.get(), &QThread::finished, this, &DownLoadDlg::downloadEnded);
    connect(serial.get(), &QThread::finished, this, &DownLoadDlg::downloadEnded);

    // Checking a radio button from code emits no idClicked, so the view for USB is set up by hand.
    // The call also gives the repeat buttons their first state.
    ShowIpEdit(0);
    showPortDevice();
    // A change made in code does not emit clicked, so the hook is told 0 separately to agree with
    // the unchecked box.
    ui->isDownLoadWord->setChecked(false);
    if (hooks.setFontOption)
        hooks.setFontOption(0);
}

DownLoadDlg::~DownLoadDlg()
{
    // Each thread stops at its next check point and is waited for before it goes.
    usb->requestStop();
    // Destroying a QThread that is still running aborts the program, so both waits must come
    // before the members release the threads.
    usb->wait();
    serial->requestStop();
    serial->wait();
}

QWidget *DownLoadDlg::mainWindow() const
{
    return hooks.mainWindow ? hooks.mainWindow() : nullptr;
}

// Labels count from 1 and indexes from 0: index 0 is COM1. startDownload passes the index itself,
// while the device path functions take the index plus one.
void DownLoadDlg::fillPortList()
{
    for (int i = 0; i < 20; ++i)
        ui->Port_Com->addItem(QStringLiteral("COM%1").arg(i + 1), i);
}

// Shows just the fields of the chosen road. The repeat buttons depend on the road too, as a folder
// copy cannot be repeated, so they are refreshed last.
void DownLoadDlg::ShowIpEdit(int id)
{
    ui->edit_path->setVisible(id == 2);
    ui->btn_destDir->setVisible(id == 2);
    ui->port_label->setVisible(id == 3);
    ui->Port_Com->setVisible(id == 3);
    ui->btn_portDevice->setVisible(id == 3);
    updateRepeatButtons();
}

void DownLoadDlg::resetLog()
{
    // clear() empties the cells but keeps the rows, so the row count is set to 0 as well;
    // otherwise information(), which appends at rowCount(), would write below blank rows. The
    // column must exist before that first entry.
    ui->m_table->clear();
    ui->m_table->setRowCount(0);
    ui->m_table->setColumnCount(1);
    ui->m_table->setColumnWidth(0, ui->m_table->width());
    information(pick(tr("下载组态工程"), tr("DownLoad Project")));
    ui->m_progress->setValue(0);
}

void DownLoadDlg::information(const QString &text)
{
    const int row = ui->m_table->rowCount();
    ui->m_table->insertRow(row);
    ui->m_table->setRowHeight(row, 20);
    ui->m_table->setAutoScroll(true);
    // The table takes ownership of the item. Making the new row current scrolls the log down to
    // it.
    ui->m_table->setItem(row, 0, new QTableWidgetItem(text));
    ui->m_table->setCurrentCell(row, 0);
}

void DownLoadDlg::SetProgress(int value)
{
    ui->m_progress->setValue(value);
}

void DownLoadDlg::showDiskRefusal()
{
    VtlDialogs::ask(nullptr, QMessageBox::Information, pick(tr("下载失败"), tr("Download failed")),
                    pick(tr("VTL系列不支持U盘下载，请确认型号！"),
                         tr("VTL series does not support U disk download, please confirm the model!")),
                    QMessageBox::Ok);
}

// The serial refusal is the reverse of the disk one: a project refused here is accepted by
// on_radioUdisk_clicked, and the other way round.
bool DownLoadDlg::serialRefused() const
{
    // Compressed projects keep their pictures in one stream the serial parts cannot send.
    return hooks.downloadProject().isNewPlatform();
}

void DownLoadDlg::showSerialRefusal()
{
    VtlDialogs::ask(nullptr, QMessageBox::Warning, pick(tr("错误"), tr("Error")),
                    pick(tr("该型号不支持串口下载，请使用USB下载"),
                         tr("This model does not support serial download, please download over USB")),
                    QMessageBox::Ok);
}

void DownLoadDlg::showPortDevice()
{
    const int com = ui->Port_Com->currentIndex() + 1;
    ui->Port_Com->setToolTip(SerialPorts::devicePath(com));
}

void DownLoadDlg::on_btn_portDevice_clicked()
{
    SerialPorts::askDevicePath(this, ui->Port_Com->currentIndex() + 1, englishUi);
    showPortDevice();
}

void DownLoadDlg::on_radioUdisk_clicked()
{
    if (hooks.downloadProject().isNewPlatform())
        return;
    ui->edit_path->setEnabled(false);
    ui->btn_destDir->setEnabled(false);
    showDiskRefusal();
    // Disabling does not uncheck the button. It stays the chosen road, and
    // on_m_downloadbtn_clicked takes the disabled state as the sign to repeat the refusal instead
    // of copying.
    ui->radioUdisk->setEnabled(false);
}

void DownLoadDlg::on_radioPort_clicked()
{
    if (!serialRefused())
        return;
    ui->port_label->setEnabled(false);
    ui->Port_Com->setEnabled(false);
    ui->btn_portDevice->setEnabled(false);
    ui->radioPort->setEnabled(false);
    showSerialRefusal();
}

void DownLoadDlg::on_isDownLoadWord_clicked(bool checked)
{
    if (hooks.setFontOption)
        hooks.setFontOption(checked ? 1 : 0);
}

void DownLoadDlg::on_btn_destDir_clicked()
{
    const QString current = ui->edit_path->text();
    // QDir of an empty path means the current directory, which exists, so the empty text is tested
    // on its own. An empty or missing folder makes the picker start at /home.
    const QString start = !current.isEmpty() && QDir(current).exists() ? current : QStringLiteral("/home");
    QFileDialog picker(this, tr("选择要存储的位置"), start);
    picker.setFileMode(QFileDialog::Directory);
    picker.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (VtlDialogs::execDialog(picker) != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return;
    const QString folder = picker.selectedFiles().first();
    if (!folder.isEmpty())
        ui->edit_path->setText(QDir::toNativeSeparators(folder));
}

// This only informs: the answer is not read, and the callers give up the start in either case.
// Nothing is shown when the claim file is absent.
void DownLoadDlg::busyNotice()
{
    if (!QFile::exists(ClaimFiles::transfer()))
        return;
    VtlDialogs::ask(this, QMessageBox::Information, pick(tr("提示"), tr("prompt")),
                    pick(tr("有其他组态正在编译中，继续可能会造成文件冲突"),
                         tr("There are other configurations are being compiled, continue to be possible to cause the file conflict, whether to continue?")),
                    QMessageBox::Cancel);
}

void DownLoadDlg::on_m_downloadbtn_clicked()
{
    if (ui->radioPort->isChecked() || ui->radioUSB->isChecked()) {
        startDownload();
        return;
    }
    if (ui->radioUdisk->isChecked()) {
        if (!ui->radioUdisk->isEnabled()) {
            showDiskRefusal();
            return;
        }
        exportToFolder();
    }
}

// Takes the road from the radio buttons and returns true only once a thread has been started. The
// folder road gives false, since exportToFolder is called straight from the button.
bool DownLoadDlg::startDownload()
{
    if (ui->radioPort->isChecked()) {
        // Tested again here because the radio button can stay checked after its refusal, and
        // because the project is read afresh at each use.
        if (serialRefused()) {
            showSerialRefusal();
            return false;
        }
        // Either thread running blocks both roads, so this dialog never has a USB and a serial
        // download at the same time.
        if (serial->isRunning() || usb->isRunning()) {
            busyNotice();
            return false;
        }
        // The compile comes after the busy check, so it is not started under a running download.
        // It comes before resetLog, which settingsCompiled calls itself when it has a refusal to
        // log.
        if (!settingsCompiled())
            return false;
        resetLog();
        serial->setComPort(ui->Port_Com->currentIndex());
        // The port and the run state are set while the thread is not running, so they are in place
        // before its code begins.
        serial->prepareRun();
        serial->start();
        return true;
    }
    if (!ui->radioUSB->isChecked())
        return false;
    if (usb->isRunning() || serial->isRunning()) {
        busyNotice();
        return false;
    }
    if (!settingsCompiled())
        return false;
    resetLog();
    usb->prepareRun();
    usb->start();
    return true;
}

bool DownLoadDlg::settingsCompiled()
{
    // With no hook set there is nothing to compile, and the download may go on.
    if (!hooks.compileSettings || hooks.compileSettings())
        return true;
    // The files of the last good compile would reach the panel with the settings refused.
    resetLog();
    information(pick(tr("系统设置编译失败，下载停止"), tr("The system settings did not compile: download stopped")));
    return false;
}

// Reads the interval and the count from the two text fields. "30" with an empty count gives 30 and
// 0; "0" or "86401" as the interval fails, and so does a typed count of "0", because 0 is kept for
// "until stopped". The outputs are written only on success, so on failure the caller's own values
// stay.
bool DownLoadDlg::repeatSettings(int *seconds, int *count) const
{
    bool ok = false;
    const int interval = ui->lineEdit_2->text().trimmed().toInt(&ok);
    if (!ok || interval < 1 || interval > 86400)
        return false;
    const QString times = ui->lineEdit->text().trimmed();
    int total = 0;
    if (!times.isEmpty()) {
        total = times.toInt(&ok);
        if (!ok || total < 1)
            return false;
    }
    *seconds = interval;
    *count = total;
    return true;
}

// Brings the buttons and fields in line with repeating(), so it must be called after each change
// of repeatTotal. During a series both start buttons and both text fields are locked, which keeps
// the interval that downloadEnded reads again the one the series began with.
void DownLoadDlg::updateRepeatButtons()
{
    int seconds = 0, count = 0;
    const bool road = !ui->radioUdisk->isChecked();
    ui->m_downloadbtn_2->setEnabled(!repeating() && road && repeatSettings(&seconds, &count));
    ui->m_downloadbtn->setEnabled(!repeating());
    ui->m_stopbtn->setVisible(repeating());
    ui->lineEdit_2->setEnabled(!repeating());
    ui->lineEdit->setEnabled(!repeating());
}

void DownLoadDlg::on_lineEdit_2_textChanged(const QString &)
{
    updateRepeatButtons();
}

void DownLoadDlg::on_lineEdit_textChanged(const QString &)
{
    updateRepeatButtons();
}

void DownLoadDlg::on_m_downloadbtn_2_clicked()
{
    int seconds = 0, count = 0;
    if (repeating() || !repeatSettings(&seconds, &count))
        return;
    // Setting the total is what makes repeating() true. It must come before the button update,
    // which locks the fields, and before repeatNext, which returns at once when no series is on.
    repeatTotal = count;
    repeatCount = 0;
    updateRepeatButtons();
    repeatNext();
}

// Starts one download of the series, called directly for the first and by the timer for the later
// ones. A start that is refused, for example because the settings did not compile, ends the
// series.
void DownLoadDlg::repeatNext()
{
    if (!repeating())
        return;
    if (!startDownload()) {
        repeatEnded(tr("自动下载未能开始下一次下载，已停止"), tr("Automatic download could not start the next download and stopped"));
        return;
    }
    // Only a download that started is counted. The queued finished signal cannot reach
    // downloadEnded before this function returns, so even a very short download is counted by
    // then. The log line comes after startDownload because that clears the log.
    ++repeatCount;
    information(repeatTotal ? pick(tr("自动下载：第%1次，共%2次"), tr("Automatic download: %1 of %2")).arg(repeatCount).arg(repeatTotal)
                            : pick(tr("自动下载：第%1次"), tr("Automatic download: %1")).arg(repeatCount));
}

void DownLoadDlg::downloadEnded()
{
    // The thread says it is finishing from its own side: let it end before the next start.
    if (auto *thread = qobject_cast<QThread *>(sender()))
        thread->wait();
    // Single downloads end here too; for them only the wait above matters.
    if (!repeating())
        return;
    const bool finished = ui->radioPort->isChecked() ? serial->outcome() == SerialDownLoadTrd::Finished
                                                     : usb->outcome() == downloadTrd::Finished;
    // A failed download ends the series: the next one would meet the same panel.
    if (!finished) {
        repeatEnded(tr("下载未完成，自动下载已停止"), tr("The download did not finish, automatic download stopped"));
        return;
    }
    // With a total of 3 the series ends when the third download is done, as 3 >= 3. A total of 0
    // skips the test, so the series goes on until stopped or failed.
    if (repeatTotal && repeatCount >= repeatTotal) {
        repeatEnded(tr("自动下载完成"), tr("Automatic download finished"));
        return;
    }
    // The result is not tested: if the fields could not be read, the preset of 1 second would
    // stay. The largest interval, 86400 seconds, is 86400000 ms and fits an int.
    int seconds = 1, count = 0;
    repeatSettings(&seconds, &count);
    repeatTimer.start(seconds * 1000);
}

// The one way a series ends while the dialog stays open. repeatTotal goes to -1 before the buttons
// are refreshed, since they read repeating(); repeatCount keeps its value until the next series
// sets it to 0.
void DownLoadDlg::repeatEnded(const QString &chinese, const QString &english)
{
    repeatTimer.stop();
    repeatTotal = -1;
    information(pick(chinese, english));
    updateRepeatButtons();
}

// The series stops; a download under way is let finish, so the panel is never left with
// half a project.
void DownLoadDlg::on_m_stopbtn_clicked()
{
    if (!repeating())
        return;
    // The thread gets no stop request. When its download ends, downloadEnded finds no series and
    // schedules nothing.
    repeatEnded(tr("自动下载已停止"), tr("Automatic download stopped"));
}

// Copies the files that lie directly in the compile folder into a compile folder under the chosen
// destination; subfolders are not copied. The checks come first, then the old content of the
// target is removed, then the files are written one by one. The first failure ends the copy, and
// files already written stay.
void DownLoadDlg::exportToFolder()
{
    const QString source = AppPaths::inProgramFolder(QStringLiteral("compile"));
    const QString destination = ui->edit_path->text();
    if (destination.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("VantrelStudio"), tr("路径有误，请输入正确的路径"),
                        QMessageBox::Yes | QMessageBox::No, mainWindow());
        box.button(QMessageBox::Yes)->setText(tr("是"));
        box.button(QMessageBox::No)->setText(tr("否"));
        VtlDialogs::execBox(box);
        return;
    }
    if (!QFileInfo(source).isDir())
        return;
    const QString target = QDir(destination).filePath(QStringLiteral("compile"));
    // Emptying a target that is the compile folder itself would delete what is to be copied.
    const QString canonicalTarget = QFileInfo(target).canonicalFilePath();
    // Canonical paths have their links resolved, so a target that is a link to the compile folder
    // is recognised as well. A target that does not exist has an empty canonical path and cannot
    // be the source.
    if (!canonicalTarget.isEmpty() && canonicalTarget == QFileInfo(source).canonicalFilePath()) {
        VtlDialogs::ask(nullptr, QMessageBox::Critical, tr("下载失败"),
                        pick(tr("目标文件夹就是编译文件夹，请选择其他位置"),
                             tr("The destination is the compile folder itself, please choose another folder")),
                        QMessageBox::Ok);
        return;
    }
    QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    // The font library goes to the disk only when asked for, as it goes to the panel.
    if (!ui->isDownLoadWord->isChecked()) {
        const QString font = QFileInfo(TransferFiles::compiledFont()).fileName();
        files.erase(std::remove_if(files.begin(), files.end(), [&font](const QFileInfo &f) { return f.fileName() == font; }),
                    files.end());
    }

    QDir targetDir(target);
    if (!targetDir.exists()) {
        QDir().mkpath(target);
    } else {
        for (const QFileInfo &entry : targetDir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                              | QDir::NoDotAndDotDot)) {
            // A link to a folder goes the way of a file: the link is removed and the folder it
            // points to keeps its content.
            if (entry.isDir() && !entry.isSymLink())
                targetDir.rmdir(entry.fileName());   // only an empty one goes
            else
                targetDir.remove(entry.fileName());
        }
    }

    auto fail = [this] {
        VtlDialogs::ask(nullptr, QMessageBox::Critical, tr("下载失败"), tr("文件下载失败，请重新下载"),
                        QMessageBox::Ok);
    };
    // Tested after the font filter, so a compile folder holding nothing but the font counts as a
    // failure when the font was not asked for.
    if (files.isEmpty())
        return fail();
    for (const QFileInfo &file : files) {
        const QString to = targetDir.filePath(file.fileName());
        QFile in(file.absoluteFilePath());
        // A name still present after the emptying, such as a subfolder that was not empty, fails
        // the copy instead of being written over. The link test is needed besides exists(), which
        // is false for a link whose target is gone.
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink() || !in.open(QIODevice::ReadOnly))
            return fail();
        const QByteArray data = in.readAll();
        // readAll() returns what it got even when reading broke off, so the error is checked
        // before the data is written; otherwise a shortened file would pass as a good copy.
        if (in.error() != QFileDevice::NoError || !safeWriteFile(to, data))
            return fail();
    }
    VtlDialogs::ask(nullptr, QMessageBox::Information, tr("下载成功"), tr("文件下载成功"), QMessageBox::Ok);
}

// Reports that the project and the connected panel are of different models, then stops the USB
// thread, has the panel restart and closes the dialog.
void DownLoadDlg::ErrInfo(const QString &projectModel, int panelCode)
{
    struct Name { bool newPlatform; int code; const char *model; };
    static const Name names[] = {
        {true, 10, "RMX032"}, {true, 11, "RMX043"}, {true, 14, "RMX035"}, {true, 15, "RMX070"},
        {true, 16, "RMX050"}, {true, 17, "RMX050H"}, {true, 18, "RMX024"}, {true, 19, "RMX028"},
        {false, 104, "VTL035W01"}, {false, 110, "VTL043"}, {false, 115, "VTL070"},
    };
    const bool newPlatform = usb->project().isNewPlatform();
    QString panelModel;
    // A code counts only together with the project's platform: 104 gives VTL035W01 when
    // isNewPlatform() is false and no match when it is true. Without a match the name stays empty,
    // and the box shows the general sentence alone.
    for (const Name &name : names) {
        if (name.newPlatform == newPlatform && name.code == panelCode)
            panelModel = QLatin1String(name.model);
    }
    const QString title = pick(tr("下载出错"), tr("Download error"));
    const QString sentence = pick(tr("组态型号和触摸屏型号不一致，请确认型号，重新下载！"),
                                  tr("Configuration model and touch screen model are inconsistent, please confirm the model and download again!"));
    QString text = sentence;
    if (!panelModel.isEmpty()) {
        text = englishUi ? tr("Current configuration model:") + projectModel + tr(" ,HMI model:") + panelModel
                               + QStringLiteral(". \n") + sentence
                         : tr("当前组态型号为：") + projectModel + tr("，触摸屏型号为：") + panelModel
                               + QStringLiteral("。\n") + sentence;
    }
    QFile::remove(ClaimFiles::transfer());
    // The thread reports only its final mismatch, so the box always shows; the thread has
    // ended or is about to, and the panel is told to restart once it has.
    VtlDialogs::ask(mainWindow(), QMessageBox::Critical, title, text, QMessageBox::Ok);
    usb->requestStop();
    usb->wait();
    usb->sendReboot();
    // The base class is called directly, because the dialog's own reject() would go through
    // finishClosing and its questions.
    QDialog::reject();
}

// Asks before ending a running download, USB first and then serial. A "no" returns false and keeps
// the dialog open with the series as it was.
bool DownLoadDlg::finishClosing()
{
    QFile::remove(ClaimFiles::transfer());
    if (usb->isRunning()) {
        const int answer = VtlDialogs::ask(mainWindow(), QMessageBox::Information, QStringLiteral("VantrelStudio"),
                                           pick(tr("下载中，是否强制结束？"), tr("DownLoading,is it mandatory to end?")),
                                           QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        // Stopped at its next check point; every read is bounded, so the wait ends.
        usb->requestStop();
        usb->wait();
    }
    if (serial->isRunning()) {
        const int answer = VtlDialogs::ask(mainWindow(), QMessageBox::Information, QStringLiteral("VantrelStudio"),
                                           pick(tr("下载中，是否强制结束？"), tr("DownLoading,is it mandatory to end?")),
                                           QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        // Every read and pause looks at the stop request, so the wait is short.
        serial->requestStop();
        serial->wait();
    }
    // Reached only when the close goes ahead. The finished signal of a thread stopped above may
    // still be queued; with repeatTotal at -1, downloadEnded then returns without scheduling
    // another download.
    repeatTimer.stop();
    repeatTotal = -1;
    return true;
}

// QDialog also calls this for the Escape key, so that key and the close button ask the same
// questions.
void DownLoadDlg::reject()
{
    if (finishClosing())
        QDialog::reject();
}

// QDialog's own closeEvent is not called, as it would call the overridden reject() and run
// finishClosing a second time. Ignoring the event keeps the window open.
void DownLoadDlg::closeEvent(QCloseEvent *event)
{
    if (!finishClosing()) {
        event->ignore();
        return;
    }
    QDialog::reject();
    event->accept();
}

void DownLoadDlg::on_m_closebtn_clicked()
{
    reject();
}
