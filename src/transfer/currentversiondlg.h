#pragma once
#include <QDialog>

#include <memory>

class Ui_CurrentVersionDlg;
class downloadTrd;

// Asks the panel attached over USB for its firmware version and shows the answer. The
// query runs in the GUI thread on the button: one command block out, one reply in.
class CurrentVersionDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CurrentVersionDlg(QWidget *parent = nullptr);
    ~CurrentVersionDlg() override;

    Ui_CurrentVersionDlg *form() const { return ui; }

private slots:
    void on_ok_Btn_clicked();

private:
    Ui_CurrentVersionDlg *ui;
    // Only its transport is used; its thread never runs.
    std::unique_ptr<downloadTrd> transfer;
};
