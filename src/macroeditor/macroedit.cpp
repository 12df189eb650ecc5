/*
 * Builds the macro editor window and runs its tree, text and compile actions on the project's
 * macro records, which are looked up by the text of their tree items. Opening an entry copies its
 * record's source into the editor, typing passes through onModified(), and save() copies the text
 * and the function rows back. mCurMacroItem ties these together: while it is null, a text change
 * reaches no record. Compiling saves first, then hands record pointers to the thread and locks the
 * tree, toolbar and editor until the thread's finished signal unlocks them.
 */
#include "macroeditor/macroedit.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
#include "macro/macrocmptrd.h"
#include "macro/macronames.h"
#include "macroeditor/finddialog.h"
#include "macroeditor/macrolistedits.h"
#include "macroeditor/qsciscintillaex.h"
#include "project/project.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTime>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qscilexercpp.h>

MacroEdit::MacroEdit(Project &project, const QString &macroName, QWidget *parent)
    : QDialog(parent), project(project)
{
    setObjectName(QStringLiteral("MacroEdit"));
    setWindowState(Qt::WindowNoState);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(englishUi ? tr("MacroEdit") : tr("宏指令编辑器"));
    mMacroName = macroName;

    mLeftTabs = new QTabWidget(this);
    mLeftTabs->setObjectName(QStringLiteral("mLeftTabs"));
    mLeftTabs->setMinimumWidth(160);
    mMacroTree = new QTreeWidget(this);
    mMacroTree->setObjectName(QStringLiteral("mMacroTree"));
    mFuncTree = new QTreeWidget(this);
    mFuncTree->setObjectName(QStringLiteral("mFuncTree"));
    mMsgTabs = new QTabWidget(this);
    mMsgTabs->setObjectName(QStringLiteral("mMsgTabs"));
    mEditor = new QsciScintillaEx(this);
    mEditor->setObjectName(QStringLiteral("mEditor"));

    // The toolbar's undo, redo, copy, paste and cut actions connect straight to mEditor, so the
    // editor has to exist before this call.
    buildToolBar();

    auto *right = new QVBoxLayout;
    right->addWidget(mEditor, 2);
    right->addWidget(mMsgTabs, 1);
    auto *columns = new QHBoxLayout;
    columns->addWidget(mLeftTabs, 1);
    columns->addLayout(right, 5);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(mToolBar);
    layout->addLayout(columns, 1);
    resize(1000, 700);

    // setupEditor() connects the change handler before initMacroTree() loads the first text. The
    // handler ignores that load because mCurMacroItem is still null then.
    setupEditor();
    initMacroTree();
    buildFuncTree();
    buildTabs();
    buildFuncLib();

    // The thread object gets no parent, so the destructor is what stops and releases it. One
    // object serves every run of this window: each compile queues records and starts it again.
    mCompileThread = new MacroCmptrd;
    connect(mCompileThread, &MacroCmptrd::signalOutPut, this, &MacroEdit::showErrorLog);
    connect(mCompileThread, &QThread::started, this, &MacroEdit::disableUi);
    connect(mCompileThread, &QThread::finished, this, &MacroEdit::enableUi);

    // With bCodeLoaded true, a text change counts as typing and costs the record its compiled
    // flag. loadMacroCode() turns it off for the length of a load.
    bCodeLoaded = true;
    bKeepCompiled = false;
    mFindDlg = nullptr;
    mEditor->setFocus();
}

MacroEdit::~MacroEdit()
{
    if (mCompileThread) {
        // Stops cooperatively: make is ended and the records are left as the run had them.
        mCompileThread->requestInterruption();
        // The run works on records of the project through plain pointers, and a QThread must not
        // be destroyed while it runs, so the window blocks here until the run has returned.
        mCompileThread->wait();
        mCompileThread->deleteLater();
        mCompileThread = nullptr;
    }
}

