#pragma once
// The property dialog of the alarm display (display type 1) and the history alarm display
// (display type 2): the general and permission pages; OK builds a new control and its
// picture from the pages. The control it was opened on is never changed.
#include <QDialog>
#include <QVector>

class Project;
class QAlarmControlGenDlg;
class QGraphicsItem;
class QGraphicsScene;
class SecurityWidget;
namespace Ui {
class AlarmListDlg;
}

class AlarmListDlg : public QDialog
{
    Q_OBJECT
public:
    AlarmListDlg(QGraphicsItem *item, int displayType, Project &project, QWidget *parent);
    ~AlarmListDlg() override;

    void accept() override;
    // The built control after an accepted run, owned by the caller from here on.
    QGraphicsItem *takeResult();

    QAlarmControlGenDlg *general() const { return generalPage; }
    SecurityWidget *security() const { return securityPage; }

    // Registers the dialog for the alarm display and the history alarm display.
    static void registerDialogs();

private slots:
    void on_buttonBox_helpRequested();

private:
    void loadFromItem();
    void buildControl();

    QAlarmControlGenDlg *generalPage = nullptr;
    SecurityWidget *securityPage = nullptr;
    QGraphicsItem *item = nullptr;
    int displayType = 1;
    Ui::AlarmListDlg *ui;
    QGraphicsScene *previewScene = nullptr;
    QVector<double> columnEdges;
    QVector<double> rowEdges;
};
