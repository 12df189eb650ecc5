#pragma once
#include <QString>

class QWidget;
class VtlDrawScene;

// What the project tree needs of the frame around it: a parent for its dialogs, the save
// action and status fields, the scene the view shows, and the commands of the subsystems
// its link and macro nodes open. The screen commands of its menus leave as signals of the
// tree (ProjectTree), not through here.
class TreeHost
{
public:
    virtual ~TreeHost() = default;

    virtual QWidget *dialogParent() const = 0;
    // After an edit: the save action becomes available.
    virtual void enableSave() = 0;
    // The scene the editing view shows and the control count of the status bar.
    virtual VtlDrawScene *currentScene() const = 0;
    virtual void setControlCount(int count) = 0;
    // Empties and disables the status bar's fields of the selected item and of the page, and
    // empties the resolution and the state combo.
    virtual void clearItemFields() = 0;

    // The link nodes: a link's dialog, a device's protocol, and the two link menus' entries.
    virtual void openLink(const QString &linkText) = 0;
    virtual void openProtocol(const QString &linkText, const QString &deviceText) = 0;
    virtual void editCurrentLink() = 0;
    virtual void addProtocol() = 0;
    virtual void openCurrentProtocol() = 0;
    virtual void deleteProtocol() = 0;

    // The macro node's menu.
    virtual void addMacro() = 0;
    virtual void openMacroEditor() = 0;
};
