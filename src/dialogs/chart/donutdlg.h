#pragma once
#include <QColor>
#include <QWidget>

#include "controls/chart/chartitem.h"
#include "core/plcaddress.h"

class Project;
class QComboBox;
class QGraphicsScene;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The donut page of the chart dialog: a ring or an arc on one monitored word, with a live
// preview chart in a scene of its own that the dialog shows and, on OK, hands back.
class DonutDlg : public QWidget
{
    Q_OBJECT
public:
    explicit DonutDlg(Project &project, QWidget *parent = nullptr);
    ~DonutDlg() override;

    // A donut chart, or null for the defaults.
    void loadFromItem(ChartItem *chart);
    // Checks the monitored address (its message, focus, false and p unchanged on a refusal)
    // and writes the page into p.
    bool savePage(DonutParams *p);
    void setDonutType();

    QGraphicsScene *scene() const { return m_scene; }
    ChartItem *shownItem() const { return m_shown; }
    // The shown chart leaves the scene and belongs to the caller.
    ChartItem *takeShownItem();

    // Range the range edits take for a data type code (0..100 outside the table).
    static void dataTypeRange(int dataType, double *minimum, double *maximum);

    QRadioButton *m_CommonButton_2, *m_MeterButton_2, *m_DonutBtn;
    QComboBox *Date_type;
    QLineEdit *Monitor_Address;
    QPushButton *Monitor_Address_EntryBtn;
    QLineEdit *min_spinBox, *max_spinBox;
    QRadioButton *drawCirclecRadio, *drawArcRadio;
    QComboBox *LineType, *LineWidth, *Load_LineWid;
    QLineEdit *radiusEdit, *radiusStarAngle, *radiusAngle;
    QPushButton *LineColorBtn;
    QSpinBox *m_Alpha;

signals:
    void commonclick();
    void meterclick();

public slots:
    void on_Date_type_currentIndexChanged(int index);
    void on_Monitor_Address_EntryBtn_clicked();
    void on_m_MeterButton_2_clicked();
    void on_m_CommonButton_2_clicked();
    void on_m_Alpha_valueChanged(int value);
    void on_radiusStarAngle_textChanged(const QString &text);
    void on_drawArcRadio_clicked(bool checked);
    void on_drawCirclecRadio_clicked(bool checked);
    void on_radiusEdit_textChanged(const QString &text);
    void on_LineType_currentIndexChanged(int index);
    void on_LineWidth_currentIndexChanged(int index);
    void on_radiusAngle_textChanged(const QString &text);
    void on_LineColorBtn_clicked();
    void SetLineColor(const QColor &colour);

private:
    ChartItem *buildPreview() const;
    void rebuild();

    Project &m_project;
    QGraphicsScene *m_scene = nullptr;
    ChartItem *m_shown = nullptr;
    bool m_ready = false;
    bool m_loaded = false;       // a chart was loaded: the preview keeps its name
    PlcAddress m_address;

    int m_lineType = 1, m_lineWidth = 2, m_fillWidth = 2, m_radius = 12, m_alpha = 255, m_reserved = 1;
    int m_startAngle = 0, m_spanAngle = 360 * 16; // sixteenths of a degree
    bool m_drawCircle = true;
    QColor m_lineColor = QColor(255, 0, 0), m_frontColor = QColor(0, 0, 0), m_backColor = QColor(255, 255, 255);
    QString m_name;
};
