#pragma once
#include "compiler/compilemode.h"
#include "compiler/compileproject.h"
#include "core/compiledaddr.h"
#include "core/msgtype.h"
#include "core/plclink.h"
#include "core/langpick.h"

#include <QAtomicInt>
#include <QSemaphore>
#include <QStringList>
#include <QHash>
#include <QThread>

#include <functional>
#include <memory>

#include "items/qitemgroup.h"

class MacroCmptrd;
class Project;
class VtlDrawScene;
struct CompileResult;

// One compile of the open project outside the GUI thread: every pass that writes compile/
// in its fixed order, progress and failure rows through message(), pictures rendered by
// the GUI thread on request (CompileGui). threadfinished() builds the download packages in
// the GUI thread when the run has ended.
class CompileThrd : public QThread
{
    Q_OBJECT
public:
    CompileThrd();
    ~CompileThrd() override;

    CompileMode compileMode = CompileOnly;
    void setMode(CompileMode mode) { compileMode = mode; }

    // Asks the running compile to stop at its next check point.
    void requestStop() { stopRequested.storeRelaxed(1); }
    bool stopWasRequested() const { return stopRequested.loadRelaxed() != 0; }

    // How long the run waits for the macro compile (tests shorten it).
    static void setMacroWaitMs(int ms);

    // The open project; its owner sets it before the first start.
    CompileProject project;

    bool compileProject();

    // Pictures (compile thread side). A screen's pictures are asked of the GUI thread ahead
    // of its turn (requestScreenPictures reads its controls at rest first) and taken when its
    // turn comes (takeScreenPictures waits for them); storeScreenPictures turns them into the
    // panel's bytes while the GUI thread renders the screens after it.
    struct ScreenPictures;
    // stored: a screen whose pictures were stored; the request takes its bytes back to the
    // GUI thread, which made them, to be freed there.
    std::shared_ptr<ScreenPictures> requestScreenPictures(int screenIndex, ScreenPictures *stored = nullptr);
    bool takeScreenPictures(ScreenPictures &pictures);
    // Waits until the later screen's pictures are rendered, and with them every screen's
    // asked before it, without taking them.
    bool awaitScreenPictures(ScreenPictures &later);
    static bool screenPicturesReady(const ScreenPictures &pictures);
    void storeScreenPictures(ScreenPictures &pictures);
    static void cancelScreenPictures(ScreenPictures &pictures);
    // The controls the screen's pictures were asked for, in the order its records follow.
    static const QList<QItemGroup *> &screenControls(const ScreenPictures &pictures);
    bool writePicLenPara();
    bool writePictureFiles();

    // Screen records of controls (the order the pictures took); located is the screen their
    // messages locate.
    bool compileItems(VtlDrawScene *scene, const QList<QItemGroup *> &controls, int screenIndex, int located,
                      int &errorCount);
    // Every control that jumps to or opens a screen that does not exist gets a row that
    // locates it, and the compile stops: the panel would show another screen.
    bool checkScreenTargets();
    bool compileScene(VtlDrawScene *scene, int screenIndex);
    // ControlPara.dat: the screens' control records and macro calls, appended by batches and
    // at the end (all); records the file refuses fail the compile naming the first of them.
    bool writeControlPara(bool all);
    // The panel reads one fixed area of control records and refuses a project with more:
    // the compile stops with the count and the limit instead of writing such a folder.
    bool checkControlArea();

    // Address table.
    bool compileScreenAddrList(int scene);
    bool writeAddrPara();
    PlcProtocol findDevice(const QString &connectionName, int *connection) const;
    QVector<PlcAddrUse> sortAddrList(const PlcProtocol &device, const QVector<PlcAddrUse> &uses) const;
    void writeAddrEntries(const QVector<PlcAddrUse> &blocks, const PlcProtocol &device, int connection);
    quint8 addrCounts[200] = {};

    // Curves, messages, macros.
    bool writeCurveFile();
    bool writeSimMessageFile();
    bool compileMacroFile();
    bool compileVarTable();

    // Download packages (GUI thread, after the run).
    bool SaveAllParas(const QString &fileName);
    bool SaveAllParasUsb(const QString &fileName);
    bool zipCompileFolder();
    QStringList driverFileList() const;
    QStringList driverFileNames() const;
    void copyModelFiles();

signals:
    void SignalStartDownload();
    void SignalStartsimulator();
    void message(QString text, MSG_TYPE type);

public slots:
    void threadfinished();

protected:
    void run() override;

private:
    Project &doc() const { return *project.project; }
    CompileResult &result() const { return *project.result; }
    bool newPlatform() const;
    // Posts fn to the GUI thread behind the requests posted before it.
    void post(std::function<void()> fn);
    // A request the thread waits for: fn runs in the GUI thread after the requests posted
    // before it, unless the compile left first. Null when the compile is stopping.
    struct GuiRequest
    {
        QSemaphore done;
        QAtomicInt cancelled;
    };
    std::shared_ptr<GuiRequest> request(std::function<void()> fn);
    // False when the compile was asked to stop meanwhile (the request does not run then).
    bool waitFor(GuiRequest &request);
    bool onGui(std::function<void()> fn);
    bool syncGui() { return onGui([] {}); }
    void info(const QString &chinese, const QString &english);
    void fail(const QString &text);
    static constexpr LangPick tr2{"CompileThrd"};
    bool writeCompileFile(const QString &relative, const QByteArray &bytes);
    bool writeCompileFile(const QString &relative, const QByteArrayList &pieces);
    // ok, with the compile's failure row for error when not.
    bool written(bool ok, const QString &error);
    bool waitForMacros(MacroCmptrd *macroThread);

    // The larger entries of the last load.vtl as deflate made them, by file name: a file whose
    // bytes are the same again (the font, the firmware, the drivers, an unchanged screen's
    // files) goes into the next archive as those bytes instead of being deflated again.
    struct PackedEntry
    {
        QByteArray content;
        QByteArray packed;
        quint32 crc = 0;
    };
    QHash<QString, PackedEntry> packedEntries;

    QAtomicInt stopRequested;
    QByteArray addrParaRows;     // rows of AddrPara.dat after its count table
    QByteArray sheetParaBytes;
    QByteArray controlParaBytes;  // records not yet in ControlPara.dat
    QString controlParaRefusal;   // what they fail with when the file refuses them
    bool controlParaMade = false;
    static QString recordRefusal(const QString &screen, const QString &control);
    bool runSucceeded = false;
};
