#pragma once
#include "transfer/downloadproject.h"

#include <QObject>

class Project;
class QProcess;
class SerialDownLoadTrd;
class TransferHost;
class downloadTrd;
struct CompileResult;

// The transfer commands: the download (after a compile when the project needs one), the
// firmware upgrade, the upload, the firmware version query, the offline simulation, the USB
// driver installer, and the simulator process they start. They
// work on the project and the compile result and reach the frame only through their host.
// The dialogs and threads they start read the open project through the hooks they are handed.
class TransferActions : public QObject
{
    Q_OBJECT
public:
    TransferActions(Project &project, CompileResult &result, TransferHost &host, QObject *parent = nullptr);
    ~TransferActions() override;

    // What the transfer reads of this controller's project, as its dialogs and threads get it.
    const TransferHooks &transferHooks() const { return hooks; }
    downloadTrd *usbThread() const { return usbDownloadThread; }
    SerialDownLoadTrd *serialThread() const { return serialDownloadThread; }
    // The simulator the last offline simulation started; null when none was.
    QProcess *simulatorProcess() const { return simulator; }
    // Ends the simulator of the project that is going (a new project starts without one).
    void dropSimulator();

public slots:
    void ExecuteOffLineMonitor();
    void USB_DownLoad();
    void UpGrade();
    void setUsbDriver();
    void OnCreatUploadDlg();
    void VersionDlg();
    void StartDownload();
    void StartSimulator_off();
    void on_action_online_simulation_triggered();

private:
    Project &project;
    CompileResult &result;
    TransferHost &host;
    TransferHooks hooks;
    downloadTrd *usbDownloadThread = nullptr;
    SerialDownLoadTrd *serialDownloadThread = nullptr;
    QProcess *simulator = nullptr;
};
