/*
 * Edits the two macro lists in the project's system parameters through a table and small entry
 * dialogs. A manager copies both lists, lets an entry dialog change a local copy of one entry,
 * writes that copy back on OK and hands the old lists to commit(). commit() marks the project,
 * pushes one undo command holding both lists before and after, and rebuilds the table. One base
 * class serves both managers, and its global flag picks the list. The order matters: the old lists
 * must be copied before the edit and the command built after it.
 */
#include "macroeditor/globalscriptdlg.h"

#include "core/sysparafile.h"
#include "core/vtldialogs.h"
#include "plc/addresstext.h"
#include "plc/dialogs/addressinputdialog.h"
#include "project/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Function libraries are never run on their own.
void fillMacroNames(QComboBox *combo, const Project &project, const QString &current)
{
    for (const MacroRecord &macro : project.macros) {
        if (macro.isMacro)
            combo->addItem(macro.sName);
    }
    // Exact and with letter case, as refill() also compares names when it counts entries.
    const int at = combo->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A current name that is gone from the project, or is empty, falls back to the first macro, so
    // OK would then store that one. With no macro at all the index is -1 and the text empty, which
    // accept() of either entry dialog refuses.
    combo->setCurrentIndex(at >= 0 ? at : (combo->count() > 0 ? 0 : -1));
}

void warn(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"), text, QMessageBox::Ok, parent);
    VtlDialogs::execBox(box);
}

// The buttons call the virtual accept(), so a dialog that overrides it runs its own checks first.
// The returned row has no parent yet: the caller must add it to a layout, which then owns it.
QHBoxLayout *okCancel(QDialog *dialog, const QString &ok, const QString &cancel)
{
    auto *okButton = new QPushButton(ok, dialog);
    okButton->setObjectName(QStringLiteral("pushButton_ok"));
    okButton->setDefault(true);
    auto *cancelButton = new QPushButton(cancel, dialog);
    cancelButton->setObjectName(QStringLiteral("pushButton_cancel"));
    QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    return row;
}

// Both lists as a whole before and after one edit of a manager. Pushed after the edit: the
// first redo has nothing to do but mark the project.
class MacroListCommand : public QUndoCommand
{
public:
    // The after lists are read from the project here, so the edit must already be in place and
    // systemParams must not be null.
    MacroListCommand(Project &project, const QVector<GlobalScript> &globalsBefore,
                     const QVector<InitScript> &initsBefore, const QString &text)
        : QUndoCommand(text), project(project), globalsBefore(globalsBefore), initsBefore(initsBefore),
          globalsAfter(project.systemParams->globalMacros), initsAfter(project.systemParams->initMacros)
    {
    }
    void undo() override { put(globalsBefore, initsBefore); }
    void redo() override { put(globalsAfter, initsAfter); }

private:
    // Replaces both lists whole, even though one edit touches one of them. A change made to either
    // list without a command on the stack would therefore be lost at the next undo or redo.
    void put(const QVector<GlobalScript> &globals, const QVector<InitScript> &inits)
    {
        // A project opened since then has its own stack; this one was cleared with the old.
        if (!project.systemParams)
            return;
        project.systemParams->globalMacros = globals;
        project.systemParams->initMacros = inits;
        // Undo marks the project too, since it changes the lists just as an edit does.
        project.setModified();
    }

    // A reference, so the project must outlive the command.
    Project &project;
    QVector<GlobalScript> globalsBefore;
    QVector<InitScript> initsBefore;
    QVector<GlobalScript> globalsAfter;
    QVector<InitScript> initsAfter;
};

} // namespace

// --- one global macro ---

