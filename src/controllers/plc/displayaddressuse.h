#pragma once
#include "core/msgtype.h"
#include "controllers/plc/addressusage.h"

#include <QDialog>
#include <QList>
#include <QMap>

class FindActions;
class Project;
namespace Ui { class DisplayAddressUse; }

// The table of every address use of the project, by screen, register kind or number, with a
// jump to the control and a CSV export and import of the addresses.
class DisplayAddressUse : public QDialog
{
    Q_OBJECT
public:
    DisplayAddressUse(Project &project, FindActions &actions, QWidget *parent = nullptr);
    ~DisplayAddressUse() override;

    int showMode = 0;     // 0 all screens, 1 one screen, 2 custom filter
    bool ready = false;
    Ui::DisplayAddressUse *ui = nullptr;

    void fillTable(const QList<AddressUseRecord *> &records);
    void reloadTable();
    QList<AddressUseRecord *> filteredUsage(int filterKind);
    void showCustomFilters(bool on);
    // The two file steps with the file already chosen (the buttons ask for it first).
    bool exportTo(const QString &fileName, QString *errorText = nullptr);
    bool importFrom(const QString &fileName);

private slots:
    void on_m_radio1_clicked();
    void on_m_radio2_clicked();
    void on_m_radio3_clicked();
    void on_m_sheetcmb_currentTextChanged(const QString &text);
    void on_showType_currentIndexChanged(int index);
    void on_keyCombox_currentIndexChanged(int index);
    void on_label_2_textChanged(const QString &text);
    void on_m_table_cellDoubleClicked(int row, int column);
    void on_btnExport_clicked();
    void on_btnImport_clicked();
    void on_cancelBtn_clicked();

private:
    void rebuild();
    QString screenNameOf(const AddressUseRecord *record, bool forDisplay) const;
    void addRows(const QList<AddressUseRecord *> &records, bool forDisplay);

    Project &project;
    FindActions &actions;
    AddressUsage usage;
    // Row of the table -> the control it leads to.
    QMap<int, MsgOutPut> rowTargets;
};
