#pragma once
#include <QDialog>

#include <functional>

#include "core/vtldialogs.h"

class Project;
class QGraphicsItem;
class QWidget;

// The property dialogs that create and edit items, by control kind and by shape form. Each
// dialog plugs in with one line in EditorActions::installItemDialogs
// (controllers/editor/editoractions_controls.cpp); until a kind has its dialog, creating or
// editing it does nothing. Dialogs run modally through core/vtldialogs.h, so tests answer them.
namespace ItemDialogs {

// Runs a dialog on an item (null: a new one). Returns the item it built when accepted,
// owned by the caller, or null when cancelled. The item passed in is never changed.
using Builder = std::function<QGraphicsItem *(QGraphicsItem *item, Project &project, QWidget *parent)>;
// Runs a dialog that edits the copy it is given in place; true when accepted.
using Editor = std::function<bool(QGraphicsItem *copy, Project &project, QWidget *parent)>;

// Shapes whose dialog edits a copy in place, and those whose dialog builds a new item.
enum EditedShape { FillShape, LineShape };
enum BuiltShape { RoundedRectShape, ArcShape };

void setControlDialog(int kind, Builder builder);
// Dialog(item, project, parent) as the dialog of kind: run modal, and when accepted the
// control its takeResult() gives.
template <class Dialog>
void setModalControlDialog(int kind)
{
    setControlDialog(kind, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        Dialog dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}
Builder controlDialog(int kind);
void setShapeEditor(EditedShape form, Editor editor);
Editor shapeEditor(EditedShape form);
void setShapeDialog(BuiltShape form, Builder builder);
Builder shapeDialog(BuiltShape form);
// Whether a chart keeps its proportions when placed or refitted (meters, donuts and the
// round common charts); the chart control answers it once it exists.
using ProportionRule = std::function<bool(const QGraphicsItem *chart)>;
void setProportionRule(ProportionRule rule);
bool keepsProportions(const QGraphicsItem *chart);

// Forgets every dialog (tests).
void clear();

} // namespace ItemDialogs
