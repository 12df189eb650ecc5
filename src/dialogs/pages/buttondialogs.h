#pragma once
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QString>

class Project;
class QVisableItem;
class QWidget;
class SecurityWidget;

// What the dialogs of the button family (switch, multi-function button, moving track) do
// alike around their pages: how the edited control leaves the preview, how a picture file is
// chosen, and how the permission page and the macro choice reach the control.
namespace ButtonDialogs {

// The control of the preview, out of the preview's scene; the dialog no longer holds it.
template <class Item>
QGraphicsItem *takePreview(QGraphicsScene *scene, Item *&item)
{
    QGraphicsItem *taken = item;
    if (taken)
        scene->removeItem(taken);
    item = nullptr;
    return taken;
}

// A picture file the user picks in the project's picture folder, remembered as the folder's
// last choice; empty when the user cancels. The title and filter are the caller's texts.
QString choosePicture(QWidget *parent, const QString &title, const Project *project, const QString &filter);

// The access settings of page onto control; false, with the dialog to stay open, when the page
// refuses them. A dialog without the page has nothing to save.
bool saveSecurity(SecurityWidget *page, QVisableItem *control);
// The macro a button runs: when used, its name and the panel's entry point.
void saveMacro(bool used, const QString &name, bool *useMacro, QString *macroName, QString *macroEntry);

} // namespace ButtonDialogs
