#pragma once
#include <QDialog>

class DataGroupGenDlg;
class Project;
class QDataGroupChartXYDlg;
class QGraphicsItem;
class QGraphicsScene;
class QTrendDataGroupAttr;
class SecurityWidget;
namespace Ui {
class QDataGroup;
}

// The data group's property dialog: channel, axis and permission pages. Every accept builds a
// new control from the pages; the control it was opened on is only read.
class QDataGroup : public QDialog
{
    Q_OBJECT
public:
    QDataGroup(QGraphicsItem *item, Project &project, QWidget *parent);
    ~QDataGroup() override;

    // The control of the last accept, owned by the caller from here on.
    QTrendDataGroupAttr *takeResult();
    QTrendDataGroupAttr *newItem() const { return m_NewItem; }
    DataGroupGenDlg *channelPage() const { return m_GenPage; }
    QDataGroupChartXYDlg *axisPage() const { return m_XYPage; }
    SecurityWidget *securityPage() const { return m_SecurityPage; }

    static void install();

public slots:
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

private:
    Ui::QDataGroup *ui;
    QGraphicsScene *m_PreviewScene = nullptr;
    QTrendDataGroupAttr *m_NewItem = nullptr;
    DataGroupGenDlg *m_GenPage = nullptr;
    QDataGroupChartXYDlg *m_XYPage = nullptr;
    SecurityWidget *m_SecurityPage = nullptr;
};
