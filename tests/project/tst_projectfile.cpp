// The project file: a project with screens, windows, shapes, groups and switches saved and
// read back equal, on a Project with no window; damaged and cut files refused with nothing
// half open; a failed save keeps the old file; the save-as target and a refused password
// never outlive their project; the open command's road through the window.
#include "common/filesizelimit.h"
#include "common/paintclock.h"
#include "common/testmain.h"
#include "common/testenv.h"
#include "core/fastpaths.h"
#include "core/safewrite.h"
#include "controls/statictext/statictextitem.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/switch/switchitem.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/vtlstream.h"
#include "core/vtlfiledialog.h"
#include "project/scenestream.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "items/controlids.h"
#include "items/qitemgroup.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelineitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/vtldrawitembase.h"
#include "items/itemstream.h"
#include "items/vtlitemdata.h"
#include "mainwindow/mainwindow.h"
#include "controllers/screen/projecttree.h"
#include "project/project.h"
#include "project/projectactions.h"
#include "controllers/screen/screenactions.h"
#include "project/projectfile.h"
#include "project/projectcontext.h"
#include "core/eitherdevice.h"
#include "project/qfilepassworddlg.h"

#include "items/vectorpicture.h"
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QGraphicsView>
#include <QPointer>
#include <QTabWidget>
#include <QSignalSpy>
#include <QThread>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
QByteArray fileBytes(const QString &name);
}

class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTripKeepsEveryItem();
    void everyControlShowsAfterAnOpenWhatItShowedWhenSaved();
    void everyScreenOfEveryKindReadsAlikeOnEitherDevice();
    void linesOpenAsTheyWereDrawn();
    void eachItemOpensWithTheFlagsOfItsOwnRead();
    void everyFieldOfEachScreenComesBackItsOwn();
    void projectWithoutAWindowReadsBackEqual();
    void damagedFilesAreRefusedWhole();
    void failedSaveKeepsTheOldFile();
    void refusedPasswordLeavesNoProject();
    void passwordDialogComparesExactly();
    void saveAsTargetEndsWithItsProject();
    void cancelledOpenKeepsTheProject();
    void failedSaveAsChangesNothing();
    void saveWritesIntoTheFolderHoweverItsTextEnds_data();
    void saveWritesIntoTheFolderHoweverItsTextEnds();
    void openThroughItsDialogOpensTheChosenFile();
    void lockedItemsShowTheirLockAfterOpen();
    void openedControlsHaveDistinctIds();
    void theNextIdIsPastTheScreensItemsAndTheirGroupsMembers();
    void openedIdsFollowTheStackingOrderAndSkipHeldOnes_data();
    void openedIdsFollowTheStackingOrderAndSkipHeldOnes();
    void equalZsKeepTheirStackingThroughSaveAndOpen();
    void topTwoSharingAZAndATopLevelPicture();
    void anOpenedDropDownListLeavesAPicturePartBehind();
    void tinyProjectMatchesGoldenBytes();
    void olderVersionsOpenCompleted();
    void aFileOfANewerVersionIsRefusedInEitherLanguage();
    void corruptCountsLeaveNoProjectOpen();
    void eachRefusalComesBackAsAValueWithNoBoxShown();
    void anOpenThatFailsLeavesNoBranchOfTheOldProject_data();
    void anOpenThatFailsLeavesNoBranchOfTheOldProject();
    void theSaveDialogAsksBeforeOverwritingUnlessTheCallerDoes_data();
    void theSaveDialogAsksBeforeOverwritingUnlessTheCallerDoes();
    void saveOffTheGuiThreadShowsItsBoxOnTheGuiThread();
    void anOpenFreesTheScreensItReplacesOnceTheNewOnesAreShown_data();
    void anOpenFreesTheScreensItReplacesOnceTheNewOnesAreShown();
    void eachScreenIsHandedOverAsSoonAsItIsRead();
    void picturesShowTheirFilesAsTheyAreAtEachOpen();

private:
    void makeProject(Project &p);
    QString fileName() const { return env.path("demo.sm"); }

    TestEnv env;
    int boxes = 0;
    QString lastBox;
    QString lastTitle;
};

void TestProjectFile::initTestCase()
{
    QVERIFY(env.copyFromProgramDir("model.dat"));
    QVERIFY(!ModelCatalogue::instance().models().isEmpty());
}

void TestProjectFile::init()
{
    TestEnv::resetSeams();
    boxes = 0;
    VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
        ++boxes;
        lastBox = r.text;
        lastTitle = r.title;
        return int(QMessageBox::Ok);
    });
}

void TestProjectFile::cleanup() { TestEnv::resetSeams(); }

void TestProjectFile::makeProject(Project &p)
{
    p.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
    p.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
    p.projectInfo->sProjectName = "demo";
    for (int kind : {0, 1, 0}) {
        auto *scene = new VtlDrawScene;
        scene->nSceneKind = kind;
        scene->sceneName = QString("s%1").arg(p.sceneList.size());
        scene->sceneNumber = "001";
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        scene->backColor = QColor(1, 2, 3);
        scene->frontColor = QColor(4, 5, 6);
        MacroTrigger trigger;
        trigger.sMacroName = "m";
        trigger.nRate = 5;
        scene->macroTriggers << trigger;
        auto *rect = new QRectItem(QRectF(5, 5, 50, 40), nullptr);
        scene->addItemWithZ(rect, 1);
        rect->setFlag(QGraphicsItem::ItemIsMovable, false);
        for (int type = 0; type <= 5; ++type) {
            auto *s = new SwitchItem;
            s->createDefaultPicture();
            MultiStateOperation multi;
            multi.nStateCount = 3;
            multi.values = {1, 2, 3};
            s->setOperation(type, BitOperation(), WordOperation(), ScreenOperation(), FunctionOperation(), multi);
            StateText text;
            text.sText = "on";
            StatePicture picture;
            picture.nKind = 3;
            s->setStateAppearance(false, {{text}, {text}, {text}}, {picture, picture, picture});
            s->setPos(100 + 50 * type, 100);
            scene->addItemWithZ(s, 2 + type);
        }
        auto *group = new QItemGroup;
        group->setData(VtlItemData::Kind, 199);
        group->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
        scene->addItemWithZ(group, 20);
        p.addScene(scene);
    }
    MacroRecord macro;
    macro.sName = "m";
    macro.sSource = "int main;";
    macro.functionNames = {"f"};
    p.macros << macro;
    p.noProject = false;
}

namespace {

QByteArray sceneBytes(VtlDrawScene *scene)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(out);
    SceneStream::writeScene(out, scene);
    return bytes;
}

QList<QByteArray> sceneBytes(const Project &p)
{
    QList<QByteArray> list;
    for (VtlDrawScene *scene : p.sceneList)
        list << sceneBytes(scene);
    return list;
}

} // namespace

void TestProjectFile::roundTripKeepsEveryItem()
{
    Project p;
    makeProject(p);
    const QList<QByteArray> before = sceneBytes(p);
    QSignalSpy saved(&p, &Project::savedChanged);
    QVERIFY(ProjectFile::write(p, fileName(), 1));
    QVERIFY(p.saved);
    QCOMPARE(saved.size(), 1);
    p.discardScenes();
    QVERIFY(ProjectFile::read(p, fileName()));
    QCOMPARE(p.sceneList.size(), 3);
    QCOMPARE(p.sceneList.at(1)->nSceneKind, 1);
    // The screen's two colours differ, so a swap or one read twice shows.
    QCOMPARE(p.sceneList.at(0)->backColor, QColor(1, 2, 3));
    QCOMPARE(p.sceneList.at(0)->frontColor, QColor(4, 5, 6));
    QCOMPARE(p.sceneList.at(0)->topLevelItems().size(), 8);
    QCOMPARE(p.macros.size(), 1);
    QCOMPARE(sceneBytes(p).size(), before.size());
    // Loading redraws every switch in its state; from then on a save and an open change nothing.
    const QList<QByteArray> shown = sceneBytes(p);
    // The open completes the model's texts; from then on a save and an open change nothing.
    const QByteArray file = ProjectFile::bytes(p, 1);
    QVERIFY(ProjectFile::write(p, fileName(), 1));
    QVERIFY(ProjectFile::read(p, fileName()));
    QCOMPARE(ProjectFile::bytes(p, 1), file);
    QCOMPARE(sceneBytes(p), shown);
    QCOMPARE(boxes, 0);
}

namespace {

QImage drawnScreen(VtlDrawScene *scene)
{
    QImage image(scene->screenRect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), scene->screenRect);
    return image;
}

// Each control of each screen with the state and language it shows.
QStringList shownStates(const Project &p)
{
    QStringList out;
    for (VtlDrawScene *scene : p.sceneList) {
        for (QGraphicsItem *item : scene->topLevelItems()) {
            if (item->type() == QItemGroup::Type) {
                const auto *group = static_cast<QItemGroup *>(item);
                out << QStringLiteral("%1 %2 kind %3 state %4 language %5")
                           .arg(scene->sceneName, ControlIds::id(item))
                           .arg(group->kind())
                           .arg(group->currentState())
                           .arg(group->currentLanguage());
            }
        }
    }
    return out;
}

} // namespace

// A project of every control kind, each control showing texts of its own in every state and
// language, in the second state and the third language where it has them: after a save and an
// open every screen is drawn as it was, each control in its own state and language.
void TestProjectFile::everyControlShowsAfterAnOpenWhatItShowedWhenSaved()
{
    Project p;
    QVERIFY(ProjectFile::read(p, TestEnv::sourceDir() + QStringLiteral("/tests/mainwindow/fixtures/everykind.sm")));
    const int languages = p.systemParams->nLanguageCount;
    QVERIFY(languages >= 3);
    int inThirdLanguage = 0;
    {
        const ProjectContext::Scope working(p);
        for (VtlDrawScene *scene : std::as_const(p.sceneList)) {
            for (QGraphicsItem *item : scene->topLevelItems()) {
                if (item->type() != QItemGroup::Type)
                    continue;
                auto *group = static_cast<QItemGroup *>(item);
                group->setLanguageCount(languages);
                for (int state = 0; state < 3; ++state) {
                    for (int language = 0; language < languages; ++language)
                        group->setStateText(state, language, QStringLiteral("S%1L%2").arg(state).arg(language));
                }
                group->changeState(1, 2);
                // A control without such a state or language shows its own again, in its new texts.
                if (group->currentLanguage() != 2)
                    group->changeState(qMax(0, group->currentState()), qMax(0, group->currentLanguage()));
                else
                    ++inThirdLanguage;
            }
        }
    }
    QVERIFY(inThirdLanguage >= 2);
    const QStringList states = shownStates(p);
    QList<QImage> drawn;
    for (VtlDrawScene *scene : std::as_const(p.sceneList))
        drawn << drawnScreen(scene);
    QVERIFY(ProjectFile::write(p, fileName(), 1));

    Project back;
    QVERIFY(ProjectFile::read(back, fileName()));
    QCOMPARE(back.sceneList.size(), p.sceneList.size());
    QCOMPARE(shownStates(back), states);
    for (int i = 0; i < back.sceneList.size(); ++i)
        QVERIFY2(drawnScreen(back.sceneList.at(i)) == drawn.at(i), qPrintable(back.sceneList.at(i)->sceneName));
    QCOMPARE(boxes, 0);
}

