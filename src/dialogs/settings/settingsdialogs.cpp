#include "dialogs/settings/settingsdialogs.h"

#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "dialogs/settings/bitalarmdialog.h"
#include "dialogs/settings/clockpropertydialog.h"
#include "dialogs/settings/condalarmdialog.h"
#include "dialogs/settings/datatransdialog.h"
#include "dialogs/settings/fileprotectiondialog.h"
#include "dialogs/settings/hisdatalogpropertydialog.h"
#include "dialogs/settings/hmistatusdialog.h"
#include "dialogs/settings/plccontroldialog.h"
#include "dialogs/settings/recipepropertydialog.h"
#include "dialogs/settings/systempropertydialog.h"
#include "project/project.h"
#include "project/settingseditors.h"

namespace SettingsDialogs {

namespace {

// Every editor runs on the open project's settings; without them there is nothing to edit.
template <typename Dialog, typename... Args> int run(QWidget *parent, Args &&...args)
{
    Dialog dialog(std::forward<Args>(args)..., parent);
    return VtlDialogs::execDialog(dialog);
}

int systemParams(Project &p, QWidget *parent)
{
    return p.systemSettings ? run<SystemPropertyDialog>(parent, p) : QDialog::Rejected;
}
int panelStatus(Project &p, QWidget *parent)
{
    return p.systemSettings ? run<HMIStatusDialog>(parent, p, &p.systemSettings->panelStatus) : QDialog::Rejected;
}
int plcControl(Project &p, QWidget *parent)
{
    return p.systemSettings ? run<PLCControlDialog>(parent, p, &p.systemSettings->plcControl) : QDialog::Rejected;
}
int clock(Project &p, QWidget *parent)
{
    return p.systemSettings ? run<ClockPropertyDialog>(parent, p, &p.systemSettings->clock) : QDialog::Rejected;
}
int fileProtection(Project &p, QWidget *parent)
{
    return p.systemSettings ? run<FileProtectionDialog>(parent, p.systemSettings) : QDialog::Rejected;
}
int dataTransfer(Project &p, QWidget *parent)
{
    return p.systemSettings ? run<DataTransDialog>(parent, p, &p.systemSettings->vDataTrans) : QDialog::Rejected;
}
int bitAlarm(Project &p, QWidget *parent)
{
    return p.systemSettings ? run<BitAlarmDialog>(parent, p, &p.systemSettings->bitAlarm) : QDialog::Rejected;
}
int condAlarm(Project &p, QWidget *parent)
{
    return p.systemSettings ? run<CondAlarmDialog>(parent, p, &p.systemSettings->condAlarm) : QDialog::Rejected;
}
int recipe(Project &p, QWidget *parent, RecipeProperty *record, int index)
{
    return record ? run<RecipePropertyDialog>(parent, p, record, index) : QDialog::Rejected;
}
int hisdatalog(Project &p, QWidget *parent, HisdatalogProperty *record, int index)
{
    return record ? run<HisdatalogPropertyDialog>(parent, p, record, index) : QDialog::Rejected;
}

} // namespace

void registerEditors()
{
    using namespace SettingsEditors;
    runners[SystemParamEditor] = systemParams;
    runners[PanelStatusEditor] = panelStatus;
    runners[PlcControlEditor] = plcControl;
    runners[ClockEditor] = clock;
    runners[FileProtectionEditor] = fileProtection;
    runners[DataTransferEditor] = dataTransfer;
    runners[BitAlarmEditor] = bitAlarm;
    runners[CondAlarmEditor] = condAlarm;
    recipeRunner = recipe;
    hisdatalogRunner = hisdatalog;
}

} // namespace SettingsDialogs
