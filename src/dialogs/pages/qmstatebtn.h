#pragma once
#include <QVector>
#include <QWidget>

#include "controls/switch/switchitem.h"

class Project;
namespace Ui { class QMStateBtn; }

// The multi-state switch's operation page: how a press changes the state of a word (keypad
// entry, a step up or down, with or without wrap-around, or hold), the monitored and the
// written word, the data width and the number of states. Every change of the number of
// states is announced, so that the appearance page keeps one picture and text per state.
class QMStateBtn : public QWidget
{
    Q_OBJECT
public:
    explicit QMStateBtn(Project &project, QWidget *parent = nullptr);
    ~QMStateBtn() override;

    void loadInfo(const MultiStateOperation &op);
    // Checks the monitor, then the write address; false (message shown, focus on the field)
    // leaves the record as it was.
    bool savePage();
    // The record of the last successful savePage.
    const MultiStateOperation &multiStateOperation() const { return operation; }
    const QVector<double> &values() const { return stateValues; }

signals:
    void StatusCountChanged(int count);

public slots:
    // The switch dialog calls it too, with 3 for a new page and the record's count after loadInfo.
    void on_SP_TotalNO_valueChanged(int count);

private slots:
    void on_CK_ASSame_clicked(bool on);
    void on_PB_MonitorAddr_clicked();
    void on_PB_WriteAddr_clicked();

private:
    Project &project;
    MultiStateOperation operation;
    PlcAddress monitorAddress;
    PlcAddress writeAddress;
    QVector<double> stateValues;
    Ui::QMStateBtn *ui = nullptr;
};
