/*
 * Edits the ordered operation list of a multi-function button on a clone, or on a new button when
 * there is nothing to clone. The list widget and workOperations run in parallel: row n of one is
 * entry n of the other, and the selected row decides which operation the widget handlers write to.
 * Selecting a row loads its operation into the widgets, and edits go straight back through
 * current(). The operations and macro reach the item only in accept(), after which takeResult()
 * hands the item over.
 */
#include "dialogs/mfbutton/mfbtndlg.h"
#include "format/controlpara.h"
#include "ui_mfbtndlg.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/pages/exteriorwidget.h"
#include "dialogs/dialogkit.h"
#include "dialogs/pages/buttondialogs.h"
#include "dialogs/switch/macrolist.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/switch/switchdlg.h"
#include "editor/itemdialogs.h"
#include "editor/vtldrawscene.h"
#include "items/itempropertyeditor.h"
#include "items/qitemgroup.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QDebug>
#include <QDoubleValidator>
#include <QGraphicsScene>

namespace {

// What one data type allows in the value field (inclusive limits and digits after the point) and
// how many registers its address spans.
struct DataTypeRow
{
    double bottom;
    double top;
    int decimals;
    int registers;
};

// By data type code - 1; the last row serves an index outside the table.
const DataTypeRow kDataTypes[] = {
    {-32768, 32767, 0, 1},
    {-2147483648.0, 2147483647.0, 0, 2},
    {0, 65535, 0, 1},
    {0, 4294967295.0, 0, 2},
    {0, 9999, 4, 1},
    {0, 99999999, 8, 2},
    {-2147483648.0, 2147483647.0, 10, 2},
    {-2147483648.0, 2147483647.0, 0, 1},
};

// Takes the zero-based combo index, which is the stored data type code minus one. Code 3 gives
// index 2: 0 to 65535 in one register. An index of -1 (nothing selected) or above 6 falls to row
// 7, so the reference is valid for any input.
const DataTypeRow &dataTypeRow(int index)
{
    return kDataTypes[index >= 0 && index < 7 ? index : 7];
}

} // namespace

// A null item, or one that is not a group, opens the dialog on a new default button. The pages,
// signal connection and action names have to be ready before loadFromItem() runs at the end,
// because it uses all of them.
MFBtnDlg::MFBtnDlg(QGraphicsItem *item, Project &p, QWidget *parent)
    : QDialog(parent), ui(new Ui::MFBtnDlg), project(p)
{
    // setupUi() also connects the on_<object>_<signal> slots by name. Those handlers therefore run
    // when code changes a widget, not just when the user does.
    ui->setupUi(this);
    previewScene = new QGraphicsScene(this);
    ui->view->setScene(previewScene);
    setWindowTitle(englishUi ? tr("Multifunction button") : tr("多功能按钮"));
    setFixedSize(size());

    exteriorPage = new ExteriorWidget(project, ui->tabWidget);
    securityPage = new SecurityWidget(project, ui->tabWidget);
    ui->tabWidget->addTab(exteriorPage, englishUi ? tr("AppearanceSet") : tr("外观设置"));
    ui->tabWidget->addTab(securityPage, englishUi ? tr("PermissionSet") : tr("权限设置"));
    // The button offers touch and show permissions only.
    securityPage->setNoticeVisible(false);
    // Connected before loading, since loadFromItem() ends by emitting this signal and the
    // appearance page would otherwise miss it.
    connect(this, &MFBtnDlg::StatusCountChanged, exteriorPage, &ExteriorWidget::slotStatusCountChanged);
    if (englishUi)
        translate();

    MacroList::fill(ui->combo_macroIndex, project);
    QGraphicsItem *clone = nullptr;
    if (item && item->type() == QItemGroup::Type) {
        if (auto *group = dynamic_cast<QItemGroup *>(item))
            clone = group->Clone();
    }

    // Each list is in the order of its action codes, starting at code 1. rowText() reads them
    // while loading; with the lists still empty it would show bare numbers.
    if (englishUi) {
        coilActionNames = {tr("Set ON"), tr("Set OFF"), tr("Invert"), tr("Dot")};
        wordActionNames = {tr("User input"), tr("Set Data")};
        screenActionNames = {tr("Open Screen"), tr("Back Screen"), tr("Open Window"), tr("Close Window")};
    } else {
        coilActionNames = {tr("置位"), tr("复位"), tr("交替"), tr("点动")};
        wordActionNames = {tr("用户输入"), tr("设置数据")};
        screenActionNames = {tr("打开画面"), tr("返回画面"), tr("打开窗口"), tr("关闭窗口")};
    }
    loadFromItem(clone);
}

