#pragma once
// Process-wide state of the studio: the one main window, the interface language of
// paired message texts, and the one application translator.

class MainWindow;
class QTranslator;

extern MainWindow *pwnd;
extern bool englishUi;
extern QTranslator *appTranslator;

// The project-file version this studio writes.
constexpr int kProjectVersion = 113;