void MacroEdit::buildToolBar()
{
    mToolBar = new QToolBar(this);
    mToolBar->setObjectName(QStringLiteral("mToolBar"));
    mToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    mToolBar->setIconSize(QSize(16, 16));
    mToolBar->setStyleSheet(QStringLiteral("font: 9pt '宋体';\ncolor: rgb(8, 45, 105);"));
    mToolBar->setMinimumSize(1, 32);
    const bool en = englishUi;
    // Creates one action, owned by the window, and appends it to the toolbar, so the order of the
    // calls below is the order of the buttons. The button shows the icon text, which gets an empty
    // first line; the tooltip keeps the plain text.
    const auto make = [this](const char *object, const QString &text, const QString &icon) {
        auto *a = new QAction(QIcon(icon), text, this);
        a->setObjectName(QLatin1String(object));
        a->setToolTip(text);
        a->setIconText(QStringLiteral("\n") + text);
        mToolBar->addAction(a);
        return a;
    };
    const QString st = QStringLiteral(":/standardtool/images/standardtool/");
    mActNew = make("mActNew", en ? tr("New") : tr("新建"), st + QStringLiteral("newscreen.ico"));
    mActUndo = make("mActUndo", en ? tr("Undo") : tr("撤消"), st + QStringLiteral("undoa.ico"));
    mActRedo = make("mActRedo", en ? tr("Redo") : tr("恢复"), st + QStringLiteral("redoa.ico"));
    mActSave = make("mActSave", en ? tr("Save") : tr("保存"), st + QStringLiteral("save.ico"));
    mActCopy = make("mActCopy", en ? tr("Copy") : tr("复制"), st + QStringLiteral("copy.ico"));
    mActPaste = make("mActPaste", en ? tr("Paste") : tr("粘贴"), st + QStringLiteral("paste.ico"));
    mActCut = make("mActCut", en ? tr("Cut") : tr("剪切"), st + QStringLiteral("cut.ico"));
    mActImport = make("mActImport", en ? tr("Import") : tr("导入"), st + QStringLiteral("open.ico"));
    mActExport = make("mActExport", en ? tr("Export") : tr("导出"), QStringLiteral(":/standardtool/images/Mtofile.ico"));
    mActCompile = make("mActCompile", en ? tr("Compile") : tr("编译"), QStringLiteral(":/standardtool/images/compile.ico"));
    mActCompileAll = make("mActCompileAll", en ? tr("All Compile") : tr("全部编译"),
                          QStringLiteral(":/standardtool/images/Hammer.ico"));
    mActMsgWindow = make("mActMsgWindow", en ? tr("Information/Variable Window") : tr("信息/变量窗口"),
                         QStringLiteral(":/standardtool/images/Mhide.ico"));
    // Replaces the tooltip and icon text that make() derived from the action's name, since this
    // button works as a toggle.
    mActMsgWindow->setToolTip(en ? tr("Put information outputwindow") : tr("收起信息输出窗口"));
    mActMsgWindow->setIconText(QStringLiteral("\n") + (en ? tr("Spread/Put") : tr("展开/收起")));
    mActFind = make("mActFind", en ? tr("Find") : tr("查找"), QStringLiteral(":/drawtool/images/drawtool/addressfind.ico"));
    mActFind->setShortcut(QKeySequence::Find);
    // With the window context the shortcut works wherever the focus is in this window, not just in
    // the editor.
    mActFind->setShortcutContext(Qt::WindowShortcut);

    connect(mActNew, &QAction::triggered, this, &MacroEdit::slotAddJML);
    connect(mActUndo, &QAction::triggered, mEditor, &QsciScintilla::undo);
    connect(mActRedo, &QAction::triggered, mEditor, &QsciScintilla::redo);
    connect(mActSave, &QAction::triggered, this, &MacroEdit::save);
    connect(mActCopy, &QAction::triggered, mEditor, &QsciScintilla::copy);
    connect(mActPaste, &QAction::triggered, mEditor, &QsciScintilla::paste);
    connect(mActCut, &QAction::triggered, mEditor, &QsciScintilla::cut);
    connect(mActImport, &QAction::triggered, this, &MacroEdit::onLoadCode);
    connect(mActExport, &QAction::triggered, this, &MacroEdit::onSaveCode);
    connect(mActCompile, &QAction::triggered, this, &MacroEdit::compile);
    connect(mActCompileAll, &QAction::triggered, this, &MacroEdit::onCompileAll);
    connect(mActMsgWindow, &QAction::triggered, this, &MacroEdit::hideMsgWindow);
    connect(mActFind, &QAction::triggered, this, &MacroEdit::onFind);
}

