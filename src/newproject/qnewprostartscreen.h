#pragma once
#include <QGraphicsScene>
#include <QPixmap>
#include <QWizardPage>
#include <functional>

class SystemParams;

namespace Ui {
class QNewProStartScreen;
}

// Page 3 of the new-project dialog: whether the project gets a start screen, its picture
// (proposed by the panel's size) and its delay. Each choice goes at once into the start-screen
// fields of the project's parameters; the dialog's Done makes the start screen from them.
class QNewProStartScreen : public QWizardPage
{
    Q_OBJECT
public:
    explicit QNewProStartScreen(QWidget *parent);
    ~QNewProStartScreen() override;

    // The parameters the page writes (none: it writes nothing) and where the studio keeps
    // the last picture chosen.
    void setParams(SystemParams *params) { mParams = params; }
    void setLastPicturePath(QString *path) { mLastPicturePath = path; }

    Ui::QNewProStartScreen *ui;
    QGraphicsScene mScene;
    QString mExternDir;
    QString mModelName;
    QString mPictureFile;
    QPixmap mPixmap;

public slots:
    void receiveData(const QString &model);

private slots:
    void on_radioSelect_clicked();
    void on_radioUnSelete_clicked();
    void on_StartScreen_Picture_Btn_clicked();

private:
    void applyDefaultPicture(const QString &model);
    void record(const QString &picture);
    void addPreview(const QString &file);
    void setPictureWidgetsEnabled(bool on);

    SystemParams *mParams = nullptr;
    QString *mLastPicturePath = nullptr;
};
