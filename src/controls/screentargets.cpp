#include "controls/screentargets.h"

#include "controls/mfbutton/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "format/controlpara.h"
#include "format/mfbutton.h"

namespace ScreenTargets {

namespace {

// By class, not by kind code: other controls (and stand-ins) may share a code.
SwitchItem *asSwitch(QGraphicsItem *item)
{
    auto *group = qgraphicsitem_cast<QItemGroup *>(item);
    return group ? dynamic_cast<SwitchItem *>(group) : nullptr;
}

MfBtnItem *asButton(QGraphicsItem *item)
{
    auto *group = qgraphicsitem_cast<QItemGroup *>(item);
    return group ? dynamic_cast<MfBtnItem *>(group) : nullptr;
}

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

} // namespace

QList<Target> naming(const QList<QGraphicsItem *> &items, const QString &screenName)
{
    return collect(items, [&](bool, const QString &name) { return !name.isEmpty() && name == screenName; });
}

QList<Target> used(const QList<QGraphicsItem *> &items)
{
    return collect(items, [](bool jumps, const QString &) { return jumps; });
}

QString name(const Target &target)
{
    if (SwitchItem *s = asSwitch(target.control))
        return s->screenOp.sScreenName;
    if (MfBtnItem *b = asButton(target.control))
        return target.step >= 0 && target.step < b->operationList.size() ? b->operationList.at(target.step).targetName
                                                                        : QString();
    return QString();
}

void setName(const Target &target, const QString &screenName)
{
    if (SwitchItem *s = asSwitch(target.control)) {
        s->screenOp.sScreenName = screenName;
    } else if (MfBtnItem *b = asButton(target.control)) {
        if (target.step >= 0 && target.step < b->operationList.size())
            b->operationList[target.step].targetName = screenName;
    }
}

QString describe(const QGraphicsItem *control)
{
    auto *group = qgraphicsitem_cast<const QItemGroup *>(control);
    QString text = group ? group->typeName() : QString();
    const QStringList list = control ? control->data(66537).toStringList() : QStringList();
    if (list.size() >= 20 && !list.at(19).isEmpty())
        text += QStringLiteral(" ") + list.at(19);
    return text;
}

} // namespace ScreenTargets
