/*
 * Finds the places where a project names a screen and reads or changes those names. The two naming
 * functions and used return Target values, which say where a name is kept and do not hold the name
 * itself; name and setName look the place up again on each call. A rename can therefore collect
 * targets and call setName on each, since changing a text moves no target. Targets hold plain
 * pointers and indexes, so they must be used before controls are deleted or lists are reordered.
 */
#include "controls/screentargets.h"

#include "controls/mfbutton/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "core/systemsettings.h"
#include "format/controlpara.h"
#include "format/mfbutton.h"
#include "items/vtlitemdata.h"

namespace ScreenTargets {

namespace {

// By class, not by kind code: other controls (and stand-ins) may share a code. The code
// comes first all the same: a cast that fails walks the control's whole class tree.
template <class Control> Control *asControl(QGraphicsItem *item, int kind)
{
    auto *group = qgraphicsitem_cast<QItemGroup *>(item);
    return group && group->kind() == kind ? dynamic_cast<Control *>(group) : nullptr;
}

SwitchItem *asSwitch(QGraphicsItem *item) { return asControl<SwitchItem>(item, KIND_SWITCH); }

MfBtnItem *asButton(QGraphicsItem *item) { return asControl<MfBtnItem>(item, KIND_MULTIFUNCTION); }

// Visits each switch and each button operation and lets take decide from two facts: whether the
// panel would go to the screen, and the stored name. naming looks only at the name, used only at
// the jump, so used can return targets whose name is empty.
template <class Take> QList<Target> collect(const QList<QGraphicsItem *> &items, Take take)
{
    QList<Target> out;
    for (QGraphicsItem *item : items) {
        if (SwitchItem *s = asSwitch(item)) {
            if (take(s->nOperationType == CTL_SWITCH_FN_SCREEN && (s->screenOp.nOperation == 0 || s->screenOp.nOperation == 2),
                     s->screenOp.sScreenName))
                out.append({item, -1});
        } else if (MfBtnItem *b = asButton(item)) {
            for (int k = 0; k < b->operationList.size(); ++k) {
                // Operations from kMaxOperations on never count as jumps, but they are still
                // visited, so a rename reaches the names stored there.
                const MfBtnOperation &op = b->operationList.at(k);
                const bool jumps = k < MfBtnItem::kMaxOperations && op.kind == MULTI_STEP_SCREEN
                                   && (op.screenAction == 1 || op.screenAction == 3);
                if (take(jumps, op.targetName))
                    out.append({item, k});
            }
        }
    }
    return out;
}

// The text a record keeps for its screen, null when the record has no such entry.
QString *settingText(const Target &target)
{
    SystemSettings *s = target.settings;
    if (!s)
        return nullptr;
    switch (target.setting) {
    case Setting::FirstScreen: return &s->sFirstScene;
    case Setting::ScreenSaver: return &s->sScreensaver;
    case Setting::AuxScreen: return &s->sAuxScene;
    case Setting::AlarmJump:
    case Setting::AlarmBack: {
        // The pointer leads into the settings' own list, so setName can write through it. It is
        // meant for immediate use, as adding or removing rows may invalidate it.
        QStringList &list = target.setting == Setting::AlarmJump ? s->bitAlarm.vJumpScreen : s->bitAlarm.vBackScreen;
        return target.step >= 0 && target.step < list.size() ? &list[target.step] : nullptr;
    }
    case Setting::None: break;
    }
    return nullptr;
}

} // namespace

QList<Target> naming(const QList<QGraphicsItem *> &items, const QString &screenName)
{
    return collect(items, [&](bool, const QString &name) { return !name.isEmpty() && name == screenName; });
}

QList<Target> naming(SystemSettings *settings, const QString &screenName)
{
    QList<Target> out;
    // An empty name means that no screen is set, so a search for it finds nothing instead of every
    // unset record.
    if (!settings || screenName.isEmpty())
        return out;
    for (const Setting one : {Setting::FirstScreen, Setting::ScreenSaver, Setting::AuxScreen}) {
        const Target t{nullptr, -1, settings, one};
        // Needs no null check: these three records exist whenever the settings do. Only alarm rows
        // can be missing.
        if (*settingText(t) == screenName)
            out.append(t);
    }
    for (const Setting list : {Setting::AlarmJump, Setting::AlarmBack}) {
        const QStringList &names = list == Setting::AlarmJump ? settings->bitAlarm.vJumpScreen
                                                              : settings->bitAlarm.vBackScreen;
        // Each row is a target of its own. With jump screens "A", "", "A", a search for "A" gives
        // rows 0 and 2.
        for (int row = 0; row < names.size(); ++row) {
            if (names.at(row) == screenName)
                out.append({nullptr, row, settings, list});
        }
    }
    return out;
}

QList<Target> used(const QList<QGraphicsItem *> &items)
{
    return collect(items, [](bool jumps, const QString &) { return jumps; });
}

QString name(const Target &target)
{
    // Settings take precedence over the control, here and in setName, so both resolve a target to
    // the same place.
    if (target.settings) {
        const QString *text = settingText(target);
        return text ? *text : QString();
    }
    if (SwitchItem *s = asSwitch(target.control))
        return s->screenOp.sScreenName;
    if (MfBtnItem *b = asButton(target.control))
        return target.step >= 0 && target.step < b->operationList.size() ? b->operationList.at(target.step).targetName
                                                                        : QString();
    return QString();
}

void setName(const Target &target, const QString &screenName)
{
    if (target.settings) {
        if (QString *text = settingText(target))
            *text = screenName;
        return;
    }
    if (SwitchItem *s = asSwitch(target.control)) {
        // The name is written whatever the switch's operation type is, matching naming, which
        // finds it for each type.
        s->screenOp.sScreenName = screenName;
    } else if (MfBtnItem *b = asButton(target.control)) {
        // A step outside the list is ignored, as for a target collected before operations were
        // removed.
        if (target.step >= 0 && target.step < b->operationList.size())
            b->operationList[target.step].targetName = screenName;
    }
}

QString describe(const QGraphicsItem *control)
{
    auto *group = qgraphicsitem_cast<const QItemGroup *>(control);
    QString text = group ? group->typeName() : QString();
    const QStringList list = control ? control->data(VtlItemData::Addresses).toStringList() : QStringList();
    // Entry 19 is the ID, so the list needs at least 20 entries. A type "Switch" with the ID "S1"
    // gives "Switch S1"; a null control gives an empty text.
    if (list.size() >= 20 && !list.at(19).isEmpty())
        text += QStringLiteral(" ") + list.at(19);
    return text;
}

} // namespace ScreenTargets
