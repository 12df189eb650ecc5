#pragma once
#include <QString>
#include <Qt>

class PlcAddress;
class QLineEdit;
class QWidget;
class VtlDrawScene;

// What the screen actions need of the frame: the editing view, the title, the screen combo
// and tab bar above the view, the status bar's page fields, and the editor's and the PLC
// subsystem's steps that a scene or a macro call needs.
class ScreenHost
{
public:
    virtual ~ScreenHost() = default;

    // The parent of the screen dialogs and their message boxes.
    virtual QWidget *dialogParent() const = 0;
    // After an edit: the save action becomes available.
    virtual void enableSave() = 0;

    // --- the one editing view ---
    // Makes the view on first use and shows a new scene in it, in its place on the window.
    virtual void showNewScene(VtlDrawScene *scene) = 0;
    // Shows the scene (null: none); scrollHome puts both scroll bars at 0.
    virtual void showScene(VtlDrawScene *scene, bool scrollHome) = 0;
    virtual bool showsScene(const VtlDrawScene *scene) const = 0;
    virtual bool hasView() const = 0;
    // The view's grid on every scene, as the grid action stands.
    virtual void applySceneGrid() = 0;
    virtual void repaint() = 0;

    // --- the title: "<project>.sm--<scene>" ---
    virtual void showSceneInTitle(const QString &sceneName) = 0;
    virtual void setTitle(const QString &title) = 0;

    // --- the screen combo and the tab bar above the view (one entry each per scene) ---
    virtual void clearScreenList() = 0;
    virtual void appendScreen(const QString &name) = 0;
    // The entries since clearScreenList are all in.
    virtual void screenListFilled() {}
    // Puts the tab bar above the view.
    virtual void placeScreenTabs() = 0;
    virtual int findScreen(const QString &name, Qt::MatchFlags flags) const = 0;
    virtual int screenIndex() const = 0;
    virtual void setScreenIndex(int position) = 0;
    virtual void setScreenTabIndex(int position) = 0;
    virtual QString screenText(int position) const = 0;
    virtual QString screenTabText(int position) const = 0;
    // The tab that names the start screen while it is shown.
    virtual bool isStartTab(int position) const { Q_UNUSED(position) return false; }

    // --- the status bar ---
    virtual void setControlCount(int count) = 0;
    virtual void setPageMemoryText(const QString &text) = 0;
    // Picture bytes of a scene's controls in the last compile.
    virtual quint32 compiledPictureBytes(int sceneIndex) const = 0;

    // --- steps of other subsystems ---
    // The editor's connections of a scene: its gestures become undo steps, its clicks and
    // messages reach the frame.
    virtual void wireScene(VtlDrawScene *scene) = 0;
    // The edit actions and status fields follow the selection.
    virtual void selectionClicked() = 0;
    virtual void enableUngroup() = 0;
    // Reads a PLC address from the field; false, after saying why, when it is none.
    virtual bool checkAddressEdit(PlcAddress *address, const QString &label, QLineEdit *edit, int kind) = 0;
};
