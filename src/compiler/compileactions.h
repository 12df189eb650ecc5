#pragma once
#include "compiler/compilemode.h"
#include "compiler/compilepictures.h"
#include "compiler/compileproject.h"

#include <QImage>
#include <QObject>
#include <QPointer>

class CompileHost;
class CompileThrd;
class Project;
struct CompileResult;

// The compile command: the checks before a compile, its start on the compile thread (owned
// here), and what the thread asks of the GUI thread while it runs. It works on the project
// and the compile result and reaches the frame only through its host.
class CompileActions : public QObject, private CompileGui
{
    Q_OBJECT
public:
    CompileActions(Project &project, CompileResult &result, CompileHost &host, QObject *parent = nullptr);
    ~CompileActions() override;

    CompileThrd *compileThread() const;
    // Puts a thread in place of the one running the compiles, which goes (tests run a
    // stand-in); the controller owns it from now on.
    void setCompileThread(CompileThrd *thread);
    bool isRunning() const;
    // Asks a running compile to stop at its next check point.
    void requestStop();

    // The checks before a compile, each refusal a red row of the message panel that leads
    // to its control; false when one refused.
    bool checkProjectBeforeCompile();
    bool checkDisplayScreens();
    bool checkMacroReferences();
    bool isAddressTextValid(const QString &text, int wordFlag) const;

public slots:
    // The compile command; false when no compile started.
    bool StartCompileThread();
    // A compile that ends in the download (mode 2) or the simulator (mode 3); false when
    // no compile runs afterwards, neither this one nor one already running.
    bool startCompileFor(CompileMode mode);

signals:
    // A compile of mode 2 or 3 succeeded: the download or the simulator comes next.
    void SignalStartDownload();
    void SignalStartsimulator();

private:
    QObject *receiver() override { return this; }
    QByteArray beginScreenRenders(int screenIndex) override { return pictures.beginScreenRenders(screenIndex); }
    QByteArray renderControl(QItemGroup *item, int screenIndex, int controlIndex, bool grow) override
    {
        return pictures.renderControl(item, screenIndex, controlIndex, grow);
    }
    void endControlRenders(int screenIndex) override { pictures.endControlRenders(screenIndex); }
    void writeLogoBitmap() override { pictures.writeLogoBitmap(); }
    void changeItemState(QItemGroup *item, int state, int language) override;
    void changeItemPicture(QItemGroup *item, int state, int language) override;
    bool packArchive(const QString &target, QString *error) override;
    void locatedMessage(const QString &text, MSG_TYPE type, QGraphicsItem *item, int sceneIndex) override;
    void selectScene(int index) override;
    void refreshUndo() override;
    int currentScene() override;
    void showPageSize(const QString &text) override;

    Project &project;
    CompileResult &result;
    CompileHost &host;
    CompilePictures pictures;
    QPointer<CompileThrd> worker;
};