newGlobalScriptDlg::newGlobalScriptDlg(Project &project, GlobalScript *entry, QWidget *parent)
    : QDialog(parent), project(project), entry(entry)
{
    setObjectName(QStringLiteral("newGlobalScriptDlg"));
    setWindowTitle(tr("全局宏"));
    nameCombo = new QComboBox(this);
    nameCombo->setObjectName(QStringLiteral("comboBox_name"));
    fillMacroNames(nameCombo, project, entry ? entry->sMacroName : QString());
    // The panel keeps the period in one byte.
    rateSpin = new QSpinBox(this);
    rateSpin->setObjectName(QStringLiteral("spinBox_freq"));
    // In steps of 100 ms this gives 0.1 s to 25.5 s.
    rateSpin->setRange(1, 255);
    countSpin = new QSpinBox(this);
    countSpin->setObjectName(QStringLiteral("spinBox_count"));
    countSpin->setRange(0, 65535);
    controlCheck = new QCheckBox(tr("受位地址控制"), this);
    controlCheck->setObjectName(QStringLiteral("checkBox_control"));
    typeCombo = new QComboBox(this);
    typeCombo->setObjectName(QStringLiteral("comboBox_type"));
    // The sole choice, so the index stored in nControlType is 0.
    typeCombo->addItem(tr("位为ON时执行"));
    addressEdit = new QLineEdit(this);
    addressEdit->setObjectName(QStringLiteral("lineEdit_addr"));
    addressButton = new QPushButton(this);
    addressButton->setObjectName(QStringLiteral("pushButton_addr"));
    addressButton->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(addressEdit);
    addressRow->addWidget(addressButton);

    auto *form = new QFormLayout;
    form->addRow(tr("宏指令："), nameCombo);
    form->addRow(tr("执行频率(100ms)："), rateSpin);
    form->addRow(tr("执行次数(0为一直执行)："), countSpin);
    form->addRow(controlCheck);
    form->addRow(tr("受控类型："), typeCombo);
    form->addRow(tr("受控地址："), addressRow);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(okCancel(this, tr("确定"), tr("取消")));

    // Without an entry the form shows the defaults of GlobalScript, and accept() closes without
    // writing anything.
    const GlobalScript shown = entry ? *entry : GlobalScript();
    // A stored period of 0 is shown as 1, and OK then writes that 1 back.
    rateSpin->setValue(qBound(1, int(shown.nRunRate), 255));
    countSpin->setValue(shown.nRunCount);
    controlCheck->setChecked(shown.bAddrControl);
    // With one item the upper bound is 0, so a stored type of 3, say, is shown as item 0 rather
    // than leaving the combo without a selection.
    typeCombo->setCurrentIndex(qBound(0, int(shown.nControlType), typeCombo->count() - 1));
    // The stored address counts only while the bit control is on. Otherwise the field starts from
    // the default text, ready for when the box is ticked.
    addressEdit->setText(shown.bAddrControl ? shown.controlAddr.sShowAddr : AddressText::defaultAddressText(0));
    auto enable = [this](bool on) {
        // The casts give the braced list a single element type, which the loop needs.
        for (QWidget *w : {static_cast<QWidget *>(typeCombo), static_cast<QWidget *>(addressEdit),
                           static_cast<QWidget *>(addressButton)})
            w->setEnabled(on);
    };
    // Needed once by hand: setChecked() above ran before toggled was connected, and an unticked
    // box would not have emitted it anyway.
    enable(controlCheck->isChecked());
    connect(controlCheck, &QCheckBox::toggled, this, enable);
    connect(addressButton, &QPushButton::clicked, this, [this] {
        // A scratch address: only its text goes into the field, and accept() works out the stored
        // address from that text. Cancel leaves the field as it was.
        PlcAddress address;
        AddressInputDialog dialog(&address, addressEdit->text(), 0, this);
        if (VtlDialogs::execDialog(dialog) == QDialog::Accepted)
            addressEdit->setText(address.sShowAddr);
    });
}

