#pragma once
#include <QColor>
#include <QDialog>

namespace Ui { class QLineDlg; }
class QDialogButtonBox;
class QGraphicsItem;
class QGraphicsScene;
class QVBoxLayout;

// The six attributes every line shares: type, width, colour, alpha, end arrow and end shape.
// Like the rectangle dialog it edits the copy it is given in place, live.
class QLineDlg : public QDialog
{
    Q_OBJECT
public:
    QLineDlg(QGraphicsItem *item, QWidget *parent);
    ~QLineDlg() override;

    QGraphicsItem *previewItem() const { return m_pPreviewItem; }

public slots:
    void confyButton();
    void drawPreview();

private slots:
    void on_End_Cap_currentIndexChanged(int index);
    void on_End_Arrow_currentIndexChanged(int index);
    void on_Alpha_valueChanged(int value);
    void on_Line_Width_currentIndexChanged(int index);
    void on_Line_Type_currentIndexChanged(int index);
    void loadHelp();
    void on_Line_Color_clicked();
    void setCurrentLineColor(const QColor &colour);

private:
    void loadFromItem(QGraphicsItem *item);

    QGraphicsItem *m_pItem = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    Ui::QLineDlg *ui = nullptr;
    QGraphicsScene *m_pPreviewScene = nullptr;
    QDialogButtonBox *m_pButtonBox = nullptr;
    bool m_bReady = false;
    QGraphicsItem *m_pPreviewItem = nullptr;
    int m_nHelpTopic = 0;
};
