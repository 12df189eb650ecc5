#pragma once
// The moving track's property dialog: its own general page (track, range, write address,
// picture) and the shared permission page, beside a preview of the control being built.
// It never changes the track it is opened on: it edits a clone (or a new track) and OK hands
// a copy of that to the caller.
#include <QDialog>
#include <QWidget>

#include "controls/movetrack/movetrackitem.h"
#include "core/plcaddress.h"

class Project;
class QGraphicsScene;
class SecurityWidget;
namespace Ui {
class moveTrackDlg;
class moveTrackGeneral;
}

class moveTrackGeneral : public QWidget
{
    Q_OBJECT
public:
    moveTrackGeneral(Project &project, QWidget *parent = nullptr);
    ~moveTrackGeneral() override;

    void loadFromItem(moveTrackItem *item);
    void setPreviewItem(moveTrackItem *item, bool isNew);
    // Fills attr from the page; false (its message shown, the bad field focused) on a bad address.
    bool savePage(MoveTrackAttr &attr);
    void updatePreview();
    void applyPicture();
    const StatePicture &picture() const { return m_picture; }

private slots:
    void on_range_Combox_currentIndexChanged(int index);
    void on_direction_comboBox_currentIndexChanged(int index);
    void on_moveDistance_spinBox_valueChanged(int value);
    void on_write_btn_clicked();
    void on_minAddr_btn_clicked();
    void on_maxAddr_btn_clicked();
    void on_btn_picture_clicked();
    void on_lib_btn_clicked();

private:
    void translate();

    Ui::moveTrackGeneral *ui;
    Project &m_project;
    StatePicture m_picture{1, moveTrackItem::kDefaultPicture, 0, 0, QColor()};
    qint32 m_nMoveDistance = 100;
    qint16 m_nDirection = 3;
    PlcAddress m_writeAddr;
    PlcAddress m_minAddr;
    PlcAddress m_maxAddr;
    moveTrackItem *m_previewItem = nullptr;
};

class moveTrackDlg : public QDialog
{
    Q_OBJECT
public:
    moveTrackDlg(QGraphicsItem *item, Project &project, QWidget *parent);
    ~moveTrackDlg() override;

    // The control shown in the preview; after Accepted the caller takes a copy of it.
    moveTrackItem *previewItem() const { return m_previewItem; }
    // A copy of the previewed control, which stays with the dialog.
    QGraphicsItem *takeResult() const { return m_previewItem->Clone(); }
    moveTrackGeneral *generalPage() const { return m_generalPage; }
    SecurityWidget *securityPage() const { return m_securityPage; }

    // Registers the dialog for the moving track kind.
    static void registerDialogs();

private slots:
    void on_m_okBtn_clicked();
    void on_m_cancelBtn_clicked();
    void on_m_helpBtn_clicked();

private:
    void loadFromItem(moveTrackItem *item);

    Ui::moveTrackDlg *ui;
    Project &m_project;
    MoveTrackAttr m_attr;
    moveTrackItem *m_previewItem = nullptr;
    moveTrackGeneral *m_generalPage = nullptr;
    SecurityWidget *m_securityPage = nullptr;
    QGraphicsScene *m_previewScene = nullptr;
};