// The scene is a child of the dialog and the pages sit in the tab widget, so Qt deletes those. An
// item still in the scene at that time goes with it.
MFBtnDlg::~MFBtnDlg() { delete ui; }

// Replaces the form's texts for the English interface only. Combo entries are renamed by position
// and none are added, so the arrays must keep the form's order: a handler stores the index plus
// one as the code.
void MFBtnDlg::translate()
{
    ui->tabWidget->setTabText(0, tr("Basic Setting"));
    ui->groupBox_preview->setTitle(tr("Preview"));
    ui->groupBox->setTitle(tr("coil Addr Setting"));
    ui->label_8->setText(tr("Bit Addr："));
    ui->label_9->setText(tr("operation Type:"));
    const QStringList coil = {tr("Set ON"), tr("Set OFF"), tr("Invert"), tr("Dot")};
    for (int i = 0; i < coil.size(); ++i)
        ui->comboBox_operateType->setItemText(i, coil.at(i));
    ui->groupBox_3->setTitle(tr("Screen operation setting"));
    ui->label_15->setText(tr("operation Type:"));
    const QStringList screen = {tr("Jump To A Specified screen"), tr("Return on a Screen"), tr("Open Window"),
                                tr("Close Window")};
    for (int i = 0; i < screen.size(); ++i)
        ui->comboBox_operType->setItemText(i, screen.at(i));
    ui->label_16->setText(tr("Name:"));
    ui->groupBox_2->setTitle(tr("Word Address Settings"));
    ui->label_11->setText(tr("Word Addr："));
    ui->label_12->setText(tr("Data Type："));
    const QStringList types = {tr("16-Bit Signed Int"), tr("32-Bit Signed Int"), tr("16-Bit Unsigned Int"),
                               tr("32-Bit Unsigned Int"), tr("16-Bit BCD"), tr("32-Bit BCD"), tr("32-Bit Float")};
    for (int i = 0; i < types.size(); ++i)
        ui->comboBox_dataType->setItemText(i, types.at(i));
    ui->label_13->setText(tr("operation Type:"));
    ui->comboBox_operateType_2->setItemText(0, tr("User Input"));
    ui->comboBox_operateType_2->setItemText(1, tr("Setting Data"));
    ui->label_14->setText(tr("DataValue:"));
    ui->label_7->setText(tr("List Of Features:"));
    ui->pushButton_bit->setText(tr("Add a coil operation"));
    ui->pushButton_pic->setText(tr("Add a screen operation"));
    ui->pushButton_word->setText(tr("Add a word operation"));
    ui->pushButton_del->setText(tr("Delete"));
    ui->group_macro->setTitle(tr("Use Macro"));
    ui->label_5->setText(tr("Name"));
    ui->btn_new->setText(tr("Write Macro"));
}

QGraphicsItem *MFBtnDlg::takeResult()
{
    return ButtonDialogs::takePreview(previewScene, workItem);
}

// Clearing and refilling the combo changes its index, which runs
// on_comboBox_ScreenIndex_currentIndexChanged(). If a screen operation is selected, its targetName
// is overwritten on the way, so a caller that needs the old name must hold a copy.
void MFBtnDlg::fillSceneNames(int kind)
{
    ui->comboBox_ScreenIndex->clear();
    for (const VtlDrawScene *scene : std::as_const(project.sceneList)) {
        if (scene && (kind < 0 || scene->nSceneKind == kind))
            ui->comboBox_ScreenIndex->addItem(scene->sceneName);
    }
    // The kept target returns only to the list of its own kind, so a window's name is not offered
    // among the screens. The first test keeps a fill with -1 from matching a keptKind of -1.
    if (kind >= 0 && kind == keptKind)
        DialogKit::keepTarget(ui->comboBox_ScreenIndex, keptTarget, project);
}

