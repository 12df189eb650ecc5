/*
 * Keeps three tables from a kind or shape form to its dialog function, plus one proportion rule,
 * all shared by the whole program and filled through the set functions. An unknown key gives an
 * empty function, which the caller must test before calling it.
 */
#include "editor/itemdialogs.h"

#include <QHash>

namespace ItemDialogs {
namespace {
// Built on first use, so it exists however early a dialog is registered.
QHash<int, Builder> &controls()
{
    static QHash<int, Builder> table;
    return table;
}
QHash<int, Editor> &editors()
{
    static QHash<int, Editor> table;
    return table;
}
QHash<int, Builder> &builders()
{
    static QHash<int, Builder> table;
    return table;
}
ProportionRule &proportionRule()
{
    static ProportionRule rule;
    return rule;
}
} // namespace

void setProportionRule(ProportionRule rule) { proportionRule() = std::move(rule); }
// False as long as no rule is set.
bool keepsProportions(const QGraphicsItem *chart) { return proportionRule() && proportionRule()(chart); }

void setControlDialog(int kind, Builder builder) { controls().insert(kind, std::move(builder)); }
Builder controlDialog(int kind) { return controls().value(kind); }
void setShapeEditor(EditedShape form, Editor editor) { editors().insert(form, std::move(editor)); }
Editor shapeEditor(EditedShape form) { return editors().value(form); }
void setShapeDialog(BuiltShape form, Builder builder) { builders().insert(form, std::move(builder)); }
Builder shapeDialog(BuiltShape form) { return builders().value(form); }

void clear()
{
    controls().clear();
    editors().clear();
    builders().clear();
    proportionRule() = nullptr;
}

} // namespace ItemDialogs
