#pragma once
#include "dialogs/trend/trenddialog.h"

class Project;
class QDataGroupChartXYDlg;
class DataGroupGenDlg;
class QTrendDataGroupAttr;
namespace Ui {
class QDataGroup;
}

// The data group's property dialog: channel, axis and permission pages. Every accept builds a
// new control from the pages; the control it was opened on is only read.
class QDataGroup : public TrendDialogPages<DataGroupGenDlg, QDataGroupChartXYDlg, QTrendDataGroupAttr>
{
    Q_OBJECT
public:
    QDataGroup(QGraphicsItem *item, Project &project, QWidget *parent);
    ~QDataGroup() override;

public slots:
    void on_accept_clicked();

private:
    Ui::QDataGroup *ui;
};
