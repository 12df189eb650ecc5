#pragma once
#include "core/langpick.h"
#include "transfer/downloadproject.h"
#include <QDialog>
#include <QTimer>

#include <memory>

class downloadTrd;
class SerialDownLoadTrd;
class QCloseEvent;
namespace Ui { class DownLoadDlg; }

// The download: over USB, over a serial line, or a copy of compile/ into a folder (a
// removable disk); the log of the running download and the font-library choice; the timed
// repeated download ("自动下载"): a download, then another each interval after the last one
// ended, for the count given (none: until stopped).
class DownLoadDlg : public QDialog
{
    Q_OBJECT
public:
    // hooks: what the download reads of the studio, taken afresh at each use.
    explicit DownLoadDlg(const TransferHooks &hooks, QWidget *parent = nullptr);
    ~DownLoadDlg() override;

    downloadTrd *usbThread() const { return usb.get(); }
    SerialDownLoadTrd *serialThread() const { return serial.get(); }

public slots:
    void ShowIpEdit(int id);
    void information(const QString &text);
    void SetProgress(int value);
    void ErrInfo(const QString &projectModel, int panelCode);
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_radioUdisk_clicked();
    void on_radioPort_clicked();
    void on_isDownLoadWord_clicked(bool checked);
    void on_btn_destDir_clicked();
    void on_btn_portDevice_clicked();
    void on_m_downloadbtn_clicked();
    void on_m_closebtn_clicked();
    void on_m_downloadbtn_2_clicked();
    void on_m_stopbtn_clicked();
    void on_lineEdit_2_textChanged(const QString &text);
    void on_lineEdit_textChanged(const QString &text);

public:
    bool repeating() const { return repeatTotal >= 0; }
    int repeatsStarted() const { return repeatCount; }
    // A next download of the series waits for its interval.
    bool nextDownloadScheduled() const { return repeatTimer.isActive(); }
    const QTimer &nextDownloadTimer() const { return repeatTimer; }

private:
    // Starts the download of the chosen road; false when none started.
    bool startDownload();
    void repeatNext();
    void repeatEnded(const QString &chinese, const QString &english);
    void downloadEnded();
    void updateRepeatButtons();
    // The interval in seconds and the count (0: until stopped); false when either is no number.
    bool repeatSettings(int *seconds, int *count) const;
    void fillPortList();
    void resetLog();
    void showSerialRefusal();
    bool serialRefused() const;
    // Compiles the settings again before a download; false (and logged) when refused.
    bool settingsCompiled();
    void showPortDevice();
    void showDiskRefusal();
    void busyNotice();
    void exportToFolder();
    // The closing steps; false when the user keeps the running download.
    bool finishClosing();
    static constexpr LangPick pick{};
    QWidget *mainWindow() const;

    const TransferHooks hooks;
    std::unique_ptr<Ui::DownLoadDlg> ui;
    std::unique_ptr<downloadTrd> usb;
    std::unique_ptr<SerialDownLoadTrd> serial;
    QTimer repeatTimer;
    int repeatTotal = -1;  // -1 no series; 0 until stopped
    int repeatCount = 0;   // downloads the series started
};
