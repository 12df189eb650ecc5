#pragma once
#include <QList>
#include <QString>

class QGraphicsItem;
class SystemSettings;

// The screens that the project names, kept by name: a switch's screen operation and a
// multi-function button's screen steps, and the project-wide records (the first, screen-saver
// and further screens, each bit alarm's jump and back screens).
namespace ScreenTargets {

// A project-wide record that names a screen.
enum class Setting { None, FirstScreen, ScreenSaver, AuxScreen, AlarmJump, AlarmBack };

// One named target: the control and, for a multi-function button, the step (-1 for a switch);
// or, with settings, the record and, in step, a bit alarm's row.
struct Target
{
    QGraphicsItem *control = nullptr;
    int step = -1;
    SystemSettings *settings = nullptr;
    Setting setting = Setting::None;
};

// Every target among the items that names the screen (any operation kind a name is kept for).
QList<Target> naming(const QList<QGraphicsItem *> &items, const QString &screenName);
// Every project-wide record that names the screen.
QList<Target> naming(SystemSettings *settings, const QString &screenName);
// The targets that the panel uses (jump to or open a screen or window).
QList<Target> used(const QList<QGraphicsItem *> &items);

QString name(const Target &target);
void setName(const Target &target, const QString &screenName);

// What a user is shown for the control: its type and, when it has one, its ID.
QString describe(const QGraphicsItem *control);

} // namespace ScreenTargets
