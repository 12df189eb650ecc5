/*
 * Shows the project's macro list as a two-column table and runs the list edits on the selected
 * entry. The table is a mere copy of project.macros: each action takes the name from the current
 * row, passes it to MacroListEdits, and calls refill to read the list again. Between an edit and
 * its refill the rows may be out of date, so a new action has to end with refill too.
 */
#include "macroeditor/macromanagerdlg.h"

#include "macroeditor/macrolistedits.h"
#include "project/project.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

MacroManagerDlg::MacroManagerDlg(Project &project, QWidget *parent) : QDialog(parent), project(project)
{
    setObjectName(QStringLiteral("MacroManagerDlg"));
    setWindowTitle(tr("宏指令管理器"));
    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("tableWidget"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("名称"), tr("类型")});
    table->setColumnWidth(0, 200);

    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a QDialog are auto-default, so Enter would otherwise click one of them
        // while the table has the focus.
        b->setAutoDefault(false);
        return b;
    };
    openButton = button("pushButton_open", tr("打开"));
    addMacroButton = button("pushButton_addMacro", tr("添加宏指令"));
    addLibButton = button("pushButton_addLib", tr("添加函数库"));
    renameButton = button("pushButton_rename", tr("重命名"));
    deleteButton = button("pushButton_delete", tr("删除"));
    closeButton = button("pushButton_close", tr("关闭"));
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {openButton, addMacroButton, addLibButton, renameButton, deleteButton})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);
    resize(520, 320);

    connect(openButton, &QPushButton::clicked, this, &MacroManagerDlg::openEntry);
    connect(addMacroButton, &QPushButton::clicked, this, [this] { addEntry(true); });
    connect(addLibButton, &QPushButton::clicked, this, [this] { addEntry(false); });
    connect(renameButton, &QPushButton::clicked, this, &MacroManagerDlg::renameEntry);
    connect(deleteButton, &QPushButton::clicked, this, &MacroManagerDlg::deleteEntry);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(table, &QTableWidget::cellDoubleClicked, this, &MacroManagerDlg::openEntry);
    connect(table, &QTableWidget::currentCellChanged, this, &MacroManagerDlg::updateButtons);
    // Comes last, since refill ends in updateButtons, which needs the buttons to exist.
    refill();
}

void MacroManagerDlg::refill(const QString &current)
{
    // Must be read before the rows are dropped, which also loses the current row.
    const int was = table->currentRow();
    table->setRowCount(0);
    table->setRowCount(int(project.macros.size()));
    int select = -1;
    for (int r = 0; r < project.macros.size(); ++r) {
        const MacroRecord &m = project.macros.at(r);
        table->setItem(r, 0, new QTableWidgetItem(m.sName));
        table->setItem(r, 1, new QTableWidgetItem(m.isMacro ? tr("宏指令") : tr("函数库")));
        // The first match wins, as in MacroListEdits, so with duplicate names the selected row is
        // the entry an edit would hit.
        if (select < 0 && !current.isEmpty() && m.sName == current)
            select = r;
    }
    // Falls back to the old row, kept within the table: after deleting the last of four entries,
    // was is 3 and row 2 is selected. On the first fill was is -1 and becomes 0.
    if (select < 0 && table->rowCount() > 0)
        select = qBound(0, was, table->rowCount() - 1);
    if (select >= 0)
        table->setCurrentCell(select, 0);
    // An empty list sets no current cell, so the buttons are settled here and not left to the
    // signal.
    updateButtons();
}

QString MacroManagerDlg::currentName() const
{
    // With no current row the row is -1, item() returns null and the name is empty.
    const QTableWidgetItem *item = table->item(table->currentRow(), 0);
    return item ? item->text() : QString();
}

// Adding and closing need no entry, so those buttons stay enabled.
void MacroManagerDlg::updateButtons()
{
    const bool chosen = !currentName().isEmpty();
    for (QPushButton *b : {openButton, renameButton, deleteButton})
        b->setEnabled(chosen);
}

void MacroManagerDlg::openEntry()
{
    const QString name = currentName();
    if (name.isEmpty())
        return;
    // The editor edits the list too (its own tree adds, renames and deletes).
    MacroListEdits::editMacro(project, this, name);
    // If the editor renamed or deleted this entry, the name is no longer found and refill stays
    // near the old row.
    refill(name);
}

void MacroManagerDlg::addEntry(bool isMacro)
{
    const QString name = MacroListEdits::addMacroByDialog(project, this, isMacro,
                                                        isMacro ? tr("添加宏指令") : tr("添加函数库"));
    // Cancel leaves both the list and the modified mark alone.
    if (name.isEmpty())
        return;
    project.setModified();
    refill(name);
}

void MacroManagerDlg::renameEntry()
{
    if (currentName().isEmpty())
        return;
    const QString name = MacroListEdits::renameMacroByDialog(project, this, currentName());
    if (name.isEmpty())
        return;
    project.setModified();
    // The new name is passed so that the selection stays on the renamed entry.
    refill(name);
}

void MacroManagerDlg::deleteEntry()
{
    const QString name = currentName();
    // The order matters: the question comes only for a chosen entry, and the removal only after a
    // yes.
    if (name.isEmpty() || !MacroListEdits::confirmDelete(this, name) || !MacroListEdits::removeMacro(project, name))
        return;
    project.setModified();
    // No name is given, so the row number is kept: deleting row 1 of four selects the entry that
    // moved up into row 1.
    refill();
}