// Each screen of a project of every control kind, read as the open reads it (its own device,
// runs of fields at once) and field by field (a buffer), whole and cut short at a stride: the
// same items and bytes back, or the same refusal.
void TestProjectFile::everyScreenOfEveryKindReadsAlikeOnEitherDevice()
{
    Project p;
    QVERIFY(ProjectFile::read(p, TestEnv::sourceDir() + QStringLiteral("/tests/mainwindow/fixtures/everykind.sm")));
    const ProjectContext::Scope working(p);
    const auto readOn = [](bool opened, const QByteArray &bytes, bool *ok) {
        EitherDevice device(bytes, opened);
        QDataStream in(device.device());
        pinStreamVersion(in);
        auto scene = std::make_unique<VtlDrawScene>();
        *ok = SceneStream::readScene(in, scene.get()) && in.status() == QDataStream::Ok;
        return scene;
    };
    for (VtlDrawScene *scene : std::as_const(p.sceneList)) {
        const QByteArray bytes = sceneBytes(scene);
        bool fastOk = false, slowOk = false;
        const auto fast = readOn(true, bytes, &fastOk);
        const auto slow = readOn(false, bytes, &slowOk);
        QVERIFY2(fastOk && slowOk, qPrintable(scene->sceneName));
        QCOMPARE(fast->topLevelItems().size(), scene->topLevelItems().size());
        QCOMPARE(sceneBytes(fast.get()), bytes);
        QCOMPARE(sceneBytes(slow.get()), bytes);
        for (int cut = 1; cut < bytes.size(); cut += 61) {
            const auto a = readOn(true, bytes.left(cut), &fastOk);
            const auto b = readOn(false, bytes.left(cut), &slowOk);
            QVERIFY2(!fastOk && !slowOk, qPrintable(QStringLiteral("%1 cut at %2").arg(scene->sceneName).arg(cut)));
            QCOMPARE(a->topLevelItems().size(), 0);
            QCOMPARE(b->topLevelItems().size(), 0);
        }
    }
}

namespace {

QImage paintedScene(QGraphicsScene *scene)
{
    QImage image(360, 260, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), QRectF(image.rect()));
    return image;
}

template <class Line>
Line *drawnLine(int i)
{
    QPainterPath path(QPointF(10 + 7 * i, 12 + 9 * i));
    path.lineTo(QPointF(80 + 11 * i, 30 + 13 * i));
    if (i % 3 == 1)
        path.lineTo(QPointF(40 + 5 * i, 90 + 6 * i));
    auto *line = new Line(path, nullptr);
    line->setLineColor(QColor(20 + 30 * i, 200 - 17 * i, 60 + 11 * i));
    line->setAlpha(255 - 19 * i);
    line->setLineWidth(1 + i % 4);
    line->setLineType(1 + i % 5);
    line->setEndArrow(i % 4);
    line->setEndShape(i % 3);
    line->setPos(3 * i, 2 * i);
    line->setVisible(i % 5 != 4);
    line->setName(i % 2 ? QStringLiteral("line%1").arg(i) : QString());
    VtlItemData::set(line, VtlItemData::Kind, i % 3);
    VtlItemData::set(line, VtlItemData::Addresses, i % 2 ? QStringList{QStringLiteral("LW%1").arg(i)} : QStringList());
    line->itemId = 500 + i;
    // As the drawing tools leave it.
    line->setFlags(line->flags() | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    return line;
}

} // namespace

// Lines of every class, end shape and arrow, half locked, with stacking set apart, each with a
// copy of the same pen and path placed elsewhere (locked where the first is not): each opens
// with the pen, path, flags, data, stacking and look it was drawn with, on either device, and
// with the open's shortcuts or without them.
void TestProjectFile::linesOpenAsTheyWereDrawn()
{
    VtlDrawScene drawn;
    drawn.setScreenRect(QRectF(0, 0, 360, 300));
    QList<QGraphicsItem *> lines;
    for (int i = 0; i < 12; ++i) {
        for (int copy = 0; copy < 2; ++copy) {
            QGraphicsItem *line = nullptr;
            switch (i % 4) {
            case 0: line = drawnLine<QLineItem>(i); break;
            case 1: line = drawnLine<QFoldLineItem>(i); break;
            case 2: line = drawnLine<QFreeLineItem>(i); break;
            default: line = drawnLine<QLineCircleItem>(i); break;
            }
            if (copy) {
                line->setPos(line->pos() + QPointF(5, 40));
                VtlDrawScene::drawBase(line)->itemId += 100;
            }
            // Two share a z: the later drawn stays on top.
            drawn.addItemWithZ(line, i == 7 && !copy ? 3 : 40 - 2 * i - copy);
            lines << line;
        }
    }
    // Painted before the lock puts its marks on.
    const QImage look = paintedScene(&drawn);
    for (int i = 1; i < lines.size(); i += 2)
        lines.at(i)->setSelected(true);
    drawn.lockSelection(true);
    drawn.clearSelection();
    const QByteArray bytes = sceneBytes(&drawn);
    {
        const FastPaths::Off fieldByField;
        QCOMPARE(sceneBytes(&drawn), bytes);
    }
    const QList<QGraphicsItem *> before = drawn.topLevelItems();
    for (const int way : {0, 1, 2}) {
        const bool opened = way > 0;
        std::unique_ptr<FastPaths::Off> off(way == 2 ? new FastPaths::Off : nullptr);
        EitherDevice device(bytes, opened);
        QDataStream in(device.device());
        pinStreamVersion(in);
        VtlDrawScene back;
        QVERIFY(SceneStream::readScene(in, &back));
        QCOMPARE(sceneBytes(&back), bytes);
        const QList<QGraphicsItem *> after = back.topLevelItems();
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i) {
            const auto *a = static_cast<QGraphicsPathItem *>(before.at(i));
            const auto *b = static_cast<QGraphicsPathItem *>(after.at(i));
            const QByteArray at = QByteArray::number(i) + (way == 0 ? " buffer" : way == 1 ? " opened" : " opened, no shortcut");
            QVERIFY2(a->type() == b->type(), at);
            QVERIFY2(a->pen() == b->pen(), at);
            QVERIFY2(a->path() == b->path(), at);
            // The lock's mark, which follows its item, comes with the open's refresh, not the read.
            QCOMPARE(b->flags(), a->flags() & ~QGraphicsItem::ItemSendsScenePositionChanges);
            QVERIFY2(a->zValue() == b->zValue() && a->pos() == b->pos() && a->isVisible() == b->isVisible(), at);
            QVERIFY2(VtlItemData::name(a) == VtlItemData::name(b) && VtlItemData::kind(a) == VtlItemData::kind(b)
                         && VtlItemData::addresses(a) == VtlItemData::addresses(b), at);
            QVERIFY2(VtlDrawScene::drawBase(before.at(i))->itemId
                         == VtlDrawScene::drawBase(after.at(i))->itemId, at);
        }
        QCOMPARE(paintedScene(&back), look);
    }
}

// Every top-level item of every kind opens with the flags a read of that item alone gives it,
// movable as it was stored.
void TestProjectFile::eachItemOpensWithTheFlagsOfItsOwnRead()
{
    Project p;
    QVERIFY(ProjectFile::read(p, TestEnv::sourceDir() + QStringLiteral("/tests/mainwindow/fixtures/everykind.sm")));
    const ProjectContext::Scope working(p);
    int locked = 0, compared = 0;
    for (VtlDrawScene *scene : std::as_const(p.sceneList)) {
        // Half of each screen locked, so both flag sets are met for every kind.
        const QList<QGraphicsItem *> items = scene->topLevelItems();
        scene->clearSelection();
        for (int i = 0; i < items.size(); i += 2)
            items.at(i)->setSelected(true);
        scene->lockSelection(true);
        scene->clearSelection();
        const QByteArray bytes = sceneBytes(scene);
        EitherDevice device(bytes, true);
        QDataStream in(device.device());
        pinStreamVersion(in);
        VtlDrawScene back;
        QVERIFY(SceneStream::readScene(in, &back));
        const QList<QGraphicsItem *> after = back.topLevelItems();
        QCOMPARE(after.size(), items.size());
        for (int i = 0; i < after.size(); ++i) {
            QGraphicsItem *item = items.at(i);
            QByteArray one;
            {
                QDataStream out(&one, QIODevice::WriteOnly);
                pinStreamVersion(out);
                ItemStream::writeItem(out, item);
            }
            QDataStream alone(one);
            pinStreamVersion(alone);
            std::unique_ptr<QGraphicsItem> single(ItemStream::readItem(alone, ItemStream::recordCode(item)));
            QVERIFY(single);
            QGraphicsItem::GraphicsItemFlags expected = single->flags() | QGraphicsItem::ItemIsSelectable;
            expected.setFlag(QGraphicsItem::ItemIsMovable, bool(item->flags() & QGraphicsItem::ItemIsMovable));
            locked += !(expected & QGraphicsItem::ItemIsMovable);
            QCOMPARE(after.at(i)->flags(), expected);
            ++compared;
        }
    }
    QVERIFY(locked > 0 && locked < compared);
}

// Two screens and a window whose every field of the screen record differs from its default and
// from the other screens' (a window placed away from the corner, flags set and not, two
// screen macros each with its own rate, count, mode and trigger): each reads back its own.
void TestProjectFile::everyFieldOfEachScreenComesBackItsOwn()
{
    const auto trigger = [](int i) {
        MacroTrigger t;
        t.sMacroName = QStringLiteral("macro%1").arg(i);
        t.sEntry = QStringLiteral("entry%1").arg(i);
        t.nRate = 3 + i;
        t.nRunCount = 20 + 7 * i;
        t.nMode = qint16(i % 2);
        t.triggerAddr.sAddrNum = QString::number(60 + i);
        t.nExtraValue = 90 + i;
        t.bExtraFlag = i % 2 == 0;
        return t;
    };
    QList<VtlDrawScene *> written;
    for (int s = 0; s < 3; ++s) {
        auto *scene = new VtlDrawScene;
        scene->sceneName = QStringLiteral("screen%1").arg(s);
        scene->sceneNumber = QStringLiteral("00%1").arg(s + 4);
        scene->nSceneKind = s == 2 ? 1 : 0;
        scene->setScreenRect(QRectF(0, 0, 320 + 40 * s, 200 + 10 * s));
        scene->backColor = QColor(10 + s, 20 + s, 30 + s);
        scene->frontColor = QColor(40 + s, 50 + s, 60 + s);
        scene->backgroundMode = s;
        scene->fillPattern = 5 + s;
        scene->picturePath = QStringLiteral("pictures/back%1.png").arg(s);
        scene->centered = s != 1;
        scene->windowFlag = s == 1 || s == 2;
        scene->windowPos = QPoint(17 + 100 * s, 9 + 30 * s);
        scene->sceneFlag = s == 0;
        scene->closeButton = s == 2;
        scene->startScreen = s == 1;
        for (int v = 0; v < 3; ++v)
            scene->sceneValues[v] = 100 * s + 10 * v + 1;
        scene->macroTriggers = {trigger(2 * s), trigger(2 * s + 1)};
        written << scene;
    }
    for (VtlDrawScene *scene : std::as_const(written)) {
        const QByteArray bytes = sceneBytes(scene);
        for (const bool opened : {false, true}) {
            EitherDevice device(bytes, opened);
            QDataStream in(device.device());
            pinStreamVersion(in);
            VtlDrawScene back;
            QVERIFY(SceneStream::readScene(in, &back));
            QCOMPARE(back.sceneName, scene->sceneName);
            QCOMPARE(back.sceneNumber, scene->sceneNumber);
            QCOMPARE(back.nSceneKind, scene->nSceneKind);
            QCOMPARE(back.screenRect, scene->screenRect);
            QCOMPARE(back.backColor, scene->backColor);
            QCOMPARE(back.frontColor, scene->frontColor);
            QCOMPARE(back.backgroundMode, scene->backgroundMode);
            QCOMPARE(back.fillPattern, scene->fillPattern);
            QCOMPARE(back.picturePath, scene->picturePath);
            QCOMPARE(back.centered, scene->centered);
            QCOMPARE(back.windowFlag, scene->windowFlag);
            QCOMPARE(back.windowPos, scene->windowPos);
            QCOMPARE(back.sceneFlag, scene->sceneFlag);
            QCOMPARE(back.closeButton, scene->closeButton);
            QCOMPARE(back.startScreen, scene->startScreen);
            for (int v = 0; v < 3; ++v)
                QCOMPARE(back.sceneValues[v], scene->sceneValues[v]);
            QCOMPARE(back.macroTriggers.size(), 2);
            for (int t = 0; t < 2; ++t)
                QVERIFY2(back.macroTriggers.at(t) == scene->macroTriggers.at(t), qPrintable(scene->sceneName));
        }
    }
    qDeleteAll(written);
}