// Returns nothing, which lets a void handler refuse and leave in one statement with return
// say(...).
void MFBtnDlg::say(const char *chinese, const char *english)
{
    VtlDialogs::ask(this, QMessageBox::NoIcon, QString(), englishUi ? tr(english) : tr(chinese), QMessageBox::Ok);
}

int MFBtnDlg::registersOf(int dataTypeIndex) const { return dataTypeRow(dataTypeIndex).registers; }

// Action codes count from 1: bitAction 1 reads names.at(0), "Set ON". A code outside the names,
// such as 9, is shown as its number, and an unknown kind still gets a text, so every operation has
// a row.
QString MFBtnDlg::rowText(const MfBtnOperation &op) const
{
    const auto name = [](const QStringList &names, int code) {
        return code >= 1 && code <= names.size() ? names.at(code - 1) : QString::number(code);
    };
    switch (op.kind) {
    case 1: return (englishUi ? tr("Coil Operation-") : tr("线圈操作-")) + name(coilActionNames, op.bitAction);
    case 2: return (englishUi ? tr("Word Operation-") : tr("字操作-")) + name(wordActionNames, op.wordAction);
    case 3: return (englishUi ? tr("Screen Operation-") : tr("画面操作-")) + name(screenActionNames, op.screenAction);
    default: return (englishUi ? tr("Unknown Operation-") : tr("未知操作-")) + QString::number(op.kind);
    }
}

// Null when no valid row is selected. The pointer leads into workOperations and must not be used
// after an operation is added or removed. The non-const access also detaches the vector from the
// item's list it was copied from, so writes do not reach the item early.
MfBtnOperation *MFBtnDlg::current()
{
    const int row = ui->listWidget->currentRow();
    return row >= 0 && row < workOperations.size() ? &workOperations[row] : nullptr;
}

void MFBtnDlg::refreshRow()
{
    const int row = ui->listWidget->currentRow();
    if (row >= 0 && row < workOperations.size() && ui->listWidget->item(row))
        ui->listWidget->item(row)->setText(rowText(workOperations.at(row)));
}

// The three add handlers ask this before appending, and they alone add operations after loading.
// That is what keeps a newly added screen operation single and last.
bool MFBtnDlg::hasScreenOperation() const
{
    for (const MfBtnOperation &op : workOperations) {
        if (op.kind == 3)
            return true;
    }
    return false;
}

