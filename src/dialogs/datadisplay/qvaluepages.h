#pragma once
// The two pages of the data display dialog: the base page (mode, addresses, data type, input,
// scaling, macro, date and time) and the format page (font, digits, colours, range, picture).
#include "dialogs/datadisplay/qvaluebasepage.h"
#include "dialogs/datadisplay/qvalueformatpage.h"
