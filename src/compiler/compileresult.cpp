/*
 * Gives the compile its five zero-filled working buffers and initialises LZO; a failed
 * initialisation is only logged.
 */
#include "compiler/compileresult.h"

#include <QDebug>
#include <lzo/lzo1x.h>

CompileResult::CompileResult()
{
    static const int sizes[5] = {12000, 849840, 26237880, 3075000, 819200};
    for (int i = 0; i < 5; ++i)
        compileBuffers[i] = QByteArray(sizes[i], '\0');
    if (lzo_init() != LZO_E_OK)
        qDebug() << "lzo_init failed";
}
