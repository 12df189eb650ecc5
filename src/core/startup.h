#pragma once
#include <QString>
#include <functional>

class QSplashScreen;
class QStyle;

// Program start-up of the studio, split into steps that tests can run one by one.
namespace Startup {

constexpr const char *kVersionText = " V2.0.003";

// Reads language.ini; true means English. Keys of the group "language" are read in the
// order QSettings lists them (sorted by name), and the last one decides.
bool readLanguageIni(const QString &iniPath);

// Whether the studio may run: on Linux, whether the program folder and its compile
// folder are writable: that is what running as administrator is for.
bool isProcessElevated();
// Why the program folder or its compile folder cannot be written: the folder and the system's
// reason; empty when both can.
QString programFolderProblem();
void setElevationCheck(std::function<bool()> check);   // test seam; empty restores the real check

// Shows the "need to run as administrator" box (through VtlDialogs), with the problem and the
// way out when one is given.
void showAdministratorMessage(const QString &problem = QString());

// The splash's three-second wait; tests replace it.
void setSplashWait(std::function<void(int ms)> wait);

// Makes a CJK-capable face (WenQuanYi Micro Hei) the interface's default, so Chinese texts
// are measured with the face that draws them; fonts named by items keep their own face.
void applyInterfaceFont();

// The project named on the command line, as an absolute path resolved against the folder
// the studio was started from (remembered by rememberStartFolder before the working folder
// becomes the program folder); empty when none is named.
void rememberStartFolder();
QString commandLineProject(int argc, char **argv);

// Registers MSG_TYPE and the other types that cross threads in queued signals.
void registerMetaTypes();

// The application style, made once the application object exists (as Qt 6 needs).
using StyleStep = std::function<QStyle *()>;
// Builds and shows the main window, finishes and deletes the splash, runs the event loop
// and returns its exit code; argv[1], when given, is a project to open.
using WindowStep = std::function<int(QSplashScreen *splash, int argc, char **argv)>;

// The whole start-up around the two steps the studio's top level gives it; returns the
// exit code.
int runStudio(int argc, char **argv, const StyleStep &makeStyle, const WindowStep &runWindow);

} // namespace Startup
