#pragma once
#include "core/compiledaddr.h"
#include "format/curve.h"
#include "format/messagefile.h"
#include "format/piclen.h"
#include "format/sheetpara.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <iterator>

// What one compile collects between its passes: the picture bookkeeping that the control
// records and the download read, and the curve and message tables the controls fill while
// their scene compiles. The main window holds one (MainWindow::compileState); the compile
// thread resets it before its per-scene loop.
struct CompileState
{
    // Control picture rectangles, row = screen index x 100 + control index.
    QVector<QRectF> controlPictureRects = QVector<QRectF>(SHEET_SCREEN_LIMIT * SHEET_CONTROL_LIMIT);
    // Of the scene being compiled: offset of control n in the scene's uncompressed picture
    // stream and its bytes; the controls copy them into their records.
    quint32 controlPictureOffsets[SHEET_CONTROL_LIMIT] = {};
    quint32 controlPictureSizes[SHEET_CONTROL_LIMIT] = {};
    int separateControlCount = 0;
    quint32 screenPictureBytes = 0;

    // New platform: the picture writers (compile thread) count each scene's control pictures
    // and list their compressed lengths; the per-scene totals are the main window's.
    quint32 controlPictureCount[SHEET_SCREEN_LIMIT] = {};
    QVector<quint32> controlPictureLength = QVector<quint32>(SHEET_SCREEN_LIMIT * PICLEN_CHUNKS_MAX);
    // Set by a picture writer that could not store a picture (a length list full, a file
    // not written); the compile thread stops with the text.
    QString pictureFailure;

    // Real-time and history curves (at most 9 records of 52 bytes).
    QByteArray curveRecords = QByteArray(CURVE_WRITTEN_CAPACITY * CURVE_RECORD_SIZE, '\0');
    int curveCount = 0;
    // Message displays: block sizes at 2 + 2 x messageCount, and the blocks themselves, which
    // become Message.dat at the end of the run (one file write, not one per display).
    QByteArray messageHeader = QByteArray(SIMMSG_HEADER_SIZE, '\0');
    int messageCount = 0;
    QByteArray messageBlocks;
    // Warnings a control leaves while it compiles; the compile loop shows each as a row
    // that locates the control, then empties the list.
    QStringList warnings;
    // Errors a control leaves while it compiles: shown the same way, and the compile stops.
    QStringList errors;

    PlcAddrTable globalPlcAddrUses;

    // The picture streams as the compile thread stores what the GUI thread rendered; it
    // writes the files once the last picture is in. Each stream is the GUI thread's own
    // arrays one after the other, kept as they are: copied into one array, megabytes of fresh
    // memory were touched again on every compile.
    struct PictureStreams
    {
        QByteArrayList sheet;
        QByteArrayList control;                 // new platform: every scene's control pictures
        QByteArray logo;
        QMap<int, QByteArrayList> controlOf;    // old platform: per screen index
        bool logoWritten = false;
        void clear() { *this = PictureStreams(); }
    } pictures;

    void resetPictureTables()
    {
        std::fill(std::begin(controlPictureCount), std::end(controlPictureCount), 0u);
        controlPictureLength.fill(0);
        pictureFailure.clear();
    }
    void resetSceneTables()
    {
        std::fill(std::begin(controlPictureOffsets), std::end(controlPictureOffsets), 0u);
        std::fill(std::begin(controlPictureSizes), std::end(controlPictureSizes), 0u);
        separateControlCount = 0;
        screenPictureBytes = 0;
    }
    void resetCurvesAndMessages()
    {
        curveRecords.fill('\0');
        curveCount = 0;
        messageHeader.fill('\0');
        messageCount = 0;
        messageBlocks.clear();
        warnings.clear();
        errors.clear();
    }
};
