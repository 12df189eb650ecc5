// A project holding a message board and a scheduler, opened in the studio: both show the first
// language, and the project-language list switches them.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/messageboard/messageboardattr.h"
#include "controls/scheduler/scheduleritem.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "mainwindow/mainwindow.h"
#include "project/projectactions.h"
#include "project/projectfile.h"

#include <QComboBox>
#include <QtTest>

// Builds a two-language project in one main window, writes it to a file, opens that file in a
// second window and compares the controls' texts as the language list is switched. The file is
// what links the two project objects, so the order is fixed: write, open, find the loaded
// controls, switch.
class TstCarriedWindow : public QObject
{
    Q_OBJECT
private slots:
    void openedProjectSwitchesLanguages();
};

void TstCarriedWindow::openedProjectSwitchesLanguages()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("carried.sm");
    {
        // The block ends the writer's life before the second window is created, so the project
        // checked below has to come from the file.
        MainWindow writer;
        Project &p = *writer.project;
        p.systemParams = new SystemParams;
        // firstKey() needs a non-empty map, so the catalogue must know at least one model by now.
        p.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
        p.systemParams->nLanguageCount = 2;
        p.systemParams->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
        p.systemSettings = new SystemSettings;
        p.projectInfo = new ProjectInfo;
        p.projectInfo->sProjectName = "carried";
        auto *scene = new VtlDrawScene;
        scene->sceneName = "Main";
        scene->sceneNumber = "000";
        scene->setScreenRect(QRectF(0, 0, 800, 480));

        auto *board = new qMessageBoradAttr;
        board->addToGroup(new QRectItem(QRectF(10, 10, 200, 100), nullptr));
        board->addToGroup(new QSimpleTextItem(QRectF(10, 10, 80, 20), QString()));
        board->bShowNumber = true;
        // The count is set before titles[1] is indexed. Only language 1 gets a title here; the one
        // expected for language 0 at the end is left as the board has it.
        board->setLanguageCount(2);
        board->titles[1].numberTitle = QStringLiteral("No.");
        scene->addItemWithZ(board, 1);

        auto *scheduler = new SchedulerItem;
        auto *picture = new QRectItem(QRectF(300, 10, 120, 40), nullptr);
        picture->setName(QStringLiteral("1000"));
        scheduler->addToGroup(picture);
        scheduler->addToGroup(new QSimpleTextItem(QRectF(300, 10, 120, 40), QString()));
        StateText zh, en;
        zh.sText = QStringLiteral("早班");
        en.sText = QStringLiteral("Early");
        // One state with one text per language: the outer index is the state, the inner one the
        // language.
        scheduler->m_stateTexts = {{zh, en}};
        scheduler->m_statePictures = {StatePicture{3, QString(), 0, 255, QColor(0, 128, 0)}};
        scene->addItemWithZ(scheduler, 2);

        p.addScene(scene);
        p.noProject = false;
        QVERIFY(ProjectFile::write(p, file, 1));
    }

    MainWindow w;
    w.projectActions->createopenprodlg(file);
    QVERIFY(!w.project->noProject);
    QCOMPARE(w.languageCombo->count(), 2);
    qMessageBoradAttr *board = nullptr;
    SchedulerItem *scheduler = nullptr;
    // Loading creates new objects, so the controls are found by type, and the first match of each
    // is kept.
    for (QGraphicsItem *item : w.project->sceneList.first()->items()) {
        if (!board)
            board = dynamic_cast<qMessageBoradAttr *>(item);
        if (!scheduler)
            scheduler = dynamic_cast<SchedulerItem *>(item);
    }
    QVERIFY(board && scheduler);
    // The static_cast is unchecked, so pass only controls that are item groups. A missing text
    // part yields a marker, which fails the comparison instead of dereferencing null.
    const auto shown = [](QGraphicsItem *control) {
        auto *text = dynamic_cast<QSimpleTextItem *>(static_cast<QItemGroup *>(control)->textItem());
        return text ? text->text() : QStringLiteral("<none>");
    };
    QCOMPARE(shown(scheduler), QStringLiteral("早班"));

    w.languageCombo->setCurrentIndex(1);
    QCOMPARE(shown(board), QStringLiteral("No."));
    QCOMPARE(shown(scheduler), QStringLiteral("Early"));
    // Going back to index 0 shows that the first switch did not overwrite the texts of the first
    // language.
    w.languageCombo->setCurrentIndex(0);
    QCOMPARE(shown(board), QStringLiteral("编号"));
    QCOMPARE(shown(scheduler), QStringLiteral("早班"));
}

VTL_TEST_MAIN(TstCarriedWindow)
#include "tst_carriedwindow.moc"
