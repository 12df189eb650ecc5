/*
 * Edits a switch control through one exchangeable operation page and the fixed tabs around it. The
 * constructor puts a clone of the given group, or a new SwitchItem, into the preview scene.
 * functionChanged swaps the operation page when another function is chosen, and changeAddr passes
 * a bit or word page's address on to the monitor page. accept gathers the pages into the preview
 * control one after another and leaves the dialog open at the first that refuses; takeResult then
 * hands the control over.
 */
#include "dialogs/switch/switchdlg.h"
#include "format/controlpara.h"
#include "ui_switchdlg.h"

#include "controls/switch/switchitem.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/pages/bitwidget.h"
#include "dialogs/pages/buttondialogs.h"
#include "dialogs/pages/exteriorwidget.h"
#include "dialogs/pages/functionwdiget.h"
#include "dialogs/pages/monitorwidget.h"
#include "dialogs/pages/qmstatebtn.h"
#include "dialogs/pages/screenwidget.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/pages/wordwidget.h"
#include "dialogs/switch/macrolist.h"
#include "editor/itemdialogs.h"
#include "items/itempropertyeditor.h"
#include "items/qitemgroup.h"
#include "project/project.h"

#include <QGraphicsScene>

namespace {
// loadFromItem looks a radio button up by the control's nOperationType, so these ids must match
// the values stored there.
constexpr int kIndicator = 4;
constexpr int kMultiState = 5;
}

