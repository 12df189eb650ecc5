/*
 * Builds two indexes over the whole project, one of address uses and one of texts, and keeps one
 * of them at a time, since each build starts with clear(). Both walk the scenes in list order,
 * take each scene's controls, and then add what the settings hold. The address index leaves out
 * owners without uses, while the text index keeps a record for every control so that records and
 * texts stay in step. The entries hold raw pointers into the project, through which a reader can
 * also write.
 */
#include "controllers/plc/addressusage.h"

#include "core/globals.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/langpick.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "project/project.h"

namespace {

constexpr LangPick pickAddressusage("AddressUsage");

// The controls of a scene as both indexes list them: top-level groups, topmost first. Taken
// from the scene's kept top-level list: sorting every part of every control made this the
// largest of the checks before a compile of a large project.
QList<QItemGroup *> indexedControls(VtlDrawScene *scene)
{
    // Only items of the QItemGroup type pass, which makes the static cast valid; other top-level
    // items are left out of both indexes.
    QList<QItemGroup *> controls;
    const QList<QGraphicsItem *> tops = VtlDrawScene::stackedTopLevelButAids(scene, Qt::DescendingOrder);
    for (QGraphicsItem *item : tops) {
        if (item->type() == QItemGroup::Type)
            controls << static_cast<QItemGroup *>(item);
    }
    return controls;
}

} // namespace

AddressUsage::AddressUsage(Project &project) : project(project) {}

AddressUsage::~AddressUsage() { clear(); }

// The index owns its records but not the controls or addresses they point to, so only the records
// are deleted. Pointers to records that a caller kept are dead after this, and so after each
// build.
void AddressUsage::clear()
{
    qDeleteAll(records);
    records.clear();
    texts.clear();
    settingsTexts.clear();
    settingsRecord = nullptr;
}

void AddressUsage::buildAddresses()
{
    clear();
    for (int i = 0; i < project.sceneList.size(); ++i) {
        for (QItemGroup *control : indexedControls(project.sceneList.at(i))) {
            const QVector<AddressRef> uses = control->addressList();
            if (uses.isEmpty())
                continue;
            auto *record = new AddressUseRecord;
            record->pItem = control;
            record->nSceneIndex = i;
            record->uses = uses;
            records.append(record);
        }
    }
    buildSettingsAddresses();
}

// Does nothing unless buildSettingsAddresses has a record open. The pointer is stored as it is, so
// it must lead into the project's own data and not to a local copy.
void AddressUsage::addSettingsUse(PlcAddress *address, const QString &label)
{
    if (!settingsRecord || !address)
        return;
    AddressRef use;
    use.pAddress = address;
    use.sLabel = label;
    // The flag repeats the address's kind: nonzero for a word address, 0 for a bit address.
    use.nFlag = address->bWordAddr;
    settingsRecord->uses.append(use);
}

