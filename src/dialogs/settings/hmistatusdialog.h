/*
 * Declares a dialog of three identical rows, whose slots just pass a fixed row number to shared
 * helpers.
 */
#pragma once
#include "dialogs/dialogkit.h"

#include <QDialog>

class Project;
struct PanelStatusProperty;
namespace Ui { class HMIStatusDialog; }

// Which of its screen, recipe and user level the panel reports to the PLC, each into a word.
class HMIStatusDialog : public QDialog
{
    Q_OBJECT
public:
    // Sizes m_rows and bounds the check in accept(); a new row also needs its load, label, slots
    // and write back.
    static constexpr int kRows = 3;

    HMIStatusDialog(Project &project, PanelStatusProperty *block, QWidget *parent = nullptr);
    ~HMIStatusDialog() override;

    void accept() override;
    Ui::HMIStatusDialog *form() const { return ui; }

private slots:
    // Connected by setupUi() through the slot's name, so renaming the check box or the slot breaks
    // the link. clicked comes from the user, not from setChecked().
    void on_bCurSceneId_clicked(bool checked) { enableRow(0, checked); }
    void on_bCurRecipeId_clicked(bool checked) { enableRow(1, checked); }
    void on_bCurUserLevel_clicked(bool checked) { enableRow(2, checked); }
    void on_pushButton_addrBegin_clicked() { pick(0); }
    void on_pushButton_addrBegin_2_clicked() { pick(1); }
    void on_pushButton_addrBegin_3_clicked() { pick(2); }
    void on_buttonBox_helpRequested();

private:
    void enableRow(int row, bool on) { m_rows[row].enable(on); }
    void pick(int row) { m_rows[row].pick(this); }
    QString label(int row) const;

    Ui::HMIStatusDialog *ui;
    Project &m_project;
    // Owned by the caller; it must outlive the dialog.
    PanelStatusProperty *m_block;
    DialogKit::WordRow m_rows[kRows];
};
