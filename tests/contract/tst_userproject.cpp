// The user's project whole (common/userproject.h): every control of every screen compiled to
// its own record with its own address and link, the project saved and opened again with every
// item and record, and the panel showing each screen and answering touches on it.
#include "common/itemtree.h"
#include "common/userprojectfixture.h"
#include "contract/panelfixture.h"
#include "common/testmain.h"
#include "common/testbytes.h"

#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtlstream.h"
#include "core/fastpaths.h"
#include "format/datadisplay.h"
#include "items/vtlitemdata.h"
#include "project/projectfile.h"
#include "project/scenestream.h"

#include <QPainter>
#include <QtTest>

#include <cstring>

Q_DECLARE_METATYPE(UserProject::Shape)

class TstUserProject : public QObject
{
    Q_OBJECT

private slots:
    void everyControlCompiledAsPlaced_data();
    void everyControlCompiledAsPlaced();
    void saveAndOpenKeepsEveryItemAndRecord();
    void openShortcutsGiveWhatTheLongWayGives();
    void panelShowsEachScreenAndAnswersTouches();
};

namespace {

using UserProject::Placed;
using UserProject::What;


QByteArray userSceneBytes(VtlDrawScene *scene)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(out);
    SceneStream::writeScene(out, scene);
    return bytes;
}

// A record as the project file writes it, at the version in force.
template <class Record, class Writer>
QByteArray streamed(const Record &record, Writer write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(out);
    write(out, record, kProjectVersion);
    return bytes;
}

// The addresses of a control as its address list names them.
QStringList addressTexts(QGraphicsItem *item)
{
    QStringList out;
    if (auto *group = dynamic_cast<QItemGroup *>(item))
        for (const AddressRef &ref : group->addressList())
            out << ref.pAddress->sShowAddr;
    return out;
}

// The slot of the control on show whose record lies at the item's place.
int slotAt(const QGraphicsItem *item)
{
    const QRect box = Panel::box(item);
    for (int i = 0; i < CONTROL_SLOTS; ++i) {
        const runtime_control &c = rt.screens.control[i];
        if (c.kind != 0 && qAbs(ctl_u16(c, CTL_X) - box.x()) <= 1 && qAbs(ctl_u16(c, CTL_Y) - box.y()) <= 1)
            return i;
    }
    return -1;
}

QStringList sceneTree(const VtlDrawScene *scene)
{
    QStringList out;
    for (const QGraphicsItem *item : scene->items(Qt::AscendingOrder))
        if (!item->parentItem())
            out << ItemTree::of(item);
    return out;
}

QImage painted(VtlDrawScene *scene)
{
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), scene->sceneRect());
    return image;
}

} // namespace

void TstUserProject::everyControlCompiledAsPlaced_data()
{
    QTest::addColumn<UserProject::Shape>("shape");
    using Shape = UserProject::Shape;
    QTest::newRow("whole project") << Shape{};
    QTest::newRow("raw-picture model") << Shape{QStringLiteral("VTL043")};
    QTest::newRow("7 inch, three screens, the mix twice, one language") << Shape{QStringLiteral("RMX070"), 3, 1, 2, 1};
    Shape bare;
    bare.startScreen = bare.alarms = bare.recipes = bare.dataCollection = bare.macros = false;
    QTest::newRow("no start screen, alarms, recipes, collection or macros") << bare;
}