// Takes over the item: a multi-function button becomes workItem and goes into the preview scene,
// anything else is deleted and replaced by a default button. Deleting null does nothing, so the
// same branch serves a new button.
void MFBtnDlg::loadFromItem(QGraphicsItem *item)
{
    if (auto *control = dynamic_cast<MfBtnItem *>(item)) {
        workItem = control;
        ItemPropertyEditor editor(control);
        // The clone is brought to 100 by 100 for the preview, whatever size the edited button has.
        editor.setWidth(100);
        editor.setHeight(100);
        workOperations = control->operationList;
        // Must come before rows are selected, because selecting a screen operation fills the scene
        // names and reads these two fields. Action 3 (open window) gives kind 1, the other actions
        // kind 0; with several screen operations the last one counts.
        for (const MfBtnOperation &op : std::as_const(workOperations)) {
            if (op.kind == 3) {
                keptTarget = op.targetName;
                keptKind = op.screenAction == 3 ? 1 : 0;
            }
        }
        previewScene->addItem(control);
        securityPage->loadFromItem(control);
        exteriorPage->loadFromItem(control, false);
    } else {
        delete item;
        workItem = new MfBtnItem;
        workItem->createDefaultPicture();
        workItem->useMacro = false;
        MfBtnOperation op;
        op.kind = 1;
        op.bitAddress = AddressText::defaultAddress(true);
        op.valueAddress = AddressText::defaultAddress(false);
        op.bitAction = 1;
        workOperations = {op};
        // A new button has no word operation to fill this field, yet on_pushButton_word_clicked()
        // passes the field to checkAddress().
        ui->edit_operatingAddr_2->setText(AddressText::defaultAddressText(1));
        previewScene->addItem(workItem);
        exteriorPage->loadFromItem(workItem, true);
        securityPage->loadFromItem(nullptr);
    }
    workItem->setFlag(QGraphicsItem::ItemIsMovable, false);
    workItem->setFlag(QGraphicsItem::ItemIsSelectable, false);

    for (const MfBtnOperation &op : std::as_const(workOperations))
        ui->listWidget->addItem(rowText(op));
    // Visiting every row loads each operation once, so a group's fields hold values even when row
    // 0 is of another kind. With coil, word, coil, the word fields keep the second operation's
    // values after the selection returns to row 0, and adding a word operation starts from them.
    for (int row = 0; row < workOperations.size(); ++row)
        ui->listWidget->setCurrentRow(row);
    if (!workOperations.isEmpty())
        ui->listWidget->setCurrentRow(0);
    ui->pushButton_del->setEnabled(workOperations.size() > 1);

    ui->group_macro->setChecked(workItem->useMacro);
    // setChecked() does not emit clicked(), so the handler is called by hand to enable or disable
    // the macro widgets.
    on_group_macro_clicked(workItem->useMacro);
    if (workItem->useMacro) {
        // A macro no longer listed (deleted, or not compiled) leaves no entry selected.
        MacroList::select(ui->combo_macroIndex, workItem->macroName);
    }
    emit StatusCountChanged(1);
}

// Shows one operation without altering it. Stored codes count from 1 and combo indexes from 0,
// hence each minus one.
void MFBtnDlg::on_listWidget_currentRowChanged(int row)
{
    if (row < 0 || row >= workOperations.size())
        return;
    // The handlers below write into the current operation as its widgets change: show a copy.
    const MfBtnOperation shown = workOperations.at(row);
    // Just the group of the operation's own kind is open for editing; an unknown kind closes all
    // three.
    ui->groupBox->setEnabled(shown.kind == 1);
    ui->groupBox_2->setEnabled(shown.kind == 2);
    ui->groupBox_3->setEnabled(shown.kind == 3);
    switch (shown.kind) {
    case 1:
        ui->edit_operatingAddr->setText(shown.bitAddress.sShowAddr);
        ui->comboBox_operateType->setCurrentIndex(shown.bitAction - 1);
        break;
    case 2: {
        ui->edit_operatingAddr_2->setText(shown.wordAddress.sShowAddr);
        ui->comboBox_operateType_2->setCurrentIndex(shown.wordAction - 1);
        ui->comboBox_dataType->setCurrentIndex(shown.dataType - 1);
        // Called directly because setCurrentIndex() emits nothing when the index stays the same,
        // as between two operations of one type. The validator is what lasts; the register counts
        // it writes are replaced by the copy below.
        on_comboBox_dataType_currentIndexChanged(shown.dataType - 1);
        ui->edit_value->setText(QString::number(shown.value, 'g', 10));
        // Set here as well as in the combo's handler, which does not run when the action index is
        // unchanged.
        const bool setData = shown.wordAction == 2;
        ui->label_14->setVisible(setData);
        ui->edit_value->setVisible(setData);
        // The handlers triggered above have written register counts and perhaps more into the
        // operation. Putting the copy back means that looking at a row changes nothing.
        workOperations[row] = shown;
        break;
    }
    case 3: {
        {
            // With signals blocked, the handler runs exactly once, through the call below, whether
            // or not the index changed.
            const QSignalBlocker block(ui->comboBox_operType);
            ui->comboBox_operType->setCurrentIndex(shown.screenAction - 1);
        }
        on_comboBox_operType_currentIndexChanged(shown.screenAction - 1);
        // A target no scene has any more stays as stored: the compile names it.
        DialogKit::showTarget(ui->comboBox_ScreenIndex, shown.targetName, project);
        // Refilling the names may have stored another scene's name in the operation; this restores
        // the stored target.
        workOperations[row] = shown;
        break;
    }
    default:
        break;
    }
}

