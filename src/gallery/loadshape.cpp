/*
 * Fills a dialog with one page of a shape library and turns a click into a copy of the clicked
 * shape. The constructor picks the library and loadLibrary reads its blocks into one scene per
 * page; the static picker values decide which library and page, so they must be set before
 * construction. Each scene's SingleClickItem signal leads to onSelectSingleItem, which clones the
 * shape and accepts the dialog.
 */
#include "gallery/loadshape.h"

#include <QDataStream>
#include <QFile>
#include <QGraphicsView>
#include <QGridLayout>

#include "core/apppaths.h"
#include "core/vtlstream.h"
#include "editor/vtldrawscene.h"
#include "items/itemtools.h"
#include "project/scenestream.h"

int LoadShape::shapePickerLibrary = 0;
int LoadShape::shapePickerPage = 0;

LoadShape::LoadShape(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LoadShape"));
    resize(845, 362);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    graphicsView = new QGraphicsView(this);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    graphicsView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(graphicsView, 0, 0, 1, 1);
    setWindowTitle(tr("外形"));
    loadLibrary(shapePickerLibrary == 1 ? QStringLiteral("android.nb") : QStringLiteral("shape.nb"));
}

LoadShape::~LoadShape()
{
    // The view lets go of its scene before the scenes are deleted here.
    graphicsView->setScene(nullptr);
    qDeleteAll(scenes);
}

void LoadShape::loadLibrary(const QString &fileName)
{
    QFile file(AppPaths::inProgramFolder(fileName));
    // If the file can't be opened, the pages and the view stay as they were.
    if (!file.open(QIODevice::ReadOnly))
        return;
    graphicsView->setScene(nullptr);
    qDeleteAll(scenes);
    scenes.clear();
    QDataStream in(&file);
    pinStreamVersion(in);
    qint32 count = 0;
    in >> count;
    // A damaged count must not make scenes without end: a block takes bytes of the file.
    count = qint32(qBound(qint64(0), qint64(count), (file.size() - file.pos()) / 4));
    for (qint32 i = 0; i < count; ++i) {
        auto *scene = new VtlDrawScene;
        // A block that fails to read ends the loop; the pages read before it stay usable.
        if (!SceneStream::readLibraryScene(in, scene)) {
            delete scene;
            break;
        }
        scene->bCtrlDragCopy = false;
        // A page to pick from: nothing in it moves.
        for (QGraphicsItem *item : scene->topLevelItems())
            item->setFlag(QGraphicsItem::ItemIsMovable, false);
        scenes.append(scene);
        connect(scene, &VtlDrawScene::SingleClickItem, this, &LoadShape::onSelectSingleItem);
    }
    file.close();
    page = shapePickerPage;
    // A page the library does not have shows nothing to pick.
    if (page >= 0 && page < scenes.size())
        graphicsView->setScene(scenes.at(page));
}

void LoadShape::onSelectSingleItem()
{
    if (page < 0 || page >= scenes.size())
        return;
    const QList<QGraphicsItem *> selected = scenes.at(page)->selectedItems();
    if (selected.size() != 1)
        return;
    QGraphicsItem *copy = nullptr;
    // The original belongs to a scene that dies with this dialog, so the caller gets a clone.
    ItemTools::cloneItem(copy, selected.first());
    if (!copy)
        return;
    selectedShape = copy;
    accept();
}