void TestProjectFile::projectWithoutAWindowReadsBackEqual()
{
    Project first;
    first.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
    first.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
    first.systemParams->sModelText = first.systemParams->sModelName + "(7 inch)";
    first.systemParams->nLanguageCount = 1;
    first.systemSettings->bitAlarm.BitAlarmType = 2;
    first.projectInfo->sProjectName = "bare";
    first.projectInfo->sPlcMaker = "DELTA";
    for (int i = 0; i < 2; ++i) {
        auto *scene = new VtlDrawScene;
        scene->sceneName = QString("screen%1").arg(i);
        scene->sceneNumber = QString("00%1").arg(i);
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        auto *sw = new SwitchItem;
        sw->createDefaultPicture();
        BitOperation bit;
        bit.addrWrite.sShowAddr = "LB7";
        bit.addrWrite.sAddrNum = "7";
        sw->setOperation(0, bit, WordOperation(), ScreenOperation(), FunctionOperation(), MultiStateOperation());
        sw->setPos(40, 40);
        scene->addItemWithZ(sw, 1);
        auto *text = new StaticTextItem;
        text->createDefaultPicture();
        StaticTextParams params;
        params.sText = QString("text%1").arg(i);
        text->setTextParams(params);
        text->setPos(200, 40);
        scene->addItemWithZ(text, 2);
        first.addScene(scene);
    }
    // A macro and a library of their own, and project variables, every field unlike its
    // neighbour and its default: a swapped or dropped field shows.
    auto variable = [](const QString &name, const QString &address, int type, int access, int length) {
        MacroVariable v;
        v.sName = name;
        v.address.sShowAddr = address;
        v.address.sRegName = address.left(2);
        v.address.sAddrNum = address.mid(2);
        v.nDataType = type;
        v.nAccess = access;
        v.nLength = length;
        return v;
    };
    MacroRecord macro;
    macro.sName = "speed";
    macro.sSource = "int main(void) { return 0; }";
    macro.functionNames = {"main", "ramp"};
    macro.bCompiled = true;
    macro.md5 = "0123456789abcdef";
    macro.variables = {variable("a", "LW12", 3, 1, 4), variable("b", "LB7", 0, 2, 1), variable("c", "LW30", 7, 0, 2)};
    MacroRecord library = macro;
    library.sName = "lib";
    library.isMacro = false;
    library.bCompiled = false;
    library.md5.clear();
    library.variables = {variable("d", "LW44", 5, 1, 3)};
    first.macros = {macro, library};
    first.macroVariableList = {variable("e", "LW50", 6, 0, 5), variable("f", "LW60", 1, 1, 6)};
    QVERIFY(ProjectFile::write(first, fileName(), 1));

    Project second;
    QSignalSpy reset(&second, &Project::reset);
    QSignalSpy added(&second, &Project::sceneAdded);
    QVERIFY(ProjectFile::read(second, fileName()));
    QCOMPARE(reset.size(), 1);
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.at(1).at(0).toInt(), 1);
    QCOMPARE(second.sceneList.size(), 2);
    for (int i = 0; i < 2; ++i) {
        VtlDrawScene *scene = second.sceneList.at(i);
        QCOMPARE(scene->sceneName, first.sceneList.at(i)->sceneName);
        QCOMPARE(scene->topLevelItems().size(), 2);
        QCOMPARE(sceneBytes(scene), sceneBytes(first.sceneList.at(i)));
    }
    QCOMPARE(*second.systemSettings, *first.systemSettings);
    QCOMPARE(*second.projectInfo, *first.projectInfo);
    QCOMPARE(second.macros, first.macros);
    QCOMPARE(second.macroVariableList, first.macroVariableList);
    // The open completes the parameters with the model's texts; nothing else differs.
    SystemParams params = *second.systemParams;
    QCOMPARE(params.sResolutionText, ModelCatalogue::instance().models().first().pixels());
    for (QString SystemParams::*text : {&SystemParams::sSizeText, &SystemParams::sResolutionText,
                                         &SystemParams::sDisplayText, &SystemParams::sMemoryText,
                                         &SystemParams::sFlashText, &SystemParams::sVoltageText,
                                         &SystemParams::sComPortsText, &SystemParams::sCanPortsText,
                                         &SystemParams::sUsbText, &SystemParams::sEthernetText})
        params.*text = first.systemParams->*text;
    QVERIFY(params == *first.systemParams);
    QCOMPARE(second.loadedVersion, kProjectVersion);
    QCOMPARE(boxes, 0);
}

void TestProjectFile::damagedFilesAreRefusedWhole()
{
    Project p;
    makeProject(p);
    QVERIFY(ProjectFile::write(p, fileName(), 1));
    QFile f(fileName());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    const QString cutName = env.path("cut.sm");
    for (int cut = 0; cut < whole.size(); cut += qMax(1, int(whole.size() / 150))) {
        QFile out(cutName);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(whole.left(cut));
        out.close();
        Project reader;
        boxes = 0;
        const ProjectFile::ReadResult read = ProjectFile::read(reader, cutName);
        QVERIFY2(!read, qPrintable(QString::number(cut)));
        QVERIFY(reader.sceneList.isEmpty());
        QVERIFY(!reader.systemParams);
        // Told once, by the caller: the read hands the box back and shows none.
        QCOMPARE(read.failure, ProjectFile::ReadResult::Failure::Damaged);
        QVERIFY(read.hasBox());
        QCOMPARE(boxes, 0);
    }
}

void TestProjectFile::failedSaveKeepsTheOldFile()
{
    Project p;
    makeProject(p);
    QVERIFY(ProjectFile::write(p, fileName(), 1));
    const QByteArray old = fileBytes(fileName());
    const QString other = env.path("other.sm");
    {
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("earlier save-as target");
    }
    p.sceneList.first()->sceneName = "changed";
    // A disk that fills before, in the middle of and at the last byte of the save, and of a
    // save under another name over an earlier file: each is told, and each file stays whole.
    for (const qint64 budget : {qint64(0), qint64(old.size() / 2), qint64(old.size() - 1)}) {
        for (const QString &target : {fileName(), other}) {
            const QByteArray before = fileBytes(target);
            p.saved = false;
            boxes = 0;
            SafeWrite::setByteBudget(budget);
            const bool ok = ProjectFile::write(p, target, 1);
            SafeWrite::setByteBudget(-1);
            QVERIFY(!ok);
            QVERIFY(!p.saved);
            QCOMPARE(boxes, 1);
            // The message names the file and the file system's reason, not a wrong path.
            QVERIFY2(lastBox.contains(target) && lastBox.contains("No space left on device"), qPrintable(lastBox));
            QCOMPARE(fileBytes(target), before);
        }
    }
    {
        FileSizeLimit full(rlim_t(old.size() / 2));
        boxes = 0;
        QVERIFY(!ProjectFile::write(p, other, 1));
    }
    QCOMPARE(boxes, 1);
    QVERIFY2(lastBox.contains(other) && lastBox.contains("File too large"), qPrintable(lastBox));
    QCOMPARE(fileBytes(fileName()), old);
    QVERIFY(ProjectFile::write(p, other, 1));
    QVERIFY(p.saved);
}

void TestProjectFile::refusedPasswordLeavesNoProject()
{
    Project p;
    makeProject(p);
    p.systemSettings->bUsePWD = true;
    p.systemSettings->sPWD = "secret";
    QVERIFY(ProjectFile::write(p, fileName(), 1));
    Project reader;
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    QVERIFY(!ProjectFile::read(reader, fileName()));
    QVERIFY(reader.sceneList.isEmpty());
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Accepted); });
    QVERIFY(ProjectFile::read(reader, fileName()));
    QCOMPARE(reader.sceneList.size(), 3);
    // A caller's own question gets the stored password.
    QString asked;
    reader.discardScenes();
    QVERIFY(!ProjectFile::read(reader, fileName(), nullptr, [&asked](const QString &password) {
        asked = password;
        return false;
    }));
    QCOMPARE(asked, QString("secret"));
    QVERIFY(reader.sceneList.isEmpty());
}

void TestProjectFile::passwordDialogComparesExactly()
{
    // Letter case counts: "abc" does not open a project protected by "Abc", nor does "Abc ".
    for (const QString &typed : {QStringLiteral("abc"), QStringLiteral("ABC"), QStringLiteral("Abc "), QString()}) {
        boxes = 0;
        QFilePassWordDlg dialog(QStringLiteral("Abc"), nullptr);
        dialog.findChild<QLineEdit *>(QStringLiteral("FilePassWordEntry"))->setText(typed);
        dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        QVERIFY2(dialog.result() != QDialog::Accepted, qPrintable(typed));
        QCOMPARE(boxes, 1);
    }
    // It says what it asks for, in the interface's language.
    for (bool english : {false, true}) {
        englishUi = english;
        QFilePassWordDlg asking(QStringLiteral("Abc"), nullptr);
        englishUi = false;
        QCOMPARE(asking.windowTitle(), english ? QStringLiteral("Password") : QStringLiteral("密码"));
    }
    boxes = 0;
    QFilePassWordDlg dialog(QStringLiteral("Abc"), nullptr);
    dialog.findChild<QLineEdit *>(QStringLiteral("FilePassWordEntry"))->setText(QStringLiteral("Abc"));
    dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(boxes, 0);
}

