#pragma once
#include <QMetaType>

class QGraphicsItem;

// Severity of a row of the message panel; carried as an int through queued signals.
enum MSG_TYPE { MSG_INFO = 0, MSG_WARNING = 1, MSG_ERROR = 2 };
Q_DECLARE_METATYPE(MSG_TYPE)

// Where a message points: an item and the index of its scene in MainWindow::sceneList.
struct MsgOutPut
{
    QGraphicsItem *pItem = nullptr;
    int nSceneIndex = -1;
};
