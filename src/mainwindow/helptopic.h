#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QUrl;
class QWidget;

// Opens the help page of a topic: asks the help library for the command line of the
// topic and runs it. The library is loaded by name at every request.
void showHelpTopic(QWidget *parent, int topic);

namespace HelpTopic {

// Where no help viewer exists the command's page is opened from the help folder of the
// program folder with the desktop's opener. Both ways out are seams, so tests never
// start a program or a browser.
using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;
using Opener = std::function<bool(const QUrl &url)>;
void setLauncher(Launcher launcher);
void setOpener(Opener opener);

// Runs a help command line: the viewer when it is installed, else the matching page.
// False when neither could be started; failedPage then names the page that was meant.
bool runHelpCommand(const QString &commandLine, QString *failedPage = nullptr);
// The local page a help command names ("help/..." in the program folder), or an empty
// text when the command names none that exists.
QString localHelpPage(const QString &commandLine);

} // namespace HelpTopic