// The vector grows before the widget does, because selecting the new row runs the row handler,
// which looks the operation up in workOperations.
void MFBtnDlg::appendOperation(const MfBtnOperation &op)
{
    workOperations.append(op);
    ui->listWidget->addItem(rowText(op));
    ui->listWidget->setCurrentRow(int(workOperations.size()) - 1);
    ui->pushButton_del->setEnabled(workOperations.size() != 1);
}

// Refuses a full list, then a list that already has a screen operation, then an address
// checkAddress() rejects. Nothing is appended until all three pass.
void MFBtnDlg::on_pushButton_bit_clicked()
{
    if (workOperations.size() >= MfBtnItem::kMaxOperations)
        return say("只能添加8个操作命令", "Don't over eight operation cmd");
    if (hasScreenOperation())
        return say("画面操作命令只能是最后一个命令", "The screen opterations cmd must be in the end");
    MfBtnOperation op;
    op.kind = 1;
    op.bitAddress = AddressText::defaultAddress(true);
    if (!DialogKit::checkAddress(project, &op.bitAddress, englishUi ? tr("Bit Addr") : tr("位地址"),
                                 ui->edit_operatingAddr, 0, this))
        return;
    op.bitAction = 1;
    op.valueAddress = AddressText::defaultAddress(false);
    appendOperation(op);
}

void MFBtnDlg::on_pushButton_word_clicked()
{
    if (workOperations.size() >= MfBtnItem::kMaxOperations)
        return say("只能添加8个操作命令", "Don't over eight operation cmd");
    if (hasScreenOperation())
        return say("画面操作命令只能是最后一个命令", "The screen opterations cmd must be in the end");
    MfBtnOperation op;
    op.kind = 2;
    op.wordAddress = AddressText::defaultAddress(false);
    if (!DialogKit::checkAddress(project, &op.wordAddress, englishUi ? tr("Word Addr") : tr("字地址"),
                                 ui->edit_operatingAddr_2, 1, this))
        return;
    op.wordAction = 1;
    // Code 3 is table index 2, 16-bit unsigned, so the address length set next is 1.
    op.dataType = 3;
    op.wordAddress.nLength = registersOf(op.dataType - 1);
    op.value = ui->edit_value->text().toDouble();
    appendOperation(op);
}

void MFBtnDlg::on_pushButton_pic_clicked()
{
    if (workOperations.size() >= MfBtnItem::kMaxOperations)
        return say("只能添加8个操作命令", "Don't over eight operation cmd");
    if (hasScreenOperation())
        return say("只能添加一项画面操作", "Can't add second screen opteration!");
    // No screen operation exists at this point, so the index changes from this fill are not
    // written to any operation.
    fillSceneNames(-1);
    ui->comboBox_ScreenIndex->setCurrentIndex(ui->comboBox_ScreenIndex->count() > 0 ? 0 : -1);
    MfBtnOperation op;
    op.kind = 3;
    op.screenAction = 1;
    // With no scenes the combo index is -1; the target index then becomes 0 and the name is empty.
    op.targetIndex = ui->comboBox_ScreenIndex->currentIndex() < 0 ? 0 : ui->comboBox_ScreenIndex->currentIndex();
    op.targetName = ui->comboBox_ScreenIndex->currentText();
    appendOperation(op);
    // The target above came from a list of every scene. This refill leaves only kind 0, and the
    // index handler stores the entry then selected, so a window that happens to come first in the
    // project does not remain the target.
    on_comboBox_operType_currentIndexChanged(0);
}

