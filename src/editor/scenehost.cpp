#include "editor/scenehost.h"

#include "editor/editorhost.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawtools.h"

#include <QCursor>
#include <QMenu>
#include <QUndoCommand>
#include <QUndoStack>

namespace {
// Without a window the commands still run and stay undoable, on a stack of their own.
SceneHost &standAloneHost()
{
    static SceneHost host;
    return host;
}

// What a host without a window shows its scenes in: nothing.
EditorHost &noFrame()
{
    static EditorHost frame;
    return frame;
}

} // namespace

SceneHost::SceneHost(EditorHost *frame) : m_frame(frame ? frame : &noFrame()), m_tools(new VtlDrawTools)
{
}

SceneHost::~SceneHost() = default;

QUndoStack *SceneHost::standAloneStack()
{
    static QUndoStack stack;
    return &stack;
}

void SceneHost::pushCommand(QUndoCommand *command)
{
    standAloneStack()->push(command);
}

static std::function<void(QMenu &)> &menuRunner()
{
    static std::function<void(QMenu &)> runner;
    return runner;
}

void SceneHost::runMenu(QMenu &menu)
{
    if (menuRunner())
        menuRunner()(menu);
    else
        menu.exec(QCursor::pos());
}

void SceneHost::setMenuRunner(std::function<void(QMenu &)> runner)
{
    menuRunner() = std::move(runner);
}

SceneHost *SceneHost::standAlone()
{
    return &standAloneHost();
}

SceneHost *SceneHost::of(const QGraphicsScene *scene)
{
    if (auto *drawScene = qobject_cast<const VtlDrawScene *>(scene))
        return drawScene->host();
    return standAlone();
}
