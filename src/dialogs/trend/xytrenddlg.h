#pragma once
#include <QDialog>

class Project;
class QGraphicsItem;
class QGraphicsScene;
class QXYTrendChartXYDlg;
class SecurityWidget;
class XYTrendGenDlg;
class XYtrend;
namespace Ui {
class XYTrendDlg;
}

// The X-Y trend's property dialog: channel, axis and permission pages. Every accept builds a
// new control from the pages; the control it was opened on is only read.
class XYTrendDlg : public QDialog
{
    Q_OBJECT
public:
    XYTrendDlg(QGraphicsItem *item, Project &project, QWidget *parent);
    ~XYTrendDlg() override;

    // The control of the last accept, owned by the caller from here on.
    XYtrend *takeResult();
    XYtrend *newItem() const { return m_NewItem; }
    XYTrendGenDlg *channelPage() const { return m_GenPage; }
    QXYTrendChartXYDlg *axisPage() const { return m_XYPage; }
    SecurityWidget *securityPage() const { return m_SecurityPage; }

    // Registers the dialog for the X-Y trend kind.
    static void install();

public slots:
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

private:
    Ui::XYTrendDlg *ui;
    XYtrend *m_NewItem = nullptr;
    QXYTrendChartXYDlg *m_XYPage = nullptr;
    XYTrendGenDlg *m_GenPage = nullptr;
    SecurityWidget *m_SecurityPage = nullptr;
    QGraphicsScene *m_PreviewScene = nullptr;
};
