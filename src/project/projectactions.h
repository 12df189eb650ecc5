#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class Project;
class ProjectArchiver;
class QGraphicsItem;
class ProjectHost;

// The project's own commands: new, open, open recent, save, save as, close and the archive.
// Works on the Project; reaches the frame only through its ProjectHost.
class VtlDrawScene;

class ProjectActions : public QObject
{
    Q_OBJECT

public:
    ProjectActions(Project &project, ProjectHost &host, QObject *parent = nullptr);
    ~ProjectActions() override;

    // Saves the project to its file, or to the file its last Save As wrote; false when it
    // could not be saved.
    bool saveProject();
    // Discards the project's records and makes a new project's defaults.
    void resetProjectData();

    // The project archive: false, with the reason, when nothing complete was written.
    // Packing may run on the compile's thread.
    bool packProject(const QString &archivePath, QString *errorText = nullptr, bool vectorsAsPng = false);
    bool unpackProject(const QString &archivePath, const QString &projectPath, QString *errorText = nullptr);
    ProjectArchiver &archiver() const { return *projectArchiver; }

    // A project is being made or is open in the tree.
    bool treeActive() const { return treeIsActive; }

    // The recent-file list of the settings store, newest first, project files only.
    static QStringList recentFiles();
    // Where Open and Save As start: the shared last folder, else the newest recent project's.
    static QString startFolder();
    void addRecentFile(const QString &path);
    // Shows the list in the host's menu.
    void updateRecentFiles();

public slots:
    void createprodlg();
    void createopenprodlg();
    void createopenprodlg(const QString &fileName);
    void openRecentFile(const QString &path);
    void createsavedlg();
    void saveAs();
    void closeProject();
    void compress();

private:
    // Asks whether to save the unsaved project; false when the command must stop.
    bool saveBeforeLeaving(const QString &chineseText);
    // What the tidy after an open needs of one screen: its pictures that show nothing and the
    // IDs of the top-level items that stay, topmost first. Taken as the read finishes the
    // screen, while its items are fresh in memory.
    struct OpenedScreen
    {
        QList<QGraphicsItem *> emptyPictures;
        QList<int> ids;
    };
    // The items of each screen read that hold a control ID: the tree asks only those.
    using NumberedItems = QHash<const VtlDrawScene *, QList<QGraphicsItem *>>;
    static OpenedScreen surveyOpenedScreen(VtlDrawScene *scene);
    // Drops empty static pictures, takes the items' IDs and shows the locks of a project read.
    void tidyOpenedScenes(const QHash<const VtlDrawScene *, OpenedScreen> &surveys);
    // Writes the project file there; false, after the writer said why, when it could not.
    bool writeProject(QString path);
    // An open takes the screens of the project it replaces out of the project and out of
    // every view at once, and frees them once the new project is shown: freeing a large
    // project's items costs about as much as building the tree and tabs of the new one.
    void retireScenes();
    // Frees the screens an open took out (at once when another open comes first).
    void freeRetiredScenes();
    // Frees them once a pass of the event loop has painted nothing: the new project is shown.
    void freeRetiredScenesWhenShown();
    void loopPassed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:

    Project &project;
    ProjectHost &host;
    ProjectArchiver *const projectArchiver;
    bool treeIsActive = false;
    bool recentOpenPending = false;
    QString recentOpenPath;
    QVector<QPointer<VtlDrawScene>> retiredScenes;
    // An open after an open leaves the actions on until the frame is seen without a project.
    bool actionsOffPending = false;
    bool watchingLoop = false;
    bool paintedSincePass = false;
    int passesWaited = 0;
    QVector<QMetaObject::Connection> loopPasses;
};
