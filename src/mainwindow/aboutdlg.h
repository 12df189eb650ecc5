#pragma once
#include <QDialog>

class Ui_AboutDlg;

// The studio's About box: name, version and build date, the maker's line and its notice.
class AboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget *parent = nullptr);
    ~AboutDlg() override;

    Ui_AboutDlg *ui;

private slots:
    void on_OKBtn_clicked();
};
