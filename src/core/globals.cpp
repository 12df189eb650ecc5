#include "core/globals.h"

MainWindow *pwnd = nullptr;
bool englishUi = false;
QTranslator *appTranslator = nullptr;
