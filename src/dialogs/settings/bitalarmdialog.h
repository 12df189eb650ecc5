#pragma once
#include "core/alarmrecords.h"
#include "core/plcaddress.h"

#include <QDialog>
#include <QVector>

class Project;
namespace Ui { class BitAlarmDialog; }

// The project's bit alarms: a run of up to 511 alarms from one read address, each with a
// use flag, a text in every project language and the screens to jump to and back to.
class BitAlarmDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 511;

    BitAlarmDialog(Project &project, BitAlarmProperty *block, QWidget *parent = nullptr);
    ~BitAlarmDialog() override;

    void accept() override;
    Ui::BitAlarmDialog *form() const { return ui; }

private slots:
    void on_nAlarmType_activated(int index);
    void on_pushButton_addrBegin_clicked();
    void handleReadLenChanged(int count);
    void handleTableCellChanged(int row, int column);
    void handleMessageChanged(const QString &text);
    void on_lanCombox_currentIndexChanged(int index);
    void on_nJumpScreen_currentIndexChanged(int index);
    void on_nBackScreen_currentIndexChanged(int index);
    void handleReadAddrChanged();
    void on_buttonBox_helpRequested();

private:
    void rebuildRows();
    void fillAddressColumn();
    void loadWorkingTable();
    void refreshMessageColumn();
    int currentRow() const;
    QString unusedText() const;
    QString headerText(int type) const;
    void setScreenCell(int column, const QString &text);

    Ui::BitAlarmDialog *ui;
    Project &m_project;
    BitAlarmProperty *m_block;
    PlcAddress m_readAddr;
    int m_count = 0;
    bool m_ready = false;
    int m_languages = 1;
    QVector<QVector<BitAlarmEntry>> m_table;   // row, then language
};