// All checks come before the first write, so a refused OK leaves the entry untouched and the
// dialog open.
void newGlobalScriptDlg::accept()
{
    if (nameCombo->currentText().isEmpty()) {
        warn(this, tr("请选择一个宏指令"));
        return;
    }
    const bool controlled = controlCheck->isChecked();
    // Stays the default when no bit controls the macro, so an address typed before the box was
    // unticked is not kept.
    PlcAddress address = AddressText::defaultAddress(true);
    // The address text is checked only when the control is on; text in the disabled field cannot
    // block OK.
    if (controlled && !AddressText::checkEdit(&address, tr("受控地址"), addressEdit, 0, project.systemParams, this))
        return;
    if (entry) {
        entry->sMacroName = nameCombo->currentText();
        // Fixed for global macros, whatever the entry held before; init entries get an empty text
        // here instead.
        entry->sEntry = QStringLiteral("MACRO_MAIN");
        entry->nRunRate = rateSpin->value();
        entry->bAddrControl = controlled;
        entry->nControlType = typeCombo->currentIndex();
        entry->controlAddr = address;
        // Follows the check box and not the chosen type: 1 with control, 0 without.
        entry->nControlOn = controlled ? 1 : 0;
        entry->nRunCount = countSpin->value();
    }
    QDialog::accept();
}

// --- one init macro ---

newInitScriptDlg::newInitScriptDlg(Project &project, InitScript *entry, QWidget *parent)
    : QDialog(parent), entry(entry)
{
    setObjectName(QStringLiteral("newInitScriptDlg"));
    setWindowTitle(tr("初始化宏"));
    nameCombo = new QComboBox(this);
    nameCombo->setObjectName(QStringLiteral("comboBox_name"));
    // The project is needed only here, to list the macros, so the dialog keeps no reference to it.
    fillMacroNames(nameCombo, project, entry ? entry->sMacroName : QString());
    auto *form = new QFormLayout;
    form->addRow(tr("宏指令："), nameCombo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(okCancel(this, tr("确定"), tr("取消")));
}

void newInitScriptDlg::accept()
{
    if (nameCombo->currentText().isEmpty()) {
        warn(this, tr("请选择一个宏指令"));
        return;
    }
    if (entry) {
        entry->sMacroName = nameCombo->currentText();
        // Drops any text an existing entry came with, even if the macro name stays the same.
        entry->sEntry.clear();
    }
    QDialog::accept();
}

// --- the managers ---

MacroListDialog::MacroListDialog(Project &project, bool global, QWidget *parent)
    : QDialog(parent), project(project), global(global)
{
    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("tableWidget"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be typed into: a change made there would reach neither the project's lists nor
    // the undo stack.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setStretchLastSection(true);
    const QStringList headers = global ? QStringList{tr("宏指令"), tr("执行频率(100ms)"), tr("执行次数"), tr("受控地址")}
                                       : QStringList{tr("宏指令")};
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);

    addButton = new QPushButton(tr("添加"), this);
    addButton->setObjectName(QStringLiteral("pushButton_add"));
    changeButton = new QPushButton(tr("修改"), this);
    changeButton->setObjectName(QStringLiteral("pushButton_change"));
    deleteButton = new QPushButton(tr("删除"), this);
    deleteButton->setObjectName(QStringLiteral("pushButton_delete"));
    closeButton = new QPushButton(tr("关闭"), this);
    closeButton->setObjectName(QStringLiteral("pushButton_close"));
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {addButton, changeButton, deleteButton})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    overLabel = new QLabel(this);
    overLabel->setObjectName(QStringLiteral("label_overMacros"));
    overLabel->setWordWrap(true);
    QPalette palette = overLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(170, 85, 0));
    overLabel->setPalette(palette);
    auto *top = new QHBoxLayout;
    top->addWidget(table, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(overLabel);
    resize(global ? 560 : 360, 300);

    connect(addButton, &QPushButton::clicked, this, &MacroListDialog::addEntry);
    connect(changeButton, &QPushButton::clicked, this, &MacroListDialog::changeEntry);
    connect(deleteButton, &QPushButton::clicked, this, &MacroListDialog::deleteEntry);
    // The signal's row and column are dropped; changeEntry() takes the current row, which the
    // double click has already set.
    connect(table, &QTableWidget::cellDoubleClicked, this, &MacroListDialog::changeEntry);
    // Each edit is already in the project when it is made, so there is nothing for closing to
    // confirm or discard.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    refill();
}

