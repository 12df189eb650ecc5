// What a project answers the lower layers through its own context, each answer at both ends of
// what it accepts and one past them: links from the parameters or a source of their own,
// macros and whether each compiled, the compile's picture tables, languages, channels, the
// screens' items by name, and the system files through the compile attached to it.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/compilestate.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "items/qrectitem.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"
#include "project/project.h"
#include "project/projectcontext.h"

#include <QtTest>

#include <memory>

namespace {

// A compile that notes what it is asked and answers as it is told.
struct FakeSysFiles : SysFilesProject
{
    bool answer = true;
    int runs = 0;
    QStringList screens;
    bool run(const std::function<bool(SysFilesCompiler &)> &) override
    {
        ++runs;
        return answer;
    }
    int sceneIndexByName(const QString &name) const override { return int(screens.indexOf(name)); }
};

} // namespace

class TestProjectContext : public QObject
{
    Q_OBJECT
private slots:
    void answersFromItsOwnProject();
    void pictureTablesWithinTheirBounds();
    void screenItemsByIndexAndName();
    void systemFilesThroughTheAttachedCompile();
    void aProjectWithoutAWindowShowsItsFirstLanguage();
};

void TestProjectContext::answersFromItsOwnProject()
{
    Project p;
    ProjectContext &c = p.context();
    // Without records: the defaults.
    QVERIFY(c.plcLinks().isEmpty());
    QCOMPARE(c.languageCount(), 1);
    QVERIFY(c.modelSizeText().isEmpty());
    QVERIFY(c.dataCollectionChannels().isEmpty());

    p.replaceRecords(new SystemParams, new SystemSettings, nullptr);
    p.systemParams->nLanguageCount = 4;
    p.systemParams->sSizeText = QStringLiteral("7.0 inch");
    for (int i = 0; i < 2; ++i) {
        PlcLink link;
        link.sLinkName = QStringLiteral("COM%1").arg(i + 1);
        p.systemParams->plcLinks << link;
    }
    QCOMPARE(c.plcLinks().size(), 2);
    QCOMPARE(c.plcLinks().at(1).sLinkName, QStringLiteral("COM2"));
    QCOMPARE(c.languageCount(), 4);
    QCOMPARE(c.modelSizeText(), QStringLiteral("7.0 inch"));
    // A source of its own wins over the parameters; an empty one gives them back.
    c.setLinkSource([] {
        PlcLink own;
        own.sLinkName = QStringLiteral("NET");
        return QVector<PlcLink>{own};
    });
    QCOMPARE(c.plcLinks().size(), 1);
    QCOMPARE(c.plcLinks().first().sLinkName, QStringLiteral("NET"));
    c.setLinkSource({});
    QCOMPARE(c.plcLinks().size(), 2);
    QCOMPARE(c.plcAddrTable(), &p.plcAddrTable);
    QCOMPARE(&c.addresses(), static_cast<AddressCompileContext *>(&c));

    // The macros in project order; compiled by index, nothing before the first or after the last.
    p.macros = {MacroRecord{QStringLiteral("a"), {}}, MacroRecord{QStringLiteral("b"), {}},
                MacroRecord{QStringLiteral("c"), {}}};
    p.macros[0].bCompiled = true;
    p.macros[2].bCompiled = true;
    QCOMPARE(c.macroNames(), (QStringList{"a", "b", "c"}));
    QCOMPARE(c.macroCompiled(-1), false);
    QCOMPARE(c.macroCompiled(0), true);
    QCOMPARE(c.macroCompiled(1), false);
    QCOMPARE(c.macroCompiled(2), true);
    QCOMPARE(c.macroCompiled(3), false);
    p.loadedVersion = 108;
    QCOMPARE(c.loadedVersion(), 108);

    // The channels of the first data collection only, in their order.
    for (int log = 0; log < 2; ++log) {
        HisdatalogProperty h;
        for (int ch = 0; ch < 3; ++ch) {
            HisdatalogData d;
            d.sAddrName = QStringLiteral("log%1 ch%2").arg(log).arg(ch);
            h.vData << d;
        }
        p.systemSettings->vHisdatalog << h;
    }
    QCOMPARE(c.dataCollectionChannels(), (QStringList{"log0 ch0", "log0 ch1", "log0 ch2"}));
}

