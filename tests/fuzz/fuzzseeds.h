/*
 * Builds the sample data that several targets serialize into their seeds. One function makes a
 * populated scene, another turns a scene into bytes, and a third fills a project with two such
 * scenes. The content is fixed apart from the scene kind and the model name, which comes from the
 * loaded catalogue.
 */
#pragma once
// What the seeds are made of: a small project whose scenes hold the shapes and controls the
// readers know (an ellipse with angles, switches of every operation, a static text, a group),
// written by the studio's own writers.
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtlstream.h"
#include "editor/vtldrawscene.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"
#include "project/project.h"
#include "project/scenestream.h"

#include <QBuffer>
#include <QDataStream>

namespace FuzzSeeds {

// The scene is returned as a raw pointer and the caller takes ownership; the targets hold it in a
// unique_ptr. Its items belong to the scene once added.
inline VtlDrawScene *scene(int kind = 0)
{
    auto *scene = new VtlDrawScene;
    scene->nSceneKind = kind;
    scene->sceneName = QStringLiteral("s");
    scene->sceneNumber = QStringLiteral("001");
    scene->setScreenRect(QRectF(0, 0, 480, 272));
    scene->addItemWithZ(new QRectItem(QRectF(5, 5, 50, 40), nullptr), 1);
    auto *ellipse = new QElipseItem(QRectF(60, 5, 40, 30));
    ellipse->setStartAngle(30);
    ellipse->setSpanAngle(120);
    scene->addItemWithZ(ellipse, 2);
    // One switch per operation type, 0 to 5, in a row: type 0 sits at x 100 with z 3, type 5 at x
    // 350 with z 8. That keeps them between the ellipse at z 2 and the text at z 10.
    for (int type = 0; type <= 5; ++type) {
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        MultiStateOperation multi;
        // Three states, matched by three values here and by three texts and three pictures below;
        // change them together.
        multi.nStateCount = 3;
        multi.values = {1, 2, 3};
        s->setOperation(type, BitOperation(), WordOperation(), ScreenOperation(), FunctionOperation(), multi);
        StateText text;
        text.sText = QStringLiteral("on");
        StatePicture picture;
        picture.nKind = 3;
        s->setStateAppearance(false, {{text}, {text}, {text}}, {picture, picture, picture});
        s->setPos(100 + 50 * type, 100);
        scene->addItemWithZ(s, 3 + type);
    }
    auto *text = new StaticTextItem;
    text->createDefaultPicture();
    text->setPos(20, 200);
    scene->addItemWithZ(text, 10);
    auto *group = new QItemGroup;
    group->setData(VtlItemData::Kind, 199);
    group->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    scene->addItemWithZ(group, 20);
    return scene;
}

inline QByteArray sceneBytes(VtlDrawScene *s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(out);
    SceneStream::writeScene(out, s);
    return bytes;
}

inline void fill(Project &p)
{
    p.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
    // firstKey() must not be called on an empty map. Without a model catalogue the project keeps
    // its default model name.
    if (!ModelCatalogue::instance().models().isEmpty())
        p.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
    p.projectInfo->sProjectName = QStringLiteral("fuzz");
    p.addScene(scene(0));
    p.addScene(scene(1));
    p.noProject = false;
}

} // namespace FuzzSeeds
