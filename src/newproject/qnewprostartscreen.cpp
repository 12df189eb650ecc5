/*
 * Decides whether a project gets a start screen and which picture it shows. The dialog sends the
 * model through receiveData(), which proposes a default picture; the user can replace it or switch
 * the start screen off. Either kind of picture passes through record(), which writes the
 * parameters, and addPreview(), which draws the thumbnail. The dialog's Done later reads only
 * those parameters.
 */
#include "newproject/qnewprostartscreen.h"
#include "ui_qnewprostartscreen.h"

#include "core/lastfolder.h"
#include "core/systemparams.h"
#include "core/vtlfiledialog.h"
#include "newproject/startpictures.h"
#include "newproject/wizardbanner.h"

#include <QFileInfo>

QNewProStartScreen::QNewProStartScreen(QWidget *parent) : QWizardPage(parent), ui(new Ui::QNewProStartScreen)
{
    ui->setupUi(this);
    // The band the other pages show: a stored picture would carry one language's words.
    WizardBanner::show(ui->label_6);
    // setChecked() does not emit clicked(), so no picture is proposed or stored until the first
    // receiveData().
    ui->radioSelect->setChecked(true);
    ui->graphicsView->setScene(&mScene);
    mExternDir = StartPictures::externFolder();
}

QNewProStartScreen::~QNewProStartScreen()
{
    // mScene is a member and is destroyed before the base class deletes the child widgets, so the
    // view has to let go of it first.
    ui->graphicsView->setScene(nullptr);
    delete ui;
}

void QNewProStartScreen::receiveData(const QString &model)
{
    if (ui->radioSelect->isChecked())
        applyDefaultPicture(model);
    // Kept even while the start screen is off, so that switching it on later can propose the
    // picture for the current model.
    mModelName = model;
}

void QNewProStartScreen::setPictureWidgetsEnabled(bool on)
{
    ui->StartScreen_Picture_Btn->setEnabled(on);
    ui->StartScreen_Picture_Lineedit->setEnabled(on);
    ui->spinBox->setEnabled(on);
}

void QNewProStartScreen::on_radioSelect_clicked()
{
    setPictureWidgetsEnabled(true);
    applyDefaultPicture(mModelName);
}

void QNewProStartScreen::on_radioUnSelete_clicked()
{
    mScene.clear();
    ui->StartScreen_Picture_Lineedit->setText(QString());
    setPictureWidgetsEnabled(false);
    if (mParams) {
        // Flag and path are cleared together, and Done tests both; the stored delay stays.
        mParams->bStartScreen = false;
        mParams->sStartScreenPicture = ui->StartScreen_Picture_Lineedit->text();
    }
}

void QNewProStartScreen::on_StartScreen_Picture_Btn_clicked()
{
    mScene.clear();
    // Where the user chose a picture last, else where the picture shown lies.
    const QString shown = ui->StartScreen_Picture_Lineedit->text();
    const QString start = LastFolder::firstExisting({LastFolder::get(LastFolder::Kind::Picture),
                                                     shown.isEmpty() ? QString() : QFileInfo(shown).absolutePath(),
                                                     mExternDir});
    mPictureFile = VtlDialogs::openFileName(this, tr("打开文件"), start, tr("Images (*.png *.jpeg *.jpg *.bmp)"));
    LastFolder::chose(LastFolder::Kind::Picture, mPictureFile);
    mPixmap = QPixmap(mPictureFile);
    // A cancelled choice or a file that does not load as a picture stops here, so the path and
    // parameters recorded earlier remain.
    if (mPictureFile.isEmpty() || mPixmap.isNull())
        return;
    ui->StartScreen_Picture_Lineedit->setText(mPictureFile);
    if (mLastPicturePath)
        *mLastPicturePath = mPictureFile;
    record(mPictureFile);
    addPreview(mPictureFile);
}

void QNewProStartScreen::applyDefaultPicture(const QString &model)
{
    const QString file = StartPictures::defaultPictureFor(model);
    // A model whose size has no default picture leaves the path and parameters unchanged.
    if (file.isEmpty())
        return;
    const QString path = mExternDir + file;
    ui->StartScreen_Picture_Lineedit->setText(path);
    record(path);
    addPreview(path);
}

void QNewProStartScreen::record(const QString &picture)
{
    if (!mParams)
        return;
    mParams->bStartScreen = ui->radioSelect->isChecked();
    // With the start screen off only the flag is written; the picture and delay keep their values.
    if (mParams->bStartScreen) {
        mParams->sStartScreenPicture = picture;
        mParams->nStartScreenTime = qint16(ui->spinBox->value());
    }
}

void QNewProStartScreen::addPreview(const QString &file)
{
    const QPixmap picture(file);
    if (picture.isNull())
        return;
    // Stretched to a square, so an 800 by 480 picture loses its proportions in the thumbnail.
    mScene.addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
