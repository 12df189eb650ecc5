#pragma once
#include <QDialog>

#include "controls/chart/chartitem.h"

class DonutDlg;
class Project;
class QGraphicsView;
class QTabWidget;
class SecurityWidget;

// The property dialog of the chart control. It shows the pages of the chart type in force
// and their preview; OK checks the permission page and then the type's pages, and hands
// back the preview chart filled from them. The edited chart itself is never changed.
class QChartDlg : public QDialog
{
    Q_OBJECT
public:
    QChartDlg(QGraphicsItem *item, Project &project, QWidget *parent = nullptr);
    ~QChartDlg() override;

    // Whether the dialog has pages for a chart: new charts and donuts.
    static bool canEdit(const QGraphicsItem *item);

    // The accepted chart, owned by the caller from here on; null before OK.
    QGraphicsItem *takeResult();

    int chartType() const { return m_chartType; }
    DonutDlg *donutPage() const { return m_donut; }
    SecurityWidget *securityPage() const { return m_security; }
    QTabWidget *tabs() const { return m_tabs; }
    QGraphicsView *previewView() const { return m_view; }

public slots:
    void reload_Donut();
    void confyButton();
    void cancelButton();

private:
    void InitAllProperty(ChartItem *chart);

    Project &m_project;
    DonutParams m_donutParams;
    DonutDlg *m_donut = nullptr;
    SecurityWidget *m_security = nullptr;
    QTabWidget *m_tabs = nullptr;
    QGraphicsView *m_view = nullptr;
    QGraphicsItem *pNewItem = nullptr;
    int m_chartType = 3;
};

namespace ChartDialogs {
// Registers the dialog for the chart kind (11).
void install();
}
