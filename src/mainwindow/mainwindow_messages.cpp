// The message panel: the "信息输出" dock of rows coloured by severity, each row possibly
// pointing at an item of a scene.
#include "mainwindow/mainwindow.h"

#include "mainwindow/mydockwidget.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include "core/projectinfo.h"
#include "editor/vtldrawscene.h"
#include "project/projecttitle.h"

// Builds a one-column message table in a dock and keeps, beside the rows, a map from row number to
// an optional MsgOutPut that tells where the message points. Writers append a row and file its
// location under the same number; a double click looks the number up and opens the place. The
// numbers stay matched because rows here are appended at the end or removed all together, so
// deleting or sorting single rows would break the link. createMessageDock has to run first, since
// the other methods use the table unchecked.
void MainWindow::createMessageDock()
{
    messageTable = new QTableWidget;
    messageDock = new myDockWidget(tr("信息输出"), this);
    messageDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea
                                 | Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    messageDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                             | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetVerticalTitleBar);
    messageDock->setFloating(false);
    messageDock->setWidget(messageTable);
    messageDock->setFocusPolicy(Qt::NoFocus);
    addDockWidget(Qt::BottomDockWidgetArea, messageDock, Qt::Horizontal);

    messageTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    messageDock->dockNumber = 2;
    connect(messageDock, &myDockWidget::dockWidgetClose, this, &MainWindow::dockWidgetClose);
    messageTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(messageTable, &QWidget::customContextMenuRequested, this, &MainWindow::show_contextmenu);
    messageTable->verticalHeader()->hide();
    messageTable->horizontalHeader()->hide();
    connect(messageTable, &QTableWidget::cellDoubleClicked, this, &MainWindow::MsgOutputListDoubleClicked);
    messageTable->setFocusPolicy(Qt::NoFocus);
    // A row written before any writer set a column would be invisible.
    messageTable->setColumnCount(1);
    messageTable->horizontalHeader()->setStretchLastSection(true);
}

namespace {
void colourRow(QTableWidgetItem *item, MSG_TYPE type)
{
    switch (type) {
    case MSG_WARNING:
        item->setForeground(QBrush(QColor(170, 85, 0)));
        break;
    case MSG_ERROR:
        item->setForeground(QBrush(QColor(255, 0, 0)));
        break;
    default:
        item->setBackground(QBrush(QColor(255, 255, 255)));
        break;
    }
}
} // namespace

void MainWindow::MessageOut(QString text, MSG_TYPE type)
{
    MessageOutEx(text, type, nullptr);
}

// Takes ownership of location, which is deleted when the panel is cleared or the row number is
// used again; null means a row that points nowhere.
void MainWindow::MessageOutEx(QString text, MSG_TYPE type, MsgOutPut *location)
{
    if (messageTable->columnCount() < 1)
        messageTable->setColumnCount(1);
    const int row = messageTable->rowCount();
    messageTable->insertRow(row);
    messageTable->setRowHeight(row, 20);
    auto *item = new QTableWidgetItem(text);
    colourRow(item, type);
    messageTable->setItem(row, 0, item);
    messageTable->setCurrentCell(row, 0);

    // A location still stored under this number is freed first, or insert would overwrite the
    // pointer and leak it; with none stored, take gives null and delete does nothing.
    delete messageLocations.take(row);
    if (location)
        messageLocations.insert(row, location);
}

void MainWindow::clearMessage()
{
    messageTable->clearContents();
    messageTable->setRowCount(0);
    // Row numbers restart at 0 after a clear, so a location left in the map would attach itself to
    // the next, unrelated message.
    qDeleteAll(messageLocations);
    messageLocations.clear();
}

void MainWindow::show_contextmenu(const QPoint &)
{
    if (messageTable->rowCount() == 0)
        return;
    // The previous menu is a child of the table, so without this the menus would pile up with each
    // request.
    delete messageMenu;
    messageMenu = new QMenu(messageTable);
    QAction *clear = messageMenu->addAction(tr("清除"));
    connect(clear, &QAction::triggered, this, &MainWindow::clearMessage);
    messageMenu->exec(QCursor::pos());
}

void MainWindow::MsgOutputListDoubleClicked(int row, int column)
{
    if (!messageTable->item(row, column))
        return;

    const MsgOutPut *location = messageLocations.value(row, nullptr);
    if (location && location->open) {
        // A copy: what it opens may empty the panel, and the row's place with it.
        const std::function<void()> open = location->open;
        open();
    } else if (location && location->pItem) {
        // The index dates from when the message was written, and scenes may have gone since: with
        // three scenes left, 3 is refused.
        if (location->nSceneIndex < 0 || location->nSceneIndex >= project->sceneList.size())
            return;
        screenActions->currentSceneIndex = location->nSceneIndex;
        VtlDrawScene *scene = project->sceneList[screenActions->currentSceneIndex];
        if (editView)
            editView->setScene(scene);
        scene->clearSelection();
        // The item may have been deleted since the message was written: select it only
        // while it still belongs to the scene.
        if (scene->items().contains(location->pItem))
            location->pItem->setSelected(true);
        scene->update();
    }

    // Rows without a location arrive here too and simply show the current scene again. The index
    // is checked afresh because open() may have changed the project.
    if (screenActions->currentSceneIndex < 0 || screenActions->currentSceneIndex >= project->sceneList.size())
        return;
    VtlDrawScene *current = project->sceneList[screenActions->currentSceneIndex];
    if (editView) {
        editView->setScene(current);
        screenHost.nameShownScene(current);
    }

    const int kind = current->nSceneKind;
    // Scenes of other kinds leave the title as it was.
    if (kind == 0 || kind == 1) {
        setWindowTitle(ProjectTitle::windowTitle(*project, current->sceneName));
    }
}
