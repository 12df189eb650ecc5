#pragma once
#include <QString>
#include <functional>

// Program start-up of the studio, split into steps that tests can run one by one.
namespace Startup {

constexpr const char *kVersionText = " V2.0.003";

// Reads language.ini; true means English. Keys of the group "language" are read in the
// order QSettings lists them (sorted by name), and the last one decides.
bool readLanguageIni(const QString &iniPath);

// Whether the studio may run: on Linux, whether the program folder and its compile
// folder are writable: that is what running as administrator is for.
bool isProcessElevated();
void setElevationCheck(std::function<bool()> check);   // test seam; empty restores the real check

// Shows the "need to run as administrator" box (through VtlDialogs).
void showAdministratorMessage();

// The splash's three-second wait; tests replace it.
void setSplashWait(std::function<void(int ms)> wait);

// Makes a CJK-capable face (WenQuanYi Micro Hei) the interface's default, so Chinese texts
// are measured with the face that draws them; fonts named by items keep their own face.
void applyInterfaceFont();

// Registers MSG_TYPE and the other types that cross threads in queued signals.
void registerMetaTypes();

// The whole start-up and event loop; returns the exit code.
int runStudio(int argc, char **argv);

} // namespace Startup
