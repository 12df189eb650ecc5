/*
 * Defines the process-wide language flag and translator pointer; Chinese is the start value.
 */
#include "core/globals.h"

bool englishUi = false;
QTranslator *appTranslator = nullptr;
