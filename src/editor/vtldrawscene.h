#pragma once
#include <QGraphicsScene>
#include <QList>
#include <QPoint>

#include "core/macrotrigger.h"

// The scene of one screen, window or custom keyboard. The screen editor completes it.
class VtlDrawScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit VtlDrawScene(QObject *parent = nullptr) : QGraphicsScene(parent) {}

    QString sceneName;
    int nSceneKind = 0;          // 0 screen, 1 window, 2 custom keyboard
    bool bCtrlDragCopy = true;   // Ctrl+drag copies an item

    // The view hands Tab over to the scene's editing keys.
    void keyPressEvent(QKeyEvent *event) override { QGraphicsScene::keyPressEvent(event); }

    // The screen's stored settings; the screen rectangle is the scene rect.
    QString sceneNumber;               // decimal text
    QColor backColor;
    QColor frontColor;
    int backgroundMode = 0;            // 0 colour and pattern, 1 picture, other: none of its own
    int fillPattern = 0;
    QString picturePath;
    bool centered = false;             // windows: shown centred
    bool windowFlag = false;           // carried unchanged
    QPoint windowPos;
    bool sceneFlag = false;            // carried unchanged
    QList<MacroTrigger> macroTriggers;
    bool closeButton = false;
    bool startScreen = false;
    qint32 sceneValues[3] = {};        // carried unchanged
    bool pictureDirty = true;          // the background picture must be loaded again
    double topZ = 0;                   // z of the topmost item

public slots:
    // Refreshes the selection's handles, the state combo and the type name.
    void selItemsChanged() {}
};
