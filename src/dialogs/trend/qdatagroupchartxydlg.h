#pragma once
#include <QColor>
#include <QWidget>

#include "core/plcaddress.h"
#include "core/trendrecords.h"

class Project;
class QIntValidator;
class QPushButton;
namespace Ui {
class QDataGroupChartXYDlg;
}

// The axis page of the data group dialog: as the trend axis page, with the top of the Y scale
// a constant or the word at a limit address, and no X range of its own.
class QDataGroupChartXYDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QDataGroupChartXYDlg(Project &project, QWidget *parent = nullptr);
    ~QDataGroupChartXYDlg() override;

    void loadXYDisplay(XYDisplay display);
    // False when the limit comes from an address that does not check out: its message has
    // been shown and the address field has the focus.
    bool saveXYDisplay(XYDisplay *display);
    void hideXValueFields();

    void setXAxisColor(const QColor &colour);
    void setXGridColor(const QColor &colour);
    void setYAxisColor(const QColor &colour);
    void setYGridColor(const QColor &colour);

private slots:
    void on_m_MaxLimitAddress_EntryBtn_clicked();
    void on_m_LimitSourcecbBox_currentIndexChanged(int index);
    void on_X_Show_Ticks_clicked(bool checked);
    void on_X_Show_Y_Axis_clicked(bool checked);
    void on_X_If_Show_Marks_clicked(bool checked);
    void on_Y_Show_Ticks_clicked(bool checked);
    void on_Y_Show_X_Axis_clicked(bool checked);
    void on_Y_If_Show_Marks_clicked(bool checked);
    void on_X_Axis_Color_clicked();
    void on_X_Grid_Color_clicked();
    void on_Y_Axis_Color_clicked();
    void on_Y_Grid_Color_clicked();

private:
    struct Axis;
    Axis axis(bool x) const;
    void ticksClicked(bool x, bool checked);
    void gridClicked(bool x, bool checked);
    void pickColour(QPushButton *button, void (QDataGroupChartXYDlg::*setter)(const QColor &));

    Project &project;
    PlcAddress m_LimitAddress;
    Ui::QDataGroupChartXYDlg *ui;
    QIntValidator *rangeValidator;
};
