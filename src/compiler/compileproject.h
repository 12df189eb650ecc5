#pragma once
#include "core/compiledaddr.h"
#include "core/msgtype.h"

#include <QString>
#include <QVector>

#include <functional>

class QObject;
class VtlDrawScene;
class SystemParams;
class SystemSettings;
struct CompileState;
struct CompiledDataTransArea;
struct MacroRecord;

// What the compile thread reaches of the open project. The main window fills it when it
// builds the thread and keeps it valid for the thread's life.
struct CompileProject
{
    QObject *gui = nullptr;    // runs the picture requests and located messages (GUI thread)
    QVector<VtlDrawScene *> *scenes = nullptr;
    SystemParams *params = nullptr;
    SystemSettings *settings = nullptr;
    QVector<MacroRecord> *macros = nullptr;
    PlcAddrTable *plcAddrUses = nullptr;
    CompileState *state = nullptr;
    CompiledDataTransArea *dataTrans = nullptr;
    // Per screen index: compressed background, compressed control pictures, uncompressed
    // control-picture bytes (the download reads them).
    quint32 *sheetPictureLength = nullptr;
    quint32 *controlPictureLengthSum = nullptr;
    quint32 *screenControlBytes = nullptr;
    int *fontOption = nullptr;
    bool *needsCompile = nullptr;
    bool *compiledOnce = nullptr;
    bool *packingForCompile = nullptr;

    std::function<bool()> newPlatform;
    std::function<bool()> compileSettings;                    // the system files
    // GUI thread: the upload archive; false, with the reason, when it was not written.
    std::function<bool(const QString &, QString *)> packProject;
    std::function<void(const QString &)> deleteFiles;
    std::function<void(int)> selectScene;                     // GUI thread
    std::function<void(const QString &, MSG_TYPE, QGraphicsItem *, int)> locatedMessage;   // GUI thread
    // GUI thread, after the run: undo and redo actions, and the screen-size field.
    std::function<void()> refreshUndo;
    std::function<int()> currentScene;
    std::function<void(const QString &)> setScreenSize;
};
