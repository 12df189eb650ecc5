#pragma once
#include "dialogs/trend/trenddialog.h"

class Project;
class QXYTrendChartXYDlg;
class XYTrendGenDlg;
class QTrendAttr;
namespace Ui {
class QTrend;
}

// The trend chart's property dialog: channel, axis and permission pages. Every accept builds a
// new control from the pages; the control it was opened on is only read.
class QTrend : public TrendDialogPages<XYTrendGenDlg, QXYTrendChartXYDlg, QTrendAttr>
{
    Q_OBJECT
public:
    QTrend(QGraphicsItem *item, Project &project, QWidget *parent);
    ~QTrend() override;

public slots:
    void on_accept_clicked();

private:
    Ui::QTrend *ui;
};