// Rebuilds the table and the warning from the project's lists, which are the only source: the
// table holds copies of the texts. It runs at construction and after each edit made here.
void MacroListDialog::refill()
{
    // Read before the rows go, since emptying the table also loses the current cell.
    const int row = table->currentRow();
    table->setRowCount(0);
    if (!project.systemParams)
        return;
    if (global) {
        const QVector<GlobalScript> &list = project.systemParams->globalMacros;
        // The rows must exist before setItem(), which cannot place an item outside the table.
        table->setRowCount(int(list.size()));
        for (int r = 0; r < list.size(); ++r) {
            const GlobalScript &g = list.at(r);
            table->setItem(r, 0, new QTableWidgetItem(g.sMacroName));
            table->setItem(r, 1, new QTableWidgetItem(QString::number(g.nRunRate)));
            table->setItem(r, 2, new QTableWidgetItem(QString::number(g.nRunCount)));
            // Blank for a macro without bit control, though its entry still holds an address.
            table->setItem(r, 3, new QTableWidgetItem(g.bAddrControl ? g.controlAddr.sShowAddr : QString()));
        }
    } else {
        const QVector<InitScript> &list = project.systemParams->initMacros;
        table->setRowCount(int(list.size()));
        for (int r = 0; r < list.size(); ++r)
            table->setItem(r, 0, new QTableWidgetItem(list.at(r).sMacroName));
    }
    // Keeps the selection near where it was: after the last of three rows is deleted, row 2
    // becomes 1, and the -1 of the first fill becomes 0. An empty list has no current row, which
    // makes changeEntry() and deleteEntry() return at once.
    if (table->rowCount() > 0)
        table->setCurrentCell(qBound(0, row, table->rowCount() - 1), 0);

    // The panel counts the entries the compile keeps (those it holds room for whose macro
    // exists) against the macros and libraries of the project.
    QStringList names;
    if (global) {
        for (const GlobalScript &g : project.systemParams->globalMacros)
            names << g.sMacroName;
    } else {
        for (const InitScript &i : project.systemParams->initMacros)
            names << i.sMacroName;
    }
    // Cut before the names are looked up, so an entry beyond the capacity is not counted, and an
    // unknown name within it still uses up a place.
    names = names.mid(0, global ? SysPara::kGlobalMacroCapacity : SysPara::kInitMacroCapacity);
    int entries = 0;
    // For a project with the macros A and B, the list A, A, B gives 3 entries against 2 and shows
    // the warning; A, A gives 2 and does not. A name that no record has adds nothing.
    for (const QString &name : qAsConst(names)) {
        for (const MacroRecord &macro : project.macros) {
            if (macro.sName == name) {
                ++entries;
                // An entry counts once, even if two records should share its name.
                break;
            }
        }
    }
    // Function libraries are included, unlike in the combo boxes, which offer macros only.
    const int macros = int(project.macros.size());
    overLabel->setVisible(entries > macros);
    if (entries > macros) {
        overLabel->setText((global ? tr("列表有%1项，多于工程的%2个宏指令和函数库：面板不运行任何全局宏，请删去重复的项")
                                   : tr("列表有%1项，多于工程的%2个宏指令和函数库：面板不运行任何宏指令，请删去重复的项"))
                               .arg(entries)
                               .arg(macros));
    } else {
        overLabel->clear();
    }
}

// Call it after the lists have changed, with copies taken before: the command reads the new state
// from the project itself.
void MacroListDialog::commit(const QVector<GlobalScript> &globalsBefore, const QVector<InitScript> &initsBefore,
                             const QString &text)
{
    // Done here as well as in the command, so the project is marked even when it has no undo
    // stack.
    project.setModified();
    if (project.undoStack)
        project.undoStack->push(new MacroListCommand(project, globalsBefore, initsBefore, text));
    refill();
}

