/*
 * Turns a topic number into an open help page. showHelpTopic gets a command line from the help
 * library, runHelpCommand tries the viewer it names and then the local page found by
 * localHelpPage, and a message appears if the library is not found or neither way works.
 */
#include "mainwindow/helptopic.h"

#include "core/apppaths.h"
#include "core/globals.h"
#include "core/vtldialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace HelpTopic {
namespace {
// Empty by default, in which case launch and open use the real process start and the desktop's
// opener.
Launcher g_launcher;
Opener g_opener;

bool launch(const QString &program, const QStringList &arguments)
{
    if (g_launcher)
        return g_launcher(program, arguments);
    return QProcess::startDetached(program, arguments);
}

bool open(const QUrl &url)
{
    if (g_opener)
        return g_opener(url);
    return QDesktopServices::openUrl(url);
}

const QString kHelpFolder = QStringLiteral("help");
const QString kDefaultPage = QStringLiteral("Interface/Interface.htm");
} // namespace

void setLauncher(Launcher launcher) { g_launcher = std::move(launcher); }
void setOpener(Opener opener) { g_opener = std::move(opener); }

QString localHelpPage(const QString &commandLine)
{
    // "hh.exe mk:@MSITStore:VantrelStudio.chm::/Switch/Switch.htm": the page follows "::/".
    const int at = commandLine.indexOf(QLatin1String("::/"));
    // Skips the three characters of the marker, leaving "Switch/Switch.htm" in the example.
    // Without a marker the page is empty and the loop below goes on to the default page.
    QString page = at < 0 ? QString() : commandLine.mid(at + 3).trimmed();
    // Decoded before the folder test, so that an encoded ".." is resolved and judged like a plain
    // one.
    page = QUrl::fromPercentEncoding(page.toUtf8());
    const QDir helpDir(AppPaths::inProgramFolder(kHelpFolder));
    // Only pages inside the help folder are opened, whatever the command says.
    const QString root = QDir::cleanPath(helpDir.absolutePath());
    for (const QString &candidate : {page, kDefaultPage}) {
        if (candidate.isEmpty())
            continue;
        const QString path = QDir::cleanPath(helpDir.absoluteFilePath(candidate));
        // The added slash keeps a neighbour such as "help2" from passing as the help folder.
        if (path.startsWith(root + QLatin1Char('/')) && QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

bool runHelpCommand(const QString &commandLine, QString *failedPage)
{
    // The command is the program and one argument, split at the blank.
    QStringList parts = commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An empty command counts as handled, so the caller shows no message.
    if (parts.isEmpty())
        return true;
    const QString program = parts.takeFirst();
    // Only the viewer itself: a Linux "hh" is an unrelated program.
    const QString viewer = QStandardPaths::findExecutable(program);
    if (!viewer.isEmpty() && launch(viewer, parts))
        return true;
    const QString page = localHelpPage(commandLine);
    if (!page.isEmpty() && open(QUrl::fromLocalFile(page)))
        return true;
    // Reports the page that would not open, or the default page's path if no page was found.
    if (failedPage)
        *failedPage = page.isEmpty() ? AppPaths::inProgramFolder(kHelpFolder + QLatin1Char('/') + kDefaultPage) : page;
    return false;
}

} // namespace HelpTopic

void showHelpTopic(QWidget *parent, int topic)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"), QString(), QMessageBox::NoButton, parent);
    // The button is added by hand so that its text follows englishUi; both messages below share
    // this box.
    box.addButton(englishUi ? QStringLiteral("OK") : QStringLiteral("确定"), QMessageBox::AcceptRole);

    QLibrary library(AppPaths::inProgramFolder(QStringLiteral("VantrelStudio_HelpDoc")));
    // QLibrary adds the platform's own file ending to the bare name.
    if (!library.load()) {
        box.setText(englishUi ? QStringLiteral("VantrelStudio_HelpDoc.dll is not found!")
                              : QStringLiteral("VantrelStudio_HelpDoc.dll未找到！"));
        VtlDialogs::execBox(box);
        return;
    }
    using HelpDocFunction = QString (*)(int, int);
    // The function is found by name alone and nothing checks its type, so this signature must
    // match the library's.
    auto helpDoc = reinterpret_cast<HelpDocFunction>(library.resolve("VantrelStudio_HelpDoc"));
    if (!helpDoc)
        return;
    QString page;
    if (HelpTopic::runHelpCommand(helpDoc(topic, englishUi ? 1 : 0), &page))
        return;
    // With no desktop opener nothing would show at all: say where the page is.
    box.setIcon(QMessageBox::Information);
    box.setText(englishUi ? QStringLiteral("The help page could not be opened:\n%1").arg(page)
                          : QStringLiteral("无法打开帮助页面：\n%1").arg(page));
    VtlDialogs::execBox(box);
}