void TestProjectContext::pictureTablesWithinTheirBounds()
{
    Project p;
    ProjectContext &c = p.context();
    QCOMPARE(c.pictureOffset(0), 0u);
    CompileState state;
    for (int i = 0; i < SHEET_CONTROL_LIMIT; ++i) {
        state.controlPictureOffsets[i] = quint32(1000 + i);
        state.controlPictureSizes[i] = quint32(50 + 2 * i);
    }
    c.attachCompile(nullptr, &state);
    QCOMPARE(c.compileState(), &state);
    const int last = SHEET_CONTROL_LIMIT - 1;
    QCOMPARE(c.pictureOffset(-1), 0u);
    QCOMPARE(c.pictureOffset(0), 1000u);
    QCOMPARE(c.pictureOffset(last), quint32(1000 + last));
    QCOMPARE(c.pictureOffset(last + 1), 0u);
    QCOMPARE(c.pictureSize(-1), 0u);
    QCOMPARE(c.pictureSize(0), 50u);
    QCOMPARE(c.pictureSize(last), quint32(50 + 2 * last));
    QCOMPARE(c.pictureSize(last + 1), 0u);
    c.attachCompile(nullptr, nullptr);
    QCOMPARE(c.pictureSize(1), 0u);
}

void TestProjectContext::screenItemsByIndexAndName()
{
    Project p;
    QRectF boxes[2][2];
    for (int s = 0; s < 2; ++s) {
        auto *scene = new VtlDrawScene;
        for (int i = 0; i < 2; ++i) {
            auto *rect = new QRectItem(QRectF(10 * i, 5 * s, 8 + i, 6 + s), nullptr);
            rect->setData(VtlItemData::Name, QStringLiteral("item%1").arg(i));
            boxes[s][i] = rect->sceneBoundingRect();
            scene->addItemWithZ(rect, i + 1);
        }
        // A part of a group by the same name is not a top-level item of the screen.
        auto *group = new QItemGroup;
        auto *part = new QRectItem(QRectF(0, 0, 3, 3), nullptr);
        part->setData(VtlItemData::Name, QStringLiteral("part"));
        group->addToGroup(part);
        scene->addItemWithZ(group, 5);
        p.addScene(scene);
    }
    const ProjectContext &c = p.context();
    for (const int index : {-1, 2})
        QVERIFY(!c.copyOfSceneItem(index, QStringLiteral("item0")));
    QVERIFY(!c.copyOfSceneItem(0, QStringLiteral("part")));
    QVERIFY(!c.copyOfSceneItem(0, QStringLiteral("none")));
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<QGraphicsItem> copy(c.copyOfSceneItem(s, QStringLiteral("item%1").arg(i)));
            QVERIFY(copy);
            QVERIFY(!copy->scene());
            QCOMPARE(copy->sceneBoundingRect(), boxes[s][i]);
        }
    }
}

void TestProjectContext::systemFilesThroughTheAttachedCompile()
{
    Project p;
    ProjectContext &c = p.context();
    // Nothing attached: nothing runs, no screen is found.
    QVERIFY(!c.compileSettings());
    QVERIFY(!c.writeSysPara());
    QCOMPARE(c.sceneIndexByName(QStringLiteral("A")), -1);
    auto fake = std::make_unique<FakeSysFiles>();
    FakeSysFiles *files = fake.get();
    files->screens = {QStringLiteral("A"), QStringLiteral("B")};
    c.attachCompile(std::move(fake), nullptr);
    QCOMPARE(c.sceneIndexByName(QStringLiteral("B")), 1);
    QVERIFY(c.compileSettings());
    QVERIFY(c.writeSysPara());
    QCOMPARE(files->runs, 2);
    files->answer = false;
    QVERIFY(!c.compileSettings());
    QVERIFY(!c.writeSysPara());
    QCOMPARE(files->runs, 4);
    // The thread working for the project reaches the same compile.
    {
        const ProjectContext::Scope working(p);
        QCOMPARE(SysFilesProject::ofThread(), static_cast<SysFilesProject *>(&c));
        QCOMPARE(SystemSettings::sceneIndexByName(QStringLiteral("B")), 1);
        files->answer = true;
        p.replaceRecords(new SystemParams, new SystemSettings, nullptr);
        QVERIFY(p.systemSettings->writeSysPara());
        QCOMPARE(files->runs, 5);
    }
    QCOMPARE(SysFilesProject::ofThread(), nullptr);
}

// The text dialogs open in the language the window's screens show; a project opened without a
// window has none to lend and they open in the first.
void TestProjectContext::aProjectWithoutAWindowShowsItsFirstLanguage()
{
    Project p;
    QCOMPARE(p.services.languageShown(), 0);
    p.services.shownLanguage = [] { return 2; };
    QCOMPARE(p.services.languageShown(), 2);
}

VTL_TEST_MAIN(TestProjectContext)
#include "tst_projectcontext.moc"
