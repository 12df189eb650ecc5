/*
 * The dialog works on widgets and its own address copies, and writes to the caller's record only
 * in accept(), so cancelling leaves that record unchanged.
 */
#pragma once
#include "core/plcaddress.h"

#include <QDialog>

class Project;
struct RecipeProperty;
namespace Ui { class RecipePropertyDialog; }

// The project's recipe: its size, data type and PLC addresses, the recipes' names and
// values, and their CSV export and import.
class RecipePropertyDialog : public QDialog
{
    Q_OBJECT
public:
    RecipePropertyDialog(Project &project, RecipeProperty *record, int index, QWidget *parent = nullptr);
    ~RecipePropertyDialog() override;

    void accept() override;
    Ui::RecipePropertyDialog *form() const { return ui; }

public slots:
    void exportCsv();
    void importCsv();

protected slots:
    void updateUIStatus();
    void updateAddrRange();
    void updateRecipeLenMaximum();
    void updateRecipeTotalNumMaximum();
    void updateRecipeTable();
    void handleCopyRecipe();
    void handleTabChanged(int index);
    void handleRecipeTableCellChanged(int row, int column);
    void handleRecipeHeadNameChanged(const QString &text);
    void handleRecipeDataChanged(const QString &text);

private slots:
    void on_pushButton_addrBegin_clicked();
    void on_pushButton_addrBegin_2_clicked();
    void on_lanCombox_currentIndexChanged(int) {}
    void on_buttonBox_helpRequested();

private:
    void installDataValidator();
    QStringList settingLabels() const;
    void importMessage(const QString &text);

    Ui::RecipePropertyDialog *ui;
    Project &m_project;
    // Not owned; it must outlive the dialog because accept() writes through it.
    RecipeProperty *m_record;
    // Position of the record in the project's recipe list, passed over by the check for duplicate
    // names.
    int m_index;
    // Addresses being edited; accept() copies them to the record.
    PlcAddress m_writeAddr;
    PlcAddress m_readAddr;
    // Memory shared by all recipes, in words; the limits of length and count are worked out from
    // it.
    const int m_recipeMemWords;
};
