#pragma once
#include <QString>

#if defined(VTL_HELPDOC_BUILD)
#define VTL_HELPDOC_EXPORT __attribute__((visibility("default")))
#else
#define VTL_HELPDOC_EXPORT
#endif

// The command line that opens the help page of a topic in the HTML Help viewer. The
// language (0 Chinese, 1 English) does not change it. Exported under its plain name.
extern "C" VTL_HELPDOC_EXPORT QString VantrelStudio_HelpDoc(int topic, int language);
