// The variable table of the macro editor: one row per variable of the current macro, then
// the new-variable row.
#include "macroeditor/macroedit.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
#include "macroeditor/varsettingwidget.h"
#include "project/project.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItem>

namespace {

// The order of the columns must match the cells built in setVarRow, and their number the column
// count of 6 in fillVarTable.
QStringList headers(bool en)
{
    return en ? QStringList{QStringLiteral("Mul-new"), QStringLiteral("Datetype"), QStringLiteral("AddrLength"),
                            QStringLiteral("RWProperty"), QStringLiteral("AddType"), QStringLiteral("Addr")}
              : QStringList{QStringLiteral("变量名"), QStringLiteral("数据类别"), QStringLiteral("地址长度"),
                            QStringLiteral("读写属性"), QStringLiteral("地址类型"), QStringLiteral("地址")};
}

} // namespace

// The texts of the table and of the variable file: they are part of that file's format.
QStringList macroDataTypeTexts(bool en)
{
    // The position is the variable's nDataType: 0 is the bit, 3 the 32-bit integer, 7 the float.
    // Both languages need the same eight entries in the same order, and setVarRow's word count
    // relies on these numbers as well.
    return en ? QStringList{QStringLiteral("bit"), QStringLiteral("16bit-int"), QStringLiteral("16bitpos-int"),
                            QStringLiteral("32bit-int"), QStringLiteral("32bitpos-int"), QStringLiteral("16bBCDcode"),
                            QStringLiteral("32bBCDcode"), QStringLiteral("32bitfloat")}
              : QStringList{QStringLiteral("位"), QStringLiteral("16位整数"), QStringLiteral("16位正整数"),
                            QStringLiteral("32位整数"), QStringLiteral("32位正整数"), QStringLiteral("16位BCD码"),
                            QStringLiteral("32位BCD码"), QStringLiteral("32位浮点数")};
}

QStringList macroAccessTexts(bool en)
{
    // Indexed by nAccess: 0 reads, 1 writes, 2 does both.
    return en ? QStringList{QStringLiteral("read"), QStringLiteral("write"), QStringLiteral("rd/wt")}
              : QStringList{QStringLiteral("读"), QStringLiteral("写"), QStringLiteral("读写")};
}

QStringList macroVarHeaders(bool en) { return headers(en); }

void MacroEdit::setupVarTable()
{
    const bool en = englishUi;
    mActNewVar = new QAction(en ? tr("New Variable") : tr("新建变量"), mVarTable);
    mActMultiNewVar = new QAction(en ? tr("Mul-New") : tr("批量新建"), mVarTable);
    mActEditVar = new QAction(en ? tr("EditVar") : tr("编辑变量"), mVarTable);
    mActDelVar = new QAction(en ? tr("DelVar") : tr("删除变量"), mVarTable);
    mActNewVar->setObjectName(QStringLiteral("mActNewVar"));
    mActMultiNewVar->setObjectName(QStringLiteral("mActMultiNewVar"));
    mActEditVar->setObjectName(QStringLiteral("mActEditVar"));
    mActDelVar->setObjectName(QStringLiteral("mActDelVar"));
    connect(mActNewVar, &QAction::triggered, this, &MacroEdit::onNewVar);
    connect(mActMultiNewVar, &QAction::triggered, this, &MacroEdit::onNewMulti);
    connect(mActEditVar, &QAction::triggered, this, &MacroEdit::onEditVar);
    connect(mActDelVar, &QAction::triggered, this, &MacroEdit::onDelVar);
    // With ActionsContextMenu the table builds its right-click menu from the actions added to it,
    // so no menu code is needed elsewhere.
    mVarTable->addActions({mActNewVar, mActMultiNewVar, mActEditVar, mActDelVar});
    mVarTable->setContextMenuPolicy(Qt::ActionsContextMenu);
    fillVarTable(mMacroName);
    mVarTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mVarTable->setSelectionMode(QAbstractItemView::ContiguousSelection);
    mVarTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mVarTable->horizontalHeader()->setStretchLastSection(true);
    // A double click on the last row also ends up in onEditVar, which passes it on to onNewVar.
    connect(mVarTable, &QTableWidget::cellDoubleClicked, this, [this](int, int) { onEditVar(); });
}

