/*
 * Adds a context menu and its own Escape handling to the QScintilla editor. The menu is built anew
 * at each right press, so its entries reflect the read-only state, selection, undo history and
 * clipboard of that moment and need no updates later. The find entry just emits findAction;
 * opening a dialog is up to whoever is connected.
 */
#include "macroeditor/qsciscintillaex.h"

#include <QKeyEvent>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

QsciScintillaEx::QsciScintillaEx(QWidget *parent) : QsciScintilla(parent)
{
    // The menu is ours: the component's own would open beside it.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void QsciScintillaEx::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        // The builder is virtual, and an override may return null to show no menu.
        if (QMenu *menu = createStandardContextMenu()) {
            // popup returns at once, so the menu lives on the heap and deletes itself on closing;
            // otherwise each right click would leave one behind until the editor goes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(e->globalPosition().toPoint());
        }
    }
    QsciScintilla::mousePressEvent(e);
}

void QsciScintillaEx::setShortcutFromCommand(QAction *action, int command)
{
    // find may return null, and key 0 means the command has no key; in both cases the action stays
    // without a shortcut.
    if (QsciCommand *cmd = standardCommands()->find(static_cast<QsciCommand::Command>(command))) {
        if (cmd->key() != 0)
            action->setShortcut(QKeySequence(cmd->key()));
    }
}

QMenu *QsciScintillaEx::createStandardContextMenu()
{
    const bool readOnly = isReadOnly();
    const bool selected = hasSelectedText();
    auto *menu = new QMenu(this);
    QAction *a = nullptr;
    // A read-only editor is left with copy, select all and find.
    if (!readOnly) {
        a = menu->addAction(tr("撤销"), this, &QsciScintilla::undo);
        a->setObjectName(QStringLiteral("menuUndo"));
        setShortcutFromCommand(a, QsciCommand::Undo);
        a->setEnabled(isUndoAvailable());
        a = menu->addAction(tr("恢复"), this, &QsciScintilla::redo);
        a->setObjectName(QStringLiteral("menuRedo"));
        setShortcutFromCommand(a, QsciCommand::Redo);
        a->setEnabled(isRedoAvailable());
        menu->addSeparator();
        a = menu->addAction(tr("剪切"), this, &QsciScintilla::cut);
        a->setObjectName(QStringLiteral("menuCut"));
        setShortcutFromCommand(a, QsciCommand::SelectionCut);
        a->setEnabled(selected);
    }
    a = menu->addAction(tr("复制"), this, &QsciScintilla::copy);
    a->setObjectName(QStringLiteral("menuCopy"));
    setShortcutFromCommand(a, QsciCommand::SelectionCopy);
    a->setEnabled(selected);
    if (!readOnly) {
        a = menu->addAction(tr("粘贴"), this, &QsciScintilla::paste);
        a->setObjectName(QStringLiteral("menuPaste"));
        setShortcutFromCommand(a, QsciCommand::Paste);
        a->setEnabled(SendScintilla(SCI_CANPASTE) != 0);
        a = menu->addAction(tr("删除"), this, [this] { removeSelectedText(); });
        a->setObjectName(QStringLiteral("menuDelete"));
        a->setEnabled(selected);
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    // The lambda keeps the signal's checked flag away from selectAll, whose bool parameter would
    // take the false as a request to deselect.
    a = menu->addAction(tr("全选"), this, [this] { selectAll(); });
    a->setObjectName(QStringLiteral("menuSelectAll"));
    setShortcutFromCommand(a, QsciCommand::SelectAll);
    a->setEnabled(length() > 0);
    menu->addSeparator();
    a = menu->addAction(tr("查找"), this, &QsciScintillaEx::findAction);
    a->setObjectName(QStringLiteral("menuFind"));
    a->setShortcut(QKeySequence::Find);
    return menu;
}

void QsciScintillaEx::keyPressEvent(QKeyEvent *e)
{
    // An ignored key event travels on to the parent widget. Escape with a modifier still goes to
    // the component.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !isListActive() && !isCallTipActive()) {
        e->ignore();
        return;
    }
    QsciScintilla::keyPressEvent(e);
}
