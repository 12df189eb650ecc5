#pragma once
#include "core/msgtype.h"

#include <QByteArray>
#include <QString>

class Project;
class QGraphicsItem;
class QItemGroup;
class QObject;
struct CompileResult;

// What the compile thread asks of the GUI thread. The thread posts every call to
// receiver(), so each runs in the GUI thread after the requests posted before it.
class CompileGui
{
public:
    virtual ~CompileGui() = default;

    virtual QObject *receiver() = 0;

    // --- pictures: rendered here, stored by the compile thread (CompilePictures) ---
    // A screen's pictures, each as the panel's bytes: begin renders the background, each
    // control is drawn alone around its own state changes, end closes the screen's renders.
    virtual QByteArray beginScreenRenders(int screenIndex) = 0;
    virtual QByteArray renderControl(QItemGroup *item, int screenIndex, int controlIndex, bool grow) = 0;
    virtual void endControlRenders(int screenIndex) = 0;
    virtual void writeLogoBitmap() = 0;
    // The control shows state and language for the pictures that follow.
    virtual void changeItemState(QItemGroup *item, int state, int language) = 0;
    virtual void changeItemPicture(QItemGroup *item, int state, int language) = 0;

    // The upload archive; false, with the reason, when it was not written.
    virtual bool packArchive(const QString &target, QString *error) = 0;
    // A row of the message panel that leads to the item on scene index sceneIndex.
    virtual void locatedMessage(const QString &text, MSG_TYPE type, QGraphicsItem *item, int sceneIndex) = 0;
    virtual void selectScene(int index) = 0;

    // --- after the run ---
    virtual void refreshUndo() = 0;
    virtual int currentScene() = 0;
    virtual void showPageSize(const QString &text) = 0;
};

// What the compile thread works on: the open project, what the compile produces, and the
// GUI thread's services. Without a GUI nothing is rendered and the run stops at its first
// request.
struct CompileProject
{
    Project *project = nullptr;
    CompileResult *result = nullptr;
    CompileGui *gui = nullptr;
};
