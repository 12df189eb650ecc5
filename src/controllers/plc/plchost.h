#pragma once
#include <QString>

struct MsgOutPut;
class QWidget;

// What the PLC commands (links and devices, find and replace, the address usage table) need
// of the frame that shows the project. The main window implements it; tests give their own.
class PlcHost
{
public:
    virtual ~PlcHost() = default;

    // The parent of the commands' dialogs and boxes.
    virtual QWidget *dialogParent() = 0;
    // The project changed outside the undo stack: the frame offers to save it.
    virtual void enableSave() = 0;

    // The project tree's current entry as the link commands read it: a link entry (under the
    // links node) or a device entry (under a link entry).
    struct TreeEntry
    {
        bool exists = false;      // false when no entry is current
        QString text;
        int childCount = 0;
        bool hasParent = false;
        QString parentText;
        int row = -1;             // its place among its parent's entries
        int siblingCount = 0;     // its parent's entries, itself included
    };
    virtual TreeEntry currentTreeEntry() const = 0;
    virtual void renameCurrentTreeEntry(const QString &text) = 0;
    // A device entry appended under the current entry, which is expanded to show it.
    virtual void addDeviceEntry(const QString &name) = 0;
    virtual void removeCurrentTreeEntry() = 0;

    // The message panel: emptied with the targets of its rows, brought into view, and a row
    // appended that leads to a control (target null for none; the panel owns it).
    virtual void clearMessages() = 0;
    virtual void showMessagePanel() = 0;
    virtual void appendMessage(const QString &text, MsgOutPut *target) = 0;

    // Makes the scene the current one in the view and the screen tab bar.
    virtual void makeSceneCurrent(int sceneIndex) = 0;
    // The panel language the controls show now.
    virtual int currentLanguage() const = 0;
    // The text list of every control (the window's text viewer).
    virtual void runTextViewer() = 0;
};