SwitchDlg::SwitchDlg(QGraphicsItem *item, Project &p, QWidget *parent, bool noPermissionPage)
    : QDialog(parent), ui(new Ui::SwitchDlg), project(p)
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(englishUi ? tr("Switch") : tr("开关"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    previewScene = new QGraphicsScene(this);
    ui->View->setScene(previewScene);

    // Null, or an item that is not a QItemGroup, leaves previewItem null and so takes the
    // new-control path below.
    if (item && item->type() == QItemGroup::Type) {
        if (auto *group = dynamic_cast<QItemGroup *>(item))
            previewItem = group->Clone();
    }

    // Page and radio button start out agreeing on function 0, so a functionChanged(0) finds the
    // right page in place and returns early without building it again.
    currentPage = new BitWidget(project, this);
    ui->vLayout_function->addWidget(currentPage);

    monitorPage = new Monitorwidget(project, ui->tabWidget);
    exteriorPage = new ExteriorWidget(project, ui->tabWidget);
    ui->tabWidget->addTab(monitorPage, englishUi ? tr("IndicatorSet") : tr("指示灯设置"));
    ui->tabWidget->addTab(exteriorPage, englishUi ? tr("AppearanceSet") : tr("外观设置"));
    // Without the permission tab securityPage stays null, so code that calls into it has to test
    // it first.
    if (!noPermissionPage) {
        securityPage = new SecurityWidget(project, ui->tabWidget);
        ui->tabWidget->addTab(securityPage, englishUi ? tr("PermissionSet") : tr("权限设置"));
    }

    if (englishUi) {
        ui->tabWidget->setTabText(0, tr("General setting"));
        ui->radio_bit->setText(tr("Bit Button"));
        ui->radio_word->setText(tr("Word Button"));
        ui->radio_scene->setText(tr("Screen Button"));
        ui->radio_function->setText(tr("Function Button"));
        ui->radio_indicator->setText(tr("Indicator"));
        ui->radio_Mstate->setText(tr("MultiState Button"));
        ui->check_cloud->setText(tr("Upload Cloud"));
        ui->groupBox_macro->setTitle(tr("Macro"));
        ui->check_macro_down->setText(tr("Use Macro"));
        ui->btn_new->setText(tr("Write Macro"));
        ui->groupBox_preview->setTitle(tr("preview"));
    }

    // Has to come before loadFromItem, which selects the control's macro in this list.
    MacroList::fill(ui->comboBox_macroIndex, project);

    // Without explicit ids QButtonGroup hands out negative ones, which functionChanged would
    // ignore.
    ui->buttonGroup->setId(ui->radio_bit, 0);
    ui->buttonGroup->setId(ui->radio_word, 1);
    ui->buttonGroup->setId(ui->radio_scene, 2);
    ui->buttonGroup->setId(ui->radio_function, 3);
    ui->buttonGroup->setId(ui->radio_indicator, kIndicator);
    ui->buttonGroup->setId(ui->radio_Mstate, kMultiState);
    // idClicked reports user clicks only, so the setChecked calls in this class do not run
    // functionChanged a second time.
    connect(ui->buttonGroup, &QButtonGroup::idClicked, this, &SwitchDlg::functionChanged);
    connect(ui->btn_new, &QPushButton::clicked, this, &SwitchDlg::addMacro);

    ui->radio_bit->setChecked(true);
    ui->radio_bit->setEnabled(false);

    connect(monitorPage, &Monitorwidget::StatusCountChanged, exteriorPage, &ExteriorWidget::slotStatusCountChanged);
    connect(monitorPage, &Monitorwidget::signalBitLamp, exteriorPage, &ExteriorWidget::slotBitLamp);
    connect(monitorPage, &Monitorwidget::signalSetCheckSame, this, &SwitchDlg::setMonitorAddr);
    // Connects the first page only; functionChanged connects the BitWidget and WordWidget pages it
    // creates later.
    connect(static_cast<BitWidget *>(currentPage), &BitWidget::AddrChanged, this, &SwitchDlg::changeAddr);

    if (!previewItem) {
        // Makes functionChanged switch indicator settings off when the function changes. For an
        // existing control the flag stays false and those resets are left out.
        isNewControl = true;
        auto *control = new SwitchItem;
        control->createDefaultPicture();
        control->setFlag(QGraphicsItem::ItemIsMovable, false);
        control->setFlag(QGraphicsItem::ItemIsSelectable, false);
        previewScene->addItem(control);
        previewItem = control;
        operationAddress = QStringLiteral("LB0");
        monitorPage->loadFromItem(nullptr);
        monitorPage->showIndicatorGroup();
        monitorPage->setIndicatorChecked(true);
        monitorPage->hideWordGroup();
        monitorPage->on_groupBox_clicked(true);
        exteriorPage->loadFromItem(control, true);
        if (securityPage)
            securityPage->loadFromItem(nullptr);
    } else {
        // The 100 by 100 size is given to the clone for display; the control the dialog was opened
        // on keeps its own.
        ItemPropertyEditor editor(previewItem);
        editor.setWidth(100);
        editor.setHeight(100);
        previewScene->addItem(previewItem);
        loadFromItem();
    }
}

SwitchDlg::~SwitchDlg() { delete ui; }

QGraphicsItem *SwitchDlg::takeResult()
{
    return ButtonDialogs::takePreview(previewScene, previewItem);
}

// With no button checked this is -1, which accept turns away in its default case.
int SwitchDlg::functionType() const { return ui->buttonGroup->checkedId(); }

// Chooses the function first, because functionChanged creates the page that the switch below
// fills. A group that is not a SwitchItem is shown in the preview but loads nothing into the
// pages.
void SwitchDlg::loadFromItem()
{
    auto *control = dynamic_cast<SwitchItem *>(previewItem);
    if (!control)
        return;
    const int t = control->nOperationType;
    if (QAbstractButton *b = ui->buttonGroup->button(t))
        b->setChecked(true);
    // Called by hand, as setChecked sends no idClicked. It also adjusts the monitor page, so it
    // runs before that page loads the control's stored values.
    functionChanged(t);

    monitorPage->loadFromItem(control);
    exteriorPage->loadFromItem(control, false);
    if (securityPage)
        securityPage->loadFromItem(control);

    switch (t) {
    case 0:
        if (auto *page = qobject_cast<BitWidget *>(currentPage)) {
            page->loadInfo(control->bitOp);
            operationAddress = page->addressText();
        }
        monitorPage->hideWordGroup();
        break;
    case 1:
        if (auto *page = qobject_cast<WordWidget *>(currentPage)) {
            page->loadInfo(control->wordOp);
            // functionChanged stored the start address of the still blank WordWidget; the loaded
            // address replaces it, and setMonitorAddr later passes this one on.
            operationAddress = page->addressText();
        }
        break;
    case 2:
        if (auto *page = qobject_cast<ScreenWidget *>(currentPage))
            page->loadInfo(control->screenOp);
        break;
    case 3:
        if (auto *page = qobject_cast<FunctionWdiget *>(currentPage))
            page->loadInfo(control->functionOp);
        break;
    case kMultiState:
        if (auto *page = qobject_cast<QMStateBtn *>(currentPage)) {
            page->loadInfo(control->multiOp);
            // functionChanged started the page at 3 states, so the slot runs again with the
            // control's own count, for example 5.
            page->on_SP_TotalNO_valueChanged(control->multiOp.nStateCount);
        }
        break;
    // A lamp ends up here: it has no operation page, so the tabs loaded above are all there is.
    default:
        break;
    }

    ui->check_cloud->setChecked(control->bCloudUpload);
    ui->check_macro_down->setChecked(control->bUseMacro);
    // The check box's slot answers clicks, not setChecked, so the button and the list are enabled
    // by hand.
    if (control->bUseMacro) {
        ui->btn_new->setEnabled(true);
        ui->comboBox_macroIndex->setEnabled(true);
        // A macro no longer listed (deleted, or not compiled) leaves no entry selected.
        MacroList::select(ui->comboBox_macroIndex, control->sMacroName);
    }
}

// Derives the function number from the page's class, so that functionChanged can tell whether the
// page in place already serves the function asked for. The lamp has no page and therefore no
// number here; null or another widget gives -1.
int SwitchDlg::pageType(QWidget *page) const
{
    if (qobject_cast<BitWidget *>(page))
        return 0;
    if (qobject_cast<WordWidget *>(page))
        return 1;
    if (qobject_cast<ScreenWidget *>(page))
        return 2;
    if (qobject_cast<FunctionWdiget *>(page))
        return 3;
    if (qobject_cast<QMStateBtn *>(page))
        return kMultiState;
    return -1;
}

// Makes t the active function: marks its button, replaces the operation page if needed and adapts
// the tabs. It runs on a click and from loadFromItem; a number outside 0 to 5 changes nothing.
void SwitchDlg::functionChanged(int t)
{
    if (t < 0 || t > kMultiState)
        return;
    if (securityPage)
        securityPage->setTouchGroupsVisible(true);
    for (int id = 0; id <= kMultiState; ++id) {
        if (QAbstractButton *b = ui->buttonGroup->button(id)) {
            // The active function's button is disabled so that it cannot be clicked again. Going
            // from 1 to 3 enables button 1 and disables button 3.
            b->setEnabled(id != t);
            if (id == t)
                b->setChecked(true);
        }
    }
    // With the right page already in place the rest is skipped, which keeps what was entered on
    // it.
    if (t != kIndicator && currentPage && pageType(currentPage) == t)
        return;
    if (currentPage) {
        ui->vLayout_function->removeWidget(currentPage);
        currentPage->hide();
        // deleteLater keeps the page alive until the event loop runs again, so it is taken out of
        // the layout and hidden at once. The pointer is cleared because the lamp puts no new page
        // in, and a later functionChanged must not meet the old one.
        currentPage->deleteLater();
        currentPage = nullptr;
    }

    // False for the lamp alone, which is not pressed: its touch permissions and macro box are
    // switched off at the end.
    const bool touchOn = t != kIndicator;
    switch (t) {
    case 0: {
        auto *page = new BitWidget(project, this);
        connect(page, &BitWidget::AddrChanged, this, &SwitchDlg::changeAddr);
        currentPage = page;
        ui->vLayout_function->addWidget(page);
        // The page got its start address before it was connected, so the address is passed on by
        // hand. changeAddr asks functionType, which already answers t because the button was
        // checked above.
        changeAddr(page->addressText());
        monitorPage->showIndicatorGroup();
        monitorPage->hideWordGroup();
        break;
    }
    case 1: {
        auto *page = new WordWidget(project, this);
        connect(page, &WordWidget::AddrChanged, this, &SwitchDlg::changeAddr);
        currentPage = page;
        ui->vLayout_function->addWidget(page);
        changeAddr(page->addressText());
        monitorPage->hideIndicatorGroup();
        if (isNewControl)
            monitorPage->on_groupBox_clicked(false);
        break;
    }
    case 2:
        currentPage = new ScreenWidget(project, this);
        ui->vLayout_function->addWidget(currentPage);
        // No address belongs to a screen button, so one left by an earlier bit or word page is
        // dropped.
        operationAddress.clear();
        monitorPage->showIndicatorGroup();
        monitorPage->hideWordGroup();
        if (isNewControl) {
            monitorPage->setIndicatorChecked(false);
            monitorPage->on_group_bit_clicked(false);
            monitorPage->on_groupBox_clicked(false);
        }
        break;
    case 3:
        currentPage = new FunctionWdiget(project, this);
        ui->vLayout_function->addWidget(currentPage);
        operationAddress.clear();
        monitorPage->hideIndicatorGroup();
        if (isNewControl) {
            monitorPage->setIndicatorChecked(false);
            monitorPage->on_groupBox_clicked(false);
        }
        break;
    // No page is created here, so currentPage stays null and the monitor tab comes to the front
    // instead. The address lock set here is lifted by changeAddr when a bit or word page follows.
    case kIndicator:
        monitorPage->showIndicatorGroup();
        monitorPage->showWordGroup();
        monitorPage->setSameAddressLocked(true);
        ui->tabWidget->setCurrentWidget(monitorPage);
        break;
    case kMultiState: {
        auto *page = new QMStateBtn(project, this);
        connect(page, &QMStateBtn::StatusCountChanged, exteriorPage, &ExteriorWidget::slotStatusCountChanged);
        currentPage = page;
        ui->vLayout_function->addWidget(page);
        operationAddress.clear();
        monitorPage->hideIndicatorGroup();
        // Runs after the connect above, so that a StatusCountChanged sent from this slot reaches
        // the appearance page.
        page->on_SP_TotalNO_valueChanged(3);
        break;
    }
    }
    if (securityPage)
        securityPage->setTouchEnabled(touchOn);
    ui->groupBox_macro->setEnabled(touchOn);
    exteriorPage->setOperationType(t);
    monitorPage->setOperationType(t);
}

// Keeps the dialog's copy of the address and the monitor page's in step. The address type is
// passed on for bit (0) and word (1) only, the two functions whose pages report an address.
void SwitchDlg::changeAddr(const QString &text)
{
    operationAddress = text;
    const int t = functionType();
    if (t == 0 || t == 1)
        monitorPage->setOperationAddressType(t);
    monitorPage->setOperationAddress(text);
    monitorPage->setSameAddressLocked(false);
}

// Answers the monitor page's signalSetCheckSame by sending it the operated address again. The
// argument is not used, and functions without an address do nothing.
void SwitchDlg::setMonitorAddr(int)
{
    const int t = functionType();
    if (t == 0 || t == 1) {
        monitorPage->setOperationAddressType(t);
        monitorPage->setOperationAddress(operationAddress);
    }
}

// setupUi connects this slot by its name, so renaming it or the check box breaks the link without
// a compile error.
void SwitchDlg::on_check_macro_down_clicked(bool on)
{
    ui->btn_new->setEnabled(on);
    ui->comboBox_macroIndex->setEnabled(on);
}

void SwitchDlg::writeMacro(Project &project, QWidget *dialog, const QString &title)
{
    // With no writer set the call does nothing, so callers need not test for one.
    if (project.services.writeMacro)
        project.services.writeMacro(dialog, title);
}

void SwitchDlg::addMacro()
{
    // The current text is read before the call, because the refill inside empties the list.
    MacroList::writeKeepingChoice(project, this, englishUi ? tr("Add Marco") : tr("添加宏"), ui->comboBox_macroIndex,
                                  ui->comboBox_macroIndex->currentText());
}

void SwitchDlg::on_buttonBox_helpRequested() { HelpRequest::show(this, 10); }

// Writes the pages into the preview control in a fixed order. Each early return keeps the dialog
// open; what was written before it stays in the preview control and is written again on the next
// OK.
void SwitchDlg::accept()
{
    auto *control = dynamic_cast<SwitchItem *>(previewItem);
    if (!control)
        return;
    switch (functionType()) {
    case 0: {
        auto *page = qobject_cast<BitWidget *>(currentPage);
        if (!page || !page->savePage())
            return;
        control->setBitOperation(page->operation());
        break;
    }
    case 1: {
        auto *page = qobject_cast<WordWidget *>(currentPage);
        if (!page || !page->savePage())
            return;
        control->setWordOperation(page->operation());
        break;
    }
    case 2: {
        auto *page = qobject_cast<ScreenWidget *>(currentPage);
        if (!page || !page->savePage())
            return;
        control->setScreenOperation(page->operation());
        break;
    }
    case 3: {
        auto *page = qobject_cast<FunctionWdiget *>(currentPage);
        if (!page || !page->savePage())
            return;
        control->setFunctionOperation(page->operation());
        break;
    }
    case kIndicator:
        control->setIndicatorMode();
        break;
    case kMultiState: {
        auto *page = qobject_cast<QMStateBtn *>(currentPage);
        if (!page || !page->savePage())
            return;
        control->setMultiStateOperation(page->multiStateOperation());
        break;
    }
    default:
        return;
    }

    control->bCloudUpload = ui->check_cloud->isChecked();
    ButtonDialogs::saveMacro(ui->check_macro_down->isChecked(), ui->comboBox_macroIndex->currentText(),
                             &control->bUseMacro, &control->sMacroName, &control->sMacroEntry);

    if (!monitorPage->savePage())
        return;
    // params is read only once savePage has accepted the page.
    control->setMonitorParams(monitorPage->params);

    // Unlike the other pages, this one cannot keep the dialog open; its members are copied after
    // savePage has run.
    exteriorPage->savePage();
    control->setStateAppearance(exteriorPage->b3D, exteriorPage->stateTexts, exteriorPage->statePictures);
    control->nCurrentState = exteriorPage->statusIndex();
    control->nCurrentLanguage = exteriorPage->currentLanguage();
    control->nLanguageCount = exteriorPage->languageCount();

    // securityPage is null when the dialog has no permission tab, so saveSecurity has to cope with
    // null.
    if (!ButtonDialogs::saveSecurity(securityPage, control))
        return;
    QDialog::accept();
}

void SwitchDlg::registerDialogs()
{
    ItemDialogs::setModalControlDialog<SwitchDlg>(KIND_SWITCH);
}
