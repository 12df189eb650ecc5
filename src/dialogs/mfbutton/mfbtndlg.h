#pragma once
// The multi-function button's property dialog: a list of up to eight coil, word and screen
// operations (the screen one always last), a macro, and the appearance and permission tabs.
// It edits its own preview control, never the one it was opened on.
#include <QDialog>
#include <QStringList>
#include <QVector>

#include "controls/mfbutton/mfbtnitem.h"

class ExteriorWidget;
class Project;
class QGraphicsScene;
class SecurityWidget;
namespace Ui {
class MFBtnDlg;
}

class MFBtnDlg : public QDialog
{
    Q_OBJECT
public:
    MFBtnDlg(QGraphicsItem *item, Project &project, QWidget *parent);
    ~MFBtnDlg() override;

    // Checks the pages and fills the preview control; stays open on a refusal.
    void accept() override;

    // The accepted control, owned by the caller from here on.
    QGraphicsItem *takeResult();
    const QVector<MfBtnOperation> &operations() const { return workOperations; }
    ExteriorWidget *exterior() const { return exteriorPage; }
    SecurityWidget *security() const { return securityPage; }

    // Registers the dialog for the multi-function button kind.
    static void registerDialogs();

signals:
    void StatusCountChanged(int count);

private slots:
    void on_pushButton_bit_clicked();
    void on_pushButton_word_clicked();
    void on_pushButton_pic_clicked();
    void on_pushButton_del_clicked();
    void on_listWidget_currentRowChanged(int row);
    void on_comboBox_operateType_currentIndexChanged(int index);
    void on_comboBox_operateType_2_currentIndexChanged(int index);
    void on_comboBox_dataType_currentIndexChanged(int index);
    void on_comboBox_operType_currentIndexChanged(int index);
    void on_comboBox_ScreenIndex_currentIndexChanged(int index);
    void on_edit_operatingAddr_editingFinished();
    void on_edit_operatingAddr_2_editingFinished();
    void on_edit_value_editingFinished();
    void on_btn_bitAddr_clicked();
    void on_btn_wordAddr_clicked();
    void on_group_macro_clicked(bool on);
    void on_btn_new_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_buttonBox_helpRequested();

private:
    void loadFromItem(QGraphicsItem *item);
    void fillSceneNames(int kind);   // -1 every scene
    void translate();
    QString rowText(const MfBtnOperation &op) const;
    void refreshRow();
    MfBtnOperation *current();
    void appendOperation(const MfBtnOperation &op);
    bool hasScreenOperation() const;
    void say(const char *chinese, const char *english);
    int registersOf(int dataTypeIndex) const;

    Ui::MFBtnDlg *ui;
    Project &project;
    QStringList coilActionNames;
    QStringList wordActionNames;
    QStringList screenActionNames;
    QVector<MfBtnOperation> workOperations;
    ExteriorWidget *exteriorPage = nullptr;
    SecurityWidget *securityPage = nullptr;
    QGraphicsScene *previewScene = nullptr;
    MfBtnItem *workItem = nullptr;
    // The edited button's screen target, kept in the list of its kind (0 screens, 1 windows;
    // -1: none) when no entry has its name.
    QString keptTarget;
    int keptKind = -1;
};
