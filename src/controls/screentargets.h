#pragma once
#include <QList>
#include <QString>

class QGraphicsItem;

// The screens that panel controls jump to or open, kept by name in the controls' own records:
// a switch's screen operation and a multi-function button's screen steps.
namespace ScreenTargets {

// One named target: the control and, for a multi-function button, the step (-1 for a switch).
struct Target
{
    QGraphicsItem *control = nullptr;
    int step = -1;
};

// Every target among the items that names the screen (any operation kind a name is kept for).
QList<Target> naming(const QList<QGraphicsItem *> &items, const QString &screenName);
// The targets that the panel uses (jump to or open a screen or window).
QList<Target> used(const QList<QGraphicsItem *> &items);

QString name(const Target &target);
void setName(const Target &target, const QString &screenName);

// What a user is shown for the control: its type and, when it has one, its ID.
QString describe(const QGraphicsItem *control);

} // namespace ScreenTargets
