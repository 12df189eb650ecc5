#pragma once
#include <QColor>
#include <QDialog>
#include <QWidget>

#include "controls/scalemarks/calibrationitem.h"

namespace Ui {
class ScalesDlg;
class qScale;
}
class QButtonGroup;
class QGraphicsScene;
class QSimpleTextItem;

// The scale's appearance page. It draws nothing: a change emits DrawScales, and the dialog's
// builder reads the widgets.
class ScalesDlg : public QWidget
{
    Q_OBJECT
public:
    explicit ScalesDlg(QWidget *parent = nullptr);
    ~ScalesDlg() override;

    void initDefaults();
    void loadFromItem(CalibrationItem *item);
    void fillParams(ScaleParams &params) const;

    Ui::ScalesDlg *ui = nullptr;
    QButtonGroup *m_pPositionGroup = nullptr;

signals:
    void DrawScales();

private slots:
    void on_m_showtextcheck_clicked(bool checked);
    void on_m_mainspin_valueChanged(int);
    void on_m_subspin_valueChanged(int);
    void on_m_minedit_textChanged(const QString &);
    void on_m_maxedit_textChanged(const QString &);
    void on_m_pointnumcmb_currentIndexChanged(int);
    void on_m_pointnumcmb_highlighted(int);
    void on_m_fontsizecmb_currentIndexChanged(int);
    void on_m_textdirectioncmb_currentIndexChanged(int);
    void on_m_textcolorbtn_clicked();
    void on_m_linecolorbtn_clicked();

public slots:
    void OnSetTextColor(const QColor &colour);
    void OnSetLineColor(const QColor &colour);
    void OnScaleDirectionChange(int id);

private:
    void enableValueWidgets(bool on);
    void changed();

    bool m_bReady = false;
};

// The scale dialog: the page, a live preview, and the builder that turns the page's settings
// into a scale control of named lines and texts.
class qScale : public QDialog
{
    Q_OBJECT
public:
    qScale(QGraphicsItem *item, QWidget *parent);
    ~qScale() override;

    ScalesDlg *page() const { return m_pPage; }
    CalibrationItem *scaleItem() const { return m_pScaleItem; }
    // The accepted scale, out of the dialog: the caller owns it. Null before OK.
    QGraphicsItem *takeResult();
    // The value text of main tick i as the page's widgets give it.
    QString formatValue(int i) const;

public slots:
    void onDrawScales();

private slots:
    bool on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

private:
    int fontPixels() const;
    void placeText(QSimpleTextItem *text, int i, double x, double y, const QString &value);

    Ui::qScale *ui = nullptr;
    ScalesDlg *m_pPage = nullptr;
    ScaleParams m_params;
    CalibrationItem *m_pScaleItem = nullptr;
    QGraphicsScene *m_pPreviewScene = nullptr;
    bool m_bAccepted = false;
};
