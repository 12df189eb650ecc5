/*
 * Shows the start-screen settings of the open project and writes them back only on OK.
 * ModifyLogoScreenDlg loads the parameters into the widgets, the radio handlers switch the picture
 * widgets and the preview, and the sure button stores the result; until then a picked file lives
 * in the line edit alone. The parameters are fetched again at each step, and a null result counts
 * as no start screen.
 */
#include "newproject/midifylogo.h"
#include "ui_midifylogo.h"

#include "core/lastfolder.h"
#include "core/systemparams.h"
#include "core/vtlfiledialog.h"
#include "newproject/startpictures.h"

#include <QFileInfo>
#include <QPixmap>

MidifyLogo::MidifyLogo(QWidget *parent) : QDialog(parent), ui(new Ui::MidifyLogo)
{
    ui->setupUi(this);
    ui->graphicsView->setScene(&mScene);
    ui->radioButton_2->setChecked(true);
    setFixedSize(size());
}

MidifyLogo::~MidifyLogo()
{
    // The view is a child widget, deleted by the base class after the member mScene is gone, so it
    // lets go of the scene first.
    ui->graphicsView->setScene(nullptr);
    delete ui;
}

void MidifyLogo::retranslateUi() { ui->retranslateUi(this); }

void MidifyLogo::setPictureWidgetsEnabled(bool on)
{
    ui->newscreen_picture_pushButton->setEnabled(on);
    ui->newscreen_picture_lineedit->setEnabled(on);
    ui->spinBox->setEnabled(on);
}

void MidifyLogo::ModifyLogoScreenDlg()
{
    const SystemParams *p = params();
    const bool on = p && p->bStartScreen;
    if (on) {
        ui->radioButton->setChecked(true);
        // setChecked does not emit clicked, so the handler is called by hand.
        on_radioButton_clicked();
        ui->newscreen_picture_lineedit->setText(p->sStartScreenPicture);
        ui->spinBox->setValue(p->nStartScreenTime);
        if (!p->sStartScreenPicture.isEmpty()) {
            // The handler has already drawn this picture; without the clear a second copy would
            // lie on top of it.
            mScene.clear();
            showPreview(p->sStartScreenPicture);
        }
    } else {
        ui->radioButton_2->setChecked(true);
        on_radioButton_2_clicked();
    }
}

void MidifyLogo::on_radioButton_clicked()
{
    mScene.clear();
    if (const SystemParams *p = params())
        showPreview(p->sStartScreenPicture);
    setPictureWidgetsEnabled(true);
}

void MidifyLogo::on_radioButton_2_clicked()
{
    mScene.clear();
    setPictureWidgetsEnabled(false);
}

void MidifyLogo::showPreview(const QString &file)
{
    const QPixmap picture(file);
    if (picture.isNull())
        return;
    // Stretched to fill the preview: a 400 x 400 picture also comes out 200 x 130.
    mScene.addPixmap(picture.scaled(200, 130, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void MidifyLogo::on_newscreen_picture_pushButton_clicked()
{
    mScene.clear();
    // Where the user chose a picture last, else where the project's start picture lies.
    const QString shown = ui->newscreen_picture_lineedit->text();
    const QString start = LastFolder::firstExisting({LastFolder::get(LastFolder::Kind::Picture),
                                                     shown.isEmpty() ? QString() : QFileInfo(shown).absolutePath(),
                                                     StartPictures::externFolder()});
    const QString file = VtlDialogs::openFileName(this, tr("打开文件"), start, tr("Images (*.png *.jpeg *.jpg *.bmp)"));
    LastFolder::chose(LastFolder::Kind::Picture, file);
    // A file that does not load as a picture is refused, and the path chosen earlier stays in the
    // field.
    if (file.isEmpty() || QPixmap(file).isNull())
        return;
    ui->newscreen_picture_lineedit->setText(file);
    showPreview(file);
}

void MidifyLogo::on_pushButton_sure_clicked()
{
    if (SystemParams *p = params()) {
        p->bStartScreen = ui->radioButton->isChecked();
        // Switching the start screen off leaves the stored picture and time alone, so they are
        // still there when it is switched on again.
        if (p->bStartScreen) {
            p->sStartScreenPicture = ui->newscreen_picture_lineedit->text();
            // The cast keeps values up to 32767; the spin box's range has to stay within that.
            p->nStartScreenTime = qint16(ui->spinBox->value());
        }
    }
    accept();
}

void MidifyLogo::on_pushButton_cancel_clicked() { reject(); }

void MidifyLogo::on_pushButton_help_clicked() { emit helpRequested(parentWidget(), 48); }
