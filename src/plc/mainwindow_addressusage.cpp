// The address uses of the open project: every control with addresses, then the addresses of
// the project settings, for the checks before a compile.
#include "mainwindow/mainwindow.h"

#include "compiler/sceneaccess.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"

void MainWindow::buildAddressUsage()
{
    addressUses.clear();
    for (int i = 0; i < sceneList.size(); ++i) {
        for (QGraphicsItem *item : SceneAccess::topLevelItems(sceneList.at(i))) {
            if (item->type() != QItemGroup::Type)
                continue;
            const QVector<AddressRef> refs = static_cast<QItemGroup *>(item)->addressList();
            if (!refs.isEmpty())
                addressUses.append({item, i, refs});
        }
    }
    if (!systemSettings || !systemParams)
        return;
    SystemSettings &s = *systemSettings;
    QVector<AddressRef> refs;
    const auto add = [&refs](PlcAddress &address, const QString &label) { refs.append({&address, label, 0}); };
    if (s.bitAlarm.nReadLen > 0)
        add(s.bitAlarm.sReadAddr, tr("位报警"));
    if (!s.condAlarm.vAlarm.isEmpty())
        add(s.condAlarm.sReadAddr, tr("条件报警"));
    for (HisdatalogProperty &log : s.vHisdatalog) {
        add(log.sDataAddr, tr("数据采集"));
        if (log.nSampleType == 1)
            add(log.sTriggerAddr, tr("数据采集"));
        if (log.bFullNotic)
            add(log.sFullNoticAddr, tr("数据采集"));
    }
    for (DataTransProperty &transfer : s.vDataTrans) {
        add(transfer.sSrcAddr, tr("数据传输"));
        add(transfer.sDestAddr, tr("数据传输"));
        if (transfer.nTriggerType == 1)
            add(transfer.sTriggerAddr, tr("数据传输"));
    }
    if (s.panelStatus.bCurSceneId)
        add(s.panelStatus.sSceneAddr, tr("HMI状态"));
    if (s.panelStatus.bCurRecipeId)
        add(s.panelStatus.sRecipeAddr, tr("HMI状态"));
    if (s.panelStatus.bCurUserLevel)
        add(s.panelStatus.sUserLevelAddr, tr("HMI状态"));
    if (s.plcControl.bCtlSceneSwitch)
        add(s.plcControl.sSceneSwitchAddr, tr("PLC控制"));
    if (s.plcControl.bCtlRecipeChange)
        add(s.plcControl.sRecipeChangeAddr, tr("PLC控制"));
    if (s.plcControl.bCtlRecipeWrite)
        add(s.plcControl.sRecipeWriteAddr, tr("PLC控制"));
    if (s.plcControl.bCtlCurUserId)
        add(s.plcControl.sCurUserIdAddr, tr("PLC控制"));
    if (s.clock.bWriteToPLC)
        add(s.clock.writeSync.sAddr, tr("时钟"));
    if (s.clock.bReadFromPLC)
        add(s.clock.readSync.sAddr, tr("时钟"));
    for (GlobalScript &global : systemParams->globalMacros) {
        if (global.bAddrControl)
            add(global.controlAddr, tr("全局宏"));
    }
    if (!refs.isEmpty())
        addressUses.append({nullptr, 0, refs});
}
