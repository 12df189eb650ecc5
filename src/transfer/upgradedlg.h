#pragma once
#include "transfer/downloadproject.h"
#include "transfer/firmwarecheck.h"

#include <QDialog>

#include <memory>

class SerialDownLoadTrd;
namespace Ui { class UpGradeDlg; }

// The firmware upgrade: a .bin file proposed from the project's model, sent over USB (after
// the panel's model code and the file's name were found to fit) or over a serial line (after
// the file's name was found to carry the model's size). Runs in the GUI thread.
class UpGradeDlg : public QDialog
{
    Q_OBJECT
public:
    // hooks: where the upgrade takes the open project's model and folder from.
    explicit UpGradeDlg(const TransferHooks &hooks, QWidget *parent = nullptr);
    ~UpGradeDlg() override;

    // Shows the mismatch box on a reject.
    FirmwareCheck::Result checkFirmwareModel(const QString &modelName, int family, const QString &path, int panelCode);
    void upgradeByUsb();
    void upgradeBySerial();
    SerialDownLoadTrd *serialLink() const { return serial; }

signals:
    void information(QString text);
    void signalProgress(int value);

private slots:
    void on_UpGradeBtn_clicked();
    void on_FilePathBTN_clicked();
    void on_Serial_deviceBtn_clicked();

private:
    // Connected to the radio buttons' clicked() by the constructor.
    void on_USB_radioButton_click();
    void on_Serial_radioButton_2_click();
    void fillComPortList();
    void setStatus(const QString &text);
    void showNotice(const QString &text);

    std::unique_ptr<Ui::UpGradeDlg> ui;
    bool busy = false;
    const TransferHooks hooks;
    SerialDownLoadTrd *serial = nullptr;
};
