// Kept apart from testenv.cpp, which the sanitizer builds compile without the studio.
#include "testenv.h"

#include "globals.h"
#include "helptopic.h"
#include "startup.h"
#include "vtldialogs.h"

void TestEnv::resetSeams()
{
    VtlDialogs::setBoxAnswerer({});
    VtlDialogs::setDialogAnswerer({});
    HelpTopic::setLauncher({});
    HelpTopic::setOpener({});
    Startup::setElevationCheck({});
    Startup::setSplashWait({});
    englishUi = false;
}
