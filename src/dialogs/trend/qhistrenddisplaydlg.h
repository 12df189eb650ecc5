#pragma once
#include <QDialog>

class Project;
class QDialogButtonBox;
class QGraphicsItem;
class QGraphicsScene;
class QHisTrendDisplayGenDlg;
class QHisTrendDisplayXYDlg;
class QHistrendAttr;
class SecurityWidget;
namespace Ui {
class QHisTrendDisplayDlg;
}

// The history trend's property dialog: general, axis and permission pages. Every accept builds
// a new control from the pages; the control it was opened on is only read.
class QHisTrendDisplayDlg : public QDialog
{
    Q_OBJECT
public:
    QHisTrendDisplayDlg(QGraphicsItem *item, Project &project, QWidget *parent);
    ~QHisTrendDisplayDlg() override;

    QHistrendAttr *takeResult();
    QHistrendAttr *newItem() const { return m_NewItem; }
    QHisTrendDisplayGenDlg *generalPage() const { return m_GenPage; }
    QHisTrendDisplayXYDlg *axisPage() const { return m_XYPage; }
    SecurityWidget *securityPage() const { return m_SecurityPage; }
    QDialogButtonBox *buttonBox() const { return m_Buttons; }


public slots:
    void accept() override;

private slots:
    void loadHelp();

private:
    void keepYAxisOnFirstCurve(QHistrendAttr *control) const;

    Ui::QHisTrendDisplayDlg *ui;
    QGraphicsScene *m_PreviewScene = nullptr;
    QHisTrendDisplayGenDlg *m_GenPage = nullptr;
    QHisTrendDisplayXYDlg *m_XYPage = nullptr;
    SecurityWidget *m_SecurityPage = nullptr;
    QDialogButtonBox *m_Buttons = nullptr;
    QHistrendAttr *m_NewItem = nullptr;
    // The Y range of the axis page and the first curve's show range as the dialog opened:
    // OK tells by them which of the two the user set.
    double m_LoadedAxis[2] = {0, 0};
    double m_LoadedCurve[2] = {0, 0};
};
