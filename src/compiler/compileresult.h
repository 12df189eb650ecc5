#pragma once
#include "controls/compilestate.h"
#include "core/compiledaddr.h"
#include "core/sysparafile.h"

#include <QByteArray>

// What one compile produces and what the next steps (the download, the next compile) read
// of it: the working buffers, the collected tables, the SysPara.dat image, the compiled
// data-transfer area and the per-screen picture figures. One lives beside the project for
// the studio's life.
struct CompileResult
{
    CompileResult();

    // The compiler's working buffers, kept for the whole run.
    QByteArray compileBuffers[5];
    // What one compile collects between its passes (pictures, curves, messages).
    CompileState compileState;
    bool packingForCompile = false;
    bool compiledOnce = false;
    // The image of the compiled SysPara.dat, kept between compiles, and the compiled
    // data-transfer records that Curve.dat carries.
    QByteArray sysParaImage = QByteArray(SysPara::kSize, '\0');
    CompiledDataTransArea dataTransArea;
    // Per-screen figures of the last compile's pictures, by screen index (new platform:
    // compressed lengths); the download holds them against the panel's limits.
    quint32 sheetPictureLength[200] = {};
    quint32 controlPictureLengthSum[200] = {};
    quint32 screenControlBytes[200] = {};
    // 1 when the next download includes the Chinese font library.
    int fontOption = 0;
};
