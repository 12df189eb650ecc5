#pragma once
#include <QDialog>

class QLineEdit;

// Asks for the password of a protected project file; accepted only after the exact text.
class QFilePassWordDlg : public QDialog
{
    Q_OBJECT
public:
    QFilePassWordDlg(const QString &password, QWidget *parent);

    QLineEdit *entry = nullptr;

private slots:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();

private:
    QString password;
};
