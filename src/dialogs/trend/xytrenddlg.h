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
class XYTrendDlg : public TrendDialogPages<XYTrendGenDlg, QXYTrendChartXYDlg>
{
    Q_OBJECT
public:
    XYTrendDlg(QGraphicsItem *item, Project &project, QWidget *parent);
    ~XYTrendDlg() override;

    // The control of the last accept, owned by the caller from here on.
    XYtrend *takeResult();
    XYtrend *newItem() const;


public slots:
    void on_accept_clicked();
    void on_help_clicked();

private:
    Ui::XYTrendDlg *ui;
};
