/*
 * Holds the shared editor hooks, null until installed and again after clear().
 */
#include "project/settingseditors.h"

namespace SettingsEditors {

Runner runners[EditorCount] = {};
RecipeRunner recipeRunner = nullptr;
HisdatalogRunner hisdatalogRunner = nullptr;

void clear()
{
    // By reference, so the table's own slots are reset.
    for (Runner &runner : runners)
        runner = nullptr;
    recipeRunner = nullptr;
    hisdatalogRunner = nullptr;
}

} // namespace SettingsEditors
