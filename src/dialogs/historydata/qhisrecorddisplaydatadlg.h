#pragma once
#include <QVector>
#include <QWidget>

#include "controls/historydata/historydatashowattr.h"

class Project;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

// The history data display's data page: one row per channel of the project's first data
// collection, whether its column is shown and its header per project language.
class QHisRecordDisplaydataDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QHisRecordDisplaydataDlg(Project &project, QWidget *parent = nullptr);

    void loadFromItem(QHistoryDataShowAttr *item);
    void saveToItem(QHistoryDataShowAttr *item);
    const QVector<bool> &showChannel() const { return m_ShowChannel; }

public slots:
    void getCurLan(int index);
    void handleTableCellChanged(int row, int column);

signals:
    void sendCurLan(int index);

private slots:
    void on_lanCombox_currentIndexChanged(int index);
    void on_sDataNameEdit_textChanged(const QString &text);
    void followCheckBox(QTableWidgetItem *cell);

private:
    HisDataLanChannels collectionChannels() const;
    void resetLanChannels();
    void fitChannels(HisDataLanChannels &list) const;

    Project &project;
    QStringList m_Names;        // the collection's channel names
    QVector<bool> m_ShowChannel;
    QVector<HisDataLanChannels> m_LanChannels;
    bool m_bReady = false;
    QTableWidget *HisDataTable;
    QComboBox *lanCombox;
    QLineEdit *sDataNameEdit;
};
