/*
 * Declares a dialog of four rows that behave alike; its slots translate a widget into a row number
 * and leave the work to the row object.
 */
#pragma once
#include "dialogs/dialogkit.h"

#include <QDialog>

class Project;
struct PLCControlProperty;
namespace Ui { class PLCControlDialog; }

// Which of the panel's screen, recipe and user level the PLC drives, each through a word.
class PLCControlDialog : public QDialog
{
    Q_OBJECT
public:
    // Also the bound of the check loop in accept(), so m_rows must have every entry loaded by the
    // constructor.
    static constexpr int kRows = 4;

    PLCControlDialog(Project &project, PLCControlProperty *block, QWidget *parent = nullptr);
    ~PLCControlDialog() override;

    void accept() override;
    Ui::PLCControlDialog *form() const { return ui; }

private slots:
    // setupUi() finds these slots by the pattern on_<object>_<signal>, so there is no connect()
    // call and the names must match the form.
    void on_bCtlSceneSwitch_clicked(bool checked) { enableRow(0, checked); }
    void on_bCtlRecipeChange_clicked(bool checked) { enableRow(1, checked); }
    void on_bCtlRecipeWrite_clicked(bool checked) { enableRow(2, checked); }
    void on_bCtlCurUserId_clicked(bool checked) { enableRow(3, checked); }
    void on_pushButton_addrBegin_clicked() { pick(0); }
    void on_pushButton_addrBegin_2_clicked() { pick(1); }
    void on_pushButton_addrBegin_3_clicked() { pick(2); }
    void on_pushButton_addrBegin_4_clicked() { pick(3); }
    void on_buttonBox_helpRequested();

private:
    void enableRow(int row, bool on) { m_rows[row].enable(on); }
    void pick(int row) { m_rows[row].pick(this); }
    QString label(int row) const;

    Ui::PLCControlDialog *ui;
    Project &m_project;
    // The caller's block: read while loading, written in accept(), not deleted here.
    PLCControlProperty *m_block;
    DialogKit::WordRow m_rows[kRows];
};