void MacroListDialog::addEntry()
{
    SystemParams *params = project.systemParams;
    if (!params)
        return;
    // Taken before anything changes. The vectors share their data until one is modified, so the
    // copies cost little.
    const QVector<GlobalScript> globalsBefore = params->globalMacros;
    const QVector<InitScript> initsBefore = params->initMacros;
    // The panel holds no more than these; more would be dropped unseen by the compile.
    if (global && params->globalMacros.size() >= SysPara::kGlobalMacroCapacity) {
        warn(this, tr("全局宏最多%1个").arg(SysPara::kGlobalMacroCapacity));
        return;
    }
    if (!global && params->initMacros.size() >= SysPara::kInitMacroCapacity) {
        warn(this, tr("初始化宏最多%1个").arg(SysPara::kInitMacroCapacity));
        return;
    }
    if (global) {
        GlobalScript entry;
        // The shortest period the dialog allows, 100 ms.
        entry.nRunRate = 1;
        entry.controlAddr = AddressText::defaultAddress(true);
        // The dialog fills this local entry, so Cancel leaves the project's list as it was.
        newGlobalScriptDlg dialog(project, &entry, this);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return;
        params->globalMacros.append(entry);
    } else {
        InitScript entry;
        newInitScriptDlg dialog(project, &entry, this);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return;
        params->initMacros.append(entry);
    }
    commit(globalsBefore, initsBefore, tr("添加宏"));
    // refill() has kept the old row; the new entry was appended, so it is the last one.
    table->setCurrentCell(table->rowCount() - 1, 0);
}

void MacroListDialog::changeEntry()
{
    SystemParams *params = project.systemParams;
    const int row = table->currentRow();
    if (!params || row < 0)
        return;
    const QVector<GlobalScript> globalsBefore = params->globalMacros;
    const QVector<InitScript> initsBefore = params->initMacros;
    if (global) {
        // The row comes from the table, so it is checked against the list before it is used as an
        // index.
        if (row >= params->globalMacros.size())
            return;
        GlobalScript entry = params->globalMacros.at(row);
        newGlobalScriptDlg dialog(project, &entry, this);
        // OK without a difference adds no undo step and does not mark the project.
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted || entry == params->globalMacros.at(row))
            return;
        params->globalMacros[row] = entry;
    } else {
        if (row >= params->initMacros.size())
            return;
        InitScript entry = params->initMacros.at(row);
        newInitScriptDlg dialog(project, &entry, this);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted || entry == params->initMacros.at(row))
            return;
        params->initMacros[row] = entry;
    }
    commit(globalsBefore, initsBefore, tr("修改宏"));
}

// Removes the current row without asking first; the undo step brings it back if the project has an
// undo stack.
void MacroListDialog::deleteEntry()
{
    SystemParams *params = project.systemParams;
    const int row = table->currentRow();
    if (!params || row < 0)
        return;
    const QVector<GlobalScript> globalsBefore = params->globalMacros;
    const QVector<InitScript> initsBefore = params->initMacros;
    if (global && row < params->globalMacros.size())
        params->globalMacros.removeAt(row);
    else if (!global && row < params->initMacros.size())
        params->initMacros.removeAt(row);
    else
        return;
    commit(globalsBefore, initsBefore, tr("删除宏"));
}

// The base constructor has already built and filled the table for the list chosen by true; only
// the name and title are left to set.
globalScriptDlg::globalScriptDlg(Project &project, QWidget *parent) : MacroListDialog(project, true, parent)
{
    setObjectName(QStringLiteral("globalScriptDlg"));
    setWindowTitle(tr("全局宏管理器"));
}

// false selects the init list, with its single column and narrower window.
initScriptDlg::initScriptDlg(Project &project, QWidget *parent) : MacroListDialog(project, false, parent)
{
    setObjectName(QStringLiteral("initScriptDlg"));
    setWindowTitle(tr("初始化宏管理器"));
}
