/*
 * Ties together the general page, the permission page and a preview, and builds a new message
 * display when the user accepts. Edits stay in the general page, whose changeCondition signal
 * makes redraw() show its current record on the preview group. Accepting checks the address, saves
 * the permission page and then copies the general page's values into a fresh control. The dialog
 * owns that control until takeResult() hands it over, which the registered callback does after an
 * accepted run.
 */
#include "dialogs/messagedisplay/qmessageshow.h"
#include "format/controlpara.h"
#include "ui_qmessageshow.h"
#include "ui_qmessageshowone.h"

#include "controls/controlpicturefactory.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "dialogs/messagedisplay/qmessageshowone.h"
#include "dialogs/dialogkit.h"
#include "dialogs/pages/securitywidget.h"
#include "editor/itemdialogs.h"
#include "items/qitemgroup.h"
#include "project/project.h"

#include <QGraphicsScene>

qMessageShow::qMessageShow(QGraphicsItem *item, Project &p, int shownLanguage, QWidget *parent)
    : QDialog(parent), ui(new Ui::qMessageShow), project(p)
{
    ui->setupUi(this);
    setFixedSize(size());
    general = new qMessageShowOne(project, shownLanguage);
    ui->tabWidget->addTab(general, englishUi ? tr("General") : tr("一般"));
    securityPage = new SecurityWidget(project, this);
    ui->tabWidget->addTab(securityPage, englishUi ? tr("PermissionSet") : tr("权限设置"));
    // Nobody touches a message display: only the show settings stay.
    securityPage->setTouchEnabled(false);
    securityPage->setTouchGroupsVisible(false);
    setWindowTitle(englishUi ? tr("MessageDisplay") : tr("消息显示器"));
    if (englishUi) {
        ui->accept->setText(tr("Ok"));
        ui->cancel->setText(tr("Cancel"));
        ui->help->setText(tr("Help"));
        ui->groupBox_preview->setTitle(tr("preview"));
    }
    previewScene = new QGraphicsScene(this);
    ui->graphicsView->setScene(previewScene);
    // The general page sends no change signal while it loads, so loadFromItem() draws the first
    // preview itself.
    connect(general, &qMessageShowOne::changeCondition, this, &qMessageShow::redraw);
    // An item that is null or of another kind arrives as null, and the general page then starts a
    // new display with its own defaults.
    loadFromItem(dynamic_cast<QMessageShowAttr *>(item));
}

qMessageShow::~qMessageShow()
{
    delete general;
    delete m_pCopyItem;
    delete ui;
}

void qMessageShow::loadFromItem(QMessageShowAttr *item)
{
    general->loadFromItem(item);
    securityPage->loadFromItem(item);
    previewGroup = ControlPictureFactory().createTextBoxGroup(previewScene);
    redraw();
}

void qMessageShow::redraw()
{
    if (const MessageTextRecord *r = general->currentRecord(); r && previewGroup)
        QMessageShowAttr::showRecordOn(previewGroup, *r, true);
}

void qMessageShow::on_accept_clicked()
{
    if (!DialogKit::checkAddress(project, &general->monitorAddress, tr("监视地址"), general->form()->lineEdit_addr, 1,
                                 this)) {
        general->form()->lineEdit_addr->setFocus();
        return;
    }
    // An accept that the permission page refused leaves its unfinished control here; it is dropped
    // before the next one is built.
    delete m_pCopyItem;
    m_pCopyItem = new QMessageShowAttr();
    if (!securityPage->savePage())
        return;
    m_pCopyItem->setSecurityInfo(securityPage->securityInfo());
    m_pCopyItem->nCurrentState = general->nCurrentState;
    m_pCopyItem->sSpare = general->sSpare;
    m_pCopyItem->b32Bit = general->b32Bit;
    m_pCopyItem->monitorAddress = general->monitorAddress;
    m_pCopyItem->nStateCount = general->nStateCount;
    m_pCopyItem->nMoveDirection = general->nMoveDirection;
    m_pCopyItem->nMoveSpeed = general->nMoveSpeed;
    m_pCopyItem->nCurrentLanguage = general->nCurrentLanguage;
    const int languages = general->languageCount();
    // The smaller of the count and the list ends the loop. Texts beyond the project's languages
    // are left out: of three texts in a two-language project, the first two are copied.
    for (int i = 0; i < general->nStateCount && i < general->states.size(); ++i) {
        const MessageStateRecord &from = general->states.at(i);
        MessageStateRecord s;
        s.frameColor = from.frameColor;
        s.foreColor = from.foreColor;
        s.backColor = from.backColor;
        s.nPattern = from.nPattern;
        s.nSpare = from.nSpare;
        for (int l = 0; l < languages && l < from.texts.size(); ++l)
            s.texts.append(from.texts.at(l));
        m_pCopyItem->states.append(s);
    }
    // The control gets text box parts of its own before the record is shown on it; the preview's
    // parts stay in the preview scene.
    for (QGraphicsItem *part : ControlPictureFactory().createTextBoxItems())
        m_pCopyItem->addToGroup(part);
    if (const MessageTextRecord *r = general->currentRecord())
        QMessageShowAttr::showRecordOn(m_pCopyItem, *r, true);
    QDialog::accept();
}

void qMessageShow::on_cancel_clicked() { close(); }

void qMessageShow::on_help_clicked() { HelpRequest::show(this, 35); }

// Clearing the pointer keeps the destructor from deleting the control just handed out, and makes a
// second call return null.
QGraphicsItem *qMessageShow::takeResult()
{
    QGraphicsItem *item = m_pCopyItem;
    m_pCopyItem = nullptr;
    return item;
}

void qMessageShow::registerDialogs()
{
    ItemDialogs::setControlDialog(KIND_MESSAGE, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        // The dialog lives on the stack, so the result has to be taken out before the callback
        // returns; the destructor deletes whatever is left inside.
        qMessageShow dialog(item, project, project.services.languageShown(), parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}