void MacroEdit::buildTabs()
{
    mOutput = new QPlainTextEdit(this);
    mOutput->setObjectName(QStringLiteral("mOutput"));
    mOutput->setReadOnly(true);
    mVarTable = new QTableWidget(this);
    mVarTable->setObjectName(QStringLiteral("mVarTable"));
    setupVarTable();
    const bool en = englishUi;
    mMsgTabs->addTab(mOutput, en ? tr("information output") : tr("信息输出"));
    mMsgTabs->addTab(mVarTable, en ? tr("Variable set") : tr("变量设定"));
    // The window starts on the variable page; showErrorLog() brings the output page forward when a
    // compile reports something.
    mMsgTabs->setCurrentWidget(mVarTable);
    mLeftTabs->addTab(mMacroTree, en ? tr("Macro") : tr("宏"));
    mLeftTabs->addTab(mFuncTree, en ? tr("FuncLib") : tr("函数库"));
    mLeftTabs->setCurrentWidget(mMacroTree);
}

void MacroEdit::setupEditor()
{
    QsciScintillaEx *e = mEditor;
    e->setMarginLineNumbers(1, true);
    e->setMarginsBackgroundColor(QColor(210, 210, 200));
    e->setMarginsForegroundColor(QColor(139, 150, 171));
    // The margin is measured from this sample text, so line numbers of up to five digits fit.
    // Folding uses margin 2 and leaves the numbers in margin 1 alone.
    e->setMarginWidth(1, QStringLiteral("99999"));
    e->setMarginsFont(QFont(QString(QChar(0))));
    e->setMarginSensitivity(1, true);
    e->setFont(QFont(QString(QChar(0))));
    e->setFoldMarginColors(QColor(230, 230, 230), QColor(230, 230, 230));
    e->setFolding(QsciScintilla::BoxedFoldStyle, 2);
    e->setAutoIndent(true);
    e->setIndentationGuides(true);
    e->setIndentationsUseTabs(true);
    e->setIndentationGuidesBackgroundColor(QColor(230, 230, 230));
    e->setIndentationGuidesForegroundColor(QColor(230, 230, 230));
    // The second argument makes the lexer treat keywords without regard to case.
    auto *lexer = new QsciLexerCPP(nullptr, true);
    lexer->setParent(e);   // released with the editor
    e->setLexer(lexer);
    e->setCaretLineVisible(true);
    e->setCaretLineBackgroundColor(QColor(230, 230, 230));
    e->setUtf8(true);
    connect(e, &QsciScintilla::textChanged, this, &MacroEdit::onModified);
    connect(e, &QsciScintillaEx::findAction, this, &MacroEdit::onFind);
}

// Returns the first record of that name, or null. The pointer leads into the project's list, so
// use it at once and look it up again after macros were added or removed.
MacroRecord *MacroEdit::recordNamed(const QString &name)
{
    for (MacroRecord &m : project.macros) {
        if (m.sName == name)
            return &m;
    }
    return nullptr;
}

// The item's text is the key to the record, so a tree row and its record must carry the same name
// at all times. Null means that no entry is open or that no record has this name.
MacroRecord *MacroEdit::currentRecord()
{
    return mCurMacroItem ? recordNamed(mCurMacroItem->text(0)) : nullptr;
}

void MacroEdit::warn(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"), text, QMessageBox::NoButton, this);
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    VtlDialogs::execBox(box);
}

