#pragma once
#include "core/reciperecords.h"

class Project;
class QWidget;

// The editors of the project's settings that the project tree's nodes open, and the dialogs
// that edit one recipe or data log. Each returns its QDialog::DialogCode; the subsystem of a
// dialog installs it at start-up. A node whose editor is not installed opens nothing.
namespace SettingsEditors {

enum Editor {
    SystemParamEditor, PanelStatusEditor, PlcControlEditor, ClockEditor, FileProtectionEditor,
    DataTransferEditor, BitAlarmEditor, CondAlarmEditor, GlobalMacroEditor, InitMacroEditor,
    EditorCount
};

using Runner = int (*)(Project &project, QWidget *parent);
// index: the record's row, -1 for a new record.
using RecipeRunner = int (*)(Project &project, QWidget *parent, RecipeProperty *record, int index);
using HisdatalogRunner = int (*)(Project &project, QWidget *parent, HisdatalogProperty *record, int index);

extern Runner runners[EditorCount];
extern RecipeRunner recipeRunner;
extern HisdatalogRunner hisdatalogRunner;

// Forgets every editor (tests).
void clear();

} // namespace SettingsEditors
