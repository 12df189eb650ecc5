#pragma once
#include "core/compiledaddr.h"
#include "core/globals.h"
#include "core/msgtype.h"
#include "core/reciperecords.h"
#include "macro/macrorecord.h"
#include "plc/serialcatalogue.h"
#include "project/projectservices.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class ProjectContext;
class ProjectInfo;
class QGraphicsItem;
class QUndoStack;
class SceneHost;
class SystemParams;
class SystemSettings;
class VtlDrawScene;

// The open project: its records, its scenes, its macros and variables, its address tables,
// its undo stack and its file state. It works without any window: views and actions take it
// and hear its signals. A studio has one for its whole life; opening, creating and closing a
// project replace what it holds.
class Project : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxScenes = 200;

    explicit Project(QObject *parent = nullptr);
    ~Project() override;

    // What the lower layers ask of this project, answered from it alone.
    ProjectContext &context() const { return *m_context; }

    // Lent by the window and its controllers to the dialogs that edit this project.
    ProjectServices services;

    // --- records (null while no project was ever made or opened); the project owns them ---
    SystemSettings *systemSettings = nullptr;
    SystemParams *systemParams = nullptr;
    ProjectInfo *projectInfo = nullptr;

    // --- the scene list: screens, windows and custom keyboards in creation order ---
    // The index in sceneList is the scene index used by the tree, the undo commands, the
    // project file and the compiler.
    QVector<VtlDrawScene *> sceneList;
    VtlDrawScene *startScene = nullptr;      // the start (logo) screen, outside sceneList
    QList<int> itemIdList;                   // item IDs in use

    QVector<MacroRecord> macros;
    QVector<MacroVariable> macroVariableList;

    // Working records of the recipe and data-collection dialogs; the second of each holds the
    // copy that the delete commands restore.
    RecipeProperty recipeRecord;
    RecipeProperty lastRecipe;
    HisdatalogProperty hisdatalogRecord;
    HisdatalogProperty lastHisdatalog;

    // --- PLC addresses and the serial driver catalogue the links are read against ---
    PlcAddrTable plcAddrTable;                       // filled by PlcAddress::compile
    QVector<PlcRegisterList> plcDrivers;
    QMap<QString, SerialManufacturer> manufacturers;
    QMap<QString, QString> protocolNames;

    // --- versions and file ---
    int projectVersion = kProjectVersion;    // the version the item streams write and read now
    int loadedVersion = kProjectVersion;     // version of the file the project came from
    QString saveAsTarget;                    // the file the last "save as" wrote, where saves go
    qint64 lastFileSize = 0;                 // bytes of the file last read or written: a save reserves them

    // The picture chosen last in a picture file dialog or the gallery while this project is
    // edited: the gallery and the screen dialogs start there. Opening a file puts it back to
    // "/home"; the file does not keep it.
    static QString firstPicturePath() { return QStringLiteral("/home"); }
    QString lastPicturePath = firstPicturePath();

    // --- state ---
    bool noProject = true;
    bool saved = false;
    bool needsCompile = true;
    bool compiling = false;
    bool compileDone = false;                // a compile finished since start or open

    QUndoStack *undoStack = nullptr;

    bool isOpen() const { return !noProject; }
    // After every edit: the project differs from its file and needs a compile.
    void setModified();
    void setSaved(bool on);

    // The panel-model family of the project (0 to 7); non-zero selects the newer panels.
    int isNewPlatformModel() const;
    static int modelFamily(const QString &modelName);   // PanelModel::series
    bool hasDataCollection() const;

    // Scene index of a screen or window by name, ignoring case; -1 when none has it.
    int sceneIndexByName(const QString &name) const;
    // One more than the largest item ID of every scene; refreshes itemIdList.
    int nextItemId();
    // Takes an ID for a new item; false when another item has it.
    bool reserveItemId(int id, bool listIsCurrent);
    // A new item of the project (placed, pasted, copied with its screen) takes the next free ID.
    void giveNewItemId(QGraphicsItem *item);

    // Appends a scene the project owns from now on.
    void addScene(VtlDrawScene *scene);
    void insertScene(int index, VtlDrawScene *scene);
    // Takes the scene out of the list, without the project's host; the caller owns it.
    VtlDrawScene *takeScene(int index);
    // The window's side of this project, which every scene of it (the start screen too)
    // reaches; null: the stand-in of the editor alone.
    SceneHost *sceneHost() const { return m_sceneHost; }
    void setSceneHost(SceneHost *host);
    // Gives a scene the project's host, as it joins the project.
    void handHost(VtlDrawScene *scene) const;
    // Tells the views that a scene's name changed.
    void notifySceneRenamed(int index);
    // Tells the views that the records (parameters, settings, links...) changed.
    void notifyRecordsChanged();
    // Drops every scene, macro and variable.
    void discardScenes();
    // Deletes the records held and takes these; a record given again is kept. No signal: the
    // caller says reset() once the whole content is replaced.
    void replaceRecords(SystemParams *params, SystemSettings *settings, ProjectInfo *info);
    // Tells the views that the content was replaced as a whole (new, open, close).
    void notifyReset();

    // Reads the serial driver catalogue of the program folder.
    void loadSerialCatalogue();

signals:
    void modified();
    void savedChanged(bool saved);
    void sceneAdded(int index);
    void sceneRemoved(int index);
    void sceneRenamed(int index);
    void recordsChanged();
    // The project's content was replaced as a whole (new, open, close); the scenes it then
    // holds follow, one sceneAdded each.
    void reset();
    // A row for the message panel; emitted from any thread.
    void message(const QString &text, MSG_TYPE type);

private:
    std::unique_ptr<ProjectContext> m_context;
    SceneHost *m_sceneHost = nullptr;
};
