#pragma once
#include <QDialog>
#include <QVector>

class Project;
class QGraphicsItem;
class QGraphicsScene;
class QHisRecordDisplayGenDlg;
class QHisRecordDisplaydataDlg;
class QHistoryDataShowAttr;
class SecurityWidget;

// The history data display's property dialog: general, data and permission pages. Every
// accept builds a new control and its table picture; the control it was opened on is only read
// (apart from the pages fitting its lists to the project's languages and channels).
class QHistoryDataShow : public QDialog
{
    Q_OBJECT
public:
    QHistoryDataShow(QGraphicsItem *item, Project &project, QWidget *parent);
    ~QHistoryDataShow() override;

    QHistoryDataShowAttr *takeResult();
    QHistoryDataShowAttr *newItem() const { return m_NewItem; }
    QHisRecordDisplayGenDlg *generalPage() const { return m_GenPage; }
    QHisRecordDisplaydataDlg *dataPage() const { return m_DataPage; }
    SecurityWidget *securityPage() const { return m_SecurityPage; }
    const QVector<double> &columnEdges() const { return m_ColumnEdges; }
    const QVector<double> &rowEdges() const { return m_RowEdges; }

    // Widest table the record's column boundaries describe: 32 boundaries.
    static constexpr int kMaxColumns = 33;

    static void registerDialogs();

public slots:
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

private:
    void loadFromItem(QGraphicsItem *item);
    void buildTablePicture();

    Project &project;
    QGraphicsScene *m_PreviewScene = nullptr;
    QHisRecordDisplayGenDlg *m_GenPage = nullptr;
    QHisRecordDisplaydataDlg *m_DataPage = nullptr;
    SecurityWidget *m_SecurityPage = nullptr;
    QHistoryDataShowAttr *m_NewItem = nullptr;
    QVector<double> m_ColumnEdges;
    QVector<double> m_RowEdges;
};