// Runs on each text change, typed or loaded. It clears the compiled flag unless a load is under
// way, and for a function library it parses the whole text again and lists the public static
// functions as child rows. Macros get no child rows.
void MacroEdit::onModified()
{
    if (!mCurMacroItem) {
        qDebug() << "no library selected,return";
        return;
    }
    // The old rows go before the parse, so a function deleted from the text also leaves the tree.
    // takeChildren() hands over ownership, hence the explicit delete.
    qDeleteAll(mCurMacroItem->takeChildren());
    bool isMacro = true;
    if (MacroRecord *record = currentRecord()) {
        // Example: loadMacroCode() opens a compiled record with bCodeLoaded false and
        // bKeepCompiled true, so the flag survives however many change signals the load raises.
        // The first key typed afterwards finds bCodeLoaded true, resets bKeepCompiled and clears
        // the record's flag.
        if (bCodeLoaded)
            bKeepCompiled = false;
        if (!bKeepCompiled)
            record->setCompiled(false);
        isMacro = record->isMacro;
    }
    if (isMacro)
        return;
    QString text;
    // The lines are joined without their line ends so that a parameter list spread over several
    // lines can match. Line comments have to be cut before joining, as the end of the line is what
    // ends them; block comments can wait for the joined text.
    for (int i = 0; i < mEditor->lines(); ++i) {
        QString line = mEditor->text(i);
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int comment = line.indexOf(QLatin1String("//"));
        if (comment >= 0)
            line = line.left(comment);
        text += line;
    }
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    static const QRegularExpression decl(QStringLiteral(
        "public +static +[A-z_]{1,32}[A-z0-9_-]{0,32} +[A-z_]{1,32}[A-z0-9_-]{0,32} *\\(.{0,256}?\\)"));
    static const QRegularExpression params(QStringLiteral("\\(.{0,256}\\)"));
    static const QRegularExpression prefix(QStringLiteral("public *static.[^ ]{0,} *"));
    QStringList names;
    // Each round takes the first declaration and goes on behind it. "public static int Add(int
    // a,int b)" loses its parameters, leaving "public static int Add", then the prefix up to the
    // type, leaving "Add".
    for (QRegularExpressionMatch m = decl.match(text); m.hasMatch(); m = decl.match(text)) {
        QString found = m.captured(0);
        text = text.mid(m.capturedEnd(0));
        found.remove(params);
        found.remove(prefix);
        found.remove(QLatin1Char(' '));
        // Overloads share a name and give one row.
        if (!names.contains(found))
            names << found;
    }
    for (const QString &name : qAsConst(names)) {
        auto *child = new QTreeWidgetItem(mCurMacroItem, QStringList(name));
        child->setIcon(0, QIcon(QStringLiteral(":/standardtool/images/standardtool/copy.ico")));
    }
    mCurMacroItem->setExpanded(true);
}

// Stores the editor's text in the open entry's record, and with it the function names as the tree
// shows them. It relies on onModified() having brought those rows up to date with the last change.
// Without an open entry nothing is stored.
void MacroEdit::save()
{
    mEditor->setModified(false);
    MacroRecord *record = currentRecord();
    if (!record)
        return;
    record->setCode(mEditor->text());
    QStringList names;
    for (int i = 0; i < mCurMacroItem->childCount(); ++i)
        names << mCurMacroItem->child(i)->text(0);
    record->functionNames = names;
}

// Toggles the lower tabs: hidden ones are shown, shown ones are hidden.
void MacroEdit::hideMsgWindow() { mMsgTabs->setVisible(mMsgTabs->isHidden()); }

// Escape ends a QDialog through reject(), which would bypass closeEvent(). Going through close()
// gives it the same question about unsaved code as the window's close button.
void MacroEdit::reject() { close(); }