void TestProjectFile::saveAsTargetEndsWithItsProject()
{
    MainWindow w;
    makeProject(*w.project);
    QVERIFY(ProjectFile::write(*w.project, fileName(), 1));
    w.project->saveAsTarget = env.path("other.sm");
    w.project->saved = true;
    QSignalSpy added(w.project, &Project::sceneAdded);
    w.projectActions->createopenprodlg(fileName());
    QVERIFY(!w.project->noProject);
    QVERIFY(w.project->saveAsTarget.isEmpty());
    QCOMPARE(w.project->projectInfo->sProjectName, QString("demo"));
    QCOMPARE(added.size(), 3);
    QVERIFY(w.windowTitle().endsWith("demo.sm--s0"));
}

// Open from the menu with the file dialog cancelled, after either answer to the save question:
// the project that was open stays open with its screens, tabs, tree, title and changes.
void TestProjectFile::cancelledOpenKeepsTheProject()
{
    MainWindow w;
    makeProject(*w.project);
    QVERIFY(ProjectFile::write(*w.project, fileName(), 1));
    w.project->saved = true;
    w.projectActions->createopenprodlg(fileName());
    QVERIFY(!w.project->noProject);
    auto *open = w.findChild<QAction *>("action_open_pro");
    QVERIFY(open);
    int chosen = 0;
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &) {
        ++chosen;
        return QString();
    });
    auto state = [&] {
        QStringList tabs;
        for (int i = 0; i < w.screenTabs->count(); ++i)
            tabs << w.screenTabs->tabText(i);
        return QStringList{w.windowTitle(), tabs.join(','), QString::number(w.screenCombo->count()),
                           QString::number(w.treeActions->screenNode->childCount()),
                           QString::number(w.project->sceneList.size()), w.project->sceneList.value(0)->sceneName,
                           w.project->projectInfo->sProjectName};
    };
    const QStringList before = state();
    VtlDrawScene *first = w.project->sceneList.first();
    QCOMPARE(before.at(3), QString("2"));

    // Saved: no question, the file dialog, Cancel.
    open->trigger();
    QCOMPARE(chosen, 1);
    QCOMPARE(boxes, 0);
    QVERIFY(!w.project->noProject);
    QVERIFY(w.projectActions->treeActive());
    QCOMPARE(state(), before);
    QCOMPARE(w.editView->scene(), first);
    QVERIFY(w.findChild<QAction *>("action_save_as")->isEnabled());

    // Changed and not saved: "No" at the question, then Cancel keeps the changes too.
    first->sceneName = "changed";
    w.project->setModified();
    VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
        ++boxes;
        lastBox = r.text;
        return int(QMessageBox::No);
    });
    open->trigger();
    QCOMPARE(chosen, 2);
    QCOMPARE(boxes, 1);
    QVERIFY(!w.project->noProject);
    QVERIFY(!w.project->saved);
    QCOMPARE(w.project->sceneList.first(), first);
    QCOMPARE(first->sceneName, QString("changed"));
    QCOMPARE(w.treeActions->screenNode->childCount(), 2);

    // A recent project, given up at the question or opened, is not what the next Open opens:
    // that one asks for its file.
    auto answer = [this](QMessageBox::StandardButton button) {
        VtlDialogs::setBoxAnswerer([this, button](const VtlDialogs::BoxRequest &r) {
            ++boxes;
            lastBox = r.text;
            return int(button);
        });
    };
    answer(QMessageBox::Cancel);
    w.projectActions->openRecentFile(fileName());
    QCOMPARE(boxes, 2);
    QCOMPARE(w.project->sceneList.first(), first);
    answer(QMessageBox::No);
    open->trigger();
    QCOMPARE(boxes, 3);
    QCOMPARE(chosen, 3);
    QCOMPARE(w.project->sceneList.first(), first);
    QCOMPARE(first->sceneName, QString("changed"));
    w.projectActions->openRecentFile(fileName());
    QCOMPARE(boxes, 4);
    QCOMPARE(chosen, 3);
    QVERIFY(w.project->saved);
    QCOMPARE(w.project->sceneList.first()->sceneName, before.at(5));
    open->trigger();
    QCOMPARE(chosen, 4);
    VtlDialogs::setFileAnswerer(nullptr);
}

// Save As onto a full disk: the earlier file stays whole and the user is told why; the window
// still names the project's own file, which stays unsaved and is where the next Save goes.
void TestProjectFile::failedSaveAsChangesNothing()
{
    MainWindow w;
    makeProject(*w.project);
    QVERIFY(ProjectFile::write(*w.project, fileName(), 1));
    w.project->saved = true;
    w.projectActions->createopenprodlg(fileName());
    QVERIFY(!w.project->noProject);
    const QString other = env.path("other.sm");
    {
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("earlier file");
    }
    w.project->sceneList.first()->sceneName = "changed";
    w.project->setModified();
    const QString title = w.windowTitle();
    const QByteArray own = fileBytes(fileName());
    QString answer = env.path("other");
    int opening = 0;
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        opening += r.kind == VtlDialogs::FileRequest::Kind::Save ? 0 : 1;
        return answer;
    });
    auto *saveAs = w.findChild<QAction *>("action_save_as");
    auto *save = w.findChild<QAction *>("action_save");
    {
        FileSizeLimit full(rlim_t(own.size() / 2));
        saveAs->trigger();
    }
    QCOMPARE(boxes, 1);
    QVERIFY2(lastBox.contains(other) && lastBox.contains("File too large"), qPrintable(lastBox));
    QCOMPARE(fileBytes(other), QByteArray("earlier file"));
    QCOMPARE(w.windowTitle(), title);
    QVERIFY(!w.project->saved);
    QVERIFY(save->isEnabled());
    QVERIFY(w.project->saveAsTarget.isEmpty());

    // The next Save writes the project's own file, and leaves the title and the folder as they are.
    QString &folder = w.project->projectInfo->sProjectFolder;
    folder = QFileInfo(fileName()).absolutePath() + '/';
    save->trigger();
    QCOMPARE(boxes, 1);
    QVERIFY(w.project->saved);
    QCOMPARE(folder, QFileInfo(fileName()).absolutePath() + '/');
    QCOMPARE(fileBytes(other), QByteArray("earlier file"));
    QVERIFY(fileBytes(fileName()) != own);
    QCOMPARE(w.windowTitle(), title);

    // A cancelled Save As changes nothing either; one that is written takes the project there.
    w.project->setModified();
    answer.clear();
    saveAs->trigger();
    QVERIFY(!w.project->saved);
    QCOMPARE(w.windowTitle(), title);
    answer = other;
    saveAs->trigger();
    QCOMPARE(boxes, 1);
    QVERIFY(w.project->saved);
    QCOMPARE(w.windowTitle(), "VantrelStudio--" + other);
    {
        Project reader;
        QVERIFY(ProjectFile::read(reader, other));
        QCOMPARE(reader.sceneList.first()->sceneName, QString("changed"));
    }
    const QByteArray ownNow = fileBytes(fileName());
    w.project->sceneList.first()->sceneName = "again";
    w.project->setModified();
    save->trigger();
    QCOMPARE(fileBytes(fileName()), ownNow);
    QVERIFY(w.project->saved);
    // Every Save As asked through a save dialog.
    QCOMPARE(opening, 0);
    VtlDialogs::setFileAnswerer(nullptr);
}

// The project's folder as a project file may hold it, with slashes or backslashes, with or
// without one at its end: File > Save writes the project's file in that folder, the folder
// keeps a separator at its end from then on, and the project is saved from that step alone.
void TestProjectFile::saveWritesIntoTheFolderHoweverItsTextEnds_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("end");
    QTest::newRow("slashes, one at the end") << "/" << "/";
    QTest::newRow("slashes, none at the end") << "/" << "";
    QTest::newRow("backslashes, one at the end") << "\\" << "\\";
    QTest::newRow("backslashes, none at the end") << "\\" << "";
}

void TestProjectFile::saveWritesIntoTheFolderHoweverItsTextEnds()
{
    QFETCH(QString, separator);
    QFETCH(QString, end);
    MainWindow w;
    makeProject(*w.project);
    QVERIFY(ProjectFile::write(*w.project, fileName(), 1));
    w.project->saved = true;
    w.projectActions->createopenprodlg(fileName());
    QVERIFY(!w.project->noProject);
    // A folder of the row's own: an earlier row's file is not this one's.
    static int row = 0;
    const QString target = env.path(QStringLiteral("elsewhere%1").arg(++row));
    QVERIFY(QDir().mkpath(target));
    QString &folder = w.project->projectInfo->sProjectFolder;
    folder = QString(target).replace(QLatin1Char('/'), separator.at(0)) + end;
    w.project->projectInfo->sProjectName = "named";
    w.project->setModified();
    auto *save = w.findChild<QAction *>("action_save");
    QVERIFY(save->isEnabled());
    save->trigger();
    QCOMPARE(boxes, 0);
    QVERIFY(QFile::exists(target + "/named.sm"));
    QVERIFY(w.project->saved);
    QVERIFY(!save->isEnabled());
    QVERIFY2(folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')), qPrintable(folder));
    Project back;
    QVERIFY(ProjectFile::read(back, target + "/named.sm"));
    QCOMPARE(back.sceneList.size(), w.project->sceneList.size());
}

// File > Open through its dialog, as a user chooses the file, while the newest recent project
// lies elsewhere: the project opens, saved, and the dialogs after it (Save As) start in the
// chosen file's folder.
void TestProjectFile::openThroughItsDialogOpensTheChosenFile()
{
    MainWindow w;
    {
        Project p;
        makeProject(p);
        p.sceneList.first()->sceneName = "chosen";
        QVERIFY(QDir().mkpath(env.path("picked")));
        QVERIFY(ProjectFile::write(p, env.path("picked/one.sm"), 1));
        QVERIFY(QDir().mkpath(env.path("recent")));
        QVERIFY(ProjectFile::write(p, env.path("recent/last.sm"), 1));
    }
    w.projectActions->addRecentFile(env.path("recent/last.sm"));
    QStringList folders;
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        folders << r.folder;
        return r.kind == VtlDialogs::FileRequest::Kind::Save ? QString() : env.path("picked/one.sm");
    });
    auto *open = w.findChild<QAction *>("action_open_pro");
    QVERIFY(open);
    open->trigger();
    QVERIFY(!w.project->noProject);
    QCOMPARE(w.project->sceneList.first()->sceneName, QString("chosen"));
    QVERIFY(w.project->saved);
    QCOMPARE(QDir(folders.first()).absolutePath(), QDir(env.path("recent")).absolutePath());
    w.findChild<QAction *>("action_save_as")->trigger();
    QCOMPARE(folders.size(), 2);
    QCOMPARE(QDir(folders.last()).absolutePath(), QDir(env.path("picked")).absolutePath());
    VtlDialogs::setFileAnswerer(nullptr);
}

