// Shows every property page in Chinese and in English, filled with a sample, and photographs
// the screen after each: run under Xvfb, pageshots <folder>.
#include "controls/switch/switchitem.h"
#include "controls/controlkinds.h"
#include "core/globals.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "dialogs/alarmbar/alarmbardlg.h"
#include "dialogs/alarmdisplay/alarmlistdlg.h"
#include "dialogs/pages/bitwidget.h"
#include "dialogs/pages/exteriorwidget.h"
#include "dialogs/pages/functionwdiget.h"
#include "dialogs/pages/monitorwidget.h"
#include "dialogs/pages/qmstatebtn.h"
#include "dialogs/pages/screenwidget.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/pages/wordwidget.h"
#include "dialogs/picturedisplay/qimageshowdlg.h"
#include "dialogs/switch/switchdlg.h"
#include "editor/vtldrawscene.h"
#include "project/project.h"
#include "project/projectcontext.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QThread>
#include <QTranslator>
#include <functional>
#include <memory>

namespace {
// Photographs the whole root window, not the widget, so the frame must lie at the screen's origin
// and on top of anything else when the picture is taken. It is hidden again at the end, so that it
// cannot show in the next photograph.
void photograph(QWidget &frame, const QString &file)
{
    frame.move(0, 0);
    frame.show();
    frame.raise();
    // Twenty rounds of 15 ms give the window about 300 ms to be mapped, laid out and painted. A
    // single processEvents() could return before the expose event has arrived, and the picture
    // would show an empty frame.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(15);
    }
    // execute() waits until import has ended, so the frame is still on screen during the capture
    // and is hidden only afterwards.
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
    frame.hide();
}
} // namespace

int main(int argc, char **argv)
{
    ControlKinds::registerAll();
    QApplication app(argc, argv);
    // Without an argument the pictures go to the current directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    Project project;
    auto *params = new SystemParams;
    params->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    project.replaceRecords(params, new SystemSettings, new ProjectInfo);
    // Declared after the project, so it is destroyed before it.
    const ProjectContext::Scope working(project);
    // Two scenes of kind 0 and one of kind 1, so that pages listing scenes have both kinds to
    // show.
    for (const auto &[name, kind] : {std::pair{"主画面", 0}, std::pair{"报警窗口", 1}, std::pair{"参数画面", 0}}) {
        auto *scene = new VtlDrawScene;
        scene->sceneName = QString::fromUtf8(name);
        scene->nSceneKind = kind;
        project.addScene(scene);
    }

    // One full pass per language. englishUi is set before any page or dialog of the pass is built,
    // and all of them are built anew in the second pass.
    for (const bool english : {false, true}) {
        QTranslator translator;
        englishUi = english;
        if (english) {
            if (!translator.load(QStringLiteral(":/language/images/language/En.qm")))
                qWarning("English catalogue missing");
            // A catalogue that fails to load only gives the warning: the run goes on, and the
            // texts it would have supplied stay in the source language.
            QApplication::installTranslator(&translator);
        }
        const QString lang = english ? QStringLiteral("en") : QStringLiteral("zh");
        using Maker = std::function<QWidget *()>;
        // The list holds makers, not widgets, so a page is built only when its turn comes. The
        // lambdas capture by reference, which holds because the list is used up within the same
        // pass.
        const QList<std::pair<QString, Maker>> pages{
            {QStringLiteral("permission"),
             [&] {
                 auto *p = new SecurityWidget(project);
                 // Both the touch and the show condition are switched on, so the photograph shows
                 // the two groups filled in.
                 SecurityInfo s;
                 s.bTouchEnabled = true;
                 s.nTouchMode = 1;
                 s.nTouchLevel = 2;
                 s.bShowEnabled = true;
                 s.nShowMode = 0;
                 s.nShowBitState = 1;
                 s.addrShow.sShowAddr = QStringLiteral("LB10");
                 p->showSecurityInfo(s);
                 return p;
             }},
            {QStringLiteral("appearance"),
             [&] {
                 auto *p = new ExteriorWidget(project);
                 p->slotBitLamp();
                 return p;
             }},
            {QStringLiteral("indicator"),
             [&] {
                 auto *p = new Monitorwidget(project);
                 p->findChild<QGroupBox *>(QStringLiteral("groupBox"))->setChecked(true);
                 // setChecked() does not emit clicked(), so the page's handler is called by hand
                 // to bring the page into the state a user's click would give.
                 p->on_groupBox_clicked(true);
                 return p;
             }},
            {QStringLiteral("bit"), [&] { return new BitWidget(project); }},
            {QStringLiteral("word"),
             [&] {
                 auto *p = new WordWidget(project);
                 p->findChild<QComboBox *>(QStringLiteral("comboBox_operateType"))->setCurrentIndex(1);
                 return p;
             }},
            {QStringLiteral("screen"), [&] { return new ScreenWidget(project); }},
            {QStringLiteral("function"),
             [&] {
                 auto *p = new FunctionWdiget(project);
                 p->findChild<QComboBox *>(QStringLiteral("combo_Funciton"))->setCurrentIndex(10);
                 return p;
             }},
            {QStringLiteral("multistate"),
             [&] {
                 auto *p = new QMStateBtn(project);
                 // The slot is called directly with a total of 3, so the page is photographed with
                 // several states.
                 p->on_SP_TotalNO_valueChanged(3);
                 return p;
             }},
        };
        for (const auto &[name, make] : pages) {
            QTabWidget frame;
            frame.setWindowTitle(name);
            // addTab() hands the page to the frame, which deletes it at the end of each round.
            frame.addTab(make(), name);
            frame.resize(640, 520);
            // With the folder "out", the first page of the Chinese pass becomes
            // out/permission_zh.png.
            photograph(frame, QStringLiteral("%1/%2_%3.png").arg(folder, name, lang));
        }
        // The dialogs, one photograph per tab.
        using DialogMaker = std::function<QDialog *()>;
        const QList<std::pair<QString, DialogMaker>> dialogs{
            {QStringLiteral("switchdlg"), [&] { return new SwitchDlg(nullptr, project, nullptr); }},
            {QStringLiteral("picturedisplay"), [&] { return new QImageShowDlg(nullptr, project, nullptr); }},
            {QStringLiteral("alarmdisplay"), [&] { return new AlarmListDlg(nullptr, 1, project, nullptr); }},
            {QStringLiteral("hisalarmdisplay"), [&] { return new AlarmListDlg(nullptr, 2, project, nullptr); }},
            {QStringLiteral("alarmbar"), [&] { return new AlarmbarDlg(nullptr, project, nullptr); }},
        };
        for (const auto &[name, make] : dialogs) {
            // The dialog is deleted at the end of its round, while the translator of this pass is
            // still alive.
            std::unique_ptr<QDialog> dialog(make());
            auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
            // The test of tabs stands in the loop condition, so a dialog without a tabWidget gives
            // no picture instead of a null access.
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                // The tab number counts from 0: the first tab of the first dialog becomes
                // switchdlg_tab0_zh.png.
                photograph(*dialog, QStringLiteral("%1/%2_tab%3_%4.png").arg(folder, name).arg(i).arg(lang));
            }
        }
        // In the Chinese pass nothing was installed, and the call then merely returns false.
        QApplication::removeTranslator(&translator);
    }
    return 0;
}
