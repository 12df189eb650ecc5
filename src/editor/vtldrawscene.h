#pragma once
#include <QGraphicsScene>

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

public slots:
    // Refreshes the selection's handles, the state combo and the type name.
    void selItemsChanged() {}
};
