// The project-wide indexes of address and text use, and the jump to a listed control.
#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QTabWidget>

namespace {

// The language is chosen on each call, so labels follow the value englishUi has when an index is
// built. An index that is already built keeps its old wording.
QString pick(const char *chinese, const char *english)
{
    return englishUi ? MainWindow::tr(english) : MainWindow::tr(chinese);
}

// The controls of a scene as both indexes list them: top-level groups, topmost first.
QList<QItemGroup *> indexedControls(VtlDrawScene *scene)
{
    // Items that have a parent are skipped, so a group nested in another group gets no entry of
    // its own. The type test has to come before the static_cast, because a scene also returns
    // items that are not groups.
    QList<QItemGroup *> controls;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        if (item->type() == QItemGroup::Type && !item->parentItem())
            controls << static_cast<QItemGroup *>(item);
    }
    return controls;
}

} // namespace

// The records belong to addressUsage and are deleted here, while textUsage holds plain values.
// Both lists are emptied together because they are read by the same position. With
// currentUsageRecord null, a later addSettingsAddressUse returns at its guard instead of writing
// to a deleted record.
void MainWindow::clearAddressUsage()
{
    qDeleteAll(addressUsage);
    addressUsage.clear();
    textUsage.clear();
    currentUsageRecord = nullptr;
}

// Appends to whatever the index already holds, so callers run clearAddressUsage first. The scenes
// come in sceneList order and the record for the project settings is added last.
void MainWindow::buildAddressUsage()
{
    for (int i = 0; i < sceneList.size(); ++i) {
        for (QItemGroup *control : indexedControls(sceneList.at(i))) {
            const QVector<AddressRef> uses = control->addressList();
            // A control without addresses gets no record, so a position in addressUsage says
            // nothing about the control's position on its scene. buildTextUsage differs in this.
            if (uses.isEmpty())
                continue;
            auto *record = new AddressUseRecord;
            record->pItem = control;
            record->nSceneIndex = i;
            record->uses = uses;
            addressUsage.append(record);
        }
    }
    buildSettingsAddressUsage();
}

// Adds one line to the record that buildSettingsAddressUsage has open; with no open record or a
// null address nothing happens. The pointer is stored rather than a copy of the address, which
// lets renameDeviceInAddresses edit the settings through the index. The index must therefore be
// cleared before a container that holds a listed address is resized or freed.
void MainWindow::addSettingsAddressUse(PlcAddress *address, const QString &label, int value)
{
    if (!currentUsageRecord || !address)
        return;
    AddressRef use;
    use.pAddress = address;
    use.sLabel = label;
    use.nFlag = address->bWordAddr;
    Q_UNUSED(value)
    currentUsageRecord->uses.append(use);
}

