#pragma once
#include "dialogs/trend/trenddialog.h"

class Project;
class QXYTrendChartXYDlg;
class XYTrendGenDlg;
class XYtrend;
namespace Ui {
class XYTrendDlg;
}

// The X-Y trend's property dialog: channel, axis and permission pages. Every accept builds a
// new control from the pages; the control it was opened on is only read.
class XYTrendDlg : public TrendDialogPages<XYTrendGenDlg, QXYTrendChartXYDlg, XYtrend>
{
    Q_OBJECT
public:
    XYTrendDlg(QGraphicsItem *item, Project &project, QWidget *parent);
    ~XYTrendDlg() override;

public slots:
    void on_accept_clicked();

private:
    Ui::XYTrendDlg *ui;
};
