#pragma once
// The property dialog of the dynamic alarm bar: the general page and the show permissions,
// with a preview of the bar. The result is the general page's own bar; the control it was
// opened on is never changed.
#include <QDialog>

class Project;
class QDynAlarmBarGenDlg;
class QGraphicsItem;
class QGraphicsScene;
class SecurityWidget;
namespace Ui {
class AlarmbarDlg;
}

class AlarmbarDlg : public QDialog
{
    Q_OBJECT
public:
    AlarmbarDlg(QGraphicsItem *item, Project &project, QWidget *parent);
    ~AlarmbarDlg() override;

    void accept() override;
    // The accepted bar, owned by the caller from here on.
    QGraphicsItem *takeResult();

    QDynAlarmBarGenDlg *general() const { return generalPage; }
    SecurityWidget *security() const { return securityPage; }

    static void registerDialogs();

private slots:
    void on_buttonBox_helpRequested();

private:
    void loadFromItem();

    QDynAlarmBarGenDlg *generalPage = nullptr;
    SecurityWidget *securityPage = nullptr;
    Ui::AlarmbarDlg *ui;
    QGraphicsScene *previewScene = nullptr;
    QGraphicsItem *previewItem = nullptr;
};
