// The macro editor's function library tree and its find and replace.
#include "macro/macrolibrary.h"
#include "macroeditor/finddialog.h"
#include "macroeditor/macroedit.h"
#include "macroeditor/qsciscintillaex.h"

#include "core/globals.h"
#include "core/vtldialogs.h"

#include <QApplication>
#include <QDebug>
#include <QMenu>
#include <QTreeWidget>

// Names and tooltips come from the library tables in table order, and buildFuncLib fills the
// prototype and example lists from the same tables. A function's row under its group is therefore
// also its index into those lists. Sorting the tree, or skipping an entry in one place, would make
// a click insert another function's text.
void MacroEdit::buildFuncTree()
{
    const bool en = englishUi;
    mFuncTree->setColumnCount(1);
    mFuncTree->setHeaderLabels(QStringList(en ? tr("Func") : tr("系统函数")));
    mFuncNames.clear();
    mFuncHelps.clear();
    mDrawFuncNames.clear();
    mDrawFuncHelps.clear();
    for (const MacroLibrary::LibraryFunction &f : MacroLibrary::systemFunctions()) {
        mFuncNames << f.name;
        mFuncHelps << f.help;
    }
    for (const MacroLibrary::LibraryFunction &f : MacroLibrary::drawFunctions()) {
        mDrawFuncNames << f.name;
        mDrawFuncHelps << f.help;
    }
    // The two lists run in parallel: helps.at(i) has no bounds check of its own, so helps must be
    // at least as long as names.
    const auto group = [this](const QString &label, const QStringList &names, const QStringList &helps) {
        auto *top = new QTreeWidgetItem(mFuncTree, QStringList(label));
        for (int i = 0; i < names.size(); ++i) {
            auto *item = new QTreeWidgetItem(top, QStringList(names.at(i)));
            item->setToolTip(0, helps.at(i));
        }
        return top;
    };
    // The group items are kept as members because the handlers tell the two libraries apart by
    // comparing an item's parent with these pointers, not by the translated label.
    mFuncLibItem = group(en ? tr("FunLib") : tr("函数库"), mFuncNames, mFuncHelps);
    mDrawLibItem = group(en ? tr("DrawLib") : tr("图形库"), mDrawFuncNames, mDrawFuncHelps);
    connect(mFuncTree, &QTreeWidget::itemDoubleClicked, this, [this] { AddFunction(); });
    connect(mFuncTree, &QTreeWidget::itemPressed, this, &MacroEdit::pressFunctree);
}

// The lists are cleared first, since a second run would otherwise append everything again.
void MacroEdit::buildFuncLib()
{
    mFuncPrototypes.clear();
    mFuncExamples.clear();
    mDrawFuncPrototypes.clear();
    mDrawFuncExamples.clear();
    for (const MacroLibrary::LibraryFunction &f : MacroLibrary::systemFunctions()) {
        mFuncPrototypes << f.prototype;
        mFuncExamples << f.example;
    }
    for (const MacroLibrary::LibraryFunction &f : MacroLibrary::drawFunctions()) {
        mDrawFuncPrototypes << f.prototype;
        mDrawFuncExamples << f.example;
    }
}

bool MacroEdit::AddFunction()
{
    QTreeWidgetItem *item = mFuncTree->currentItem();
    // The group headings have no parent and stand for no function, so they insert nothing.
    if (!item || !item->parent())
        return false;
    // The row counts within the parent, not over the whole tree: the third function of the drawing
    // group gives 2 and takes mDrawFuncPrototypes.at(2).
    const int row = mFuncTree->currentIndex().row();
    qDebug() << "Currentindex::::" << row;
    const QStringList &list = item->parent() == mFuncLibItem ? mFuncPrototypes : mDrawFuncPrototypes;
    if (row < 0 || row >= list.size())
        return false;
    mEditor->insert(list.at(row));
    mEditor->setFocus(Qt::OtherFocusReason);
    return false;
}

// Looks at the row alone, so the caller must pass the list that belongs to the current item's
// group; pressFunctree makes that choice when it connects the menu entry.
static bool insertExample(QTreeWidget *tree, QsciScintillaEx *editor, const QStringList &examples)
{
    const int row = tree->currentIndex().row();
    if (row < 0 || row >= examples.size())
        return false;
    editor->insert(examples.at(row));
    editor->setFocus(Qt::OtherFocusReason);
    return true;
}

bool MacroEdit::CopyFuncExple() { return insertExample(mFuncTree, mEditor, mFuncExamples); }

bool MacroEdit::CopyDrawFuncExple() { return insertExample(mFuncTree, mEditor, mDrawFuncExamples); }

void MacroEdit::pressFunctree(QTreeWidgetItem *, int)
{
    // itemPressed comes for other mouse buttons too. The item is still being pressed here, so
    // mouseButtons() tells which one it is.
    if (QApplication::mouseButtons() != Qt::RightButton)
        return;
    QTreeWidgetItem *current = mFuncTree->currentItem();
    QTreeWidgetItem *parent = current ? current->parent() : nullptr;
    if (!parent || (parent != mFuncLibItem && parent != mDrawLibItem))
        return;
    QMenu menu(mFuncTree);
    QAction *insert = menu.addAction(englishUi ? tr("Insert example") : tr("插入例子"));
    if (parent == mFuncLibItem)
        connect(insert, &QAction::triggered, this, &MacroEdit::CopyFuncExple);
    else
        connect(insert, &QAction::triggered, this, &MacroEdit::CopyDrawFuncExple);
    // exec blocks until the menu closes, so the chosen slot has run before the local menu is
    // destroyed.
    menu.exec(QCursor::pos());
}

// --- find and replace ---

void MacroEdit::onFind()
{
    // The dialog is created on the first call and reused afterwards, which also keeps its signals
    // from being connected twice.
    if (!mFindDlg) {
        mFindDlg = new FindDialog(this);
        connect(mFindDlg, &FindDialog::findFirst, this, &MacroEdit::findFirst);
        connect(mFindDlg, &FindDialog::findNext, this, &MacroEdit::findNext);
        connect(mFindDlg, &FindDialog::replace, this, &MacroEdit::replace);
    }
    mFindDlg->show();
    mFindDlg->activateWindow();
}

void MacroEdit::findFirst(QString expr, bool regExp, bool caseSensitive, bool wholeWord, bool wrap, bool forward)
{
    // The -1, -1 starts the search at the cursor. The last two arguments unfold the text found and
    // turn POSIX-style regular expressions off.
    const bool found = mEditor->findFirst(expr, regExp, caseSensitive, wholeWord, wrap, forward, -1, -1, true, false);
    if (mFindDlg) {
        mFindDlg->bMatched = found;
        mFindDlg->bNewSearch = !found;
    }
    if (!found)
        warn(tr("找不到\"%1\"").arg(expr));
}

void MacroEdit::findNext()
{
    // Goes on with the expression and options of the last findFirst. A miss shows up in bMatched
    // alone, without a message.
    const bool found = mEditor->findNext();
    if (mFindDlg)
        mFindDlg->bMatched = found;
}

void MacroEdit::replace(const QString &text)
{
    // QScintilla replaces the text found by the last search. That match is then used up, so the
    // flag drops until another search sets it.
    mEditor->replace(text);
    if (mFindDlg)
        mFindDlg->bMatched = false;
}
