#pragma once
#include <QColor>
#include <QDialog>

namespace Ui { class QRectDlg; }
class QDialogButtonBox;
class QGraphicsItem;
class QGraphicsScene;
class QVBoxLayout;

// The outline, fill and alpha of a rectangle, ellipse or polygon (plain or stand-alone). It
// edits the item it is given in place, live: the opener hands it a copy and swaps the copy in
// when the dialog is accepted.
class QRectDlg : public QDialog
{
    Q_OBJECT
public:
    QRectDlg(QGraphicsItem *item, QWidget *parent);
    ~QRectDlg() override;

    QGraphicsItem *previewItem() const { return m_pPreviewItem; }

public slots:
    void confyButton();
    void drawPreview();

private slots:
    void on_Pattern_currentIndexChanged(int index);
    void on_Line_Type_currentIndexChanged(int index);
    void on_Line_Width_currentIndexChanged(int index);
    void on_Alpha_valueChanged(int value);
    void loadHelp();
    void on_Fore_Color_clicked();
    void on_Back_Color_clicked();
    void on_Line_Color_clicked();
    void setCurrentLineColor(const QColor &colour);
    void setCurrentBKColor(const QColor &colour);
    void setCurrentFrontColor(const QColor &colour);

private:
    void loadFromItem(QGraphicsItem *item);

    Ui::QRectDlg *ui = nullptr;
    QGraphicsItem *m_pItem = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    QGraphicsItem *m_pPreviewItem = nullptr;
    QGraphicsScene *m_pPreviewScene = nullptr;
    QDialogButtonBox *m_pButtonBox = nullptr;
    int m_nHelpTopic = 0;
    bool m_bReady = false;
};
