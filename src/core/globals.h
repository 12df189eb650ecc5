#pragma once
// Process-wide state of the studio: the interface language of paired message texts and the
// one application translator.

class QTranslator;

extern bool englishUi;
extern QTranslator *appTranslator;

// The project-file version this studio writes.
constexpr int kProjectVersion = 113;
