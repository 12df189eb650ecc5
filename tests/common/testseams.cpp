// Kept apart from testenv.cpp, which the sanitizer builds compile without the studio.
#include "common/testenv.h"

#include "core/colorbutton.h"
#include "core/lastfolder.h"
#include "core/vtlfiledialog.h"
#include "core/globals.h"
#include "core/safewrite.h"
#include "mainwindow/helptopic.h"
#include "core/startup.h"
#include "core/vtldialogs.h"
#include "transfer/paneltransport.h"

// Undoes what a test put in place of dialogs, launchers, start-up checks, transports and file
// writing. The setters are called on no object, so what they hold is shared by the whole process
// and a replacement left behind would reach the next test that runs in it.
void TestEnv::resetSeams()
{
    VtlDialogs::setBoxAnswerer({});
    VtlDialogs::setDialogAnswerer({});
    VtlDialogs::setFileAnswerer({});
    ColorButton::setColorDialogRunner({});
    LastFolder::forgetKinds();
    HelpTopic::setLauncher({});
    HelpTopic::setOpener({});
    Startup::setElevationCheck({});
    Startup::setSplashWait({});
    PanelTransports::setTransport(PanelTransports::NewPlatform, nullptr);
    PanelTransports::setTransport(PanelTransports::OldPlatform, nullptr);
    PanelTransports::setRetrySleep({});
    SafeWrite::setByteBudget(-1);
    SafeWrite::setSyncsFail(false);
    SafeWrite::deferSyncsBelow(QString());
    englishUi = false;
}
