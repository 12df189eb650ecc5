#pragma once
#include <QMetaType>

#include <functional>

class QGraphicsItem;

// Severity of a row of the message panel; carried as an int through queued signals.
enum MSG_TYPE { MSG_INFO = 0, MSG_WARNING = 1, MSG_ERROR = 2 };
Q_DECLARE_METATYPE(MSG_TYPE)

// Where a message points: an item and the index of its scene in MainWindow::sceneList.
struct MsgOutPut
{
    MsgOutPut(QGraphicsItem *item = nullptr, int sceneIndex = -1) : pItem(item), nSceneIndex(sceneIndex) {}

    QGraphicsItem *pItem = nullptr;
    int nSceneIndex = -1;
    // A place that is no item (a screen's own settings, a list of the project): what a double
    // click on the row does instead of selecting an item.
    std::function<void()> open;
};
