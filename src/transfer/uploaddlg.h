#pragma once
#include <QDialog>

#include <memory>

class QTimer;
class UploadTrd;
namespace Ui { class QUpLoadDlgEx; class PasswordDlg; }

// The upload password the panel asks for.
class PasswordDlg : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordDlg(QWidget *parent = nullptr);
    ~PasswordDlg() override;

    void setPassword(const QString &password) { sPassword = password; }
    QString sPassword;

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    std::unique_ptr<Ui::PasswordDlg> ui;
};

// The upload of a panel's project archive into a .vtr file: the panel family, the file,
// the status of the running upload and its progress.
class QUpLoadDlgEx : public QDialog
{
    Q_OBJECT
public:
    explicit QUpLoadDlgEx(QWidget *parent = nullptr);
    ~QUpLoadDlgEx() override;

    UploadTrd *uploadThread() const { return upload; }
    int nModelIndex = 0;
    QString sModelName;

public slots:
    void information(const QString &text);
    void receiveData(int value);
    void slotPassword(const QString &text);
    void TimeOut();
    void on_close();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_modelSelection_comboBox_currentIndexChanged(int index);
    void on_btn_find_clicked();
    void on_btn_start_clicked();
    void on_btn_close_clicked();
    void on_radioButton_clicked();

private:
    void fillModelList();
    // False when the user keeps the running upload.
    bool mayClose();
    // Ends a running upload and waits for it.
    void stopUpload();

    std::unique_ptr<Ui::QUpLoadDlgEx> ui;
    QTimer *timer = nullptr;
    UploadTrd *upload = nullptr;
    bool closing = false;
};
