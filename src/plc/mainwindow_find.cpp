// Find and table commands of the main window: find addresses and texts, replace texts,
// the text list and the address usage table.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/textviewer.h"
#include "plc/dialogs/displayaddressuse.h"
#include "plc/dialogs/findaddrdlg.h"

#include <QComboBox>
#include <QTableWidget>

namespace {

// Type 0 searches addresses, 1 searches texts and 2 replaces texts. A replace needs an exact match
// whatever the two options say: with both options off, "run" finds "Running" under type 1 but not
// under type 2. Without wholeText an empty search string matches every candidate, as
// QString::contains accepts it.
bool matches(const QString &candidate, const QString &find, int type, bool matchCase, bool wholeText)
{
    if (type == 2)
        return candidate == find;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (wholeText)
        return candidate.compare(find, cs) == 0;
    return candidate.contains(find, cs);
}

} // namespace

// Runs a find or replace: it rebuilds the index the chosen type needs, walks it and writes a table
// row per hit with a jump target under the same row number. The index stays filled afterwards,
// which is why it is cleared at the start of the next run.
void MainWindow::OnFindAddressDlg()
{
    auto *dialog = new FindAddrDlg(this);
    if (VtlDialogs::execDialog(*dialog) != QDialog::Accepted) {
        dialog->deleteLater();
        return;
    }
    // Old targets and records go before the table is refilled, because both index builders append
    // and targets are keyed by row number.
    clearRowTargets();
    clearAddressUsage();
    messageTable->clear();
    messageTable->setRowCount(0);

    const QString find = dialog->findText;
    const QString replacement = dialog->replacement;
    const int type = dialog->findType;
    const bool matchCase = dialog->matchCase;
    const bool wholeText = dialog->wholeText;
    dialog->deleteLater();

    if (type == 0)
        buildAddressUsage();
    else
        buildTextUsage();

    if (messageDock && messageDock->isHidden()) {
        messageDock->show();
        ui->action_41->setChecked(true);
    }

    messageTable->setRowCount(1);
    messageTable->setColumnCount(1);
    messageTable->setColumnWidth(0, 2000);
    messageTable->setRowHeight(0, 20);
    messageTable->setItem(0, 0, new QTableWidgetItem(tr("正在查找 '") + find + tr("'...")));
    // Row 0 holds the progress line, so hits start at row 1 and the closing line lands at found +
    // 1.
    int row = 1;
    int found = 0;
    bool changed = false;

    // The target copies the control pointer and scene index out of the record. It does not point
    // to the record, so rows can still be followed after clearAddressUsage has deleted the index.
    auto addRow = [&](const QString &text, const AddressUseRecord *record) {
        messageTable->insertRow(row);
        messageTable->setRowHeight(row, 20);
        messageTable->setColumnWidth(0, 2000);
        messageTable->setItem(row, 0, new QTableWidgetItem(text));
        auto *target = new MsgOutPut;
        target->pItem = record->pItem;
        target->nSceneIndex = record->nSceneIndex;
        // Removes and frees a target already filed under this row, since insert would overwrite
        // the pointer without deleting the object.
        delete messageLocations.take(row);
        messageLocations.insert(row, target);
        ++row;
        ++found;
    };
    auto sceneName = [this](int index) {
        return index >= 0 && index < sceneList.size() ? sceneList.at(index)->sceneName : QString();
    };
    const QStringList languages = systemParams ? QStringList(systemParams->languageNames.begin(), systemParams->languageNames.end())
                                               : QStringList();
    const QString settingsPlace = tr("工程管理器 ");

    for (int k = 0; k < addressUsage.size(); ++k) {
        const AddressUseRecord *record = addressUsage.at(k);
        if (type == 0) {
            for (const AddressRef &use : record->uses) {
                // A use without an address is treated as an empty text, so it can still match an
                // empty search.
                const QString t = use.pAddress ? use.pAddress->sShowAddr : QString();
                if (!matches(t, find, type, matchCase, wholeText))
                    continue;
                const QString place = record->pItem ? sceneName(record->nSceneIndex) : settingsPlace;
                addRow(tr("位置: ") + place + QStringLiteral("-") + use.sLabel + t, record);
            }
            continue;
        }
        // Both lists are read at the same k, which relies on the alignment kept by buildTextUsage.
        // The list is a copy, so replacing texts in a control does not disturb the loop.
        const ItemTextList texts = k < textUsage.size() ? textUsage.at(k) : ItemTextList();
        for (int i = 0; i < texts.texts.size(); ++i) {
            const QString t = texts.texts.at(i);
            if (!matches(t, find, type, matchCase, wholeText))
                continue;
            // value() yields 0 or an empty string when a column is shorter than the texts, where
            // at() would fail.
            const int index = texts.languageIndexes.value(i);
            const int kind = texts.stateIndexes.value(i);
            const QString place = record->pItem ? sceneName(record->nSceneIndex) : settingsPlace;
            // For scene Main, list name Btn, language L1, state label 0 and text Run, the row body
            // reads "Main-Btn-语言:L1-0-文本内容:Run".
            const QString body = place + QStringLiteral("-") + texts.sName + QStringLiteral("-") + tr("语言:")
                + languages.value(index) + QStringLiteral("-") + texts.stateLabels.value(i) + QStringLiteral("-")
                + tr("文本内容:") + t;
            if (type == 1) {
                addRow(tr("位置: ") + body, record);
                continue;
            }
            // A control's text is replaced one language and state at a time, whereas settings
            // texts go through replaceSettingsTexts, which changes all equal messages at once. If
            // three alarms read "Stop", the first hit changes them all and the next two report no
            // change, yet each still gets its row and is counted.
            if (record->pItem) {
                auto *control = static_cast<QItemGroup *>(record->pItem);
                control->replaceText(index, kind, replacement);
                control->changeLanguage(languageCombo ? languageCombo->currentIndex() : 0);
                // Replacing a text with the same text leaves the flag as it was, so such a run
                // does not mark the project modified.
                changed = changed || t != replacement;
            } else if (replaceSettingsTexts(t, replacement)) {
                changed = true;
            }
            addRow(tr("替换: ") + body + QStringLiteral("->") + replacement, record);
        }
    }

    QString closing;
    if (found > 0)
        closing = QString::number(found) + (type == 2 ? tr(" 个结果被替换") : tr(" 个结果被找到"));
    else
        closing = (type == 0 ? tr("没有找到地址 ") : tr("没有找到文本 ")) + QStringLiteral("'") + find + QStringLiteral("'.");
    messageTable->insertRow(row);
    messageTable->setRowHeight(row, 20);
    messageTable->setItem(row, 0, new QTableWidgetItem(closing));
    // The closing line is not a hit, so no target may remain under its row.
    delete messageLocations.take(row);
    messageTable->setCurrentCell(row, 0);
    // A replace edits the project outside the undo stack: closing must ask to save it and
    // the next download must compile it again.
    if (changed)
        setModified();
}

void MainWindow::OnTextViewDlg()
{
    TextViewer viewer(this);
    VtlDialogs::execDialog(viewer);
}

void MainWindow::OnDisplayAddrUseDlg()
{
    auto *dialog = new DisplayAddressUse(this);
    VtlDialogs::execDialog(*dialog);
    dialog->deleteLater();
}

void MainWindow::OnFindItemsDlg() {}

// The actions must exist before this runs. It should run once, as each further connect would make
// a command run again per trigger.
void MainWindow::wireFindActions()
{
    connect(ui->action_address_find, &QAction::triggered, this, &MainWindow::OnFindAddressDlg);
    connect(ui->action_TextView, &QAction::triggered, this, &MainWindow::OnTextViewDlg);
    connect(ui->action_address_table, &QAction::triggered, this, &MainWindow::OnDisplayAddrUseDlg);
    connect(ui->action_items_table, &QAction::triggered, this, &MainWindow::OnFindItemsDlg);
}
