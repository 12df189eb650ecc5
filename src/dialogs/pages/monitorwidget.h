#pragma once
#include <QVector>
#include <QWidget>

#include "controls/switch/switchitem.h"

class Project;
class QGraphicsItem;
namespace Ui { class Monitorwidget; }

// The switch's indicator page: whether the switch shows its state from a monitored address,
// and how: off (one state), one bit (possibly a bit of a word; two states) or a word with a
// number of states. It announces every change of the number of states to the appearance
// page and asks the dialog for the operation's address when the user ties the monitor to it.
class Monitorwidget : public QWidget
{
    Q_OBJECT
public:
    explicit Monitorwidget(Project &project, QWidget *parent = nullptr);
    ~Monitorwidget() override;

    // Shows the indicator of a switch; null (a new switch) leaves the page as built.
    void loadFromItem(QGraphicsItem *control);
    // Checks the address of the active monitor; false (message shown, focus on the field)
    // leaves params as it was.
    bool savePage();

    // The switch function (0 bit, 1 word, 2 screen, 3 function, 4 indicator lamp, 5 multi-state);
    // a lamp cannot turn its indicator off.
    void setOperationType(int type);
    void setIndicatorChecked(bool on);
    void showIndicatorGroup();
    void hideIndicatorGroup();
    void showWordGroup();
    void hideWordGroup();
    // The operation's address, for the monitors tied to it.
    void setOperationAddress(const QString &text);
    void setOperationAddressType(int kind);
    void setSameAddressLocked(bool locked);

    // The record of the last successful savePage (or of the loaded switch).
    MonitorParams params;

signals:
    void StatusCountChanged(int count);
    void signalBitLamp();
    void signalSetCheckSame(int kind);

public slots:
    void on_groupBox_clicked(bool on);
    void on_group_bit_clicked(bool on);

private slots:
    void on_group_word_clicked(bool on);
    void on_comboBox_bitAddr_currentIndexChanged(int index);
    void on_check_sameBit_stateChanged(int state);
    void on_check_sameWord_stateChanged(int state);
    void on_spin_statusCount_valueChanged(int count);
    void on_btn_bitAddr_clicked();
    void on_btn_wordAddr_clicked();

private:
    void emitCount();

    Project &project;
    QVector<double> customValues;
    PlcAddress monitorAddress;
    Ui::Monitorwidget *ui = nullptr;
    int nOperationType = 0;
    // The "same as the operation" boxes as they were when a lamp (no operation) locked them.
    bool sameLocked = false;
    bool sameBitBeforeLock = false;
    bool sameWordBeforeLock = false;
};
