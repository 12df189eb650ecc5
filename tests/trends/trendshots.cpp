// Photographs every tab of the trend dialogs in Chinese and in English:
// run under Xvfb, trendshots <folder>.
#include "controls/trend/trendattr.h"
#include "controls/controlkinds.h"
#include "controls/xytrend/xytrend.h"
#include "core/globals.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "dialogs/historydata/qhistorydatashow.h"
#include "dialogs/trend/qdatagroup.h"
#include "dialogs/trend/qhistrenddisplaydlg.h"
#include "dialogs/trend/qtrend.h"
#include "dialogs/trend/xytrenddlg.h"
#include "project/project.h"
#include "project/projectcontext.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTabWidget>
#include <QThread>
#include <QTranslator>

namespace {
// Writes one picture per tab, named stem-index.png, through ImageMagick's import. A dialog without
// a child called tabWidget yields no picture.
void photographTabs(QDialog &dialog, const QString &stem)
{
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // The whole root window is captured, so the dialog goes to its corner.
    dialog.move(0, 0);
    dialog.show();
    for (int t = 0; tabs && t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        // About 300 ms of event handling, so that the new tab is laid out and painted before the
        // capture.
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(15);
        }
        // Blocks until import has ended; otherwise the next tab could be showing when the picture
        // is taken.
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("%1-%2.png").arg(stem).arg(t)});
    }
    dialog.hide();
}
} // namespace

int main(int argc, char **argv)
{
    ControlKinds::registerAll();
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    Project project;
    auto *params = new SystemParams;
    params->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    auto *settings = new SystemSettings;
    HisdatalogProperty log;
    log.sHisdatalogName = QStringLiteral("采集1");
    // Three named channels in one log give the dialogs something to list.
    for (const char *name : {"温度", "压力", "流量"}) {
        HisdatalogData channel;
        channel.sAddrName = QString::fromUtf8(name);
        log.vData.append(channel);
    }
    settings->vHisdatalog.append(log);
    project.replaceRecords(params, settings, new ProjectInfo);
    // Stays in force to the end of main, so the project is the working one for both languages.
    const ProjectContext::Scope working(project);

    for (const bool english : {false, true}) {
        // Declared ahead of the dialogs, inside the loop, so it outlives them and is removed again
        // before it is destroyed.
        QTranslator translator;
        // Set before any dialog is built, as is the translator. The Chinese round installs none,
        // because the source texts are already Chinese.
        englishUi = english;
        if (english) {
            if (!translator.load(QStringLiteral(":/language/images/language/En.qm")))
                qWarning("English catalogue missing");
            QApplication::installTranslator(&translator);
        }
        const QString lang = english ? QStringLiteral("en") : QStringLiteral("zh");
        {
            // Each dialog has its own block: it is built after the language is chosen and gone
            // before the next one is photographed.
            XYTrendDlg dialog(nullptr, project, nullptr);
            photographTabs(dialog, folder + QStringLiteral("/xytrend-") + lang);
        }
        {
            QTrend dialog(nullptr, project, nullptr);
            photographTabs(dialog, folder + QStringLiteral("/trendchart-") + lang);
        }
        {
            QDataGroup dialog(nullptr, project, nullptr);
            photographTabs(dialog, folder + QStringLiteral("/datagroup-") + lang);
        }
        {
            QHisTrendDisplayDlg dialog(nullptr, project, nullptr);
            photographTabs(dialog, folder + QStringLiteral("/histrend-") + lang);
        }
        {
            QHistoryDataShow dialog(nullptr, project, nullptr);
            photographTabs(dialog, folder + QStringLiteral("/hisdata-") + lang);
        }
        if (english)
            QApplication::removeTranslator(&translator);
    }
    return 0;
}
