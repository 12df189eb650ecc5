#pragma once
#include <QColor>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace Ui { class TableDlg; }
class ItemPropertyEditor;
class QDialogButtonBox;
class QGraphicsItem;
class QGraphicsScene;
class QTabWidget;
class QTableItem;
class QVBoxLayout;

// The table's appearance page: rows, columns, which lines, frame, colours, line type and fill
// alpha. Its preview table is its result.
class TableDlg : public QWidget
{
    Q_OBJECT
public:
    explicit TableDlg(QWidget *parent = nullptr);
    ~TableDlg() override;

    void initDefaults();
    void loadFromItem(QGraphicsItem *table);
    void rebuildPreview();
    bool savePage();

    QTableItem *m_pTable = nullptr;

private slots:
    void on_m_hnumberspin_valueChanged(int value);
    void on_m_Vnumberspin_valueChanged(int value);
    void on_m_hcheck_clicked(bool checked);
    void on_m_vcheck_clicked(bool checked);
    void on_m_TransparentspBox_valueChanged(int value);
    void on_m_bordercheck_clicked();
    void on_m_linetypecmb_currentIndexChanged(int index);
    void on_m_linecolorbtn_clicked();
    void on_m_bordercolorbtn_clicked();
    void on_m_backcolorbtn_clicked();

public slots:
    void OnSetLineColor(const QColor &colour);
    void OnSetBorderColor(const QColor &colour);
    void OnSetBackColor(const QColor &colour);

private:
    void clearAndRebuild();

    Ui::TableDlg *ui = nullptr;
    QGraphicsScene *m_pPreviewScene = nullptr;
    ItemPropertyEditor *m_pEditor = nullptr;
    QList<double> m_vLinePos;
    QList<double> m_hLinePos;
    bool m_bReady = false;
};

// The table dialog: the appearance page as its one tab. On OK the page's table carries the
// table's kind code and an empty address list; the caller takes it with takeResult.
class Table : public QDialog
{
    Q_OBJECT
public:
    Table(QGraphicsItem *item, QWidget *parent);
    ~Table() override;

    TableDlg *page() const { return m_pPage; }
    // The accepted table, out of the dialog: the caller owns it. Null before OK.
    QGraphicsItem *takeResult();

public slots:
    void accept() override;
    void loadHelp();

private:
    QVBoxLayout *m_pLayout = nullptr;
    QTabWidget *m_pTabWidget = nullptr;
    QDialogButtonBox *m_pButtonBox = nullptr;
    QStringList m_pAddrList;
    TableDlg *m_pPage = nullptr;
    bool m_bAccepted = false;
};
