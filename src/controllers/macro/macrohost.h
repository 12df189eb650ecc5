#pragma once
#include <QString>

struct MsgOutPut;
class QWidget;

// What the macro find needs of the frame that shows the project: the message panel and the
// screen in view. The main window implements it; tests give their own.
class MacroHost
{
public:
    virtual ~MacroHost() = default;

    // The parent of the commands' dialogs and boxes.
    virtual QWidget *dialogParent() = 0;
    // The message panel: emptied with the places of its rows, brought into view, and a row
    // appended that leads to its place (null for none; the panel owns it).
    virtual void clearMessages() = 0;
    virtual void showMessagePanel() = 0;
    virtual void appendMessage(const QString &text, MsgOutPut *place) = 0;
    // Makes the scene the current one in the view and the screen tab bar.
    virtual void makeSceneCurrent(int sceneIndex) = 0;
};
