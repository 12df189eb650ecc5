/*
 * Passes the project tree's requests on to the main window: link and protocol steps go to its link
 * actions, macro steps to its macro actions, while the save action and the item fields are set
 * here directly. The adapter has no state but the window pointer, so each call works on the
 * window's members as they are at that moment. The window's own functions at the end run the other
 * way: they make the tree widget, hand it to the tree actions and connect actions and tree signals
 * to their handlers.
 */
#include "mainwindow/treehostadapter.h"

#include "mainwindow/mainwindow.h"
#include "controllers/macro/macroactions.h"
#include "controllers/plc/linkactions.h"
#include "mainwindow/mytreewidget.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

QWidget *TreeHostAdapter::dialogParent() const { return w; }

void TreeHostAdapter::enableSave() { w->ui->action_save->setEnabled(true); }

VtlDrawScene *TreeHostAdapter::currentScene() const { return w->screenActions->currentDrawScene(); }

void TreeHostAdapter::setControlCount(int count)
{
    if (w->controlCountEdit)
        w->controlCountEdit->setText(QString::number(count));
}

void TreeHostAdapter::clearItemFields()
{
    // The element type is spelled out because the list mixes a label with line edits, which share
    // only the QWidget base.
    for (QWidget *field : std::initializer_list<QWidget *>{w->itemNameLabel, w->itemWidthEdit, w->itemHeightEdit,
                                                           w->itemXEdit, w->itemYEdit}) {
        // qobject_cast gives null for a null pointer as well as for another type, so a field not
        // made yet passes both branches untouched; only the enabling below needs a check of its
        // own.
        if (auto *label = qobject_cast<QLabel *>(field))
            label->setText(QString());
        else if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->setText(QString());
        if (field)
            field->setEnabled(false);
    }
    if (w->controlCountEdit)
        w->controlCountEdit->setText(QString());
    if (w->pageMemoryEdit)
        w->pageMemoryEdit->setText(QString());
    // The model's resolution and the selected control's states go with the screens; a project
    // shown again names its own.
    if (w->resolutionEdit)
        w->resolutionEdit->setText(QString());
    if (w->stateCombo) {
        // Clearing a filled combo moves its current index to -1, which Qt signals; held here, no
        // handler takes that for a state the user chose.
        const QSignalBlocker held(w->stateCombo);
        w->stateCombo->clear();
    }
}

void TreeHostAdapter::openLink(const QString &linkText) { w->linkActions->openLink(linkText); }

void TreeHostAdapter::openProtocol(const QString &linkText, const QString &deviceText)
{
    w->linkActions->openProtocol(linkText, deviceText);
}

// No entry is passed: which link is meant is left to the link actions, unlike openLink, which
// names it by its text.
void TreeHostAdapter::editCurrentLink() { w->linkActions->tree_Linkproperty(); }

void TreeHostAdapter::addProtocol() { w->linkActions->addProtocol(); }

void TreeHostAdapter::openCurrentProtocol() { w->linkActions->openCurProtocol(); }

void TreeHostAdapter::deleteProtocol() { w->linkActions->delProtocol(); }

void TreeHostAdapter::addMacro() { w->macroActions->slotAddMacro(); }

void TreeHostAdapter::openMacroEditor() { w->macroActions->slotOpenMacro(); }

// --- the main window's side of the tree ---

void MainWindow::buildProjectTree()
{
    projectTree = new mytreeWidget;
    treeActions->build(projectTree);
}

// To be run once, after both action objects exist: the connections are not marked unique, so a
// second run would make one click on action_new_screen call OnAddNewScreen twice.
void MainWindow::wireTreeActions()
{
    connect(ui->action_waring, &QAction::triggered, treeActions, &ProjectTree::tree_digitAlarm);
    connect(ui->action_conalarm, &QAction::triggered, treeActions, &ProjectTree::handleCondAlarm);
    connect(ui->action_rep, &QAction::triggered, treeActions, &ProjectTree::handleCreateRecipe);
    connect(ui->action_datasamp, &QAction::triggered, treeActions, &ProjectTree::handleCreateHisdatalog);
    connect(ui->action_new_screen, &QAction::triggered, screenActions, &ScreenActions::OnAddNewScreen);
    connect(ui->action_upscreen, &QAction::triggered, screenActions, &ScreenActions::OnSetTheFrontScreen);
    connect(ui->action_nextscreen, &QAction::triggered, screenActions, &ScreenActions::OnSetTheNextScreen);

    // The tree's screen and window entries are the screen actions' to open and change.
    const ProjectTree *t = treeActions;
    ScreenActions *s = screenActions;
    connect(t, &ProjectTree::sceneEntryActivated, s, &ScreenActions::showSceneOfEntry);
    connect(t, &ProjectTree::startScreenActivated, s, &ScreenActions::showStartScreen);
    connect(t, &ProjectTree::newSceneRequested, s, &ScreenActions::newScene);
    connect(t, &ProjectTree::startScreenRequested, s, &ScreenActions::tree_modifylogoscreen);
    connect(t, &ProjectTree::openSceneRequested, s, &ScreenActions::openScene);
    connect(t, &ProjectTree::deleteSceneRequested, s, &ScreenActions::deleteScene);
    connect(t, &ProjectTree::scenePropertyRequested, s, &ScreenActions::sceneProperty);
    connect(t, &ProjectTree::copySceneRequested, s, &ScreenActions::copyScene);
}

// --- forwards ---

