#pragma once
#include "core/alarmrecords.h"
#include "core/plcaddress.h"

#include <QDialog>
#include <QVector>

class Project;
namespace Ui { class CondAlarmDialog; }

// The project's condition alarms: up to 31 words read from one address, four limit levels
// per word, each with its use flag, data type, limit and a text in every project language.
class CondAlarmDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxWords = 31;
    // The compiled header keeps the scan time in one byte.
    static constexpr int kMaxScanTime = 255;

    CondAlarmDialog(Project &project, CondAlarmProperty *block, QWidget *parent = nullptr);
    ~CondAlarmDialog() override;

    void accept() override;
    Ui::CondAlarmDialog *form() const { return ui; }

    // Whether a data type takes two words.
    static bool isWide(int dataType);

private slots:
    void updateTableAddress();
    void handleReadAddrEdited();
    void handleReadLenChanged(int index);
    void handleTableCellChanged(int row, int column);
    void handleMessageChanged(const QString &text);
    void handleDataTypeChanged(int index);
    void handleLimitChanged(const QString &text);
    void on_pushButton_addrBegin_clicked();
    void on_lanCombox_currentIndexChanged(int index);
    void on_buttonBox_helpRequested();

private:
    void buildWordEntries(int languages, int words);
    void updateTableRows();
    int wordCount() const;
    int currentRow() const;
    QString levelName(int level) const;
    // Words a word takes in memory: two when any of its levels reads a 32-bit type.
    int wordWidth(int word) const;

    Ui::CondAlarmDialog *ui;
    Project &m_project;
    CondAlarmProperty *m_block;
    PlcAddress m_readAddr;
    int m_languages = 1;
    bool m_loading = false;
    QVector<QVector<CondAlarmEntry>> m_words;   // word, then language
};