// The last remaining operation cannot be deleted, so the list never becomes empty here.
void MFBtnDlg::on_pushButton_del_clicked()
{
    if (workOperations.size() < 2)
        return;
    const int row = ui->listWidget->currentRow();
    if (row < 0 || row >= workOperations.size())
        return;
    // A screen operation added later targets the first screen, not the deleted one's target.
    if (workOperations.at(row).kind == 3)
        keptKind = -1;
    workOperations.removeAt(row);
    // takeItem() gives up ownership, hence the delete. It can move the selection while the removed
    // row still counts, so the row handler is run again below with the settled row number.
    delete ui->listWidget->takeItem(row);
    on_listWidget_currentRowChanged(ui->listWidget->currentRow());
    ui->pushButton_del->setEnabled(workOperations.size() > 1);
}

// The kind test matters because this combo can change while a word or screen operation is
// selected, and that operation must stay as it is. An index of -1 means no choice and is ignored.
void MFBtnDlg::on_comboBox_operateType_currentIndexChanged(int index)
{
    if (MfBtnOperation *op = current(); op && op->kind == 1 && index >= 0) {
        op->bitAction = index + 1;
        refreshRow();
    }
}

void MFBtnDlg::on_comboBox_operateType_2_currentIndexChanged(int index)
{
    if (MfBtnOperation *op = current(); op && op->kind == 2 && index >= 0) {
        op->wordAction = index + 1;
        refreshRow();
    }
    // Only "Set Data", index 1, has a value to enter; user input takes it at run time.
    ui->label_14->setVisible(index == 1);
    ui->edit_value->setVisible(index == 1);
}

// The validator is replaced even when no word operation is selected; the type and register counts
// are stored only when one is. Index 1, for example, allows whole numbers from -2147483648 to
// 2147483647 and sets both lengths to 2.
void MFBtnDlg::on_comboBox_dataType_currentIndexChanged(int index)
{
    const DataTypeRow &row = dataTypeRow(index);
    auto *validator = new QDoubleValidator(row.bottom, row.top, row.decimals, ui->edit_value);
    validator->setNotation(QDoubleValidator::StandardNotation);
    // setValidator() does not delete the previous validator, which would otherwise stay with the
    // line edit after each type change.
    delete ui->edit_value->validator();
    ui->edit_value->setValidator(validator);
    MfBtnOperation *op = current();
    if (!op || op->kind != 2) {
        qDebug() << "error: MFBTN on_comboBox_dataType_currentIndexChanged()";
        return;
    }
    // An index of -1 keeps the stored type, while the lengths below come from the fallback row,
    // one register.
    if (index >= 0)
        op->dataType = index + 1;
    op->wordAddress.nLength = row.registers;
    op->valueAddress.nLength = row.registers;
}

// Going back and closing a window (indexes 1 and 3) need no target, so the name is hidden. Index 0
// lists screens and index 2 windows. Changing between those two refills the list, and the index
// handler replaces the operation's target with the entry then selected.
void MFBtnDlg::on_comboBox_operType_currentIndexChanged(int index)
{
    const bool named = index != 1 && index != 3;
    ui->label_16->setVisible(named);
    ui->comboBox_ScreenIndex->setVisible(named);
    if (index == 0)
        fillSceneNames(0);
    else if (index == 2)
        fillSceneNames(1);
    if (MfBtnOperation *op = current(); op && op->kind == 3 && index >= 0) {
        op->screenAction = index + 1;
        refreshRow();
    }
}

void MFBtnDlg::on_comboBox_ScreenIndex_currentIndexChanged(int)
{
    if (MfBtnOperation *op = current(); op && op->kind == 3)
        op->targetName = DialogKit::targetOf(ui->comboBox_ScreenIndex);
}

void MFBtnDlg::on_edit_operatingAddr_editingFinished()
{
    MfBtnOperation *op = current();
    if (!op || op->kind != 1)
        return;
    // A refused address is replaced in the field by the operation's own address text.
    if (!DialogKit::checkAddress(project, &op->bitAddress, englishUi ? tr("Bit Addr") : tr("位地址"),
                                 ui->edit_operatingAddr, 0, this))
        ui->edit_operatingAddr->setText(op->bitAddress.sShowAddr);
}

