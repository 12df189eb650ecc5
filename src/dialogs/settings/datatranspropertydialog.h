/*
 * Declares the editor for a single transfer entry, which works on address copies until OK.
 */
#pragma once
#include "core/plcaddress.h"

#include <QDialog>

class Project;
struct DataTransProperty;
class QButtonGroup;
namespace Ui { class DataTransPropertyDialog; }

// One data transfer: what is copied from where to where, and when.
class DataTransPropertyDialog : public QDialog
{
    Q_OBJECT
public:
    DataTransPropertyDialog(Project &project, DataTransProperty *entry, QWidget *parent = nullptr);
    ~DataTransPropertyDialog() override;

    void accept() override;
    Ui::DataTransPropertyDialog *form() const { return ui; }

private slots:
    void on_pushButton_addrBegin_clicked();
    void on_pushButton_addrBegin_2_clicked();
    void on_pushButton_addrBegin_3_clicked();
    void dataTypeChanged(int index);

private:
    // Address kind for source and destination, taken from the selected data type.
    int dataKind() const;

    Ui::DataTransPropertyDialog *ui;
    Project &m_project;
    // Belongs to the caller, must outlive the dialog and is written in accept().
    DataTransProperty *m_entry;
    QButtonGroup *m_mode;
    // Working copies, handed by pointer to the address picker and checks.
    PlcAddress m_trigger, m_src, m_dest;
};
