#pragma once
#include <QColor>
#include <QWidget>

#include "controls/chart/chartitem.h"
#include "core/plcaddress.h"

class Project;
class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The data page of the bar chart: monitored word, data type, source and display range and
// the two-pole middle, with the chart type radios that switch the dialog's layout.
class QChartCommon : public QWidget
{
    Q_OBJECT
public:
    explicit QChartCommon(Project &project, QWidget *parent = nullptr);

    void loadFromItem(ChartItem *chart);
    // Checks the monitor address and, for a range from addresses, both limit addresses (the
    // first refusal shows its message, focuses the field and answers false).
    bool savePage(CommonChartParams *out);
    void setCommonType();

    QRadioButton *m_CommonButton_2, *m_MeterButton_2, *m_DonutBtn;
    QLineEdit *Monitor_Address;
    QPushButton *Monitor_Address_EntryBtn;
    QComboBox *Date_type, *range_Combox;
    QLineEdit *min_numEdit, *max_numEdit, *min_Spinbox, *max_Spinbox, *m_sMinlineEdit, *m_sMaxlineEdit;
    QPushButton *m_minAddress_EntryBtn, *m_maxAddress_EntryBtn;
    QCheckBox *twopoles_checkBox;
    QLineEdit *twopoles_numEdit;

signals:
    void meterclick();
    void donutclick();
    void reDrawBar();
    void setRange(double dMax, double dMin, int type);

public slots:
    void on_range_Combox_currentIndexChanged(int index);
    void on_Date_type_currentIndexChanged(int index);
    void on_max_numEdit_textChanged(const QString &text);
    void on_min_numEdit_textChanged(const QString &text);
    void on_twopoles_checkBox_clicked(bool checked);
    void on_Monitor_Address_EntryBtn_clicked();
    void on_m_minAddress_EntryBtn_clicked();
    void on_m_maxAddress_EntryBtn_clicked();
    void on_m_MeterButton_2_clicked() { emit meterclick(); }
    void on_m_DonutBtn_clicked() { emit donutclick(); }

private:
    void applyDataTypeRange(int index);
    void displayRangeEdited();

    Project &m_project;
    PlcAddress m_monitor, m_minAddress, m_maxAddress;
    bool m_loaded = false;
};

// The shape page of the bar chart: body, bar and pattern colours, the fill pattern and the
// direction of growth, with the preview chart the dialog shows and hands back on OK.
class QChartCmColor : public QWidget
{
    Q_OBJECT
public:
    explicit QChartCmColor(QWidget *parent = nullptr);

    void loadFromItem(ChartItem *chart);
    bool savePage(CommonChartParams *out);
    void setDirection(int index);

    QGraphicsScene *scene() const { return m_scene; }
    ChartItem *shownItem() const { return m_shown; }
    // The shown chart leaves the scene and belongs to the caller.
    ChartItem *takeShownItem();

    // Direction code (5 up, 6 down, 3 left, 4 right) of a direction list entry, -1 for none.
    static int directionCode(int index);

    QPushButton *m_showcolorbtn, *m_backgroudcolorbtn, *m_shapecolorbtn;
    QComboBox *m_patterncmbox, *direct_Combobox;
    QLabel *label_10;

public slots:
    void reDrawBar();
    void setdataRange(double, double, int) {}
    void setshowcolorbtnColor(const QColor &colour);
    void setbackgroudbtnColor(const QColor &colour);
    void setshapecolorbtnColor(const QColor &colour);
    void on_m_patterncmbox_currentIndexChanged(int index);
    void on_direct_Combobox_currentIndexChanged(int index);

private:
    ChartItem *buildPreview() const;
    void showChart(ChartItem *chart);

    QGraphicsScene *m_scene = nullptr;
    ChartItem *m_shown = nullptr;
    bool m_previewBuilt = false;
    bool m_constructed = false;
    int m_direction = 5;
    QString m_name;              // the edited chart's name, kept by its previews
    bool m_named = false;
    QColor m_bar = QColor(255, 0, 0), m_body = QColor(255, 255, 0), m_patternColor = QColor(0, 0, 0);
    // Kept from the record and given back unchanged.
    QPoint m_point1, m_point2;
    qint32 m_centerCircle = 0, m_circleRadius = 0;
    QString m_circleColors[3];
    qint32 m_shapeValues[6] = {};
    bool m_kept1 = false, m_kept3 = false;
    qint16 m_kept2 = 0;
};
