#pragma once
#include "core/msgtype.h"
#include "items/addressref.h"

#include <QString>
#include <QVector>

class QGraphicsItem;
class QItemGroup;
class QWidget;

// The address uses of one owner, as the project's address index lists them: a control
// (item set) or the project settings (item null, scene 0).
struct CompileAddressUse
{
    QGraphicsItem *item = nullptr;
    int sceneIndex = 0;
    QVector<AddressRef> uses;
};

// What the compile command needs of the frame around it: the message panel, the current
// scene, the undo actions and the page-size field, and the commands of other subsystems a
// compile runs (the save, the project archive, the address index, a control's redraw).
class CompileHost
{
public:
    virtual ~CompileHost() = default;

    // --- the message panel ---
    // Empties the panel and forgets where its rows led.
    virtual void clearMessages() = 0;
    // Shows the panel when it is hidden.
    virtual void showMessages() = 0;
    virtual void addMessage(const QString &text, MSG_TYPE type) = 0;
    // A row that leads to the item on scene index sceneIndex (item null: the settings).
    virtual void addLocatedMessage(const QString &text, MSG_TYPE type, QGraphicsItem *item, int sceneIndex) = 0;
    // The same, the whole row marked red: an address text that does not parse.
    virtual void addMarkedMessage(const QString &text, QGraphicsItem *item, int sceneIndex) = 0;

    // --- the frame ---
    // Makes scene index the current one in the frame.
    virtual void selectScene(int index) = 0;
    virtual int currentSceneIndex() const = 0;
    // The undo and redo actions follow the undo stack again.
    virtual void refreshUndoActions() = 0;
    // The status bar's page-size field.
    virtual void showPageSize(const QString &text) = 0;
    // The name of the screen the project tree lists first; empty when it lists none.
    virtual QString firstScreenInTree() const = 0;
    // Parent of the boxes the compile shows.
    virtual QWidget *parentWidget() const = 0;

    // --- other subsystems ---
    // The save command of the open project.
    virtual void saveProject() = 0;
    // The project archive the panel's upload reads; false, with the reason, when it was not
    // written.
    virtual bool packArchive(const QString &target, QString *error) = 0;
    // The project's address index, built afresh.
    virtual QVector<CompileAddressUse> addressUses() = 0;
    // A control shows a state and language (or only the picture of one) for a rendering.
    virtual void redrawItemState(QItemGroup *item, int state, int language) = 0;
    virtual void redrawItemPicture(QItemGroup *item, int state, int language) = 0;
};
