/*
 * Runs the find, replace and table commands over an address-use index that is built from the
 * project for each search. A search writes its hits into the host's message panel, each with a
 * target made of the control pointer and its scene index, and jumpToTarget turns such a target
 * back into a selected control. The two table dialogs receive this object by reference, so that
 * they can use the same jump. Scene indexes are positions in project.sceneList and are checked
 * against its size before use.
 */
#include "controllers/plc/findactions.h"

#include "core/msgtype.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "controllers/plc/addressusage.h"
#include "controllers/plc/displayaddressuse.h"
#include "controllers/plc/finditemsdlg.h"
#include "controllers/plc/plchost.h"
#include "plc/dialogs/findaddrdlg.h"
#include "project/project.h"

namespace {

// Find and replace match alike, so that a replace reaches every text a find lists.
bool matches(const QString &candidate, const QString &find, bool matchCase, bool wholeText)
{
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Whole text is an equality test, so an empty find matches only empty texts here, while the
    // contains test below accepts every text for it.
    if (wholeText)
        return candidate.compare(find, cs) == 0;
    return candidate.contains(find, cs);
}

// The text a replace makes of a matched one: the whole text, or each occurrence of the part.
QString replaced(const QString &candidate, const QString &find, const QString &replacement, bool matchCase,
                 bool wholeText)
{
    if (wholeText)
        return replacement;
    // QString::replace edits in place, so it works on a copy and the candidate keeps its old text
    // for the message row. With "ab" to "x", "abcAB" becomes "xcx" when case is ignored and "xcAB"
    // when it counts.
    return QString(candidate).replace(find, replacement, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

} // namespace

FindActions::FindActions(Project &project, PlcHost &host, QObject *parent)
    : QObject(parent), project(project), host(host)
{
}

void FindActions::setModified()
{
    project.setModified();
    host.enableSave();
}

void FindActions::OnFindAddressDlg()
{
    QString find, replacement;
    int type = 0;
    bool matchCase = false, wholeText = false;
    {
        // The dialog lives only in this block: its values are copied out, and it is gone before
        // the search starts.
        FindAddrDlg dialog(host.dialogParent());
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return;
        find = dialog.findText;
        replacement = dialog.replacement;
        type = dialog.findType;
        matchCase = dialog.matchCase;
        wholeText = dialog.wholeText;
    }
    // Cleared only after the dialog was accepted, so a cancelled search keeps the earlier results.
    host.clearMessages();

    AddressUsage usage(project);
    // Type 0 searches addresses, 1 lists texts and 2 replaces them; both text types share one
    // index.
    if (type == 0)
        usage.buildAddresses();
    else
        usage.buildTexts();

    host.showMessagePanel();
    host.appendMessage(tr("正在查找 '") + find + tr("'..."), nullptr);
    int found = 0;
    int matched = 0;
    bool changed = false;

    // found counts the rows written, which in a replace means only the texts really changed.
    auto addRow = [&](const QString &text, const AddressUseRecord *record) {
        host.appendMessage(text, new MsgOutPut{record->pItem, record->nSceneIndex});
        ++found;
    };
    auto sceneName = [this](int index) {
        return index >= 0 && index < project.sceneList.size() ? project.sceneList.at(index)->sceneName : QString();
    };
    const SystemParams *params = project.systemParams;
    const QStringList languages = params ? QStringList(params->languageNames.begin(), params->languageNames.end())
                                         : QStringList();
    const QString settingsPlace = tr("工程管理器 ");

    for (int k = 0; k < usage.records.size(); ++k) {
        const AddressUseRecord *record = usage.records.at(k);
        if (type == 0) {
            for (const AddressRef &use : record->uses) {
                const QString t = use.pAddress ? use.pAddress->sShowAddr : QString();
                if (!matches(t, find, matchCase, wholeText))
                    continue;
                // A record without a control belongs to the project settings. Its row names that
                // place instead of a screen, and jumpToTarget refuses its target.
                const QString place = record->pItem ? sceneName(record->nSceneIndex) : settingsPlace;
                addRow(tr("位置: ") + place + QStringLiteral("-") + use.sLabel + t, record);
            }
            continue;
        }
        // usage.texts runs parallel to usage.records, so the same k serves both; a record beyond
        // its end simply has no texts.
        const ItemTextList texts = k < usage.texts.size() ? usage.texts.at(k) : ItemTextList();
        for (int i = 0; i < texts.texts.size(); ++i) {
            const QString t = texts.texts.at(i);
            if (!matches(t, find, matchCase, wholeText))
                continue;
            // Counted before any replacing, so that the closing line can tell texts that matched
            // but stayed the same from no match at all.
            ++matched;
            const int index = texts.languageIndexes.value(i);
            const int kind = texts.stateIndexes.value(i);
            const QString place = record->pItem ? sceneName(record->nSceneIndex) : settingsPlace;
            const QString body = place + QStringLiteral("-") + texts.sName + QStringLiteral("-") + tr("语言:")
                + languages.value(index) + QStringLiteral("-") + texts.stateLabels.value(i) + QStringLiteral("-")
                + tr("文本内容:") + t;
            if (type == 1) {
                addRow(tr("位置: ") + body, record);
                continue;
            }
            const QString text = replaced(t, find, replacement, matchCase, wholeText);
            // Replacing "A" by "A" changes nothing: the text stays counted in matched but gets no
            // row and does not mark the project modified.
            if (text == t)
                continue;
            // Only a text that now reads as replaced is counted.
            bool done;
            if (record->pItem) {
                // The cast is unchecked and relies on the text index listing only QItemGroup
                // controls.
                auto *control = static_cast<QItemGroup *>(record->pItem);
                control->replaceText(index, kind, text);
                control->changeLanguage(host.currentLanguage());
                // The control's text is read back at the same position, so a replacement it did
                // not take is neither listed nor counted.
                done = control->textList().texts.value(i) == text;
            } else {
                // A settings text has no control to go through, so it is written in place; a null
                // pointer means that it cannot be reached, and it is skipped.
                QString *stored = usage.settingsText(k, i);
                if (stored)
                    *stored = text;
                done = stored != nullptr;
            }
            if (!done)
                continue;
            changed = true;
            addRow(tr("替换: ") + body + QStringLiteral("->") + text, record);
        }
    }

    QString closing;
    // Three texts that match but stay unchanged in a replace give found 0 and matched 3, which
    // reports 0 replaced instead of not found.
    if (found > 0 || (type == 2 && matched > 0))
        closing = QString::number(found) + (type == 2 ? tr(" 个结果被替换") : tr(" 个结果被找到"));
    else
        closing = (type == 0 ? tr("没有找到地址 ") : tr("没有找到文本 ")) + QStringLiteral("'") + find + QStringLiteral("'.");
    host.appendMessage(closing, nullptr);
    // A replace edits the project outside the undo stack.
    if (changed)
        setModified();
}

void FindActions::OnTextViewDlg() { host.runTextViewer(); }

void FindActions::OnDisplayAddrUseDlg()
{
    DisplayAddressUse dialog(project, *this, host.dialogParent());
    VtlDialogs::execDialog(dialog);
}

void FindActions::OnFindItemsDlg()
{
    Vtl_FindItemsDlg dialog(project, *this, host.dialogParent());
    VtlDialogs::execDialog(dialog);
}

bool FindActions::jumpToTarget(const MsgOutPut *target)
{
    // A null target, a settings row or an index outside the scene list ends here, before the
    // current scene or any selection changes.
    if (!target || !target->pItem || target->nSceneIndex < 0 || target->nSceneIndex >= project.sceneList.size())
        return false;
    VtlDrawScene *scene = project.sceneList.at(target->nSceneIndex);
    // The control may have been deleted since the row was written: its pointer is only
    // compared, never followed, until it is found on its scene again.
    if (!scene->items().contains(target->pItem))
        return false;
    host.makeSceneCurrent(target->nSceneIndex);
    scene->clearSelection();
    // Qt ignores setSelected on an item that is not selectable, so the flag has to be set first.
    target->pItem->setFlag(QGraphicsItem::ItemIsSelectable, true);
    target->pItem->setFlag(QGraphicsItem::ItemIsMovable, true);
    target->pItem->setSelected(true);
    scene->update();
    return true;
}