// Collects the addresses of the settings and macros in a single record that names no control.
// currentUsageRecord is set only while this method runs. An address is listed when the switch,
// trigger type or length that goes with it says it is in use, and the calls below fix the order in
// which uses appear.
void MainWindow::buildSettingsAddressUsage()
{
    auto *record = new AddressUseRecord;
    currentUsageRecord = record;
    if (SystemSettings *s = systemSettings) {
        ClockProperty &clock = s->clock;
        // Writing takes precedence: when both clock flags are set, only the write addresses are
        // listed.
        if (clock.bWriteToPLC) {
            addSettingsAddressUse(&clock.writeSync.sAddr, tr("时钟写入控制地址"), 0);
            // The trigger address counts as used for trigger type 1 only; with another type the
            // control address is listed alone.
            if (clock.writeSync.nTriggerType == 1)
                addSettingsAddressUse(&clock.writeSync.sTriggerAddr, tr("时钟写入触发地址"), 0);
        } else if (clock.bReadFromPLC) {
            addSettingsAddressUse(&clock.readSync.sAddr, tr("时钟读取控制地址"), 0);
            if (clock.readSync.nTriggerType == 1)
                addSettingsAddressUse(&clock.readSync.sTriggerAddr, tr("时钟读取触发地址"), 0);
        }
        PanelStatusProperty &status = s->panelStatus;
        if (status.bCurSceneId)
            addSettingsAddressUse(&status.sSceneAddr, pick("数据控制-当前画面编号 地址", "Date control-current screen Num  addr"), 0);
        if (status.bCurRecipeId)
            addSettingsAddressUse(&status.sRecipeAddr, pick("数据控制-当前配方编号 地址", "Date control-current formual Num addr"), 0);
        if (status.bCurUserLevel)
            addSettingsAddressUse(&status.sUserLevelAddr, pick("数据控制-当前用户等级 地址", "Date control-corrent user grade addr"), 0);
        PLCControlProperty &control = s->plcControl;
        if (control.bCtlSceneSwitch)
            addSettingsAddressUse(&control.sSceneSwitchAddr, pick("数据控制-当前画面切换 地址", "Date control-switchover currnet screen addr"), 0);
        if (control.bCtlRecipeChange)
            addSettingsAddressUse(&control.sRecipeChangeAddr, pick("数据控制-控制更改配方地址", "Date control-control change the formual addr"), 0);
        if (control.bCtlRecipeWrite)
            addSettingsAddressUse(&control.sRecipeWriteAddr, pick("数据控制-控制写入配方 地址", "Date control-control write formual addr"), 0);
        if (control.bCtlCurUserId)
            addSettingsAddressUse(&control.sCurUserIdAddr, pick("数据控制-控制更改用户等级地址", "Date control-control change user grade addr"), 0);
        const QString sampling = pick("数据采样", "Date sampling");
        // The loop variable has to be a reference. A copy would leave the record holding the
        // address of a temporary that dies at the end of the pass. The same holds for the macro,
        // transfer and recipe loops below.
        for (HisdatalogProperty &log : s->vHisdatalog) {
            if (log.bFullNotic)
                addSettingsAddressUse(&log.sFullNoticAddr, sampling + pick("取满通知地址", "Get full notif addr"), 0);
            addSettingsAddressUse(&log.sDataAddr, sampling + pick("控制采样地址", "control sampling addr"), 0);
            // Sampling uses type 2 for a triggered save, while the clock and the data transfers
            // compare their trigger type with 1.
            if (log.nSampleType == 2)
                addSettingsAddressUse(&log.sTriggerAddr, sampling + pick("控制数据保存地址", "Control date save addr"), 0);
        }
        // A read length of 0 means the alarm block reads nothing, so its monitor address is left
        // out.
        if (s->bitAlarm.nReadLen != 0)
            addSettingsAddressUse(&s->bitAlarm.sReadAddr, pick("数位地址报警", "Digit addr alarm") + pick("报警监视地址", "Alarm monitor addr"), 0);
        if (s->condAlarm.nReadLen != 0)
            addSettingsAddressUse(&s->condAlarm.sReadAddr, pick("条件报警", "Condition alarm") + pick("报警监视地址", "Alarm monitor addr"), 0);
    }
    // Macro variables are listed without a condition. For a macro M1 with a variable x the English
    // label reads "Macro: M1 variable: x addr: ", and a find appends the shown address to it.
    for (MacroRecord &macro : macros) {
        for (MacroVariable &variable : macro.variables)
            addSettingsAddressUse(&variable.address, pick("宏指令: ", "Macro: ") + macro.sName + pick(" 变量: ", " variable: ")
                                                     + variable.sName + pick(" 地址: ", " addr: "), 0);
    }
    if (SystemParams *p = systemParams) {
        // The call number in the label is the zero-based position in globalMacros, so the first
        // call appears with 0.
        for (int n = 0; n < p->globalMacros.size(); ++n) {
            GlobalScript &call = p->globalMacros[n];
            if (call.bAddrControl)
                addSettingsAddressUse(&call.controlAddr, pick("全局宏", "Globel macros") + QString::number(n) + pick("控制地址", "control addr"), 0);
        }
    }
    // A screen macro call lists its trigger when its closing flag (stored last) is set.
    for (VtlDrawScene *scene : std::as_const(sceneList)) {
        for (int j = 0; j < scene->macroTriggers.size(); ++j) {
            MacroTrigger &call = scene->macroTriggers[j];
            if (call.bExtraFlag)
                addSettingsAddressUse(&call.triggerAddr, scene->sceneName + tr("宏指令") + QString::number(j) + tr("控制地址"), 0);
        }
    }
    // The settings are visited a second time so that transfers and recipes come after the macros
    // in the list.
    if (SystemSettings *s = systemSettings) {
        const QString transfer = pick("资料传输", "Data transmission");
        for (DataTransProperty &t : s->vDataTrans) {
            if (t.nTriggerType == 1)
                addSettingsAddressUse(&t.sTriggerAddr, transfer + pick("触发地址", "Trigger addr"), 0);
            addSettingsAddressUse(&t.sSrcAddr, transfer + pick("源地址", "Source addr"), 0);
            addSettingsAddressUse(&t.sDestAddr, transfer + pick("目标地址", "Target addr"), 0);
        }
        for (RecipeProperty &r : s->vRecipe) {
            const QString head = pick("配方：", "Formula：") + r.sRecipeName;
            if (r.bWRecipeToPlc)
                addSettingsAddressUse(&r.sWRecipeAddr, head + pick("写配方到PLC地址", "Write Formula to PLC address"), 0);
            if (r.bRRecipeFromPlc)
                addSettingsAddressUse(&r.sRRecipeAddr, head + pick("从PLC读取配方地址", "From PLC read formula to addr"), 0);
        }
    }
    // The record is closed before its fate is decided. An empty one is deleted, so addressUsage
    // ends with a settings record only if at least one address is in use.
    currentUsageRecord = nullptr;
    if (record->uses.isEmpty())
        delete record;
    else
        addressUsage.append(record);
}

