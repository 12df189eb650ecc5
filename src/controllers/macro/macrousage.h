#pragma once
#include <QString>
#include <QVector>

class Project;
class QGraphicsItem;

// Every place of the project that runs a macro by its name: the macro calls of the screens
// and windows, the controls that start a macro after an input, and the entries of the
// global and init macro lists. Names match exactly, as the compile resolves them.
namespace MacroUsage {

struct Use
{
    enum Kind { Screen, Control, Global, Init };
    Kind kind = Screen;
    int sceneIndex = -1;            // Screen and Control: the scene in the project's list
    QGraphicsItem *item = nullptr;  // Control: the control
    int entry = -1;                 // Screen: the call's row; Global and Init: the entry's row
};

// In project order: each scene's calls and then its controls, topmost first; the global
// list; the init list.
QVector<Use> find(const Project &project, const QString &name);

} // namespace MacroUsage
