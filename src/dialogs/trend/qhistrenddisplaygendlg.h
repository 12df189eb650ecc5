#pragma once
#include <QColor>
#include <QVector>
#include <QWidget>

#include "core/trendrecords.h"

class Project;
class QGraphicsItem;
class QHistrendAttr;
class QPushButton;
namespace Ui {
class QHisTrendDisplayGenDlg;
}

// The general page of the history trend dialog: the data collection, the number of curves
// and, per curve, its channel, colour, line style and range; the two fill colours. The curves
// are edited in a working list that may run longer than the curve count.
class QHisTrendDisplayGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QHisTrendDisplayGenDlg(Project &project, QWidget *parent = nullptr);
    ~QHisTrendDisplayGenDlg() override;

    // The control to show; null (or another kind) shows a new control's defaults.
    void LoadGenPage(QGraphicsItem *item);
    void SaveGenPage(QHistrendAttr *item) const;
    void InitGenPage();

    const QVector<HisTrendChannel> &channels() const { return m_Channels; }

public slots:
    void setBackColor(const QColor &colour);
    void setBGColor(const QColor &colour);
    void setCheckLineColor(const QColor &colour);

private slots:
    void on_CB_DataSource_currentTextChanged(const QString &text);
    void on_CB_lineStyle_currentIndexChanged(int index);
    void on_LE_Max_editingFinished();
    void on_LE_Min_editingFinished();
    void on_NumberofCurve_currentIndexChanged(int index);
    void on_CB_CurrentValue_currentIndexChanged(int index);
    void on_BGColor_clicked();
    void on_BackColor_clicked();
    void on_PB_showColor_clicked();

private:
    // The current curve's position, grown into the list; -1 when no curve is current.
    int currentCurve();
    void pickColour(QPushButton *button, void (QHisTrendDisplayGenDlg::*setter)(const QColor &));

    Project &project;
    Ui::QHisTrendDisplayGenDlg *ui;
    QVector<HisTrendChannel> m_Channels;
    QStringList m_ChannelNames;
    bool m_bReady = false;
};
