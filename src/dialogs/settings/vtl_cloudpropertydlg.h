#pragma once
#include <QDialog>

class Ui_Vtl_CloudPropertyDlg;

// Chooses the project's cloud protocol: the default one (0) or cloud protocol 1 to 6.
// Edits the stored value only on OK.
class Vtl_CloudPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    Vtl_CloudPropertyDlg(QWidget *parent, int *cloudIndex);
    ~Vtl_CloudPropertyDlg() override;

    Ui_Vtl_CloudPropertyDlg *ui;

public slots:
    void accept() override;

private slots:
    void on_buttonBox_helpRequested();
    void on_cloudComboBox_currentIndexChanged(int index);

private:
    int *cloudIndex;
};