// Rebuilds the table from the named record. It starts with just the new-variable row; each
// variable then overwrites the last row and a fresh new-variable row is put below. Two variables
// take the row count from 1 over 2 to 3, so n variables give n + 1 rows.
void MacroEdit::fillVarTable(const QString &name)
{
    const MacroRecord *record = recordNamed(name);
    // A function library gets a disabled table. When no record has the name, the enabled state
    // stays as it was.
    if (record)
        mVarTable->setEnabled(record->isMacro);
    // clear() also drops the header texts, so they are set again below.
    mVarTable->clear();
    mVarTable->setRowCount(1);
    mVarTable->setColumnCount(6);
    mVarTable->setHorizontalHeaderLabels(headers(englishUi));
    mVarTable->setItem(0, 0, new QTableWidgetItem(englishUi ? tr("New") : tr("新建")));
    if (!record)
        return;
    for (const MacroVariable &v : record->variables) {
        setVarRow(v, mVarTable->rowCount() - 1);
        appendNewVarRow(tr("新建(单击右键)"), tr("New(right-click)"));
    }
}

// Keeps the rule that the last row is the new-variable row. onEditVar and onDelVar recognise it by
// its position, not by its text, so the wording may differ between callers.
void MacroEdit::appendNewVarRow(const QString &chinese, const QString &english)
{
    const int row = mVarTable->rowCount();
    mVarTable->insertRow(row);
    mVarTable->setItem(row, 0, new QTableWidgetItem(englishUi ? english : chinese));
}

