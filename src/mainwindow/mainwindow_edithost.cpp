// The open project as the host of the undo commands.
#include "mainwindow/mainwindow.h"

#include "editor/actions/editoractions.h"
#include "editor/edithost.h"
#include "editor/vtldrawscene.h"
#include "ui_mainwindow.h"

#include <QGraphicsView>

namespace {

// Each override reads w, which installEditHost sets before it registers the host.
class MainWindowEditHost : public EditHost
{
public:
    MainWindow *w = nullptr;

    void setModified() override { w->setModified(); }
    void showScene(VtlDrawScene *scene) override
    {
        if (w->editView && scene)
            w->editView->setScene(scene);
    }
    void setCurrentScene(VtlDrawScene *scene) override { w->setCurrentScene(scene); }
    void addItemToTree(QGraphicsItem *item, VtlDrawScene *scene) override
    {
        // indexOf gives -1 for a scene that is not in sceneList, and addItemToSceneTree is handed
        // that -1.
        w->addItemToSceneTree(item, w->sceneList.indexOf(scene));
    }
    void removeItemsFromTree(const QList<QGraphicsItem *> &items) override { w->removeItemsFromTree(items); }
    void refreshTree() override { w->upDatetreeScreenItem(); }
    void repaintWindow() override { w->PreviewWindow(); }
    void selectionClicked() override { w->editorActions->OnSingleClickItem(); }
    void enableUngroup() override { w->ui->action_split->setEnabled(true); }
};

// Static storage keeps the pointer given to EditHost::install valid while windows come and go; w
// alone changes.
MainWindowEditHost host;

} // namespace

// Switching off acts only when this window is the one installed, so a window that closes late does
// not remove the host of a newer one.
void MainWindow::installEditHost(bool on)
{
    if (on) {
        host.w = this;
        EditHost::install(&host);
    } else if (host.w == this) {
        host.w = nullptr;
        EditHost::install(nullptr);
    }
}
