#pragma once
#include "core/plcaddress.h"
#include "core/reciperecords.h"

#include <QDialog>

class Project;
class QButtonGroup;
class QTableWidgetItem;
namespace Ui { class HisdatalogPropertyDialog; }

// One data collection: what is sampled, when, how much is kept, and its channels (up to 32).
class HisdatalogPropertyDialog : public QDialog
{
    Q_OBJECT
public:
    HisdatalogPropertyDialog(Project &project, HisdatalogProperty *record, int index, QWidget *parent = nullptr);
    ~HisdatalogPropertyDialog() override;

    void accept() override;
    Ui::HisdatalogPropertyDialog *form() const { return ui; }

    // Bytes a collection needs, and what the model's panel has for all of them.
    static qint64 sampleMemory(int sampleLen, int sampleSize);
    static qint64 memoryLimit(const QString &modelName);

protected slots:
    void updateSampleMemorySize();
    void updateTable();
    QTableWidgetItem *currentItem();
    void handleTabChanged(int index);
    void handleTableCellChanged(int row);
    void handleAddrNameChanged(const QString &text);

private slots:
    void on_pushButton_addrBegin_clicked();
    void on_pushButton_addrBegin_2_clicked();
    void on_pushButton_addrBegin_3_clicked();
    void on_nSampleLen_valueChanged(int) { updateTable(); }
    void on_buttonBox_helpRequested();

private:
    // Applies one edit of the channel editor to the current channel.
    template <typename Edit> void editChannel(Edit edit);
    static HisdatalogData channelOf(const QTableWidgetItem *item);

    Ui::HisdatalogPropertyDialog *ui;
    Project &m_project;
    HisdatalogProperty *m_record;
    int m_index;
    QButtonGroup *m_mode;
    PlcAddress m_trigger, m_read, m_fullNotice;
};
