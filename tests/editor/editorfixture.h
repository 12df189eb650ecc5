#pragma once
// The screen editor without a main window: a project with one 800 x 480 screen, shown in the
// window's kind of editing view, and the editor's commands over it. The frame they reach keeps what a window
// would show (status fields, enabled actions, combos), and stands for the tree as well.
#include "controllers/editor/editoractions.h"
#include "editor/editorhost.h"
#include "core/systemparams.h"
#include "editor/itemdialogs.h"
#include "editor/vtldrawscene.h"
#include "project/project.h"
#include "mainwindow/mygraphicsview.h"
#include "project/projectcontext.h"

#include <QGraphicsView>
#include <QStringList>
#include <QUndoStack>

class TestFrame : public EditorHost
{
public:
    Project *project = nullptr;
    EditorActions *actions = nullptr;
    QGraphicsView *editView = nullptr;
    VtlDrawScene *scene = nullptr;

    QString pointerText;
    QString typeText;
    QString fields[4];
    int geometryWrites = 0;
    bool cursorsHome = false;
    int repaints = 0;
    bool typeEnabled = false;
    bool fieldsEnabled = false;
    bool fieldFocus = false;
    int itemCount = -1;
    bool actionOn[4] = {};
    int states = 0;
    int state = -1;
    int languages = 0;
    int language = 0;
    int relabels = 0;
    int sceneMenus = 0;
    int screenProperties = 0;
    int windowProperties = 0;
    QStringList messages;

    // --- EditorHost ---
    QWidget *dialogParent() const override { return editView; }
    QGraphicsView *view() const override { return editView; }
    VtlDrawScene *currentScene() const override { return scene; }
    void zoomIn() override {}
    void zoomOut() override {}
    void showPointerText(const QString &text) override { pointerText = text; }
    void setItemTypeText(const QString &text) override { typeText = text; }
    void setItemFieldsEnabled(bool on) override { typeEnabled = fieldsEnabled = on; }
    void setGeometryFields(const QString &x, const QString &y, const QString &width, const QString &height,
                           bool home) override
    {
        ++geometryWrites;
        cursorsHome = home;
        fields[FieldX] = x;
        fields[FieldY] = y;
        fields[FieldWidth] = width;
        fields[FieldHeight] = height;
    }
    QString geometryFieldText(GeometryField field) const override { return fields[field]; }
    void setGeometryFieldsEnabled(bool on) override
    {
        fieldsEnabled = on;
        if (!on) {
            for (QString &text : fields)
                text.clear();
        }
    }
    bool geometryFieldHasFocus() const override { return fieldFocus; }
    void setItemCount(int count) override { itemCount = count; }
    void setActionEnabled(SelectionAction action, bool on) override { actionOn[action] = on; }
    void fillStateCombo(int count, int index) override
    {
        states = count;
        state = index;
    }
    int stateIndex() const override { return state; }
    int stateCount() const override { return states; }
    // As a combo: an index it does not have chooses none, and only a change is told.
    void setStateIndex(int index) override
    {
        const int chosen = index >= 0 && index < states ? index : -1;
        if (chosen == state)
            return;
        state = chosen;
        actions->onFrmStatecmbChange(chosen);
    }
    void clearStateCombo() override
    {
        states = 0;
        state = -1;
    }
    int languageIndex() const override { return language; }
    int languageEntries() const override { return languages; }
    void relabelUndoActions() override { ++relabels; }
    void runSceneMenu(VtlDrawScene *) override { ++sceneMenus; }
    void openScreenProperty() override { ++screenProperties; }
    void openWindowProperty() override { ++windowProperties; }
    void showMessage(const QString &text, MSG_TYPE, MsgOutPut *) override { messages << text; }

    // --- the project tree ---
    void setModified() override { project->setModified(); }
    void showScene(VtlDrawScene *shown) override { editView->setScene(shown); }
    void setCurrentScene(VtlDrawScene *current) override { scene = current; }
    void addItemToTree(QGraphicsItem *, VtlDrawScene *) override {}
    void removeItemsFromTree(const QList<QGraphicsItem *> &) override {}
    void refreshTree() override {}
    void repaintWindow() override { ++repaints; }
    void selectionClicked() override { actions->OnSingleClickItem(); }
};

struct EditorFixture
{
    Project project;
    const ProjectContext::Scope working{project};
    TestFrame frame;
    EditorActions actions{project, frame};
    myGraphicsView view;
    VtlDrawScene *scene = new VtlDrawScene;

    EditorFixture()
    {
        project.addScene(scene);
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        // As the window lays out its one editing view.
        view.setSceneRect(0, 0, 1920, 1080);
        view.setScene(scene);
        view.setDragMode(QGraphicsView::RubberBandDrag);
        view.setMouseTracking(true);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        frame.project = &project;
        frame.actions = &actions;
        frame.editView = &view;
        frame.scene = scene;
        actions.wireScene(scene);
        // As the window connects its undo actions' refresh, after the actions themselves.
        QObject::connect(project.undoStack, &QUndoStack::undoTextChanged, &actions, &EditorActions::HandleRedoUndo);
        QObject::connect(project.undoStack, &QUndoStack::redoTextChanged, &actions, &EditorActions::HandleRedoUndo);
    }
    ~EditorFixture()
    {
        project.undoStack->clear();
    }
};

// A 4.3-inch project in Chinese and English whose double clicks and tools open the real dialogs,
// as the dialog tests walk them.
inline void openControlDialogsOnA43InchProject(EditorFixture &f)
{
    auto *params = new SystemParams;
    params->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    params->sSizeText = QStringLiteral("4.3");
    f.project.replaceRecords(params, nullptr, nullptr);
    ItemDialogs::clear();
    EditorActions::installItemDialogs();
}