// A locked item shows its lock picture as soon as the project is open, selected or not.
void TestProjectFile::lockedItemsShowTheirLockAfterOpen()
{
    MainWindow w;
    makeProject(*w.project);
    // One control of each screen movable.
    for (VtlDrawScene *scene : std::as_const(w.project->sceneList)) {
        for (QGraphicsItem *item : scene->topLevelItems()) {
            if (item->type() != QRectItem::Type) {
                item->setFlag(QGraphicsItem::ItemIsMovable, true);
                break;
            }
        }
    }
    QVERIFY(ProjectFile::write(*w.project, fileName(), 1));
    w.project->saved = true;
    w.projectActions->createopenprodlg(fileName());
    QVERIFY(!w.project->noProject);
    int locked = 0, movable = 0;
    for (VtlDrawScene *scene : std::as_const(w.project->sceneList)) {
        // A screen shows its padlocks from when it is first shown: the first at once, each
        // other one when the editor shows it.
        if (scene != w.project->sceneList.first()) {
            QVERIFY(scene->locksAwaitView());
            w.screenActions->showSceneInView(scene);
            QCOMPARE(w.editView->scene(), scene);
        }
        QVERIFY(!scene->locksAwaitView());
        for (QGraphicsItem *item : scene->topLevelItems()) {
            // A movable control shows none.
            if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item); base && (item->flags() & QGraphicsItem::ItemIsMovable)) {
                QVERIFY(!base->lockIcon);
                ++movable;
            }
            if (item->type() != QRectItem::Type || (item->flags() & QGraphicsItem::ItemIsMovable))
                continue;
            ++locked;
            QVERIFY(!item->isSelected());
            // The lock picture stands beside the item, at its top left.
            VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
            QVERIFY(base && base->lockIcon);
            QCOMPARE(base->lockIcon->type(), 66536);
            QCOMPARE(base->lockIcon->scene(), scene);
            QCOMPARE(base->lockIcon->scenePos(), item->sceneBoundingRect().topLeft());
        }
    }
    QCOMPARE(locked, 3);
    QCOMPARE(movable, int(w.project->sceneList.size()));
}

// The streams keep no control IDs: an open numbers every control in its family, the same way
// each time, and the tree lists each under its screen.
void TestProjectFile::openedControlsHaveDistinctIds()
{
    MainWindow w;
    makeProject(*w.project);
    QVERIFY(ProjectFile::write(*w.project, fileName(), 1));
    w.project->saved = true;
    const auto openedIds = [&]() {
        w.projectActions->createopenprodlg(fileName());
        QStringList ids;
        for (VtlDrawScene *scene : std::as_const(w.project->sceneList)) {
            for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
                if (dynamic_cast<SwitchItem *>(item))
                    ids << item->data(66537).toStringList().value(19);
            }
        }
        return ids;
    };
    const QStringList first = openedIds();
    QVERIFY(!w.project->noProject);
    QCOMPARE(first.size(), 18);
    QStringList distinct = first;
    distinct.removeDuplicates();
    QCOMPARE(distinct.size(), 18);
    QVERIFY(first.contains("SB0000"));
    QVERIFY(first.contains("SB0017"));
    QStringList listed;
    for (int i = 0; i < w.project->sceneList.size(); ++i) {
        QTreeWidgetItem *entry = w.treeActions->sceneEntries[i];
        QVERIFY(entry);
        for (int k = 0; k < entry->childCount(); ++k)
            listed << entry->child(k)->text(0);
    }
    listed.sort();
    distinct.sort();
    QCOMPARE(listed, distinct);

    w.project->saved = true;
    QCOMPARE(openedIds(), first);
}

// An open numbers controls screen by screen in stacking order (z, then the order they joined,
// which equal z values leave to decide), members of a user group in their group's place, and
// gives no number an item's address list already holds, on the first screen or a later one.
void TestProjectFile::openedIdsFollowTheStackingOrderAndSkipHeldOnes_data()
{
    QTest::addColumn<int>("holderScreen");
    QTest::newRow("held on the first screen") << 0;
    QTest::newRow("held on the last screen") << 1;
}

void TestProjectFile::openedIdsFollowTheStackingOrderAndSkipHeldOnes()
{
    QFETCH(int, holderScreen);
    Project saved;
    saved.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
    saved.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
    saved.projectInfo->sProjectName = "order";
    const auto newSwitch = [](double x) {
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        s->setPos(x, 10);
        return s;
    };
    // Stacking z values that differ from the order the save writes, two equal ones, a group of
    // the user's with two members, a plain group, a switch without parts and a shape holding
    // the ID SB0001.
    const QList<QList<double>> screens = {{5, 1, 3, 3}, {7, 0}};
    for (const QList<double> &zs : screens) {
        auto *scene = new VtlDrawScene;
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        double x = 0;
        for (double z : zs)
            scene->addItemWithZ(newSwitch(x += 60), z);
        if (saved.sceneList.size() == holderScreen) {
            auto *holder = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
            QStringList list(21);
            list[19] = "SB0001";
            holder->setData(VtlItemData::Addresses, list);
            scene->addItemWithZ(holder, 0);
        }
        if (saved.sceneList.isEmpty()) {
            auto *user = new QItemGroup;
            user->setData(VtlItemData::Kind, 199);
            user->addToGroup(newSwitch(400));
            user->addToGroup(newSwitch(460));
            scene->addItemWithZ(user, 2);
            auto *plain = new QItemGroup;
            plain->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
            scene->addItemWithZ(plain, 4);
            // A control a file brings without parts is numbered too.
            scene->addItemWithZ(new SwitchItem, 6);
        }
        saved.addScene(scene);
    }
    saved.noProject = false;
    QVERIFY(ProjectFile::write(saved, fileName(), 1));

    Project opened;
    QVERIFY(ProjectFile::read(opened, fileName()));
    QCOMPARE(opened.sceneList.size(), 2);
    QStringList ids, expected;
    const QStringList numbers = {"0000", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009"};
    for (VtlDrawScene *scene : std::as_const(opened.sceneList)) {
        for (QGraphicsItem *top : VtlDrawScene::stackedTopLevel(scene)) {
            for (QGraphicsItem *item : ControlIds::leaves(top)) {
                if (item->type() == QRectItem::Type)
                    QCOMPARE(ControlIds::id(item), item->parentItem() ? QString() : QString("SB0001"));
                if (dynamic_cast<SwitchItem *>(item)) {
                    expected << "SB" + numbers.value(int(ids.size()));
                    ids << ControlIds::id(item);
                }
            }
        }
    }
    QCOMPARE(ids.size(), 9);
    QCOMPARE(ids, expected);
}

// Shapes that share a z stack by the order they joined the screen; a save and an open, and a
// second pair, give the screen back as the user left it (with a z apart for scale).
// Every screen's items and the members of user groups at every depth hold item IDs, the
// parts of a control and of a plain group none: the next ID is past the largest of them, each
// one held is refused and the next one taken.
void TestProjectFile::theNextIdIsPastTheScreensItemsAndTheirGroupsMembers()
{
    Project p;
    const auto rect = [](int id) {
        auto *r = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
        r->itemId = id;
        return r;
    };
    for (int s = 0; s < 2; ++s) {
        auto *scene = new VtlDrawScene;
        scene->addItemWithZ(rect(3 + 10 * s), 1);
        auto *user = new QItemGroup;
        user->setData(VtlItemData::Kind, 199);
        user->itemId = 2 + s;
        auto *inner = new QItemGroup;
        inner->setData(VtlItemData::Kind, 199);
        inner->itemId = 4 + s;
        inner->addToGroup(rect(s == 1 ? 41 : 6));
        user->addToGroup(rect(7 + s));
        user->addToGroup(inner);
        scene->addItemWithZ(user, 2);
        // A plain group's and a control's parts carry numbers no ID counts.
        auto *plain = new QItemGroup;
        plain->itemId = 5;
        plain->addToGroup(rect(90));
        scene->addItemWithZ(plain, 3);
        p.addScene(scene);
    }
    QCOMPARE(p.nextItemId(), 42);
    QList<int> ids = p.itemIdList;
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<int>{2, 3, 3, 4, 5, 5, 5, 6, 7, 8, 13, 41}));
    for (int held : {3, 41, 7, 5})
        QVERIFY2(!p.reserveItemId(held, false), qPrintable(QString::number(held)));
    QVERIFY(p.reserveItemId(42, false));
    QVERIFY(!p.reserveItemId(42, true));
    QVERIFY(p.reserveItemId(90, false));
}

void TestProjectFile::equalZsKeepTheirStackingThroughSaveAndOpen()
{
    Project saved;
    makeProject(saved);
    VtlDrawScene *scene = saved.sceneList.first();
    qDeleteAll(scene->items());
    const auto stacking = [](VtlDrawScene *s) {
        QStringList names;
        for (QGraphicsItem *top : VtlDrawScene::stackedTopLevel(s))
            names << VtlItemData::name(top);
        return names;
    };
    const QList<QPair<QString, double>> shapes = {{"a", 1}, {"b", 1}, {"c", 3}, {"d", 1}, {"e", 0}};
    for (const auto &shape : shapes) {
        auto *rect = new QRectItem(QRectF(0, 0, 20, 20), nullptr);
        rect->setData(VtlItemData::Name, shape.first);
        scene->addItemWithZ(rect, shape.second);
    }
    const QStringList before = stacking(scene);
    QCOMPARE(before, QStringList({"e", "a", "b", "d", "c"}));
    QVERIFY(ProjectFile::write(saved, fileName(), 1));
    Project opened;
    QVERIFY(ProjectFile::read(opened, fileName()));
    QCOMPARE(stacking(opened.sceneList.first()), before);
    QVERIFY(ProjectFile::write(opened, fileName(), 1));
    Project again;
    QVERIFY(ProjectFile::read(again, fileName()));
    QCOMPARE(stacking(again.sceneList.first()), before);
}

// The screen's records topmost first when only the two on top share a z (the scene's stacking
// decides them), and a vector picture on its own, which the block marks present with its z.
void TestProjectFile::topTwoSharingAZAndATopLevelPicture()
{
    Project saved;
    makeProject(saved);
    VtlDrawScene *scene = saved.sceneList.first();
    qDeleteAll(scene->items());
    for (const auto &shape : QList<QPair<QString, double>>{{"a", 2}, {"b", 2}, {"c", 1}}) {
        auto *rect = new QRectItem(QRectF(0, 0, 20, 20), nullptr);
        rect->setData(VtlItemData::Name, shape.first);
        scene->addItemWithZ(rect, shape.second);
    }
    QVERIFY(ProjectFile::write(saved, fileName(), 1));
    Project opened;
    QVERIFY(ProjectFile::read(opened, fileName()));
    QStringList names;
    for (QGraphicsItem *top : VtlDrawScene::stackedTopLevel(opened.sceneList.first()))
        names << VtlItemData::name(top);
    QCOMPARE(names, QStringList({"c", "a", "b"}));

    qDeleteAll(scene->items());
    VectorPicture *picture = ItemStream::makeSvgItem(QStringLiteral(":/nothing.svg"));
    picture->setFlag(QGraphicsItem::ItemIsMovable, true);
    scene->addItemWithZ(picture, 4);
    QByteArray tail;
    QDataStream out(&tail, QIODevice::WriteOnly);
    pinStreamVersion(out);
    out << qint32(1) << true << qint32(VectorPicture::Type) << true << double(4);
    QVERIFY(sceneBytes(scene).endsWith(tail));
}