void MacroEdit::setVarRow(const MacroVariable &var, int row)
{
    const bool en = englishUi;
    const QStringList types = macroDataTypeTexts(en);
    const QStringList access = macroAccessTexts(en);
    const int t = var.nDataType;
    // 16-bit words per element: the bit and the three 16-bit types (0, 1, 2, 5) count one, the
    // others two. A 32-bit integer (3) with nLength 3 shows 6, a 16-bit BCD (5) of the same length
    // shows 3.
    const int words = (t == 0 || t == 1 || t == 2 || t == 5) ? 1 : 2;
    // A type or access number outside its list leaves the cell empty instead of indexing past the
    // end.
    const QStringList cells{var.sName,
                            (t >= 0 && t < 8) ? types.at(t) : QString(),
                            QString::number(words * var.nLength),
                            (var.nAccess >= 0 && var.nAccess < 3) ? access.at(var.nAccess) : QString(),
                            var.address.nConnect == 0 ? (en ? tr("Home Addr") : tr("内部地址"))
                                                      : (en ? tr("extern addr") : tr("外部地址")),
                            var.address.sShowAddr};
    // The table owns its items, and setItem deletes the one it replaces, so rewriting a row leaks
    // nothing.
    for (int c = 0; c < cells.size(); ++c)
        mVarTable->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

// The variable handlers ask this first, so that they do nothing while another tab is in front.
bool MacroEdit::varPageCurrent() const { return mMsgTabs->currentWidget() == mVarTable; }

void MacroEdit::onNewVar()
{
    if (!varPageCurrent())
        return;
    if (!mCurMacroItem) {
        warn(englishUi ? tr("Please add the corresponding script!") : tr("请先添加相应的脚本！"));
        return;
    }
    MacroRecord *record = currentRecord();
    if (!record)
        return;
    // The previous dialog is deleted here rather than after its use, because the result is still
    // read from mVarInfo once it has closed.
    delete mVarDlg;
    mVarDlg = new varSettingWidget(project, mVarTable, false);
    mVarDlg->setVarInfo(record->variables, mCurVar);
    if (VtlDialogs::execDialog(*mVarDlg) != QDialog::Accepted)
        return;
    // addVariable can refuse the variable. The table is then left alone and still matches the
    // record.
    const bool added = record->addVariable(mVarDlg->mVarInfo);
    record->setCompiled(false);
    if (!added)
        return;
    // The variable takes over the new-variable row, and the next line puts a new one below it.
    setVarRow(mVarDlg->mVarInfo, mVarTable->rowCount() - 1);
    appendNewVarRow(tr("新建(单击右键)"), tr("new(click-right)"));
}

void MacroEdit::onEditVar()
{
    if (!varPageCurrent() || mVarTable->currentRow() < 0 || !mCurMacroItem)
        return;
    const int row = mVarTable->currentRow();
    // The last row holds no variable, so editing it means creating one.
    if (row == mVarTable->rowCount() - 1) {
        onNewVar();
        return;
    }
    const QTableWidgetItem *cell = mVarTable->item(row, 0);
    const QString name = cell ? cell->text() : QString();
    MacroRecord *record = currentRecord();
    if (!record)
        return;
    int index = -1;
    // The variable is looked up by the name in the first column, not by the row number; the first
    // one with that name is taken.
    for (int i = 0; i < record->variables.size(); ++i) {
        if (record->variables.at(i).sName == name) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    delete mVarDlg;
    mVarDlg = new varSettingWidget(project, mVarTable, false);
    mVarDlg->setVarInfo(record->variables, record->variables.at(index));
    if (VtlDialogs::execDialog(*mVarDlg) != QDialog::Accepted)
        return;
    // The change is made in a copy that goes back whole through setVariables, the same way
    // onDelVar does it. The index stays valid because nothing is added or removed in between.
    QVector<MacroVariable> list = record->variables;
    list[index] = mVarDlg->mVarInfo;
    record->setVariables(list);
    record->setCompiled(false);
    setVarRow(mVarDlg->mVarInfo, row);
}

void MacroEdit::onDelVar()
{
    QMessageBox box(QMessageBox::Information, englishUi ? tr("Prompt") : tr("提示"),
                    englishUi ? tr("Is Delete variable?") : tr("是否删除变量？"), QMessageBox::Ok | QMessageBox::Cancel,
                    this);
    if (VtlDialogs::execBox(box) != QMessageBox::Ok)
        return;
    if (!varPageCurrent())
        return;
    const QList<QTableWidgetSelectionRange> ranges = mVarTable->selectedRanges();
    if (ranges.isEmpty())
        return;
    // The table allows one contiguous selection, so the first range is the whole of it.
    const QTableWidgetSelectionRange range = ranges.first();
    // Runs from the bottom up, because removeRow moves the rows below it: rows 2 to 4 go as 4, 3,
    // 2, and the numbers still to come stay right.
    for (int row = range.bottomRow(); row >= range.topRow(); --row) {
        if (row >= mVarTable->rowCount() - 1 || !mCurMacroItem)
            return;
        const QTableWidgetItem *cell = mVarTable->item(row, 0);
        const QString name = cell ? cell->text() : QString();
        MacroRecord *record = currentRecord();
        if (!record)
            return;
        // The row is removed only after its variable was found and taken out of the record, so
        // table and record stay in step. The break ends the loop because the list it walks has
        // just changed.
        for (int i = 0; i < record->variables.size(); ++i) {
            if (record->variables.at(i).sName == name) {
                QVector<MacroVariable> list = record->variables;
                list.removeAt(i);
                record->setVariables(list);
                record->setCompiled(false);
                mVarTable->removeRow(row);
                break;
            }
        }
    }
}

void MacroEdit::onNewMulti()
{
    if (!varPageCurrent() || !mCurMacroItem)
        return;
    MacroRecord *record = currentRecord();
    if (!record)
        return;
    delete mVarDlg;
    // The last argument true asks for several variables at once; the result is then read from
    // mBatchVars instead of mVarInfo.
    mVarDlg = new varSettingWidget(project, mVarTable, true);
    mVarDlg->setVarInfo(record->variables, mCurVar);
    if (VtlDialogs::execDialog(*mVarDlg) != QDialog::Accepted)
        return;
    record->setCompiled(false);
    // qAsConst keeps the range-for from detaching, and so copying, the shared vector.
    for (const MacroVariable &v : qAsConst(mVarDlg->mBatchVars)) {
        // A refused variable is skipped and the others still go in: with one refusal among five,
        // four rows are added.
        if (!record->addVariable(v))
            continue;
        setVarRow(v, mVarTable->rowCount() - 1);
        appendNewVarRow(tr("新建(单击右键)"), tr("New(right-click)"));
    }
}