// Every control has one record of its kind at its place on its own screen, each screen as many
// records as controls, and in each record the control's own settings: its main address (internal
// memory by area and number, a PLC address with its own link's connection, register code and
// station: the second link's not the first's), a switch's operation and target, a display's data
// type. The two links' line settings each carry their own driver.
void TstUserProject::everyControlCompiledAsPlaced()
{
    QFETCH(UserProject::Shape, shape);
    UserProjectFixture f(shape);
    QString why;
    QVERIFY2(f.compile(&why), qPrintable(why));
    for (const TestCompileHost::Row &row : f.studio.host.rows)
        QVERIFY2(row.type == MSG_INFO, qPrintable(row.text));

    // Connection, register code and station of a PLC word address of each link, as the two
    // drivers' address library gives them.
    const int plc[2][3] = {{1, 7, 3}, {2, 4, 7}};
    QVector<int> perScene(f.project().sceneList.size());
    for (const Placed &p : f.built.placed) {
        if (p.kind == 0)
            continue;
        ++perScene[p.scene];
        const QByteArray record = f.record(p);
        QVERIFY2(!record.isEmpty(), qPrintable(p.label));
        if (p.addressOffset >= 0) {
            const UserProjectFixture::Address a = UserProjectFixture::address(record, p.addressOffset);
            const QString got = QStringLiteral("%1/%2/%3/%4").arg(a.connection).arg(a.device).arg(a.station).arg(a.number);
            const QString expected = p.link >= 0 ? QStringLiteral("%1/%2/%3/%4").arg(plc[p.link][0]).arg(plc[p.link][1])
                                                       .arg(plc[p.link][2]).arg(p.number)
                                                 : QStringLiteral("0/%1/0/%2").arg(int(p.address.at(1).toLatin1())).arg(p.number);
            QVERIFY2(got == expected, qPrintable(QStringLiteral("%1: %2, expected %3").arg(p.label, got, expected)));
        }
        switch (p.what) {
        case What::BitSwitch:
            QVERIFY2(TestBytes::i32(record, CTL_SWITCH_BIT_OPERATION) == p.mode, qPrintable(p.label));
            break;
        case What::WordSwitch:
            QVERIFY2(TestBytes::i32(record, CTL_SWITCH_WORD_OPERATION) == p.mode, qPrintable(p.label));
            QVERIFY2(TestBytes::f64(record, CTL_SWITCH_WORD_CONSTANT) == double(p.words), qPrintable(p.label));
            break;
        case What::ScreenSwitch:
            QVERIFY2(TestBytes::i32(record, CTL_SWITCH_SCREEN_INDEX) == p.target, qPrintable(p.label));
            break;
        case What::NumberDisplay:
            QVERIFY2(qint16(qFromLittleEndian<quint16>(record.constData() + CTL_NUM_DATA_TYPE)) == p.dataType,
                     qPrintable(p.label));
            break;
        default:
            break;
        }
    }
    // No record more than the controls: nothing compiled twice, nothing of another screen.
    const QByteArray sheets = f.studio.read(QStringLiteral("SheetPara.dat"));
    for (int s = 0; s < perScene.size(); ++s)
        QCOMPARE(int(quint8(sheets.at(s * 60 + 1))), perScene.at(s));

    // com_config of COM1 at 2124 and COM2 at 2144: byte 1 the baud code, 6 the station, 10 the
    // maker's protocol id, 11 the protocol of the maker's list, 12 the line mode.
    const QByteArray sys = f.studio.read(QStringLiteral("SysPara.dat"));
    const auto config = [&sys](int at) {
        return QVector<int>{quint8(sys.at(at + 1)), quint8(sys.at(at + 6)), quint8(sys.at(at + 10)),
                            quint8(sys.at(at + 11)), quint8(sys.at(at + 12))};
    };
    QCOMPARE(config(2124), (QVector<int>{3, 3, 4, 1, 2}));  // 9600, station 3, MITSUBISHI Fx2n, RS422
    QCOMPARE(config(2144), (QVector<int>{4, 7, 1, 2, 1}));  // 19200, station 7, MODBUS RTU, RS485
}

// Saved and opened into a project of its own: every screen and window with its name, number
// and size, every item at its place with its kind, addresses and lock, and every record.
void TstUserProject::saveAndOpenKeepsEveryItemAndRecord()
{
    UserProjectFixture f;
    QVERIFY2(f.built.refused.isEmpty(), qPrintable(f.built.refused.join(", ")));
    Project &first = f.project();
    const QString file = f.studio.env.path(QStringLiteral("user.sm"));
    QVERIFY(ProjectFile::write(first, file, 1));
    Project second;
    QVERIFY(ProjectFile::read(second, file));
    QCOMPARE(second.sceneList.size(), first.sceneList.size());
    for (int s = 0; s < first.sceneList.size(); ++s) {
        const VtlDrawScene *a = first.sceneList.at(s), *b = second.sceneList.at(s);
        QCOMPARE(b->sceneName, a->sceneName);
        QCOMPARE(b->sceneNumber, a->sceneNumber);
        QCOMPARE(b->nSceneKind, a->nSceneKind);
        QCOMPARE(b->sceneRect(), a->sceneRect());
        QCOMPARE(b->backColor, a->backColor);
        QCOMPARE(b->topLevelItems().size(), a->topLevelItems().size());
    }
    for (const Placed &p : f.built.placed) {
        QGraphicsItem *item = UserProject::find(second, p);
        QVERIFY2(item, qPrintable(p.label));
        QCOMPARE(VtlItemData::kind(item), VtlItemData::kind(p.item));
        QCOMPARE(item->sceneBoundingRect(), p.item->sceneBoundingRect());
        QVERIFY2(item->flags().testFlag(QGraphicsItem::ItemIsMovable) == !p.locked, qPrintable(p.label));
        QCOMPARE(addressTexts(item), addressTexts(p.item));
        if (!p.address.isEmpty())
            QVERIFY2(addressTexts(item).contains(p.address), qPrintable(p.label));
    }
    QVERIFY(second.startScene);
    QCOMPARE(second.startScene->picturePath, f.built.startPicture);
    // The records as the file keeps them (of a link's driver the file keeps its name and
    // registers, of a recipe not the dialog's working copies).
    QCOMPARE(streamed(*second.systemParams, writeSystemParams), streamed(*first.systemParams, writeSystemParams));
    QCOMPARE(streamed(*second.systemSettings, writeSystemSettings),
             streamed(*first.systemSettings, writeSystemSettings));
    QCOMPARE(second.systemSettings->vRecipe.value(0).sRecipeData.size(), f.built.recipes);
    QCOMPARE(second.systemSettings->bitAlarm.vAlarm.size(), f.built.bitAlarms);
    QCOMPARE(second.macros.size(), f.built.macroNames.size());
    for (int m = 0; m < second.macros.size(); ++m)
        QVERIFY2(second.macros.at(m) == first.macros.at(m), qPrintable(f.built.macroNames.at(m)));
    // From the opened project on, a save and an open change nothing.
    const QString again = f.studio.env.path(QStringLiteral("again.sm"));
    QVERIFY(ProjectFile::write(second, again, 1));
    Project third;
    QVERIFY(ProjectFile::read(third, again));
    for (int s = 0; s < second.sceneList.size(); ++s)
        QCOMPARE(userSceneBytes(third.sceneList.at(s)), userSceneBytes(second.sceneList.at(s)));
}