// Fills addressUsage and textUsage in step: entry k of one describes entry k of the other. A
// control therefore gets a record even when its text list is empty, since skipping it in one list
// would tie later texts to the wrong control. As with the address index, the lists must be cleared
// beforehand.
void MainWindow::buildTextUsage()
{
    for (int i = 0; i < sceneList.size(); ++i) {
        for (QItemGroup *control : indexedControls(sceneList.at(i))) {
            auto *record = new AddressUseRecord;
            record->pItem = control;
            record->nSceneIndex = i;
            addressUsage.append(record);
            textUsage.append(control->textList());
        }
    }
    buildSettingsTextUsage();
}

// Adds two text lists, one for bit alarms and one for condition alarms, even if an alarm table is
// empty. Within a list the four parallel columns must grow together, because a find reads them all
// at the same position.
void MainWindow::buildSettingsTextUsage()
{
    if (!systemSettings)
        return;
    ItemTextList bits;
    bits.sName = pick("数位地址报警:", "digit addr alarm:");
    const QVector<BitAlarmEntry> &bitAlarms = systemSettings->bitAlarm.vAlarm;
    for (int n = 0; n < bitAlarms.size(); ++n) {
        // A bit alarm has one message, so its language index is always 0 and its state index is
        // the alarm number.
        bits.languageIndexes << 0;
        bits.stateIndexes << n;
        bits.stateLabels << bits.sName + QString::number(n);
        bits.texts << bitAlarms.at(n).sMessage;
    }
    // This record stays without a control and exists to keep the two lists aligned. A find
    // recognises a settings entry by its null pItem.
    addressUsage.append(new AddressUseRecord);
    textUsage.append(bits);

    ItemTextList conditions;
    conditions.sName = pick("条件报警:", "condition alarm:");
    const QString label = pick("条件报警:", "xondition alarm:");
    const QVector<CondAlarmEntry> &condAlarms = systemSettings->condAlarm.vAlarm;
    for (int n = 0; n < condAlarms.size(); ++n) {
        for (int level = 0; level < CondAlarmEntry::kLevelCount; ++level) {
            // Here the language column carries the alarm level and the state column the alarm
            // number. Level 1 of alarm 2 is stored as 1 and 2 and sits at position 2 * kLevelCount
            // + 1.
            conditions.languageIndexes << level;
            conditions.stateIndexes << n;
            conditions.stateLabels << label + QString::number(n);
            conditions.texts << condAlarms.at(n).levels[level].sMessage;
        }
    }
    addressUsage.append(new AddressUseRecord);
    textUsage.append(conditions);
}

// Only the texts a replace lists are changed: the alarm messages equal to the found text.
// Recipe names are not in the text index, so they are never replaced from it.
bool MainWindow::replaceSettingsTexts(const QString &text, const QString &replacement)
{
    // Replacing a text with itself is reported as no change, so the caller does not mark the
    // project modified for it.
    if (!systemSettings || text == replacement)
        return false;
    bool changed = false;
    // One call changes every equal message in both alarm tables, comparing case. A second call
    // with the same text then finds nothing and returns false.
    for (BitAlarmEntry &entry : systemSettings->bitAlarm.vAlarm) {
        if (entry.sMessage == text) {
            entry.sMessage = replacement;
            changed = true;
        }
    }
    for (CondAlarmEntry &entry : systemSettings->condAlarm.vAlarm) {
        for (CondAlarmLevel &level : entry.levels) {
            if (level.sMessage == text) {
                level.sMessage = replacement;
                changed = true;
            }
        }
    }
    return changed;
}

// Deletes the jump targets, which messageLocations owns and files under their table row. It has to
// go along with clearing the table, or new rows would inherit old targets.
void MainWindow::clearRowTargets()
{
    qDeleteAll(messageLocations);
    messageLocations.clear();
}

// Returns false, leaving view and selection alone, for a row without a control, such as a settings
// row, and for a scene index that sceneList no longer covers.
bool MainWindow::jumpToTarget(const MsgOutPut *target)
{
    if (!target || !target->pItem || target->nSceneIndex < 0 || target->nSceneIndex >= sceneList.size())
        return false;
    VtlDrawScene *scene = sceneList.at(target->nSceneIndex);
    // The control may have been deleted since the row was written: its pointer is only
    // compared, never followed, until it is found on its scene again.
    if (!scene->items().contains(target->pItem))
        return false;
    currentSceneIndex = target->nSceneIndex;
    if (editView)
        editView->setScene(scene);
    scene->clearSelection();
    // Qt ignores setSelected on an item that is not selectable, so the flag has to be set first.
    target->pItem->setFlag(QGraphicsItem::ItemIsSelectable, true);
    target->pItem->setFlag(QGraphicsItem::ItemIsMovable, true);
    target->pItem->setSelected(true);
    // The tab number is the position of the scene's name in the combo box. A name that is not
    // found gives -1, which qMax turns into the first tab.
    const int tab = screenCombo ? qMax(0, screenCombo->findText(scene->sceneName, Qt::MatchExactly | Qt::MatchCaseSensitive)) : 0;
    if (screenTabs)
        screenTabs->setCurrentIndex(tab);
    scene->update();
    return true;
}