void MFBtnDlg::on_edit_operatingAddr_2_editingFinished()
{
    MfBtnOperation *op = current();
    if (!op || op->kind != 2)
        return;
    if (!DialogKit::checkAddress(project, &op->wordAddress, englishUi ? tr("Word Addr") : tr("字地址"),
                                 ui->edit_operatingAddr_2, 1, this))
        ui->edit_operatingAddr_2->setText(op->wordAddress.sShowAddr);
    // Done after the check, whatever its result, so that the length follows the data type combo:
    // index 6, the 32-bit float, gives 2.
    op->wordAddress.nLength = registersOf(ui->comboBox_dataType->currentIndex());
}

// With a validator set, the line edit holds this signal back for text it does not accept, so the
// operation keeps its last accepted value.
void MFBtnDlg::on_edit_value_editingFinished()
{
    if (MfBtnOperation *op = current(); op && op->kind == 2)
        op->value = ui->edit_value->text().toDouble();
}

void MFBtnDlg::on_btn_bitAddr_clicked()
{
    MfBtnOperation *op = current();
    if (!op || op->kind != 1)
        return;
    // The address dialog works on a copy, and the operation changes only if it reports success.
    PlcAddress scratch = op->bitAddress;
    if (DialogKit::enterAddress(&scratch, 0, this, ui->edit_operatingAddr))
        op->bitAddress = scratch;
}

void MFBtnDlg::on_btn_wordAddr_clicked()
{
    MfBtnOperation *op = current();
    if (!op || op->kind != 2)
        return;
    PlcAddress scratch = op->wordAddress;
    if (DialogKit::enterAddress(&scratch, 1, this, ui->edit_operatingAddr_2)) {
        op->wordAddress = scratch;
        // The assignment above replaced the length too, so it is derived again from the data type.
        op->wordAddress.nLength = registersOf(ui->comboBox_dataType->currentIndex());
    }
}

void MFBtnDlg::on_group_macro_clicked(bool on)
{
    ui->label_5->setEnabled(on);
    ui->btn_new->setEnabled(on);
    ui->combo_macroIndex->setEnabled(on);
}

void MFBtnDlg::on_btn_new_clicked()
{
    MacroList::writeKeepingChoice(project, this, englishUi ? tr("Add Macro") : tr("添加宏"), ui->combo_macroIndex,
                                  ui->combo_macroIndex->currentText());
}

void MFBtnDlg::on_buttonBox_accepted() { accept(); }

// Operations and macro are written before the pages are asked. If a page refuses, the dialog stays
// open with the item partly filled, and the next attempt writes everything again.
void MFBtnDlg::accept()
{
    if (!workItem)
        return;
    // A ticked macro group must name a macro the panel can run.
    if (ui->group_macro->isChecked() && ui->combo_macroIndex->currentText().isEmpty()) {
        say("请选择一个已编译的宏", "Choose a compiled macro");
        return;
    }
    workItem->operationList = workOperations;
    ButtonDialogs::saveMacro(ui->group_macro->isChecked(), ui->combo_macroIndex->currentText(),
                             &workItem->useMacro, &workItem->macroName, &workItem->macroEntry);
    // savePage() comes first because the state, language, text and picture values copied below are
    // read from the page afterwards.
    if (!exteriorPage->savePage())
        return;
    workItem->stateIndex = exteriorPage->statusIndex();
    workItem->languageIndex = exteriorPage->currentLanguage();
    workItem->languageCount = exteriorPage->languageCount();
    workItem->stateTexts = exteriorPage->stateTexts;
    workItem->statePictures = exteriorPage->statePictures;
    workItem->use3DEffect = exteriorPage->b3D;
    if (!ButtonDialogs::saveSecurity(securityPage, workItem))
        return;
    // The base class call closes the dialog with the accepted result; it is reached only when both
    // pages have agreed.
    QDialog::accept();
}

void MFBtnDlg::on_buttonBox_rejected() { reject(); }

void MFBtnDlg::on_buttonBox_helpRequested() { HelpRequest::show(this, 38); }

void MFBtnDlg::registerDialogs()
{
    ItemDialogs::setModalControlDialog<MFBtnDlg>(KIND_MULTIFUNCTION);
}
