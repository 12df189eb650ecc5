#pragma once
#include "macro/macrorecord.h"

#include <QDialog>
#include <QStringList>

class FindDialog;
class MacroCmptrd;
class Project;
class QAction;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QXmlStreamReader;
class QsciScintillaEx;
class varSettingWidget;

// The macro editor: the project's macros and function libraries in a tree, the code of the
// current one in a C editor, its variables, the panel's function library, find and replace,
// export and import, and compiling through a compile thread of its own. It edits the
// project's macro list in place and never marks the project modified: its openers do that.
class MacroEdit : public QDialog
{
    Q_OBJECT
public:
    MacroEdit(Project &project, const QString &macroName, QWidget *parent = nullptr);
    ~MacroEdit() override;

    // The stem of a code file's name that names its variable file ("code.txt" -> "code.").
    static QString fileStem(const QString &fileName);

    QTreeWidget *mMacroTree = nullptr;
    QTreeWidgetItem *mMacroRoot = nullptr;
    QTreeWidget *mFuncTree = nullptr;
    QTreeWidgetItem *mFuncLibItem = nullptr;
    QTreeWidgetItem *mDrawLibItem = nullptr;
    QToolBar *mToolBar = nullptr;
    QsciScintillaEx *mEditor = nullptr;
    varSettingWidget *mVarDlg = nullptr;
    QTabWidget *mLeftTabs = nullptr;
    QTabWidget *mMsgTabs = nullptr;
    QPlainTextEdit *mOutput = nullptr;
    QTableWidget *mVarTable = nullptr;
    QAction *mActNewVar = nullptr, *mActEditVar = nullptr, *mActDelVar = nullptr, *mActMultiNewVar = nullptr;
    QAction *mActUndo = nullptr, *mActSave = nullptr, *mActNew = nullptr, *mActCompile = nullptr,
            *mActRedo = nullptr, *mActCut = nullptr, *mActPaste = nullptr, *mActCopy = nullptr,
            *mActCompileAll = nullptr, *mActMsgWindow = nullptr, *mActImport = nullptr, *mActExport = nullptr,
            *mActFind = nullptr;
    QStringList mFuncNames, mDrawFuncNames, mFuncHelps, mDrawFuncHelps, mFuncPrototypes, mDrawFuncPrototypes,
        mDrawFuncExamples, mFuncExamples;
    QString mMacroName;
    MacroVariable mCurVar;
    MacroCmptrd *mCompileThread = nullptr;
    bool bCodeLoaded = true;
    bool bKeepCompiled = false;
    QTreeWidgetItem *mCurMacroItem = nullptr;
    FindDialog *mFindDlg = nullptr;

public slots:
    void onModified();
    void save();
    void hideMsgWindow();
    void reject() override;

    void treeItemChanged(QTreeWidgetItem *item, int column);
    void pressTree(QTreeWidgetItem *item, int column);
    void slotAddJML();
    void slotEdit();
    void rename();
    void slotDelete();

    bool compile();
    void onCompileAll();
    void showErrorLog(QString name, QString errors);
    void disableUi();
    void enableUi();

    void onNewVar();
    void onEditVar();
    void onDelVar();
    void onNewMulti();

    bool AddFunction();
    bool CopyFuncExple();
    bool CopyDrawFuncExple();
    void pressFunctree(QTreeWidgetItem *item, int column);

    void onFind();
    void findFirst(QString expr, bool regExp, bool caseSensitive, bool wholeWord, bool wrap, bool forward);
    void findNext();
    void replace(const QString &text);

    void onSaveCode();
    void onLoadCode();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildToolBar();
    void buildTabs();
    void setupEditor();
    void initMacroTree();
    void buildFuncTree();
    void buildFuncLib();
    void setupVarTable();
    void fillVarTable(const QString &name);
    void setVarRow(const MacroVariable &var, int row);
    void appendNewVarRow(const QString &chinese, const QString &english);
    void loadMacroCode(const QString &name);
    bool askSaveMacroCode(QTreeWidgetItem *previous);
    MacroRecord *currentRecord();
    MacroRecord *recordNamed(const QString &name);
    bool varPageCurrent() const;
    void writeVarXml(const QString &stem);
    void readVarXml(const QString &stem);
    bool readVarElement(QXmlStreamReader &reader);
    bool applyImportedField(const QString &element, const QString &text);
    void warn(const QString &text);

    Project &project;
    // The import's row under way: its address text and its length in words, and the rows refused.
    QString mImportAddress;
    int mImportLengthWords = 0;
    QStringList mImportRefused;
    bool bClosing = false;
};
