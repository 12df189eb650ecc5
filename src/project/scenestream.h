#pragma once

#include <QList>

class QDataStream;
class QGraphicsItem;
class VtlDrawScene;

// The stored form of one screen, window or custom keyboard: its settings, its screen macros
// and every top-level item, in project files and shape libraries.
namespace SceneStream {

void writeScene(QDataStream &out, VtlDrawScene *scene);
// Reads one block of a project file into a scene just made. A damaged or cut block is
// refused whole: false, no items added, and the stream left in ReadPastEnd or ReadCorruptData.
bool readScene(QDataStream &in, VtlDrawScene *scene);
// The same, handing over the top-level items it added in the order they joined the scene.
bool readScene(QDataStream &in, VtlDrawScene *scene, QList<QGraphicsItem *> *added);
// The same for a block of a shape-library file.
bool readLibraryScene(QDataStream &in, VtlDrawScene *scene);

// Upper bound of the macro calls of one scene and of the items of one scene.
constexpr int kMaxMacroCalls = 10000;
constexpr int kMaxItems = 100000;

} // namespace SceneStream
