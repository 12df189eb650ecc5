#pragma once

class QWidget;

// Forms placed at fixed positions were drawn around the Chinese texts; a longer translation
// would be cut. Before a form shows, each label, check box and radio button that is not in a
// layout and whose text needs more room takes the free room beside it (to the right, or to
// the left for a right-aligned label), and a label that still lacks width wraps when its
// height holds the lines. Texts that already fit keep their geometry.
namespace TextFit {

void fitTexts(QWidget *root);

// The width a label, check box, radio button or push button needs to show its text whole.
int neededWidth(const QWidget *w);

} // namespace TextFit