// A drop-down list shows no state pictures: the open drops a picture part a file brought
// along (a shape library keeps it) and keeps the other parts.
void TestProjectFile::anOpenedDropDownListLeavesAPicturePartBehind()
{
    Project saved;
    saved.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
    saved.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
    auto *scene = new VtlDrawScene;
    scene->setScreenRect(QRectF(0, 0, 800, 480));
    auto *list = new DropDownListItem;
    list->addToGroup(new QRectItem(QRectF(0, 0, 80, 20), nullptr));
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    list->addToGroup(new QPixmapItem(picture, QSize(8, 8)));
    scene->addItemWithZ(list, 1);
    saved.addScene(scene);
    saved.noProject = false;
    QVERIFY(ProjectFile::write(saved, fileName(), 1));

    Project opened;
    QVERIFY(ProjectFile::read(opened, fileName()));
    const QList<QGraphicsItem *> tops = opened.sceneList.at(0)->topLevelItems();
    QCOMPARE(tops.size(), 1);
    auto *back = dynamic_cast<DropDownListItem *>(tops.at(0));
    QVERIFY(back);
    QList<int> types;
    for (QGraphicsItem *part : back->childItems())
        types << part->type();
    QCOMPARE(types, QList<int>({QRectItem::Type}));
}

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

void TestProjectFile::tinyProjectMatchesGoldenBytes()
{
    Project p;
    p.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
    p.systemParams->sModelName = "VTL070";
    p.systemParams->sModelText = "VTL070";
    p.projectInfo->sProjectName = "tiny";
    for (int kind : {0, 1}) {
        auto *scene = new VtlDrawScene;
        scene->nSceneKind = kind;
        scene->sceneName = kind ? "w" : "s";
        scene->sceneNumber = "000";
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        p.addScene(scene);
    }
    const QByteArray bytes = ProjectFile::bytes(p, 1);
    // The header: the product text and the version, as a Qt 4.6 stream writes them.
    QByteArray head;
    QDataStream h(&head, QIODevice::WriteOnly);
    pinStreamVersion(h);
    h << QString("VantrelStudio-V1.0.2") << qint32(113) << QString("VTL070");
    QCOMPARE(bytes.left(head.size()), head);
    // The screen index map ends the file highest key first: (1, 1) screens only, so one entry.
    QCOMPARE(bytes.right(12).toHex(), QByteArray("000000010000000000000000"));

    const QString golden = TestEnv::sourceDir() + "/tests/project/fixtures/tiny.sm";
    if (qEnvironmentVariableIsSet("VTL_WRITE_GOLDEN"))
        QVERIFY(writeBytes(golden, bytes));
    QCOMPARE(bytes.toHex(), fileBytes(golden).toHex());
}

// The version this release writes opens; one past it is refused with the box of the shown
// language, and leaves the project as it was.
void TestProjectFile::aFileOfANewerVersionIsRefusedInEitherLanguage()
{
    Project saved;
    makeProject(saved);
    const QByteArray bytes = ProjectFile::bytes(saved, 1);
    QString header;
    qint32 version = 0;
    {
        QDataStream in(bytes);
        pinStreamVersion(in);
        in >> header >> version;
    }
    QCOMPARE(version, kProjectVersion);
    const int at = 4 + int(header.size()) * 2;
    QVERIFY(writeBytes(fileName(), bytes));
    {
        Project p;
        QVERIFY(ProjectFile::read(p, fileName()));
        QCOMPARE(boxes, 0);
    }
    QByteArray newer = bytes;
    newer[at + 3] = char(kProjectVersion + 1);
    QVERIFY(writeBytes(fileName(), newer));
    for (const bool english : {false, true}) {
        englishUi = english;
        Project p;
        const ProjectFile::ReadResult read = ProjectFile::read(p, fileName());
        englishUi = false;
        QVERIFY(!read);
        QVERIFY(p.sceneList.isEmpty());
        QVERIFY(!p.systemParams);
        QCOMPARE(read.failure, ProjectFile::ReadResult::Failure::NewerVersion);
        QCOMPARE(read.text, english ? QStringLiteral("The project was made by a newer release of the software; please update the software")
                                    : QStringLiteral("该组态是高版本软件生成，请将软件升级到最新版本"));
        QCOMPARE(read.title, english ? QStringLiteral("Error") : QStringLiteral("错误"));
    }
    QCOMPARE(boxes, 0);
}

void TestProjectFile::olderVersionsOpenCompleted()
{
    for (int version = 100; version <= 112; ++version) {
        Project p;
        makeProject(p);
        p.systemSettings->bitAlarm.BitAlarmType = 2;
        p.systemSettings->condAlarm.nLanCount = 3;
        GlobalScript global;
        global.sMacroName = "m";
        global.bAddrControl = true;
        p.systemParams->globalMacros << global;
        p.systemParams->bStartScreen = true;
        p.systemParams->sStartScreenPicture = "logo.png";
        p.startScene = new VtlDrawScene;
        p.startScene->sceneName = "start";
        const QString name = env.path(QString("v%1.sm").arg(version));
        QVERIFY(writeBytes(name, ProjectFile::bytes(p, 1, version)));

        SceneHost readerHost;
        Project reader;
        reader.setSceneHost(&readerHost);
        boxes = 0;
        QVERIFY2(ProjectFile::read(reader, name), qPrintable(QString::number(version)));
        QCOMPARE(boxes, 0);
        QCOMPARE(reader.loadedVersion, version);
        QCOMPARE(reader.sceneList.size(), 3);
        QCOMPARE(reader.sceneList.at(0)->topLevelItems().size(), 8);
        const SystemSettings &s = *reader.systemSettings;
        QCOMPARE(s.bitAlarm.BitAlarmType, version <= 106 ? 0 : 2);
        QCOMPARE(s.condAlarm.nLanCount, version <= 111 ? 1 : 3);
        QCOMPARE(reader.systemParams->globalMacros.value(0).bAddrControl, version > 110);
        // Version 101 has no start screen.
        QCOMPARE(reader.startScene != nullptr, version > 101);
        // The scenes read, the start screen too, reach the reading project's window.
        QCOMPARE(reader.sceneList.at(0)->host(), &readerHost);
        if (reader.startScene)
            QCOMPARE(reader.startScene->host(), &readerHost);
        QCOMPARE(reader.systemParams->bStartScreen, version > 101);
        // Saved again, the project is of the current version.
        QVERIFY(ProjectFile::write(reader, name, 1));
        Project again;
        QVERIFY(ProjectFile::read(again, name));
        QCOMPARE(again.loadedVersion, 113);
    }
}

void TestProjectFile::corruptCountsLeaveNoProjectOpen()
{
    Project p;
    makeProject(p);
    const QByteArray whole = ProjectFile::bytes(p, 1);
    // Where the scene count sits: after the header, the model and blocks 4 and 5.
    QByteArray head;
    QBuffer buffer(&head);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    pinStreamVersion(out);
    out << QString("VantrelStudio-V1.0.2") << qint32(113) << p.systemParams->sModelText.section('(', 0, 0);
    writeSystemParams(out, *p.systemParams, 113);
    writeSystemSettings(out, *p.systemSettings, 113);
    QCOMPARE(whole.mid(head.size(), 4).toHex(), QByteArray("00000003"));
    struct Case
    {
        const char *what;
        qsizetype offset;
        QByteArray value;
    };
    const QList<Case> cases = {
        {"scene count beyond the limit", head.size(), QByteArray::fromHex("00001388")},
        {"negative scene count", head.size(), QByteArray::fromHex("ffffffff")},
        {"item count of the first scene", -1, QByteArray::fromHex("7fffffff")},
    };
    for (const Case &c : cases) {
        QByteArray bad = whole;
        qsizetype at = c.offset;
        if (at < 0) {
            // The first scene's item count: 8 top-level items, the first int 8 after the count.
            at = bad.indexOf(QByteArray::fromHex("00000008"), head.size() + 4);
            QVERIFY(at > 0);
        }
        bad.replace(at, 4, c.value);
        const QString name = env.path("bad.sm");
        QVERIFY(writeBytes(name, bad));
        MainWindow reader;
        boxes = 0;
        reader.projectActions->createopenprodlg(name);
        QVERIFY2(reader.project->noProject, c.what);
        QVERIFY2(reader.project->sceneList.isEmpty(), c.what);
        QCOMPARE(reader.treeActions->linkNode->childCount(), 0);
        QCOMPARE(reader.treeActions->screenNode->childCount(), 0);
        QCOMPARE(boxes, 1);
    }

    // The scene count's bounds, in either language: none and one past the most are a project
    // of another version; the most itself is read on, and the three scenes there are too few.
    const QString version = QStringLiteral("请检查工程版本是否相符！");
    const QString damaged = QStringLiteral("不是*.sm支持的文件格式，或者工程文件已损坏");
    struct Bound
    {
        qint32 count;
        bool english;
        QString title;
        QString box;
    };
    const QList<Bound> bounds = {
        {0, false, QStringLiteral("打开工程出错"), version},
        {-1, false, QStringLiteral("打开工程出错"), version},
        {Project::kMaxScenes + 1, false, QStringLiteral("打开工程出错"), version},
        {Project::kMaxScenes, false, QStringLiteral("错误"), damaged},
        {0, true, QStringLiteral("Open project error"), QStringLiteral("please examine project release whether conform!")},
        {Project::kMaxScenes, true, QStringLiteral("Error"),
         QStringLiteral("No*.smSupport file format,perhaps project file have destroy")},
    };
    auto english = qScopeGuard([] { englishUi = false; });
    for (const Bound &b : bounds) {
        QByteArray bad = whole;
        QByteArray count;
        QDataStream(&count, QIODevice::WriteOnly) << b.count;
        bad.replace(head.size(), 4, count);
        const QString name = env.path("bound.sm");
        QVERIFY(writeBytes(name, bad));
        englishUi = b.english;
        MainWindow reader;
        boxes = 0;
        lastBox.clear();
        reader.projectActions->createopenprodlg(name);
        const QString what = QStringLiteral("%1 scenes, %2").arg(b.count).arg(b.english ? "English" : "Chinese");
        QVERIFY2(reader.project->noProject, qPrintable(what));
        QCOMPARE(boxes, 1);
        QVERIFY2(lastTitle == b.title && lastBox == b.box,
                 qPrintable(what + QStringLiteral(": ") + lastTitle + QStringLiteral(" / ") + lastBox));
    }
}

