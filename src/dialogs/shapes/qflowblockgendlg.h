#pragma once
#include <QColor>
#include <QDialog>
#include <QWidget>

#include "controls/flowblock/flowblockitem.h"
#include "core/plcaddress.h"

namespace Ui {
class QFlowBlockGenDlg;
class qFlowBlock;
}
class Project;
class QButtonGroup;
class QGraphicsScene;
class QRectItem;
class SecurityWidget;

// The flow block's appearance page: colours, pattern, trigger bit, orientation, direction,
// block count, speed and outline. It draws nothing: a change emits DrawFlow.
class QFlowBlockGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QFlowBlockGenDlg(Project &project, QWidget *parent = nullptr);
    ~QFlowBlockGenDlg() override;

    void loadFromItem(FlowBlockItem *item);
    // Checks the trigger address (label "触发地址"), then writes the page; false when the
    // address is refused (the colours and pattern are written by then).
    bool savePage(FlowBlockParams *params);

    Ui::QFlowBlockGenDlg *ui = nullptr;
    PlcAddress m_triggerAddr;

signals:
    void DrawFlow();

private slots:
    void on_m_framcolorbtn_clicked();
    void on_m_pipebackcolorbtn_clicked();
    void on_m_pipefrontcolorbtn_clicked();
    void on_m_flowbackcolorbtn_clicked();
    void on_m_flowfrontcolorbtn_clicked();
    void on_Monitor_Address_Btn_clicked();
    void on_m_patterncmb_currentIndexChanged(int);
    void on_m_countspinBox_valueChanged(int);
    void on_m_noframcheck_clicked();
    void on_m_Hradio_clicked();
    void on_m_Vradio_clicked();

public slots:
    void OnSetFramColor(const QColor &colour);
    void OnSetPipeBackColor(const QColor &colour);
    void OnSetPipeFrontColor(const QColor &colour);
    void OnSetFlowBackColor(const QColor &colour);
    void OnSetFlowFrontColor(const QColor &colour);

private:
    void fillDirections(int orientation);
    void pick(class QPushButton *button, void (QFlowBlockGenDlg::*set)(const QColor &));

    Project &m_project;
    QButtonGroup *m_orientationGroup = nullptr;
    QButtonGroup *m_speedGroup = nullptr;
    bool m_ready = false;
};

// The flow block dialog: the appearance page, the permission page (show permission only) and
// a preview flow block that is the result.
class qFlowBlock : public QDialog
{
    Q_OBJECT
public:
    qFlowBlock(QGraphicsItem *item, Project &project, QWidget *parent);
    ~qFlowBlock() override;

    QFlowBlockGenDlg *page() const { return m_page; }
    SecurityWidget *securityPage() const { return m_securityPage; }
    FlowBlockItem *newItem() const { return m_newItem; }
    // The accepted flow block, out of the dialog: the caller owns it. Null before OK.
    QGraphicsItem *takeResult();

public slots:
    void onDrawFlow();

private slots:
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

private:
    Ui::qFlowBlock *ui = nullptr;
    QFlowBlockGenDlg *m_page = nullptr;
    SecurityWidget *m_securityPage = nullptr;
    FlowBlockParams m_params;
    QGraphicsScene *m_scene = nullptr;
    FlowBlockItem *m_newItem = nullptr;
    QGraphicsItem *m_workCopy = nullptr;
    bool m_bAccepted = false;
};
