/*
 * Runs a three-page dialog that gathers a new project's settings and, on Done, has the host build
 * the project. The host's SystemParams and ProjectInfo are the shared state: pages 1 and 3 write
 * into the parameters while the user works, Next copies page 1's fields into both, and Done adds
 * the link page's fields. Next checks name, model and folder before it moves one page on and sends
 * the model to the start-screen page. Two flags record which page is showing, so every page change
 * must keep them in step with the widgets. With a null host nothing is stored and Done builds
 * nothing.
 */
#include "newproject/qnewprodlgex.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QPushButton>
#include <QTemporaryFile>

#include "core/globals.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "newproject/newprojecthost.h"
#include "newproject/qnewlinkwizard.h"
#include "newproject/qnewprojectwizard.h"
#include "newproject/qnewprostartscreen.h"

namespace {

// Settings counted from 1, as the records number them.
qint8 &setting(SystemParams *p, int number) { return p->legacyFlags[number - 1]; }

// A folder text of the dialog (either separator) as a path of this file system.
QString localPath(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

} // namespace

qNewProDlgEx::qNewProDlgEx(NewProjectHost *host, QWidget *parent, QString *lastPicturePath)
    : QDialog(parent), ui(new Ui::qNewProDlgEx), host(host)
{
    // setupUi also connects the on_pushButton_..._clicked slots by object name, so renaming a
    // button in the form silently cuts it off from its slot.
    ui->setupUi(this);
    setFixedSize(size());
    // Page 1 writes the selected model into the parameters from its own constructor, so they must
    // be in place by now. A null host gives the pages null parameters, which they test before
    // writing.
    mProjectPage = new QNewProjectWizard(host ? host->params() : nullptr, ui->pageArea);
    mLinkPage = new QNewLinkWizard(host, ui->pageArea);
    mStartScreenPage = new QNewProStartScreen(ui->pageArea);
    mStartScreenPage->setParams(host ? host->params() : nullptr);
    mStartScreenPage->setLastPicturePath(lastPicturePath);
    // All three pages share one layout and only the visible one takes up room, so each page change
    // must hide the other two. The casts give the list a single element type.
    for (QWidget *page : {static_cast<QWidget *>(mProjectPage), static_cast<QWidget *>(mLinkPage),
                          static_cast<QWidget *>(mStartScreenPage)})
        ui->pageLayout->addWidget(page);
    connect(this, &qNewProDlgEx::sendData, mStartScreenPage, &QNewProStartScreen::receiveData);
    mProjectPage->show();
    mLinkPage->hide();
    mStartScreenPage->hide();
    setWindowTitle(englishUi ? tr("New Project") : tr("新项目"));
    ui->pushButton_Pre->hide();
    ui->pushButton_Done->hide();
    ui->pushButton_Next->setDefault(true);
    mProjectPage->ui->newprojectwizard_name->setFocus();
    // The flag pair (bFirstPage, bBeforeLastPage) tells the page: (true, true) is page 1, (false,
    // true) the link page and (false, false) the start-screen page.
    bBeforeLastPage = true;
    bFirstPage = true;
    bOverwriteConfirmed = false;
}

qNewProDlgEx::~qNewProDlgEx() { delete ui; }

void qNewProDlgEx::applyProjectDefaults()
{
    SystemParams *p = host ? host->params() : nullptr;
    if (!p)
        return;
    // Numbers count from 1, so these are legacyFlags[12] to [15] and [19]. Page 1 resets indices 0
    // to 11, 20 to 22 and 24 when the model changes, so neither step undoes the other.
    setting(p, 13) = setting(p, 14) = 1;
    setting(p, 15) = setting(p, 16) = setting(p, 20) = 0;
    p->cSpareColor1 = QColor(0, 0, 0, 255);
    // A list with seven entries or fewer is left as it is, which also keeps index 3 within bounds.
    if (p->textDefaults.size() > 7)
        p->textDefaults[3] = tr("宋体");
}

void qNewProDlgEx::applyFirstLinkSettings()
{
    SystemParams *p = host ? host->params() : nullptr;
    if (!p)
        return;
    // Guarantees an entry for first() here and in Done, which takes first() without a test of its
    // own. A list that already has links keeps them, and only its first is rewritten.
    if (p->linkSettings.isEmpty())
        p->linkSettings.append(LinkSetting());
    LinkSetting &l = p->linkSettings.first();
    l.settingBytes[0] = 0;
    l.settingBytes[4] = 6;
    l.settingBytes[8] = 3;
    l.settingBytes[9] = 0;
    l.settingBytes[10] = 0;
    l.settingBytes[11] = 1;
    l.settingWords[2] = 20;
    l.settingWords[3] = 1000;
    l.settingWords[4] = 5;
    // Read from the link page on each call, so a name edited after an earlier Next replaces the
    // one stored then.
    l.sLinkName = mLinkPage->ui->newlinkwizard_linkname_lineedit->text();
    l.sSettingText1.clear();
    l.sMaker = mLinkPage->ui->newlinkwizard_server_combobox->currentText();
    l.sIpAddress1 = QStringLiteral("0.0.0.0");
    l.sIpPort1 = QStringLiteral("8000");
    l.sIpAddress2 = QStringLiteral("0.0.0.0");
    l.sIpPort2 = QStringLiteral("8000");
    l.settingList1 = QStringList(4, QStringLiteral("0"));
}

void qNewProDlgEx::applyLanguageDefaults()
{
    const QString name = englishUi ? tr("Chinese") : tr("中文");
    if (SystemParams *p = host ? host->params() : nullptr) {
        p->nLanguageCount = 1;
        p->languageNames = {name};
    }
    if (host)
        host->showProjectLanguage(name);
}

bool qNewProDlgEx::folderAcceptsNewFile(const QString &folder, const QString &name)
{
    // A temporary name of the probe's pattern: it never exists before, so a file that is
    // there under the probe's plain name is left alone.
    QTemporaryFile probe(localPath(folder) + name + QStringLiteral("a.XXXXXX.sm"));
    // open() creates the file, and the probe's destructor removes it on return. It fails when the
    // folder is missing or not writable, or when the file system refuses the name.
    return probe.open();
}

void qNewProDlgEx::on_pushButton_Next_clicked()
{
    // Both calls come before the checks, so a refused Next has already changed the parameters.
    // Repeating them is fine, since they assign fixed values or the page's current text.
    applyProjectDefaults();
    applyFirstLinkSettings();
    QNewProjectWizard *page = mProjectPage;
    const QString name = page->ui->newprojectwizard_name->text();
    auto warnBox = [this](const QString &text) {
        QMessageBox box(QMessageBox::Warning, tr("警告"), text, QMessageBox::NoButton, this);
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        VtlDialogs::execBox(box);
    };
    if (name.isEmpty()) {
        warnBox(tr("请输入工程的名字"));
        page->ui->newprojectwizard_name->setFocus();
        return;
    }
    const QString model = page->ui->HMImodel->currentText();
    if (model.isEmpty()) {
        warnBox(tr("请输入型号"));
        return;
    }
    const QString folder = page->ui->newpro_label_pos->text();
    // Folder and name are joined with no separator between them, so the folder text has to end in
    // one; page 1 appends it whenever it sets the text.
    if (!folderAcceptsNewFile(folder, name)) {
        VtlDialogs::ask(this, QMessageBox::Warning, tr("创建文件出错"), tr("请检查路径是否正确或者规范"),
                        QMessageBox::Ok);
        page->ui->newprojectwizard_name->setFocus();
        return;
    }
    // Next passes here on page 1 and again on the link page. The flag keeps the second pass from
    // asking again, and going back to page 1 clears it because the name or folder may then change.
    if (QFile::exists(localPath(QStringLiteral("%1%2.sm").arg(folder, name))) && !bOverwriteConfirmed) {
        const int answer = VtlDialogs::ask(this, QMessageBox::Warning, tr("警告"), tr("文件已经存在，是否覆盖？"),
                                           QMessageBox::Ok | QMessageBox::No);
        if (answer == QMessageBox::No)
            return;
        bOverwriteConfirmed = true;
    }
    ProjectInfo *info = host ? host->info() : nullptr;
    SystemParams *p = host ? host->params() : nullptr;
    if (info) {
        info->sProjectName = name;
        // The description keeps its folder with backslashes, as the project file stores it.
        info->sProjectFolder = QString(folder).replace(QLatin1Char('/'), QLatin1Char('\\'));
        info->sModelName = model;
        info->sOrientationText = page->ui->showmodel->currentText();
    }
    if (p) {
        p->sModelName = model;
        p->sComPortsText = page->ui->com1->text();
        const QString resolution = page->ui->resolution->text();
        // For "800*480" the star is at 3, giving 800 and 480; the vertical direction stores them
        // as 480 wide and 800 high. Without a star both numbers come from the whole text, and text
        // that is no number gives 0.
        const int star = int(resolution.indexOf(QLatin1Char('*')));
        const int width = (star < 0 ? resolution : resolution.left(star)).toInt();
        const int height = (star < 0 ? resolution : resolution.mid(star + 1)).toInt();
        const bool vertical = page->ui->showmodel->currentIndex() == 1;
        p->nScreenWidth = vertical ? height : width;
        p->nScreenHeight = vertical ? width : height;
        p->sResolutionText = resolution;
        setting(p, 1) = 0;
    }
    // bFirstPage still describes the page being left: true leads to the link page, false to the
    // start-screen page. It is cleared only after this choice.
    if (bFirstPage) {
        setWindowTitle(englishUi ? tr("Communications Link") : tr("通信连接"));
        showLinkPage();
    } else {
        setWindowTitle(englishUi ? tr("StartScreen Set") : tr("启动画面设置"));
        mStartScreenPage->show();
        mProjectPage->hide();
        mLinkPage->hide();
        ui->pushButton_Next->hide();
        ui->pushButton_Pre->show();
        ui->pushButton_Done->show();
        ui->pushButton_Done->setDefault(true);
        // The hidden Next handed the focus on to Cancel, which Enter would then press.
        ui->pushButton_Done->setFocus();
        bBeforeLastPage = false;
    }
    bFirstPage = false;
    // Sent on both steps, so the start-screen page knows the model, and may have stored its
    // default picture, before it is first shown.
    emit sendData(model);
}

void qNewProDlgEx::showLinkPage()
{
    mProjectPage->hide();
    mLinkPage->show();
    mStartScreenPage->hide();
    ui->pushButton_Next->show();
    ui->pushButton_Pre->show();
    ui->pushButton_Done->hide();
    ui->pushButton_Next->setDefault(true);
    mLinkPage->ui->newlinkwizard_linkport_lineEdit->setFocus();
    bBeforeLastPage = true;
}

void qNewProDlgEx::on_pushButton_Pre_clicked()
{
    // True here means the link page, as this button is hidden on page 1. The other branch leaves
    // bFirstPage false, so the following Next leads to the start screen again and not to the link
    // page.
    if (bBeforeLastPage) {
        bOverwriteConfirmed = false;
        setWindowTitle(englishUi ? tr("New Project") : tr("新项目"));
        mProjectPage->show();
        mLinkPage->hide();
        mStartScreenPage->hide();
        ui->pushButton_Next->show();
        ui->pushButton_Next->setDefault(true);
        ui->pushButton_Next->setFocus();
        ui->pushButton_Pre->hide();
        ui->pushButton_Done->hide();
        mProjectPage->ui->newprojectwizard_name->setFocus();
        bFirstPage = true;
    } else {
        setWindowTitle(englishUi ? tr("Communications Link") : tr("通信连接"));
        showLinkPage();
    }
}

void qNewProDlgEx::on_pushButton_Done_clicked()
{
    // Applied once more so that the first link exists and holds the current name before the fields
    // below are laid over it.
    applyProjectDefaults();
    applyFirstLinkSettings();
    applyLanguageDefaults();
    const QString title = englishUi ? tr("Warning") : tr("警告");
    const QString noMaker = englishUi ? tr("Cannot be without manufacturer") : tr("不能没有制造商");
    const QString noName = englishUi ? tr("Please fill in a name") : tr("请填写一个名称");
    Ui::QNewLinkWizard *link = mLinkPage->ui;
    const QString maker = link->newlinkwizard_linkport_combobox_2->currentText();
    const QString device = link->newlinkwizard_linkport_lineEdit->text();
    // Next does not test the link page's maker and device name, so an empty one is caught here,
    // before the host is asked to build anything.
    if (maker.isEmpty()) {
        VtlDialogs::ask(this, QMessageBox::Information, title, noMaker, QMessageBox::Ok);
        return;
    }
    if (device.isEmpty()) {
        VtlDialogs::ask(this, QMessageBox::Information, title, noName, QMessageBox::Ok);
        link->newlinkwizard_linkport_lineEdit->setFocus();
        return;
    }
    ProjectInfo *info = host ? host->info() : nullptr;
    SystemParams *p = host ? host->params() : nullptr;
    if (!info || !p)
        return;
    info->sLinkNumberText = link->newlinkwizard_linknum_label->text();
    info->sLinkName = link->newlinkwizard_linkname_lineedit->text();
    info->sInfoText3.clear();
    info->sPlcMaker = link->newlinkwizard_server_combobox->currentText();
    info->sPlcType = link->newlinkwizard_plcaddress_combobox->currentText();
    // A reference into the list, so the assignments below change the stored link itself. They
    // replace some of what applyFirstLinkSettings() has just written, so that call must stay ahead
    // of them.
    LinkSetting &first = p->linkSettings.first();
    first.settingBytes[3] = 0;
    first.sSettingText1.clear();
    first.sMaker.clear();
    const QString screenName = englishUi ? tr("Screen1") : tr("画面1");
    info->sFirstScreenName = screenName;
    info->cScreenColor1 = QColor(197, 222, 255, 255);
    info->cScreenColor2 = QColor(197, 222, 255, 255);
    info->nInfoValue1 = 0;
    info->sInfoText4.clear();
    info->bInfoFlag1 = true;
    info->bInfoFlag2 = false;
    // Replaces the 6 set by applyFirstLinkSettings(). Text that is not a number gives 0, and the
    // byte holds values only up to 127.
    first.settingBytes[4] = qint8(link->newlinkwizard_plcaddress_combobox->currentText().toInt());

    // Project name, screen name, colours and first link are filled in by now, so the host can
    // already read them while it opens the project. The port fields follow after the screens.
    host->openNewProject();
    // A null scene skips only these initial values; the remaining steps and accept() still run.
    if (VtlDrawScene *scene = host->createFirstScreen(screenName)) {
        scene->sceneName = screenName;
        scene->sceneNumber = tr("000");
        scene->backColor = info->cScreenColor1;
        scene->frontColor = info->cScreenColor2;
        scene->fillPattern = 0;
        scene->picturePath.clear();
        scene->pictureDirty = true;
        scene->nSceneKind = 0;
        scene->backgroundMode = 0;
        scene->closeButton = false;
        scene->startScreen = false;
        scene->sceneValues[0] = scene->sceneValues[1] = scene->sceneValues[2] = 1;
        scene->macroTriggers.clear();
    }
    host->finishScreens();
    p->initMacros.clear();
    p->globalMacros.clear();
    info->sPortName = QStringLiteral("COM1");
    info->sPortField = device;
    info->sPortChoice1 = maker;
    info->sPortChoice2 = link->newlinkwizard_linkport_combobox_3->currentText();
    // Both fields come from the start-screen page. Choosing no start screen there clears them, and
    // a model without a default picture can leave the path empty, so both are tested.
    if (p->bStartScreen && !p->sStartScreenPicture.isEmpty()) {
        const QString startName = englishUi ? tr("Start") : tr("启动");
        host->createStartScreen(startName);
    }
    accept();
}

void qNewProDlgEx::on_pushButton_Cancel_clicked()
{
    if (host)
        host->cancelNewProject();
    reject();
}

void qNewProDlgEx::closeEvent(QCloseEvent *event)
{
    // Closing the window has to tell the host just as Cancel does, before the base class handles
    // the event.
    if (host)
        host->cancelNewProject();
    QDialog::closeEvent(event);
}