// The read tells no one: each file it refuses comes back as the failure and the box its
// caller shows, in the interface's language, and the project it read into stays empty.
void TestProjectFile::eachRefusalComesBackAsAValueWithNoBoxShown()
{
    using Failure = ProjectFile::ReadResult::Failure;
    // The texts as the source holds them: an English catalogue a window before left loaded
    // would turn the Chinese ones.
    const QList<QTranslator *> catalogues = qApp->findChildren<QTranslator *>();
    for (QTranslator *t : catalogues)
        QCoreApplication::removeTranslator(t);
    auto reload = qScopeGuard([&catalogues] {
        for (QTranslator *t : catalogues)
            QCoreApplication::installTranslator(t);
    });
    Project p;
    makeProject(p);
    const QByteArray whole = ProjectFile::bytes(p, 1);
    QString header;
    qint32 version = 0;
    {
        QDataStream in(whole);
        pinStreamVersion(in);
        in >> header >> version;
    }
    const int versionAt = 4 + int(header.size()) * 2;
    QByteArray newer = whole;
    newer[versionAt + 3] = char(kProjectVersion + 1);
    QByteArray wrongHeader = whole;
    wrongHeader[7] = 'X';
    // The scene count follows the model and blocks 4 and 5; 3 scenes, as the screens' bytes tell.
    const qsizetype firstScene = whole.indexOf(sceneBytes(p.sceneList.first()));
    QVERIFY(firstScene > 4);
    QCOMPARE(whole.mid(firstScene - 4, 4).toHex(), QByteArray("00000003"));
    QByteArray noScenes = whole;
    noScenes.replace(firstScene - 4, 4, QByteArray::fromHex("00000000"));
    Project other;
    makeProject(other);
    other.systemParams->sModelName = QStringLiteral("NoSuchPanel-9");
    const QByteArray unknownModel = ProjectFile::bytes(other, 1);
    other.systemParams->sModelName = p.systemParams->sModelName;
    other.systemSettings->bUsePWD = true;
    other.systemSettings->sPWD = QStringLiteral("secret");
    const QByteArray locked = ProjectFile::bytes(other, 1);
    QVERIFY(QDir().mkpath(env.path("folder.sm")));

    const QString damagedZh = QStringLiteral("不是*.sm支持的文件格式，或者工程文件已损坏");
    const QString damagedEn = QStringLiteral("No*.smSupport file format,perhaps project file have destroy");
    struct Case
    {
        const char *what;
        QString file;   // written with bytes unless bytes is null
        QByteArray bytes;
        bool english;
        Failure failure;
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    const QList<Case> cases = {
        {"missing", "none.sm", {}, false, Failure::CannotOpen, "打开文件失败", "请确认文件是否存在！", QMessageBox::Information},
        {"missing, English", "none.sm", {}, true, Failure::CannotOpen, "Open file failed",
         "Please confirm whether the file exists!", QMessageBox::Information},
        {"a folder", "folder.sm", {}, false, Failure::CannotOpen, "打开文件失败", "请确认文件是否存在！", QMessageBox::Information},
        {"empty", "case.sm", QByteArray(""), false, Failure::Damaged, "错误", damagedZh, QMessageBox::Information},
        {"another header", "case.sm", wrongHeader, true, Failure::Damaged, "Error", damagedEn, QMessageBox::Information},
        {"cut in a screen", "case.sm", whole.left(firstScene + 40), false, Failure::Damaged, "错误", damagedZh,
         QMessageBox::Information},
        {"newer", "case.sm", newer, false, Failure::NewerVersion, "错误", "该组态是高版本软件生成，请将软件升级到最新版本",
         QMessageBox::Information},
        {"unknown model", "case.sm", unknownModel, false, Failure::UnknownModel, "打开文件失败", "此工程型号不正确，请确认",
         QMessageBox::Information},
        {"no scenes", "case.sm", noScenes, false, Failure::BadSceneCount, "打开工程出错", "请检查工程版本是否相符！",
         QMessageBox::Warning},
        {"no scenes, English", "case.sm", noScenes, true, Failure::BadSceneCount, "Open project error",
         "please examine project release whether conform!", QMessageBox::Warning},
        // The user said no already: nothing more to tell.
        {"password refused", "case.sm", locked, false, Failure::PasswordRefused, {}, {}, QMessageBox::NoIcon},
    };
    auto english = qScopeGuard([] { englishUi = false; });
    for (const Case &c : cases) {
        const QString name = env.path(c.file);
        if (!c.bytes.isNull())
            QVERIFY(writeBytes(name, c.bytes));
        englishUi = c.english;
        Project reader;
        boxes = 0;
        const ProjectFile::ReadResult read = ProjectFile::read(reader, name, nullptr, [](const QString &) { return false; });
        QVERIFY2(!read, c.what);
        QVERIFY2(read.failure == c.failure, c.what);
        QVERIFY2(read.title == c.title && read.text == c.text,
                 qPrintable(QStringLiteral("%1: %2 / %3").arg(c.what, read.title, read.text)));
        QVERIFY2(read.icon == c.icon, c.what);
        QCOMPARE(read.hasBox(), !c.text.isEmpty());
        QCOMPARE(boxes, 0);
        QVERIFY2(reader.sceneList.isEmpty() && !reader.systemParams, c.what);
        QCOMPARE(reader.loadedVersion, Project().loadedVersion);
        QCOMPARE(reader.projectVersion, Project().projectVersion);
    }
    englishUi = false;
    // The same file with its password given opens whole, with nothing to tell.
    QVERIFY(writeBytes(env.path("case.sm"), locked));
    Project reader;
    const ProjectFile::ReadResult read = ProjectFile::read(reader, env.path("case.sm"), nullptr, [](const QString &) { return true; });
    QVERIFY(read);
    QCOMPARE(read.failure, Failure::None);
    QVERIFY(!read.hasBox());
    QCOMPARE(reader.sceneList.size(), 3);
}

void TestProjectFile::anOpenThatFailsLeavesNoBranchOfTheOldProject_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("damaged file") << false;
    QTest::newRow("open cancelled") << true;
}

// An open of a damaged file ends without a project and leaves none of the project open before
// it in the tree: no link, no data log, no recipe. An open with no file chosen keeps it whole.
void TestProjectFile::anOpenThatFailsLeavesNoBranchOfTheOldProject()
{
    QFETCH(bool, cancelled);
    MainWindow w;
    makeProject(*w.project);
    RecipeProperty recipe;
    recipe.sRecipeName = "R1";
    w.project->systemSettings->vRecipe << recipe;
    HisdatalogProperty log;
    log.sHisdatalogName = "Log1";
    w.project->systemSettings->vHisdatalog << log;
    PlcLink link;
    link.sLinkName = "COM1";
    w.project->systemParams->plcLinks = {link};
    QVERIFY(ProjectFile::write(*w.project, fileName(), 1));
    w.project->saved = true;
    w.projectActions->createopenprodlg(fileName());
    QVERIFY(!w.project->noProject);
    QCOMPARE(w.treeActions->recipeNode->childCount(), 1);
    QCOMPARE(w.treeActions->hisdatalogNode->childCount(), 1);
    QVERIFY(w.treeActions->linkNode->childCount() >= 1);
    w.project->saved = true;
    if (cancelled) {
        VtlDialogs::setFileAnswerer([](const VtlDialogs::FileRequest &) {
            return QString();
        });
        w.projectActions->createopenprodlg(QString());
    } else {
        const QString bad = env.path("bad.sm");
        QVERIFY(writeBytes(bad, QByteArray("not a project")));
        w.projectActions->createopenprodlg(bad);
    }
    if (cancelled) {
        // No file chosen: the open project stays as it was, branches and all.
        QVERIFY(!w.project->noProject);
        QCOMPARE(w.treeActions->recipeNode->childCount(), 1);
        QCOMPARE(w.treeActions->hisdatalogNode->childCount(), 1);
        QVERIFY(w.treeActions->linkNode->childCount() >= 1);
        return;
    }
    QVERIFY(w.project->noProject);
    QCOMPARE(w.treeActions->recipeNode->childCount(), 0);
    QCOMPARE(w.treeActions->hisdatalogNode->childCount(), 0);
    QCOMPARE(w.treeActions->linkNode->childCount(), 0);
}

void TestProjectFile::theSaveDialogAsksBeforeOverwritingUnlessTheCallerDoes_data()
{
    QTest::addColumn<int>("callerAsks");   // -1: the default
    QTest::addColumn<bool>("dialogAsks");
    QTest::newRow("by default") << -1 << true;
    QTest::newRow("the caller does not ask") << 0 << true;
    QTest::newRow("the caller asks") << 1 << false;
}

// The real save dialog (no chooser installed): a save dialog that asks before it overwrites
// a file, unless the caller asks itself, and a typed name gets the filter's suffix. The test
// reads the dialog as it comes up and closes it.
void TestProjectFile::theSaveDialogAsksBeforeOverwritingUnlessTheCallerDoes()
{
    QFETCH(int, callerAsks);
    QFETCH(bool, dialogAsks);
    VtlDialogs::setFileAnswerer({});
    bool seen = false, confirms = false, saves = false;
    QString suffix;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        saves = dialog->acceptMode() == QFileDialog::AcceptSave;
        suffix = dialog->defaultSuffix();
        look.stop();
        dialog->reject();
    });
    look.start();
    const QString chosen = callerAsks < 0
        ? VtlDialogs::saveFileName(nullptr, QStringLiteral("Save"), env.programFolder(), QStringLiteral("Project (*.sm)"),
                                   {true, true})
        : VtlDialogs::saveFileName(nullptr, QStringLiteral("Save"), env.programFolder(), QStringLiteral("Project (*.sm)"),
                                   {callerAsks == 0, true});
    QVERIFY(seen);
    QVERIFY(chosen.isEmpty());
    QVERIFY(saves);
    QCOMPARE(confirms, dialogAsks);
    QCOMPARE(suffix, QStringLiteral("sm"));
}

void TestProjectFile::saveOffTheGuiThreadShowsItsBoxOnTheGuiThread()
{
    Project p;
    makeProject(p);
    QThread *boxThread = nullptr;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &) {
        ++boxes;
        boxThread = QThread::currentThread();
        return int(QMessageBox::Ok);
    });
    // A folder that is a file: the write fails for every user.
    QVERIFY(writeBytes(env.path("plain"), "x"));
    bool result = true;
    QThread *worker = QThread::create([&] { result = ProjectFile::write(p, env.path("plain/demo.sm"), 1); });
    worker->start();
    QVERIFY(worker->wait(20000));
    delete worker;
    QVERIFY(!result);
    QTRY_COMPARE(boxes, 1);
    QCOMPARE(boxThread, QThread::currentThread());
}

void TestProjectFile::anOpenFreesTheScreensItReplacesOnceTheNewOnesAreShown_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("the shown window settles") << "shown";
    QTest::newRow("the window is hidden") << "hidden";
    QTest::newRow("the window keeps painting") << "painting";
    QTest::newRow("another open comes first") << "open";
    QTest::newRow("an open of a damaged file comes first") << "damaged";
    QTest::newRow("the window goes first") << "window";
}

