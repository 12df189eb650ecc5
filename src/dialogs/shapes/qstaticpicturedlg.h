#pragma once
#include <QDialog>

#include "core/plcaddress.h"

namespace Ui { class QStaticPictureDlg; }
class Project;
class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QMovie;
class QPixmapItem;
class QStaticPictureItem;
class QTimer;
class SecurityWidget;

// The GIF display's dialog: the GIF file with a test run of its frames, the control bit and
// the show permission. It builds a new GIF display; the item it is opened on is only read.
class QStaticPictureDlg : public QDialog
{
    Q_OBJECT
public:
    QStaticPictureDlg(QGraphicsItem *item, Project &project, QWidget *parent);
    ~QStaticPictureDlg() override;

    QStaticPictureItem *newItem() const { return m_newItem; }
    bool testRunning() const { return m_running; }
    int currentFrame() const { return nCurrentFram; }
    // The accepted item, out of the dialog: the caller owns it. Null before OK.
    QGraphicsItem *takeResult();
    // Takes a picked GIF file as the file dialog would give it.
    void pickFile(const QString &path);

    // Files above this many bytes are refused.
    static constexpr qint64 kMaxGifBytes = 1024000;

private slots:
    void on_IfBitControl_clicked(bool checked);
    void on_pushButton_clicked();
    void on_m_pathbtn_clicked();
    void on_m_runstopbtn_clicked();
    void on_m_cancelBtn_clicked();
    void confyButton();
    void loadHelp();
    void OnGifRun();

private:
    void loadFromItem(QStaticPictureItem *copy);
    void OnAddMovie();
    void buildPreview(const QPixmap &scaled);
    void buildNewItem(const QPixmap &picture, const QSize &size);
    void showFrame();
    void setRunning(bool on);

    Project &m_project;
    SecurityWidget *m_security = nullptr;
    Ui::QStaticPictureDlg *ui = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsPixmapItem *m_previewPixmap = nullptr;
    QPixmapItem *m_itemPixmap = nullptr;
    QTimer *m_timer = nullptr;
    int nFrameCount = 0;
    int nCurrentFram = 0;
    QMovie *m_movie = nullptr;
    PlcAddress m_controlAddr;
    QStaticPictureItem *m_newItem = nullptr;
    QStaticPictureItem *m_workCopy = nullptr;
    // The test run's state: the button caption differs by language.
    bool m_running = false;
    bool m_bAccepted = false;
};
