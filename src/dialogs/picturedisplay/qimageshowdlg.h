#pragma once
// The property dialog of the picture display: static or several pictures switched by time, a
// bit or a word value, the picture of each state, and the show permissions. It builds a new
// control from the chosen pictures; the control it was opened on is never changed.
#include <QDialog>
#include <QVector>

#include "controls/picturedisplay/imageitem.h"
#include "core/plcaddress.h"

class Project;
class QGraphicsItem;
class QGraphicsScene;
class QModelIndex;
class SecurityWidget;
namespace Ui {
class QImageShowDlg;
}

class QImageShowDlg : public QDialog
{
    Q_OBJECT
public:
    QImageShowDlg(QGraphicsItem *item, Project &project, QWidget *parent);
    ~QImageShowDlg() override;

    // The control built so far: null until a state's picture has been shown.
    ImageItem *builtItem() const { return newItem; }
    // The accepted control, owned by the caller from here on.
    QGraphicsItem *takeResult();
    const QVector<ImageStateEntry> &statePictures() const { return pictures; }
    SecurityWidget *security() const { return securityPage; }

    static void registerDialogs();

public slots:
    void confyButton();
    void loadHelp();

private slots:
    void on_m_SingleradioBtn_clicked(bool checked);
    void on_m_MutilradioBtn_clicked(bool checked);
    void on_groupBox_3_clicked();
    void on_m_TimeradioBtn_clicked();
    void on_m_BitradioBtn_clicked(bool checked);
    void on_m_FixedradioBtn_clicked(bool checked);
    void on_m_StatuspBox_valueChanged(int count);
    void on_Monitor_Address_EntryBtn_clicked();
    void on_m_MonitorAddress_editingFinished();
    void on_m_tableWidget_clicked(const QModelIndex &index);
    void on_m_deletepicbtn_clicked();
    void on_m_SelectPicpushBtn_clicked();
    void on_m_SelectLibpushBtn_clicked();

private:
    void loadFromItem(ImageItem *item);
    void choosePicture(int source);
    void showStatePicture(int state);
    void setStateCount(int count);
    bool saveToRecord(ImageItem *control);
    void hideValueCondition();
    static QString fileNameOf(const QString &path);

    void stateRange(int low, int high, bool enabled);
    void setRowName(int row, const QString &name);
    int targetState() const;
    int firstStateWithPicture() const;
    // Makes control the built one, placed where the last one stood, and drops the last one.
    void replaceBuilt(ImageItem *control);
    void clearBuilt();
    void clearPreview();

    Ui::QImageShowDlg *ui;
    Project &project;
    ImageItem *newItem = nullptr;
    SecurityWidget *securityPage = nullptr;
    QGraphicsScene *previewScene = nullptr;
    QVector<ImageStateEntry> pictures;
    PlcAddress wordAddress;
    PlcAddress bitAddress;
    QString bitAddressText;
    QString wordAddressText;
    bool ready = false;
};
