#include "editor/scenehost.h"

#include "editor/vtldrawscene.h"

#include <QCursor>
#include <QMenu>
#include <QUndoCommand>
#include <QUndoStack>

namespace {
// Without a window the commands still run and stay undoable, on a stack of their own.
class StandAloneHost : public SceneHost
{
};

StandAloneHost &standAlone()
{
    static StandAloneHost host;
    return host;
}

} // namespace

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
    return &::standAlone();
}

SceneHost *SceneHost::of(const QGraphicsScene *scene)
{
    if (auto *drawScene = qobject_cast<const VtlDrawScene *>(scene))
        return drawScene->host();
    return standAlone();
}
