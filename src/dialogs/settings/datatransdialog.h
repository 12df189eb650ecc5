#pragma once
#include <QDialog>
#include <QVector>

class Project;
struct DataTransProperty;
class QTreeWidgetItem;
namespace Ui { class DataTransDialog; }

// The list of data transfers: one row per entry, edited through the entry dialog; OK
// replaces the project's list by the rows.
class DataTransDialog : public QDialog
{
    Q_OBJECT
public:
    // The panel runs no more entries than this.
    static constexpr int kMaxEntries = 10;

    DataTransDialog(Project &project, QVector<DataTransProperty> *list, QWidget *parent = nullptr);
    ~DataTransDialog() override;

    void accept() override;
    Ui::DataTransDialog *form() const { return ui; }

    static DataTransProperty entryOf(const QTreeWidgetItem *row);
    static void updateDataTransItem(QTreeWidgetItem *row);

protected slots:
    void handleNewDataTrans();
    void handleDeleteDataTrans();
    void handleEditDataTrans();

private slots:
    void on_HelpButton_clicked();

private:
    Ui::DataTransDialog *ui;
    Project &m_project;
    QVector<DataTransProperty> *m_list;
};
