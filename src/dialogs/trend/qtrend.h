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
class QTrend : public TrendDialogPages<XYTrendGenDlg, QXYTrendChartXYDlg>
{
    Q_OBJECT
public:
    QTrend(QGraphicsItem *item, Project &project, QWidget *parent);
    ~QTrend() override;

    // The control of the last accept, owned by the caller from here on.
    QTrendAttr *takeResult();
    QTrendAttr *newItem() const;


public slots:
    void on_accept_clicked();
    void on_help_clicked();

private:
    Ui::QTrend *ui;
};