void MacroEdit::closeEvent(QCloseEvent *event)
{
    // The run is ended before anything is asked, so save() below cannot change a record the thread
    // is still working on.
    if (mCompileThread && mCompileThread->isRunning()) {
        mCompileThread->requestInterruption();
        mCompileThread->wait();
    }
    if (!mEditor->isModified() || !mCurMacroItem) {
        event->accept();
        // The base class is called on purpose: this class's own reject() would call close() and
        // come back here.
        QDialog::reject();
        return;
    }
    const bool en = englishUi;
    QMessageBox box(QMessageBox::Information, en ? tr("Doesn't Save") : tr("未保存"),
                    (en ? tr("Save codes to macro Yes or No：") : tr("是否保存代码到宏：")) + mCurMacroItem->text(0),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close, this,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.button(QMessageBox::Ok)->setText(en ? tr("Save") : tr("保存"));
    box.button(QMessageBox::Cancel)->setText(en ? tr("Cancel") : tr("取消"));
    box.button(QMessageBox::Close)->setText(en ? tr("don't Save") : tr("不保存"));
    // Escape in this box counts as Cancel, which keeps the editor open with its text. Only the
    // explicit third button drops the changes.
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = VtlDialogs::execBox(box);
    if (answer == QMessageBox::Ok) {
        save();
    } else if (answer != QMessageBox::Close) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::reject();
}

// --- the macro tree ---

void MacroEdit::initMacroTree()
{
    mMacroTree->setColumnCount(1);
    mMacroTree->setHeaderLabels(QStringList(englishUi ? tr("Macro") : tr("宏指令")));
    mMacroRoot = new QTreeWidgetItem(mMacroTree, QStringList(englishUi ? tr("Macro") : tr("宏")));
    // Stays null while the tree is filled, so the setText() below reaches onModified() without an
    // entry. Otherwise the handler would clear the compiled flag and drop function rows just built
    // from the record.
    mCurMacroItem = nullptr;
    // Without a requested name the first macro is opened. A name that matches no record opens
    // nothing, and the editor becomes read-only.
    if (mMacroName.isEmpty() && !project.macros.isEmpty())
        mMacroName = project.macros.first().sName;
    QTreeWidgetItem *found = nullptr;
    for (const MacroRecord &m : qAsConst(project.macros)) {
        auto *item = new QTreeWidgetItem(mMacroRoot, QStringList(m.sName));
        for (const QString &f : m.functionNames) {
            auto *child = new QTreeWidgetItem(item, QStringList(f));
            child->setIcon(0, QIcon(QStringLiteral(":/standardtool/images/standardtool/copy.ico")));
        }
        if (m.sName == mMacroName) {
            mEditor->setText(m.sSource);
            mEditor->setModified(false);
            found = item;
        }
    }
    mMacroTree->expandAll();
    mCurMacroItem = found;
    if (!found)
        mEditor->setReadOnly(true);
    else
        mMacroTree->setCurrentItem(found);
    connect(mMacroTree, &QTreeWidget::itemDoubleClicked, this, &MacroEdit::treeItemChanged);
    connect(mMacroTree, &QTreeWidget::itemPressed, this, &MacroEdit::pressTree);
}

// Puts a record's source into the editor without making it look edited: the compiled flag is kept
// and the modified mark is cleared. An unknown name leaves the editor as it is. The caller must
// have set mCurMacroItem to the entry being loaded.
void MacroEdit::loadMacroCode(const QString &name)
{
    MacroRecord *record = recordNamed(name);
    if (!record)
        return;
    bCodeLoaded = false;
    bKeepCompiled = record->bCompiled;
    mEditor->setText(record->sSource);
    mEditor->setModified(false);
    bCodeLoaded = true;
}

// Asks what to do with unsaved text before another entry takes over the editor. True means go on,
// either because nothing was changed, the text was stored or the user gave it up; false means stay
// with the previous entry. The modified mark is left for loadMacroCode() to clear.
bool MacroEdit::askSaveMacroCode(QTreeWidgetItem *previous)
{
    if (!previous || !mEditor->isModified())
        return true;
    const bool en = englishUi;
    QMessageBox box(QMessageBox::Information, en ? tr("Not save") : tr("未保存"),
                    (en ? tr("Save code to script:") : tr("是否保存代码到脚本：")) + previous->text(0),
                    QMessageBox::Ok | QMessageBox::Close | QMessageBox::Cancel, this);
    const int answer = VtlDialogs::execBox(box);
    if (answer == QMessageBox::Ok) {
        for (MacroRecord &m : project.macros) {
            if (m.sName == previous->text(0)) {
                m.setCode(mEditor->text());
                m.setCompiled(false);
            }
        }
        return true;
    }
    return answer == QMessageBox::Close;
}

// Opens the entry a row belongs to. A function row stands for its library, so a double click on
// "Add" below "Lib" opens "Lib"; the root row opens nothing.
void MacroEdit::treeItemChanged(QTreeWidgetItem *item, int)
{
    QTreeWidgetItem *previous = mCurMacroItem;
    QTreeWidgetItem *target = nullptr;
    if (item && item->parent() == mMacroRoot)
        target = item;
    else if (item && item->parent() && item->parent()->parent() == mMacroRoot)
        target = item->parent();
    // Choosing the entry that is already open must not reload it, since that would overwrite
    // unsaved typing with the stored source.
    if (!target || target == previous)
        return;
    if (!askSaveMacroCode(previous))
        return;
    // The editor is read-only while no entry is open, so it has to be unlocked when one is.
    mEditor->setReadOnly(false);
    // The new item is current while its code goes in, so the change handler reads its flags.
    mCurMacroItem = target;
    loadMacroCode(target->text(0));
    mMacroTree->setCurrentItem(target);
    mEditor->setFocus();
    fillVarTable(target->text(0));
}

// Shows the context menu for the kind of row pressed: root, entry or function. The edit, delete
// and rename slots take the tree's current item, not the item passed here.
void MacroEdit::pressTree(QTreeWidgetItem *item, int)
{
    if (QApplication::mouseButtons() != Qt::RightButton || !item)
        return;
    const bool en = englishUi;
    QMenu menu(mMacroTree);
    if (item == mMacroRoot) {
        menu.addAction(en ? tr("Add Macros") : tr("添加宏"), this, &MacroEdit::slotAddJML);
    } else if (item->parent() == mMacroRoot) {
        menu.addAction(en ? tr("Edit") : tr("编辑"), this, &MacroEdit::slotEdit);
        menu.addAction(en ? tr("Delete") : tr("删除"), this, &MacroEdit::slotDelete);
        menu.addAction(en ? tr("Rename") : tr("重命名"), this, &MacroEdit::rename);
    } else {
        menu.addAction(tr("引用函数"))->setEnabled(false);
    }
    menu.exec(QCursor::pos());
}

void MacroEdit::slotAddJML()
{
    // An empty name means that nothing was added, so no row is made.
    const QString name = MacroListEdits::addMacroByDialog(project, this, true, englishUi ? tr("Add macros") : tr("添加宏"));
    if (name.isEmpty())
        return;
    auto *item = new QTreeWidgetItem(mMacroRoot, QStringList(name));
    mMacroRoot->setExpanded(true);
    // Opening the new entry may first ask about unsaved text. If the user cancels there, the new
    // row stays in the tree and the previous entry stays open.
    treeItemChanged(item, 0);
}

void MacroEdit::slotEdit() { treeItemChanged(mMacroTree->currentItem(), 0); }

void MacroEdit::rename()
{
    QTreeWidgetItem *item = mMacroTree->currentItem();
    if (!item || item->parent() != mMacroRoot)
        return;
    const QString name = MacroListEdits::renameMacroByDialog(project, this, item->text(0));
    // The row's text has to follow the new name, because records are found by it. mCurMacroItem
    // points to the item itself, so a renamed open entry stays open without a reload.
    if (!name.isEmpty())
        item->setText(0, name);
}

void MacroEdit::slotDelete()
{
    QTreeWidgetItem *item = mMacroTree->currentItem();
    if (!item)
        return;
    if (!MacroListEdits::confirmDelete(this, item->text(0)))
        return;
    if (item->parent() != mMacroRoot)
        return;
    // The name and the comparison are taken now because the item is gone after the delete.
    const QString name = item->text(0);
    const bool wasCurrent = item == mCurMacroItem;
    delete item;
    MacroListEdits::removeMacro(project, name);
    if (!wasCurrent)
        return;
    // Must be null before the editor is cleared: clearing raises the change handler, which would
    // otherwise work on the deleted item.
    mCurMacroItem = nullptr;
    mEditor->clear();
    mEditor->setModified(false);
    if (mMacroRoot->childCount() == 0) {
        mEditor->setReadOnly(true);
        fillVarTable(QString());
    } else {
        // Another entry remains, so the first one is opened. With mCurMacroItem null and the text
        // unmodified, no save question comes up.
        treeItemChanged(mMacroRoot->child(0), 0);
    }
}

// --- compiling ---

bool MacroEdit::compile()
{
    if (mCompileThread->isRunning())
        return false;
    mOutput->clear();
    if (mMsgTabs->isHidden())
        mMsgTabs->show();
    // The thread is given the record, not the editor's text, so the text has to be stored first.
    save();
    if (!mCurMacroItem)
        return false;
    if (MacroRecord *record = currentRecord())
        mCompileThread->enqueueMacro(record);
    // Locked before the start, so no queued input reaches the records the thread holds.
    disableUi();
    mCompileThread->start();
    return false;
}

// Queues every record that is a macro, leaving function libraries out, and compiles them in one
// run. Unlike compile(), it keeps the earlier output and appends to it.
void MacroEdit::onCompileAll()
{
    if (mCompileThread->isRunning())
        return;
    if (mMsgTabs->isHidden())
        mMsgTabs->show();
    save();
    for (MacroRecord &m : project.macros) {
        // The addresses of list elements are handed over, so no macro may be added or removed
        // until the run ends. The locked tree and toolbar see to that.
        if (m.isMacro)
            mCompileThread->enqueueMacro(&m);
    }
    disableUi();
    mCompileThread->start();
}

// Appends the text reported for one name, split at its line ends, then a line with the time and
// the verdict. The verdict comes from the record's bCompiled, not from the text, so the record
// must be up to date when this runs.
void MacroEdit::showErrorLog(QString name, QString errors)
{
    mMsgTabs->setCurrentWidget(mOutput);
    const QStringList parts = errors.split(QStringLiteral("\r\n"));
    for (const QString &part : parts)
        mOutput->appendPlainText(part + QStringLiteral("\r\n"));
    // A name without a row in the tree gets its text printed but no verdict.
    bool inTree = false;
    for (int i = 0; i < mMacroRoot->childCount(); ++i) {
        if (mMacroRoot->child(i)->text(0) == name) {
            inTree = true;
            break;
        }
    }
    if (!inTree)
        return;
    for (const MacroRecord &m : qAsConst(project.macros)) {
        if (m.sName != name)
            continue;
        const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
        const bool en = englishUi;
        if (m.bCompiled)
            mOutput->appendPlainText((en ? tr("[%1]Compile Script %2 Succeed") : tr("[%1]编译脚本%2 成功")).arg(time, name));
        else
            mOutput->appendPlainText((en ? tr("[%1]Compile Script%2 Defeated") : tr("[%1]编译脚本%2 失败")).arg(time, name));
    }
}

// Called directly before a start and again by the thread's started signal; the second call changes
// nothing.
void MacroEdit::disableUi()
{
    mMacroTree->setEnabled(false);
    mToolBar->setEnabled(false);
    mFuncTree->setEnabled(false);
    mEditor->setReadOnly(true);
}

void MacroEdit::enableUi()
{
    mMacroTree->setEnabled(true);
    mFuncTree->setEnabled(true);
    mToolBar->setEnabled(true);
    // Without an open entry there is nothing the typed text could be stored in.
    mEditor->setReadOnly(!mCurMacroItem);
}
