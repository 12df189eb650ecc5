/*
 * Ties shape and control kinds to the dialogs that edit them by handing lambdas to the ItemDialogs
 * registry. Two flows exist: an editor dialog is run on a copy and answers true or false, while a
 * builder dialog makes a new item that is taken out of it after OK. The dialogs live on the stack
 * for a single run, so a result has to leave its dialog before the function returns. A null item
 * means that the dialog was not accepted.
 */
#include "dialogs/shapes/shapedialogs.h"
#include "format/controlpara.h"

#include "core/vtldialogs.h"
#include "dialogs/shapes/pathshapedlg.h"
#include "dialogs/shapes/qflowblockgendlg.h"
#include "dialogs/shapes/qstaticpicturedlg.h"
#include "dialogs/shapes/qlinedlg.h"
#include "dialogs/shapes/qrectdlg.h"
#include "dialogs/shapes/scalesdlg.h"
#include "dialogs/shapes/statictexts.h"
#include "dialogs/shapes/tabledlg.h"
#include "editor/itemdialogs.h"
#include "project/project.h"

namespace ShapeDialogs {
namespace {
// A dialog that builds a new item: run it, and on OK take its result out of it.
template <class Dialog>
QGraphicsItem *runBuilder(QGraphicsItem *item, QWidget *parent)
{
    // Dialog needs a constructor taking (item, parent) and a takeResult method. Dialogs that also
    // want the project are run by their own lambdas in registerDialogs.
    Dialog dialog(item, parent);
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
        return nullptr;
    // Has to happen while the dialog is alive: in Table, for one, an item left in the preview
    // scene is destroyed together with the dialog.
    return dialog.takeResult();
}

// The dialog gets the copy itself and there is no result to take out, so only the OK or Cancel
// answer comes back.
template <class Dialog>
bool runEditor(QGraphicsItem *copy, QWidget *parent)
{
    Dialog dialog(copy, parent);
    return VtlDialogs::execDialog(dialog) == QDialog::Accepted;
}
} // namespace

void registerDialogs()
{
    ItemDialogs::setShapeEditor(ItemDialogs::FillShape,
                                [](QGraphicsItem *copy, Project &, QWidget *parent) { return runEditor<QRectDlg>(copy, parent); });
    ItemDialogs::setShapeEditor(ItemDialogs::LineShape,
                                [](QGraphicsItem *copy, Project &, QWidget *parent) { return runEditor<QLineDlg>(copy, parent); });
    ItemDialogs::setShapeDialog(ItemDialogs::RoundedRectShape, [](QGraphicsItem *item, Project &, QWidget *parent) {
        return runBuilder<RoundedRectDlg>(item, parent);
    });
    ItemDialogs::setShapeDialog(ItemDialogs::ArcShape, [](QGraphicsItem *item, Project &, QWidget *parent) {
        return runBuilder<ArcDlg>(item, parent);
    });
    ItemDialogs::setControlDialog(KIND_TABLE, [](QGraphicsItem *item, Project &, QWidget *parent) {
        return runBuilder<Table>(item, parent);
    });
    ItemDialogs::setControlDialog(KIND_SCALE_MARKS, [](QGraphicsItem *item, Project &, QWidget *parent) {
        return runBuilder<qScale>(item, parent);
    });
    // The return type is spelled out because the body returns both nullptr and a pointer, from
    // which a lambda cannot deduce one type.
    ItemDialogs::setControlDialog(KIND_STATIC_TEXT, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        StaticTexts dialog(item, project, project.services.languageShown(), parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
    ItemDialogs::setControlDialog(KIND_FLOW_BLOCK, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        qFlowBlock dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
    ItemDialogs::setControlDialog(KIND_STATIC_PICTURE, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        QStaticPictureDlg dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}

} // namespace ShapeDialogs
