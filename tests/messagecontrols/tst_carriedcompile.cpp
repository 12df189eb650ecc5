// Tables, message boards, schedulers and spin buttons on a screen: a project and a shape
// library carry them, and the compile draws them into the screen's picture with no record.
#include "compiler/compilefixture.h"
#include "common/testmain.h"
#include "controls/messageboard/messageboardattr.h"
#include "controls/scheduler/scheduleritem.h"
#include "controls/spinbutton/rollgraphicitem.h"
#include "controls/table/tableitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "project/scenestream.h"

#include <QBuffer>

namespace {

// A filled 40 by 40 square whose top left corner lies at the given point. A square at (10, 10)
// covers 10 to 50 both ways, so (30, 30) is its centre, where the pixel test samples.
QRectItem *redSquare(const QPointF &at)
{
    auto *rect = new QRectItem(QRectF(0, 0, 40, 40), nullptr);
    rect->setBackColor(QColor(255, 0, 0));
    rect->setLineType(0);
    rect->setPos(at);
    return rect;
}

// One of each, side by side along the top of the screen.
QList<QItemGroup *> addControls(VtlDrawScene *scene)
{
    auto *table = new QTableItem;
    QRectItem *grid = redSquare(QPointF(10, 10));
    grid->setName(QStringLiteral("mRect"));
    table->addToGroup(grid);
    TableAttributes a;
    a.nHCount = a.nVCount = 1;
    table->setAttributes(a);

    auto *board = new qMessageBoradAttr;
    board->addToGroup(redSquare(QPointF(60, 10)));
    // The text part lies at y 60 to 80, below the square, so it can't cover the pixels sampled at
    // y 30.
    board->addToGroup(new QSimpleTextItem(QRectF(60, 60, 40, 20), QString()));
    board->setLanguageCount(1);

    auto *scheduler = new SchedulerItem;
    QRectItem *picture = redSquare(QPointF(110, 10));
    picture->setName(QStringLiteral("1000"));
    scheduler->addToGroup(picture);
    scheduler->addToGroup(new QSimpleTextItem(QRectF(110, 60, 40, 20), QString()));
    StateText text;
    text.sText = QStringLiteral("早班");
    text.nPixelSize = 12;
    text.color = QColor(0, 0, 0);
    // The outer list holds the states and the inner one the languages: one state, with one text.
    scheduler->m_stateTexts = {{text}};
    // The state's plain colour is the same red as the square, so the sampled pixel is red
    // whichever of the two is drawn.
    scheduler->m_statePictures = {StatePicture{3, QString(), 0, 255, QColor(255, 0, 0)}};
    scheduler->m_commands = {ScheduleCommand()};

    auto *spin = new rollGraphicItem;
    spin->addToGroup(redSquare(QPointF(160, 10)));

    const QList<QItemGroup *> controls{table, board, scheduler, spin};
    // Each control goes to the scene, which then owns it, so the returned pointers last no longer
    // than the scene.
    for (QItemGroup *c : controls)
        scene->addItem(c);
    return controls;
}

// The kinds of the top-level controls, sorted so that a comparison doesn't depend on stacking. The
// scene lists the controls' parts as well, hence the parent check, and the type check has to come
// before a static_cast that checks nothing itself.
QList<int> kinds(const QGraphicsScene &scene)
{
    QList<int> out;
    for (QGraphicsItem *item : scene.items(Qt::AscendingOrder)) {
        if (!item->parentItem() && item->type() == QItemGroup::Type)
            out << static_cast<QItemGroup *>(item)->kind();
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class TstCarriedCompile : public QObject
{
    Q_OBJECT
private slots:
    void carriedByProjectsAndLibraries();
    void drawnIntoTheScreenWithoutRecords();
};

void TstCarriedCompile::carriedByProjectsAndLibraries()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    addControls(scene);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        SceneStream::writeScene(out, scene);
    }
    // The same bytes are read by the project reader, then by the library reader, each from the
    // start and into an empty scene.
    for (bool library : {false, true}) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        VtlDrawScene read;
        QVERIFY(library ? SceneStream::readLibraryScene(in, &read) : SceneStream::readScene(in, &read));
        // Table 36, message board 37, scheduler 41 and spin button 44.
        QCOMPARE(kinds(read), QList<int>({36, 37, 41, 44}));
        for (QGraphicsItem *item : read.items()) {
            auto *s = dynamic_cast<SchedulerItem *>(item);
            if (!s)
                continue;
            // Read in, the scheduler shows state 0 in the first language.
            auto *shown = dynamic_cast<QSimpleTextItem *>(s->mTextItem);
            QVERIFY(shown);
            QCOMPARE(shown->text(), QStringLiteral("早班"));
            QCOMPARE(s->m_commands.size(), 1);
        }
    }
}

void TstCarriedCompile::drawnIntoTheScreenWithoutRecords()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    const QList<QItemGroup *> controls = addControls(scene);
    for (QItemGroup *c : controls)
        QVERIFY(!scene->isSeparateControl(c));
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QCOMPARE(f.read(QStringLiteral("ControlPara.dat")).size(), 0);
    QCOMPARE(f.read(QStringLiteral("ControlPixel.dat")).size(), 0);
    const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
    // The first number in the length file is the packed size of the one sheet, which unpacks to
    // 480 * 272 * 2 = 261120 bytes, two for each pixel.
    const QList<QByteArray> backgrounds = CompileFixture::unpack(f.read(QStringLiteral("SheetPixel.dat")),
                                                                 {CompileFixture::u32(lengths, 0)}, {480 * 272 * 2});
    QCOMPARE(backgrounds.size(), 1);
    // The squares start at x 10, 60, 110 and 160, so these are their centres. Red is 0xF800 in
    // RGB565, low byte first; the length 2 is passed because a zero byte would otherwise end the
    // string.
    for (int x : {30, 80, 130, 180})
        QCOMPARE(CompileFixture::pixel(backgrounds.at(0), 480, x, 30), QByteArray("\x00\xf8", 2));
    // The last square ends at x 200, so x 230 shows the blue background, 0x001F.
    QCOMPARE(CompileFixture::pixel(backgrounds.at(0), 480, 230, 30), QByteArray("\x1f\x00", 2));
}

VTL_TEST_MAIN(TstCarriedCompile)
#include "tst_carriedcompile.moc"