// Lists an address only when the setting that uses it is switched on, so a leftover address of a
// disabled feature does not count as used. The order of the blocks is the order of the rows a
// reader shows, and a CSV import matches its lines to uses by that order. Moving a block would
// make files exported before the move land on other addresses.
void AddressUsage::buildSettingsAddresses()
{
    auto *record = new AddressUseRecord;
    settingsRecord = record;
    if (SystemSettings *s = project.systemSettings) {
        ClockProperty &clock = s->clock;
        // Writing wins over reading: with both flags set only the write addresses are listed.
        if (clock.bWriteToPLC) {
            addSettingsUse(&clock.writeSync.sAddr, tr("时钟写入控制地址"));
            // The trigger address counts only for trigger type 1; with other types it is left out
            // even if filled in.
            if (clock.writeSync.nTriggerType == 1)
                addSettingsUse(&clock.writeSync.sTriggerAddr, tr("时钟写入触发地址"));
        } else if (clock.bReadFromPLC) {
            addSettingsUse(&clock.readSync.sAddr, tr("时钟读取控制地址"));
            if (clock.readSync.nTriggerType == 1)
                addSettingsUse(&clock.readSync.sTriggerAddr, tr("时钟读取触发地址"));
        }
        PanelStatusProperty &status = s->panelStatus;
        if (status.bCurSceneId)
            addSettingsUse(&status.sSceneAddr, pickAddressusage("数据控制-当前画面编号 地址", "Date control-current screen Num  addr"));
        if (status.bCurRecipeId)
            addSettingsUse(&status.sRecipeAddr, pickAddressusage("数据控制-当前配方编号 地址", "Date control-current formual Num addr"));
        if (status.bCurUserLevel)
            addSettingsUse(&status.sUserLevelAddr, pickAddressusage("数据控制-当前用户等级 地址", "Date control-corrent user grade addr"));
        PLCControlProperty &control = s->plcControl;
        if (control.bCtlSceneSwitch)
            addSettingsUse(&control.sSceneSwitchAddr, pickAddressusage("数据控制-当前画面切换 地址", "Date control-switchover currnet screen addr"));
        if (control.bCtlRecipeChange)
            addSettingsUse(&control.sRecipeChangeAddr, pickAddressusage("数据控制-控制更改配方地址", "Date control-control change the formual addr"));
        if (control.bCtlRecipeWrite)
            addSettingsUse(&control.sRecipeWriteAddr, pickAddressusage("数据控制-控制写入配方 地址", "Date control-control write formual addr"));
        if (control.bCtlCurUserId)
            addSettingsUse(&control.sCurUserIdAddr, pickAddressusage("数据控制-控制更改用户等级地址", "Date control-control change user grade addr"));
        const QString sampling = pickAddressusage("数据采样", "Date sampling");
        // The loop must take references: the address of a member of a copy would dangle as soon as
        // the step ends. The same holds for the loops over macros, transfers and recipes below.
        for (HisdatalogProperty &log : s->vHisdatalog) {
            if (log.bFullNotic)
                addSettingsUse(&log.sFullNoticAddr, sampling + pickAddressusage("取满通知地址", "Get full notif addr"));
            // The data address has no condition: each log has one, while the notice and trigger
            // addresses depend on its settings.
            addSettingsUse(&log.sDataAddr, sampling + pickAddressusage("控制采样地址", "control sampling addr"));
            if (log.nSampleType == 2)
                addSettingsUse(&log.sTriggerAddr, sampling + pickAddressusage("控制数据保存地址", "Control date save addr"));
        }
        // A read length of 0 means that the alarm monitors nothing, so its address is not a use.
        if (s->bitAlarm.nReadLen != 0)
            addSettingsUse(&s->bitAlarm.sReadAddr, pickAddressusage("数位地址报警", "Digit addr alarm") + pickAddressusage("报警监视地址", "Alarm monitor addr"));
        if (s->condAlarm.nReadLen != 0)
            addSettingsUse(&s->condAlarm.sReadAddr, pickAddressusage("条件报警", "Condition alarm") + pickAddressusage("报警监视地址", "Alarm monitor addr"));
    }
    // Each variable of each macro is listed, whether or not something runs the macro.
    for (MacroRecord &macro : project.macros) {
        for (MacroVariable &variable : macro.variables)
            addSettingsUse(&variable.address, pickAddressusage("宏指令: ", "Macro: ") + macro.sName + pickAddressusage(" 变量: ", " variable: ")
                                                     + variable.sName + pickAddressusage(" 地址: ", " addr: "));
    }
    if (SystemParams *p = project.systemParams) {
        for (int n = 0; n < p->globalMacros.size(); ++n) {
            GlobalScript &call = p->globalMacros[n];
            // The number in the label counts from 0, so the first global macro reads as 0.
            if (call.bAddrControl)
                addSettingsUse(&call.controlAddr, pickAddressusage("全局宏", "Globel macros") + QString::number(n) + pickAddressusage("控制地址", "control addr"));
        }
    }
    // A screen macro call lists its trigger when its closing flag (stored last) is set.
    for (VtlDrawScene *scene : std::as_const(project.sceneList)) {
        for (int j = 0; j < scene->macroTriggers.size(); ++j) {
            MacroTrigger &call = scene->macroTriggers[j];
            if (call.bExtraFlag)
                addSettingsUse(&call.triggerAddr, scene->sceneName + tr("宏指令") + QString::number(j) + tr("控制地址"));
        }
    }
    if (SystemSettings *s = project.systemSettings) {
        const QString transfer = pickAddressusage("资料传输", "Data transmission");
        for (DataTransProperty &t : s->vDataTrans) {
            if (t.nTriggerType == 1)
                addSettingsUse(&t.sTriggerAddr, transfer + pickAddressusage("触发地址", "Trigger addr"));
            addSettingsUse(&t.sSrcAddr, transfer + pickAddressusage("源地址", "Source addr"));
            addSettingsUse(&t.sDestAddr, transfer + pickAddressusage("目标地址", "Target addr"));
        }
        for (RecipeProperty &r : s->vRecipe) {
            const QString head = pickAddressusage("配方：", "Formula：") + r.sRecipeName;
            if (r.bWRecipeToPlc)
                addSettingsUse(&r.sWRecipeAddr, head + pickAddressusage("写配方到PLC地址", "Write Formula to PLC address"));
            if (r.bRRecipeFromPlc)
                addSettingsUse(&r.sRRecipeAddr, head + pickAddressusage("从PLC读取配方地址", "From PLC read formula to addr"));
        }
    }
    // Closes the record before it is deleted or handed over, so that a later addSettingsUse cannot
    // write into it. An empty record is dropped, which keeps the rule that address records have at
    // least one use.
    settingsRecord = nullptr;
    if (record->uses.isEmpty())
        delete record;
    else
        records.append(record);
}

