#pragma once
#include <QColor>
#include <QDialog>
#include <QWidget>

namespace Ui {
class RoundedRectGenDlg;
class ArcGenDlg;
}
class QComboBox;
class QDialogButtonBox;
class QGraphicsItem;
class QGraphicsScene;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The appearance page of a rounded rectangle or an arc. It works on a copy of the opened item
// (the working copy), which is also its preview and its result; the opened item is never
// changed.
class PathShapeGenDlg : public QWidget
{
    Q_OBJECT
public:
    void setItemType(int type) { m_nType = type; }
    void loadFromItem(QGraphicsItem *item);
    QGraphicsItem *currentItem() const { return m_CurItem; }

public slots:
    void drawPreview();

protected:
    struct Widgets
    {
        QComboBox *lineType, *lineWidth, *pattern;
        QPushButton *lineColor, *frontColor, *backColor;
        QSpinBox *alpha, *xRadius, *yRadius; // radii null on the arc page
        class QGraphicsView *view;
    };
    PathShapeGenDlg(QWidget *parent, int basicType);
    void bind(const Widgets &widgets);

    void onLineColorClicked();
    void onFrontColorClicked();
    void onBackColorClicked();
    void onPattern(int index);
    void onLineWidth(int index);
    void onLineType(int index);
    void onAlpha(int value);
    void onXRadius(int value);
    void onYRadius(int value);

public slots:
    void SetLineColor(const QColor &colour);
    void SetBackColor(const QColor &colour);
    void SetFrontColor(const QColor &colour);

private:
    Widgets w {};
    QGraphicsItem *m_CurItem = nullptr;
    QGraphicsScene *m_Scene = nullptr;
    bool m_bReady = false;
    int m_nType = 0;
};

class RoundedRectGenDlg : public PathShapeGenDlg
{
    Q_OBJECT
public:
    explicit RoundedRectGenDlg(QWidget *parent = nullptr);
    ~RoundedRectGenDlg() override;

private slots:
    void on_m_LineColorBtn_clicked() { onLineColorClicked(); }
    void on_m_FrontColorBtn_clicked() { onFrontColorClicked(); }
    void on_m_BackColorBtn_clicked() { onBackColorClicked(); }
    void on_m_Pattern_currentIndexChanged(int index) { onPattern(index); }
    void on_m_LineWidth_currentIndexChanged(int index) { onLineWidth(index); }
    void on_m_LineType_currentIndexChanged(int index) { onLineType(index); }
    void on_m_Alpha_valueChanged(int value) { onAlpha(value); }
    void on_m_XR_valueChanged(int value) { onXRadius(value); }
    void on_m_YR_valueChanged(int value) { onYRadius(value); }

private:
    Ui::RoundedRectGenDlg *ui = nullptr;
};

class ArcGenDlg : public PathShapeGenDlg
{
    Q_OBJECT
public:
    explicit ArcGenDlg(QWidget *parent = nullptr);
    ~ArcGenDlg() override;

private slots:
    void on_m_LineColorBtn_clicked() { onLineColorClicked(); }
    void on_m_FrontColorBtn_clicked() { onFrontColorClicked(); }
    void on_m_BackColorBtn_clicked() { onBackColorClicked(); }
    void on_m_Pattern_currentIndexChanged(int index) { onPattern(index); }
    void on_m_LineWidth_currentIndexChanged(int index) { onLineWidth(index); }
    void on_m_LineType_currentIndexChanged(int index) { onLineType(index); }
    void on_m_Alpha_valueChanged(int value) { onAlpha(value); }

private:
    Ui::ArcGenDlg *ui = nullptr;
};

// The dialog around one of the two pages: one tab, OK, Cancel and Help. On OK the working
// copy carries the plain shape's kind code.
class PathShapeDlg : public QDialog
{
    Q_OBJECT
public:
    PathShapeGenDlg *page() const { return m_pGenDlg; }
    // Takes the working copy out of the dialog: the caller owns it (null before OK).
    QGraphicsItem *takeResult();

public slots:
    void accept() override;
    void loadHelp();

protected:
    PathShapeDlg(QGraphicsItem *item, QWidget *parent, PathShapeGenDlg *page, const QString &title, int plainType,
                 const char *context);

private:
    QTabWidget *m_pTab = nullptr;
    PathShapeGenDlg *m_pGenDlg = nullptr;
    QDialogButtonBox *m_pButtonBox = nullptr;
    int m_nPlainType = 0;
    bool m_bAccepted = false;
};

class RoundedRectDlg : public PathShapeDlg
{
    Q_OBJECT
public:
    RoundedRectDlg(QGraphicsItem *item, QWidget *parent);
};

class ArcDlg : public PathShapeDlg
{
    Q_OBJECT
public:
    ArcDlg(QGraphicsItem *item, QWidget *parent);
};
