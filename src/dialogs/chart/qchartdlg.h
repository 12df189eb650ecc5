#pragma once
#include <QDialog>

#include "controls/chart/chartitem.h"

class DonutDlg;
class Project;
class QChartCmColor;
class QChartCommon;
class QChartMeColor;
class QChartMeter;
class QGraphicsScene;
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

    // The accepted chart, owned by the caller from here on; null before OK.
    QGraphicsItem *takeResult();

    int chartType() const { return m_chartType; }
    DonutDlg *donutPage() const { return m_donut; }
    QChartCommon *commonPage() const { return m_common; }
    QChartCmColor *commonShapePage() const { return m_cmColor; }
    QChartMeter *meterPage() const { return m_meter; }
    QChartMeColor *meterColorPage() const { return m_meColor; }
    SecurityWidget *securityPage() const { return m_security; }
    QTabWidget *tabs() const { return m_tabs; }
    QGraphicsView *previewView() const { return m_view; }

public slots:
    void reload_tabwidget();
    void reload_common();
    void reload_Donut();
    void setMeterPointColor();
    void setMeterBackColor();
    void setMeterScaleColor();
    void reDrawMeter();
    void confyButton();
    void cancelButton();
    void loadHelp();

private:
    void InitAllProperty(ChartItem *chart);
    void showTabs(QWidget *first, QWidget *second, QGraphicsScene *preview);
    void takeMeterColours();

    Project &m_project;
    DonutParams m_donutParams;
    CommonChartParams m_commonParams;
    MeterParams m_meterParams;
    QChartCommon *m_common = nullptr;
    QChartCmColor *m_cmColor = nullptr;
    QChartMeter *m_meter = nullptr;
    QChartMeColor *m_meColor = nullptr;
    DonutDlg *m_donut = nullptr;
    SecurityWidget *m_security = nullptr;
    QTabWidget *m_tabs = nullptr;
    QGraphicsView *m_view = nullptr;
    QGraphicsItem *pNewItem = nullptr;
    int m_chartType = 0;
};

namespace ChartDialogs {
// Registers the dialog for the chart kind (11).
void registerDialogs();
}
