#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

// What a download reads of the open project, taken in the GUI thread before the
// download thread starts, so the thread never reaches into the project's records.
struct DownloadProject
{
    struct Screen
    {
        QString name;
        int width = 0;
        int height = 0;
        // Figures the last compile left for this screen index.
        quint32 sheetPictureLength = 0;
        quint32 controlPictureLengthSum = 0;
        quint32 screenControlBytes = 0;
    };
    // The first device of a PLC link; links without devices are kept with hasDevice false.
    struct LinkDevice
    {
        bool hasDevice = false;
        QString maker;
        QString driverName;
    };

    QString folder;                  // the program folder: compile/, Firmware/, Link/
    QString modelName;
    int family = 0;                  // Project::modelFamily; non-zero is the new platform
    int projectVersion = 113;
    bool englishUi = false;
    QVector<Screen> screens;         // screens, windows and custom keyboards in project order
    QVector<LinkDevice> links;
    bool hasDataLogs = false;
    int fontOption = 0;
    bool startScreen = false;        // start-screen flag set and a picture named
    bool needUpload = false;
    bool highLevelPassword = false;
    bool uploadPassword = false;
    QString uploadPasswordText;
    int orientation = 1;             // 1 horizontal, 2 vertical
    QStringList macroNames;          // the macro list's names, in order
    // Rebuilds compile/SysPara.dat from the current settings just before it is sent.
    std::function<bool()> rewriteSysPara;

    bool isNewPlatform() const { return family != 0; }
    QString path(const QString &relative) const;
};

// What the transfer needs of the studio around it: the transfer commands (TransferActions)
// make these and hand them to the dialogs and threads they start; empty ones (a test's bare
// thread) leave a project of no model in the program folder.
struct TransferHooks
{
    std::function<DownloadProject()> project;
    std::function<void(int)> setFontOption;
    // Compiles the system files again; false when the compile refused them (its rows say why).
    std::function<bool()> compileSettings;
    // Parent of the boxes that belong to the studio rather than to a dialog.
    std::function<QWidget *()> mainWindow;

    // The open project, taken afresh: opening a project replaces its records.
    DownloadProject downloadProject() const;
};
