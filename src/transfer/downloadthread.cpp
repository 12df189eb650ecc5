/*
 * Keeps the project record of the next run and asks the panel for its model code and firmware
 * version, through the question and answer calls a derived line supplies.
 */
#include "transfer/downloadthread.h"

#include "transfer/transferfiles.h"
#include "format/transferblock.h"

#include <QFile>

DownloadThread::DownloadThread(const TransferHooks &hooks, QObject *parent)
    : QThread(parent), hooks(hooks)
{
    proj = hooks.downloadProject();
    // The record has to be taken first, since its folder says where the packed file lies.
    QFile::remove(proj.path(TransferFiles::packedProject()));
}

void DownloadThread::prepareRun()
{
    proj = hooks.downloadProject();
    stopFlag.storeRelaxed(0);
}

int DownloadThread::askModelCode(bool *answered)
{
    if (answered)
        *answered = false;
    if (!sendQuestion(DownloadPlan::modelCheckBlock(proj)))
        return -1;
    char reply[VTL_XFER_REPLY_MAX] = {};
    if (readAnswer(reply, VTL_XFER_REPLY_MAX, 1) <= 0)
        return -1;
    if (answered)
        *answered = true;
    return int(qint8(reply[0]));
}

int DownloadThread::askVersion()
{
    if (!sendQuestion(DownloadPlan::block(VTL_CMD_CHECK_VERSION)))
        return -1;
    char reply[VTL_XFER_REPLY_MAX] = {};
    if (readAnswer(reply, VTL_XFER_REPLY_MAX, 4) <= 0)
        return -1;
    // Bytes 00 00 00 71 give 113, the value projectVersion starts with.
    return int(vtl_xfer_get_be32(reinterpret_cast<const uint8_t *>(reply)));
}
