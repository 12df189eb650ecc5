/*
 * Declares a dialog that works on copies of the record's addresses and on widget state, and writes
 * to the caller's ClockProperty only in accept().
 */
#pragma once
#include "core/plcaddress.h"

#include <QDialog>

class Project;
struct ClockProperty;
class QButtonGroup;
namespace Ui { class ClockPropertyDialog; }

// The panel's clock: set on download, and kept in step with a PLC in one direction.
class ClockPropertyDialog : public QDialog
{
    Q_OBJECT
public:
    ClockPropertyDialog(Project &project, ClockProperty *settings, QWidget *parent = nullptr);
    ~ClockPropertyDialog() override;

    void accept() override;
    Ui::ClockPropertyDialog *form() const { return ui; }

private slots:
    void on_bWriteToPLC_clicked(bool checked);
    void on_bReadFromPLC_clicked(bool checked);
    void on_bWriteByTimeInterval_clicked(bool checked);
    void on_bWriteByAddrTrigger_clicked(bool checked);
    void on_bReadByTimeInterval_clicked(bool checked);
    void on_bReadByAddrTrigger_clicked(bool checked);
    void on_pushButton_addrBegin_clicked();
    void on_pushButton_addrBegin_2_clicked();
    void on_pushButton_addrBegin_3_clicked();
    void on_pushButton_addrBegin_4_clicked();
    void on_buttonBox_helpRequested();

private:
    Ui::ClockPropertyDialog *ui;
    Project &m_project;
    // Not owned: the destructor leaves it alone, and it must outlive the dialog because accept()
    // writes through it.
    ClockProperty *m_settings;
    QButtonGroup *m_writeMode;
    QButtonGroup *m_readMode;
    // Working copies, filled at the end of the constructor and stored by accept().
    PlcAddress m_writeAddr, m_writeTrigger, m_readAddr, m_readTrigger;
};
