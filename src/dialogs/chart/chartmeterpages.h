#pragma once
#include <QColor>
#include <QWidget>

#include "controls/chart/chartitem.h"
#include "core/plcaddress.h"

class Project;
class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// What the meter preview is drawn from: the meter page keeps one, the colour page's
// changes reach it through the dialog.
struct MeterDrawInfo
{
    bool bShow = true;
    int nMeterType = 1;
    int nPointerType = 1;
    int nDirection = 0;          // 0 clockwise, 1 anticlockwise
    int nMainScale = 4;
    int nSubScale = 2;           // 0: no sub ticks
    int nDialStart = 0, nDialSpan = 360, nScaleStart = 90, nScaleSpan = 360;
    double dMax = 100, dMin = 0;
    QString sPointerColor, sBackColor, sScaleColor;
    QString sName;
};

// The meter page: monitored word, data type, display range and direction, and the meter
// preview (dial, hub, pointer, scale ticks and values) in a scene of its own.
class QChartMeter : public QWidget
{
    Q_OBJECT
public:
    explicit QChartMeter(Project &project, QWidget *parent = nullptr);

    void Init(ChartItem *chart);
    // Checks the monitor address (message, focus and false on a refusal, record unchanged).
    bool MeterGenSave(MeterParams *out);
    void setMeterType();
    void OnReDrawMeter();
    static ChartItem *OnDrawMeter(const MeterDrawInfo &meter);

    QGraphicsScene *scene() const { return m_scene; }
    ChartItem *shownItem() const { return m_shown; }
    // The shown meter leaves the scene and belongs to the caller.
    ChartItem *takeShownItem();

    MeterDrawInfo meter;

    QRadioButton *m_CommonButton_2, *m_MeterButton_2, *m_DonutBtn;
    QLineEdit *Monitor_Address;
    QPushButton *Monitor_Address_EntryBtn;
    QComboBox *datatype_comboBox, *direction_comboBox_2;
    QLineEdit *min_spinBox, *max_spinBox;

signals:
    void commonclick();
    void donutclick();
    void setRange(double dMax, double dMin, int type);

public slots:
    void on_Monitor_Address_EntryBtn_clicked();
    void on_datatype_comboBox_currentIndexChanged(int index);
    void on_direction_comboBox_2_currentIndexChanged(int index);
    void on_m_CommonButton_2_clicked() { emit commonclick(); }
    void on_m_DonutBtn_clicked() { emit donutclick(); }

private:
    void showChart(ChartItem *chart);
    // The range edits' numbers into the preview's scale, redrawn when they changed.
    void takeRange();

    Project &m_project;
    PlcAddress m_monitor;
    QGraphicsScene *m_scene = nullptr;
    ChartItem *m_shown = nullptr;
    bool m_loaded = false;
};

// The meter colour page: pointer, dial and scale colours, pointer type, dial shape and
// the scale divisions. It draws nothing: each change is a signal the dialog redraws on.
class QChartMeColor : public QWidget
{
    Q_OBJECT
public:
    explicit QChartMeColor(QWidget *parent = nullptr);

    void loadFromItem(ChartItem *chart);
    bool MeterColorSave(MeterParams *out);

    QString itemName() const { return sName; }
    bool isShowScaleChecked() const;
    int mainScaleCount() const;
    int subScaleCount() const;
    QString scaleColorText() const;

    QString pointerColorText, backColorText;
    int meterType = 1;
    int pointerType = 1;

    QPushButton *m_showcolorbtn, *m_backcolorbtn, *m_ScaleColorBtn;
    QComboBox *m_PointTypecbBox, *m_load_shape;
    QSpinBox *m_mainScaleSpBox, *m_subScaleSpinBox;
    QCheckBox *m_ShowScalevalueCkBox;
    QGroupBox *m_SubSgroupBox;

signals:
    void SetMeterPointColor();
    void SetMeterBackColor();
    void reDrawMeter();
    void scalechange();

public slots:
    void setshowcolorbtnColor(const QColor &colour);
    void setbackcolorbtnColor(const QColor &colour);
    void setScalebtnColor(const QColor &colour);
    void on_m_PointTypecbBox_currentIndexChanged(int index);
    void on_m_load_shape_currentIndexChanged(int index);
    void on_m_ShowScalevalueCkBox_clicked(bool);
    void on_m_mainScaleSpBox_valueChanged(int);
    void on_m_subScaleSpinBox_valueChanged(int);
    void on_m_SubSgroupBox_clicked(bool);
    void setdataRange(double, double, int) {}

private:
    void changed() { if (m_loaded) emit scalechange(); }

    QString sName;
    QColor m_pointer = QColor(255, 0, 0), m_back = QColor(0, 255, 255), m_scale = QColor(255, 0, 0);
    bool m_loaded = false;
};
