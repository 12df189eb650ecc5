// The decisions a download takes from the project's model name alone.
#include "transfer/downloadtrd.h"

#include "core/panelmodel.h"

bool downloadTrd::checkModelCode(int panelCode, const QString &mismatchText, bool report)
{
    const QString &name = proj.modelName;
    const QList<int> codes = PanelModel::panelCodes(name, newPlatform());
    // A model without listed codes accepts whatever came back, even the -1 of a missing answer.
    // With codes 11 and 14 listed, 15 or -1 is a mismatch.
    if (codes.isEmpty() || codes.contains(panelCode))
        return false;
    if (report) {
        emit downloadErrInfo(name, panelCode);
        emit information(mismatchText + QString::number(panelCode));
    }
    return true;
}

QStringList downloadTrd::driverFileList() const
{
    return DownloadPlan::driverFiles(proj, Usb);
}

int downloadTrd::maxScreensForModel() const
{
    // The data log setting enters the lookup along with the model name.
    return PanelModel::limits(proj.modelName, proj.hasDataLogs).screens;
}