// A control without texts still gets a record and a text list, unlike in buildAddresses. Skipping
// one would shift texts against records for all that follow.
void AddressUsage::buildTexts()
{
    clear();
    for (int i = 0; i < project.sceneList.size(); ++i) {
        for (QItemGroup *control : indexedControls(project.sceneList.at(i))) {
            auto *record = new AddressUseRecord;
            record->pItem = control;
            record->nSceneIndex = i;
            records.append(record);
            texts.append(control->textList());
        }
    }
    buildSettingsTexts();
}

void AddressUsage::buildSettingsTexts()
{
    // Without settings neither alarm record is added, and the index ends with the last control.
    if (!project.systemSettings)
        return;
    // Both alarm tables keep every message once per language: bit alarms alarm-major,
    // condition alarms word-major with four levels to an entry.
    ItemTextList bits;
    bits.sName = pickAddressusage("数位地址报警:", "digit addr alarm:");
    QVector<QString *> bitTexts;
    QVector<BitAlarmEntry> &bitAlarms = project.systemSettings->bitAlarm.vAlarm;
    // At least 1, because the count divides below and a stored 0 would crash.
    const int bitLanguages = qMax(1, project.systemSettings->bitAlarm.nLanCount);
    for (int n = 0; n < bitAlarms.size(); ++n) {
        // With 2 languages, entry 5 is language 5 % 2 = 1 of alarm 5 / 2 = 2, both counted from 0.
        bits.languageIndexes << n % bitLanguages;
        bits.stateIndexes << n / bitLanguages;
        bits.stateLabels << bits.sName + QString::number(n / bitLanguages);
        bits.texts << bitAlarms.at(n).sMessage;
        // The row of this pointer equals the row of the text just added, which is what lets
        // settingsText() find the place of a shown text.
        bitTexts << &bitAlarms[n].sMessage;
    }
    // The key is taken before the record is appended and so is the record's own index: after 5
    // controls the bit alarms get 5 and the condition alarms 6. Swapping the two lines would put
    // each key one too high.
    settingsTexts.insert(int(records.size()), bitTexts);
    records.append(new AddressUseRecord);
    texts.append(bits);

    ItemTextList conditions;
    conditions.sName = pickAddressusage("条件报警:", "condition alarm:");
    QVector<QString *> conditionTexts;
    QVector<CondAlarmEntry> &condAlarms = project.systemSettings->condAlarm.vAlarm;
    const int condLanguages = qMax(1, project.systemSettings->condAlarm.nLanCount);
    for (int n = 0; n < condAlarms.size(); ++n) {
        // Every level gives a row, and the levels of one entry share language and state. With 2
        // languages and 4 levels, entry 3 fills rows 12 to 15, all language 1 of state 1.
        for (int level = 0; level < CondAlarmEntry::kLevelCount; ++level) {
            conditions.languageIndexes << n % condLanguages;
            conditions.stateIndexes << n / condLanguages;
            conditions.stateLabels << conditions.sName + QString::number(n / condLanguages);
            conditions.texts << condAlarms.at(n).levels[level].sMessage;
            conditionTexts << &condAlarms[n].levels[level].sMessage;
        }
    }
    settingsTexts.insert(int(records.size()), conditionTexts);
    records.append(new AddressUseRecord);
    texts.append(conditions);
}

// A record that is a control's is not in the hash and gives an empty list, and value() gives null
// for a row out of range, so a caller may ask for any pair.
QString *AddressUsage::settingsText(int record, int row) const
{
    return settingsTexts.value(record).value(row, nullptr);
}
