#pragma once

class QLabel;

// The band down the left of the new-project pages: the product name and what it is, in the
// interface's language, drawn to the band's width so that nothing is cut, the same on every page.
namespace WizardBanner {

constexpr int kWidth = 150;
constexpr int kHeight = 380;

void show(QLabel *label);

} // namespace WizardBanner
