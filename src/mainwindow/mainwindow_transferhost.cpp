// The main window as the host of the transfer commands, and their actions.
#include "mainwindow/mainwindow.h"
#include "project/projectactions.h"

#include "compiler/compileactions.h"
#include "transfer/transferactions.h"
#include "transfer/transferhost.h"
#include "ui_mainwindow.h"

namespace {

class MainWindowTransferHost : public QObject, public TransferHost
{
public:
    explicit MainWindowTransferHost(MainWindow *w) : QObject(w), w(w) {}

    QWidget *parentWidget() const override { return w; }
    void saveProject() override { w->projectActions->createsavedlg(); }
    bool compileThen(CompileMode mode) override { return w->compileActions->startCompileFor(mode); }

private:
    MainWindow *const w;
};

} // namespace

void MainWindow::wireTransferActions()
{
    transferActions = new TransferActions(*project, *compileResult, *new MainWindowTransferHost(this), this);
    connect(ui->action_offline_simulation, &QAction::triggered, transferActions, &TransferActions::ExecuteOffLineMonitor);
    connect(ui->action_USBdownload, &QAction::triggered, transferActions, &TransferActions::USB_DownLoad);
    connect(ui->action_upgrade, &QAction::triggered, transferActions, &TransferActions::UpGrade);
    connect(ui->action_usbdriver, &QAction::triggered, transferActions, &TransferActions::setUsbDriver);
    connect(ui->action_upload, &QAction::triggered, transferActions, &TransferActions::OnCreatUploadDlg);
    connect(ui->action_version, &QAction::triggered, transferActions, &TransferActions::VersionDlg);
    connect(ui->action_online_simulation, &QAction::triggered, transferActions,
            &TransferActions::on_action_online_simulation_triggered);
    // A compile that ends well leads to what it was started for.
    connect(compileActions, &CompileActions::SignalStartDownload, transferActions, &TransferActions::StartDownload);
    connect(compileActions, &CompileActions::SignalStartsimulator, transferActions, &TransferActions::StartSimulator_off);
}