// The open's shortcuts (backgrounds that already stand kept, properties set on parts found
// once) give what the longer way gives: every item and part with every field and property,
// and the same painted screens.
void TstUserProject::openShortcutsGiveWhatTheLongWayGives()
{
    UserProject::Shape shape;
    shape.rounds = 2;
    UserProjectFixture f(shape);
    QVERIFY2(f.built.refused.isEmpty(), qPrintable(f.built.refused.join(", ")));
    const QString file = f.studio.env.path(QStringLiteral("user.sm"));
    QVERIFY(ProjectFile::write(f.project(), file, 1));
    Project fast, slow;
    QVERIFY(ProjectFile::read(fast, file));
    {
        FastPaths::Off off;
        QVERIFY(ProjectFile::read(slow, file));
    }
    QCOMPARE(fast.sceneList.size(), slow.sceneList.size());
    for (int s = 0; s < fast.sceneList.size(); ++s) {
        VtlDrawScene *a = fast.sceneList.at(s), *b = slow.sceneList.at(s);
        QCOMPARE(userSceneBytes(a), userSceneBytes(b));
        const QStringList treeA = sceneTree(a), treeB = sceneTree(b);
        QCOMPARE(treeA.size(), treeB.size());
        for (int i = 0; i < treeA.size(); ++i)
            QCOMPARE(treeA.at(i), treeB.at(i));
        QVERIFY2(painted(a) == painted(b), qPrintable(a->sceneName));
    }
}

// The panel runs the whole project: after the start screen, each screen in turn shows the value
// of every number display of internal memory as its type reads its words, a touch sets the bit
// of the alternate switch alone, a touch of the constant switch writes its own value, and the
// screen switch shows the next screen.
void TstUserProject::panelShowsEachScreenAndAnswersTouches()
{
    UserProjectFixture f;
    QString why;
    QVERIFY2(f.compile(&why), qPrintable(why));
    Panel panel;
    QVERIFY2(panel.start(&why), qPrintable(why));
    panel.advance(4000);
    for (int s = 0; s < f.built.screens; ++s) {
        QCOMPARE(rt.screens.loaded_screen, s);
        const QVector<const Placed *> here = f.built.on(s);
        for (const Placed *p : here)
            if (p->what == What::NumberDisplay && p->link < 0)
                dd_word_count(p->dataType) == 2 ? panel.write32(p->number, p->words, 0) : panel.write(p->number, uint16_t(p->words), 0);
        panel.advance(400);
        const Placed *alternate = nullptr, *constant = nullptr, *jump = nullptr;
        for (const Placed *p : here) {
            if (p->what == What::NumberDisplay && p->link < 0) {
                const int slot = slotAt(p->item);
                QVERIFY2(slot >= 0, qPrintable(p->label));
                QVERIFY2(Panel::shownText(slot) == p->shown,
                         qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(p->label, Panel::shownText(slot), p->shown)));
            }
            if (p->what == What::BitSwitch && p->mode == 3)
                alternate = p;
            if (p->what == What::WordSwitch && p->mode == 0)
                constant = p;
            if (p->what == What::ScreenSwitch)
                jump = p;
        }
        QVERIFY(alternate && constant && jump);
        panel.tap(Panel::box(alternate->item).center());
        for (const Placed *p : here)
            if (p->what == What::BitSwitch)
                QVERIFY2(panel.bit(p->number) == (p == alternate), qPrintable(p->label));
        panel.tap(Panel::box(constant->item).center());
        QCOMPARE(quint32(panel.word(constant->number)), constant->words);
        panel.tap(Panel::box(jump->item).center());
        panel.advance(400);
        QCOMPARE(rt.screens.loaded_screen, jump->target);
    }
}

VTL_TEST_MAIN(TstUserProject)
#include "tst_userproject.moc"
