/*
 * Registers the control kinds, then hands Startup a style factory and a callback that opens the
 * main window, with a project if the command line names one.
 */
#include "controls/controlkinds.h"
#include "core/startup.h"
#include "mainwindow/mainwindow.h"
#include "project/projectactions.h"
#include "mainwindow/qmystyle.h"

#include <QApplication>
#include <QSplashScreen>

int main(int argc, char **argv)
{
    ControlKinds::registerAll();
    return Startup::runStudio(
        argc, argv, [] { return new QMyStyleXP; },
        [](QSplashScreen *splash, int argc, char **argv) {
            MainWindow window(nullptr);
            const QString project = Startup::commandLineProject(argc, argv);
            if (!project.isEmpty())
                window.projectActions->createopenprodlg(project);
            window.show();
            window.showMaximized();
            splash->finish(&window);
            delete splash;
            // The event loop runs inside the callback because window is local to it.
            return QApplication::exec();
        });
}
