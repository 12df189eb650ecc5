#pragma once
// The switch control's property dialog: one operation page for the chosen function, and the
// indicator, appearance and permission tabs. It edits its own preview control, never the one
// it was opened on.
#include <QDialog>
#include <functional>

class BitWidget;
class ExteriorWidget;
class Monitorwidget;
class Project;
class QGraphicsItem;
class QGraphicsScene;
class SecurityWidget;
namespace Ui {
class SwitchDlg;
}

class SwitchDlg : public QDialog
{
    Q_OBJECT
public:
    SwitchDlg(QGraphicsItem *item, Project &project, QWidget *parent, bool noPermissionPage = false);
    ~SwitchDlg() override;

    void accept() override;
    // The accepted control, owned by the caller from here on.
    QGraphicsItem *takeResult();

    // The function chosen (0 bit, 1 word, 2 screen, 3 function, 4 lamp, 5 multi-state).
    int functionType() const;
    QWidget *operationPage() const { return currentPage; }
    ExteriorWidget *exterior() const { return exteriorPage; }
    Monitorwidget *monitor() const { return monitorPage; }
    SecurityWidget *security() const { return securityPage; }

    // Registers the dialog for the switch kind.
    static void registerDialogs();
    // What "写宏" runs: the project's macro writer (project.services), lent by the macro
    // controller above the dialogs, when there is one (other dialogs' "写宏" buttons too). It
    // asks for a name (the name dialog titled as given) and opens the macro editor on it.
    static void writeMacro(Project &project, QWidget *dialog, const QString &title);

public slots:
    void functionChanged(int type);
    void changeAddr(const QString &text);
    void setMonitorAddr(int kind);

private slots:
    void on_check_macro_down_clicked(bool on);
    void addMacro();
    void on_buttonBox_helpRequested();

private:
    void loadFromItem();
    int pageType(QWidget *page) const;

    Ui::SwitchDlg *ui;
    Project &project;
    QGraphicsScene *previewScene = nullptr;
    QGraphicsItem *previewItem = nullptr;
    QString operationAddress;
    QWidget *currentPage = nullptr;
    bool isNewControl = false;
    ExteriorWidget *exteriorPage = nullptr;
    SecurityWidget *securityPage = nullptr;
    Monitorwidget *monitorPage = nullptr;
};