// An open takes the old screens out of the project and out of the view at once, and frees
// them at the first pass of the event loop after one that painted nothing (a window that
// keeps painting is waited for 16 passes).
void TestProjectFile::anOpenFreesTheScreensItReplacesOnceTheNewOnesAreShown()
{
    QFETCH(QString, then);
    auto w = std::make_unique<MainWindow>();
    if (then != "hidden")
        w->show();
    makeProject(*w->project);
    QVERIFY(ProjectFile::write(*w->project, fileName(), 1));
    w->project->saved = true;
    w->projectActions->createopenprodlg(fileName());
    QVERIFY(!w->project->noProject);
    QCoreApplication::processEvents();
    const auto scenesOf = [&] {
        QList<QPointer<VtlDrawScene>> scenes;
        for (VtlDrawScene *scene : std::as_const(w->project->sceneList))
            scenes << scene;
        return scenes;
    };
    const auto alive = [](const QList<QPointer<VtlDrawScene>> &scenes) {
        int n = 0;
        for (const QPointer<VtlDrawScene> &scene : scenes)
            n += scene ? 1 : 0;
        return n;
    };
    // A start screen goes the same way as the screens.
    QVERIFY(!w->project->startScene);
    w->project->startScene = new VtlDrawScene;
    const QList<QPointer<VtlDrawScene>> old = scenesOf() << w->project->startScene;
    QVERIFY(old.size() >= 3);

    PaintClock clock;
    w->project->saved = true;
    w->projectActions->createopenprodlg(fileName());
    QVERIFY(!w->project->noProject);
    QCOMPARE(alive(old), old.size());
    for (const QPointer<VtlDrawScene> &scene : std::as_const(old)) {
        QVERIFY(!w->project->sceneList.contains(scene.data()));
        QVERIFY(scene->views().isEmpty());
    }
    // The old tree's rows go the same way: out of the tree at once, freed with the screens.
    const QList<QTreeWidgetItem *> &rows = w->treeActions->retiredRows;
    QVERIFY(rows.size() >= 3);
    for (const QTreeWidgetItem *row : rows)
        QVERIFY(!row->parent() && !row->treeWidget());
    QCOMPARE(w->editView->scene(), w->project->sceneList.first());

    if (then == "shown" || then == "hidden" || then == "painting") {
        // What each pass of the loop found: the paints until it woke, and the old screens
        // left once the open's own watch had looked.
        QVector<int> paints, left;
        QVector<qsizetype> rowsLeft;
        const QMetaObject::Connection pass = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                                     [&] { paints << clock.paints(); left << alive(old); rowsLeft << rows.size(); });
        QTimer painter;
        if (then == "painting") {
            connect(&painter, &QTimer::timeout, [&] { w->screenTabs->repaint(); });
            painter.start(0);
        }
        for (int round = 0; round < 60 && alive(old) > 0; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        disconnect(pass);
        int expected = 15;
        for (int i = 1; i < paints.size() && i < expected; ++i) {
            if (paints.at(i) == paints.at(i - 1))
                expected = i;
        }
        if (then == "hidden")
            QCOMPARE(expected, 1);
        else if (then == "painting")
            QCOMPARE(expected, 15);
        else
            QVERIFY(paints.at(expected) > 0);
        QVERIFY(left.size() > expected);
        for (int i = 0; i < expected; ++i) {
            QCOMPARE(left.at(i), old.size());
            QVERIFY(rowsLeft.at(i) >= 3);
        }
        QCOMPARE(left.at(expected), 0);
        QCOMPARE(rowsLeft.at(expected), 0);
    } else if (then == "open") {
        w->project->saved = true;
        w->projectActions->createopenprodlg(fileName());
        QCOMPARE(alive(old), 0);
        QVERIFY(!w->project->noProject);
    } else if (then == "damaged") {
        const QList<QPointer<VtlDrawScene>> current = scenesOf();
        const QString bad = env.path("bad.sm");
        QVERIFY(writeBytes(bad, QByteArray("not a project")));
        w->project->saved = true;
        w->projectActions->createopenprodlg(bad);
        QCOMPARE(alive(old), 0);
        QCOMPARE(alive(current), 0);
        QVERIFY(w->project->noProject);
        QVERIFY(rows.isEmpty());
    } else {
        w.reset();
        QCOMPARE(alive(old), 0);
    }
}

// The read hands over each screen of the list as soon as it is read, whole and in the file's
// order, before the project has it, with the items that hold an ID once the read ends (one
// that the file gives its ID, the others numbered); a read that fails later adopts none.
void TestProjectFile::eachScreenIsHandedOverAsSoonAsItIsRead()
{
    Project p;
    makeProject(p);
    auto *held = new QRectItem(QRectF(600, 20, 40, 30), nullptr);
    QStringList list(60, QString());
    list[19] = QStringLiteral("R7");
    held->setData(66537, list);
    p.sceneList.first()->addItemWithZ(held, 30);
    QVERIFY(ProjectFile::write(p, fileName(), 1));
    struct Seen
    {
        VtlDrawScene *scene;
        QString name;
        int tops;
        bool adopted;
        QList<QGraphicsItem *> numbered;
    };
    QList<Seen> seen;
    Project reader;
    const auto look = [&seen, &reader](VtlDrawScene *scene, const QList<QGraphicsItem *> &numbered) {
        seen.append({scene, scene->sceneName, int(scene->topLevelItems().size()), reader.sceneList.contains(scene), numbered});
    };
    QVERIFY(ProjectFile::read(reader, fileName(), nullptr, {}, look));
    QCOMPARE(seen.size(), 3);
    QCOMPARE(reader.sceneList.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Seen &s = seen.at(i);
        QCOMPARE(s.scene, reader.sceneList.at(i));
        QCOMPARE(s.name, QString("s%1").arg(i));
        QCOMPARE(s.tops, i == 0 ? 9 : 8);
        QVERIFY(!s.adopted);
        QSet<QGraphicsItem *> holding;
        QStringList ids;
        for (QGraphicsItem *item : s.scene->unsortedItems()) {
            const QString id = ControlIds::id(item);
            if (!id.isEmpty()) {
                holding.insert(item);
                ids << id;
            }
        }
        QCOMPARE(QSet<QGraphicsItem *>(s.numbered.cbegin(), s.numbered.cend()), holding);
        QCOMPARE(s.numbered.size(), holding.size());
        QVERIFY(holding.size() >= 6);   // the switches
        QCOMPARE(ids.contains(QStringLiteral("R7")), i == 0);
    }

    // Cut inside the last screen: the two before it were handed over, and nothing is adopted.
    const QByteArray whole = fileBytes(fileName());
    const QByteArray third = sceneBytes(p.sceneList.at(2));
    const qsizetype last = whole.indexOf(third);
    QVERIFY(last > 0);
    const QString cutName = env.path("cut.sm");
    QVERIFY(writeBytes(cutName, whole.left(last + third.size() / 2)));
    seen.clear();
    Project broken;
    boxes = 0;
    const ProjectFile::ReadResult read = ProjectFile::read(broken, cutName, nullptr, {}, look);
    QCOMPARE(read.failure, ProjectFile::ReadResult::Failure::Damaged);
    QCOMPARE(boxes, 0);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(1).name, QString("s1"));
    QVERIFY(broken.sceneList.isEmpty());
}

namespace {

void writePictureFiles(const QString &png, const QColor &color, const QString &svg, const QColor &fill, int width)
{
    QImage image(20, 16, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(png));
    QFile f(svg);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='10'>"
                           "<rect width='%1' height='10' fill='%2'/></svg>")
                .arg(width)
                .arg(fill.name())
                .toUtf8());
}

// A picture display of one state from path (source 0 a picture file, 1 a vector picture) at rect.
ImageItem *pictureDisplay(const QString &path, int source, const QRectF &rect)
{
    auto *d = new ImageItem;
    d->stateEntries.append({QFileInfo(path).fileName(), path, source, 0});
    QGraphicsItem *part = nullptr;
    if (source == 1) {
        VectorPicture *svg = ItemStream::makeSvgItem(path);
        const QRectF natural = svg->boundingRect();
        if (!natural.isEmpty())
            svg->setTransform(QTransform::fromScale(rect.width() / natural.width(), rect.height() / natural.height()));
        part = svg;
    } else {
        part = new QPixmapItem(QPixmap(path), rect.size().toSize());
    }
    part->setPos(rect.topLeft());
    d->addToGroup(part);
    return d;
}

} // namespace

// An open looks at each picture file once, and the next open sees the file as it is then: the
// pictures of two opens around a change on disk, each against the same controls refreshed one
// by one on the screen after the open, whose every look goes to the file.
void TestProjectFile::picturesShowTheirFilesAsTheyAreAtEachOpen()
{
    const QString png = env.path(QStringLiteral("shown.png"));
    const QString svg = env.path(QStringLiteral("shown.svg"));
    writePictureFiles(png, QColor(200, 40, 10), svg, QColor(10, 160, 30), 10);
    Project p;
    makeProject(p);
    const QList<QRectF> places = {{40, 200, 60, 40}, {120, 200, 33, 71}, {200, 200, 80, 20}, {300, 200, 25, 50}};
    for (int s = 0; s < 2; ++s) {
        VtlDrawScene *scene = p.sceneList.at(s);
        scene->addItemWithZ(pictureDisplay(png, 0, places.at(0)), 30);
        scene->addItemWithZ(pictureDisplay(png, 2, places.at(1)), 31);
        scene->addItemWithZ(pictureDisplay(svg, 1, places.at(2)), 32);
        scene->addItemWithZ(pictureDisplay(env.path(QStringLiteral("missing.png")), 0, places.at(3)), 33);
    }
    QVERIFY(ProjectFile::write(p, fileName(), 1));
    const auto middleOf = [](VtlDrawScene *scene, const QRectF &r) {
        return drawnScreen(scene).pixelColor(r.center().toPoint());
    };

    for (const auto &[pngColor, svgColor] : {std::pair{QColor(200, 40, 10), QColor(10, 160, 30)},
                                            std::pair{QColor(20, 30, 220), QColor(240, 200, 0)}}) {
        if (pngColor != QColor(200, 40, 10)) {
            // Another picture on disk, of other sizes, a later time.
            writePictureFiles(png, pngColor, svg, svgColor, 37);
            for (const QString &file : {png, svg}) {
                QFile f(file);
                QVERIFY(f.open(QIODevice::ReadWrite));
                QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
            }
        }
        Project back;
        QVERIFY(ProjectFile::read(back, fileName()));
        QCOMPARE(back.sceneList.size(), p.sceneList.size());
        for (int s = 0; s < 2; ++s) {
            VtlDrawScene *scene = back.sceneList.at(s);
            QCOMPARE(middleOf(scene, places.at(0)), pngColor);
            QCOMPARE(middleOf(scene, places.at(1)), pngColor);
            QCOMPARE(middleOf(scene, places.at(2)), svgColor);
        }
        const QList<QByteArray> opened = sceneBytes(back);
        QList<QImage> drawn;
        for (VtlDrawScene *scene : std::as_const(back.sceneList))
            drawn << drawnScreen(scene);
        int refreshed = 0;
        for (VtlDrawScene *scene : std::as_const(back.sceneList)) {
            for (QGraphicsItem *item : scene->topLevelItems()) {
                if (auto *d = dynamic_cast<ImageItem *>(item)) {
                    d->changeState(d->currentState(), 0);
                    ++refreshed;
                }
            }
        }
        QCOMPARE(refreshed, 8);
        QCOMPARE(sceneBytes(back), opened);
        for (int s = 0; s < back.sceneList.size(); ++s)
            QVERIFY(drawnScreen(back.sceneList.at(s)) == drawn.at(s));
    }
    QCOMPARE(boxes, 0);
}

VTL_TEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
