#pragma once
#include <QGraphicsScene>

// The scene of one screen, window or custom keyboard. The screen editor completes it.
class VtlDrawScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit VtlDrawScene(QObject *parent = nullptr) : QGraphicsScene(parent) {}

    QString sceneName;
    int nSceneKind = 0;   // 0 screen, 1 window, 2 custom keyboard
};
