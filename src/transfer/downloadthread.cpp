#include "transfer/downloadthread.h"

#include "transfer/transferfiles.h"

#include <QFile>

DownloadThread::DownloadThread(QObject *parent)
    : QThread(parent)
{
    proj = DownloadProject::current();
    QFile::remove(proj.path(TransferFiles::packedProject()));
}

void DownloadThread::setParams(int mode, const QString &folder, bool flag1, bool flag2)
{
    runMode = mode;
    runFolder = folder;
    runFlag1 = flag1;
    runFlag2 = flag2;
    proj = DownloadProject::current();
    stopFlag.storeRelaxed(0);
}

QString DownloadThread::pick(const QString &chinese, const QString &english) const
{
    return proj.englishUi ? english : chinese;
}
