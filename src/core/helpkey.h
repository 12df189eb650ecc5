#pragma once

class QWidget;

// F1 inside a dialog does what the dialog's own help button does. The main window's F1
// shortcut cannot reach a modal dialog, so the key is taken before the dialog sees it.
class QAbstractButton;

namespace HelpKey {

// Installs the key filter on the application, once.
void install();

// The help button of the dialog that holds the widget, or null when it has none.
QAbstractButton *helpButtonOf(QWidget *widget);

} // namespace HelpKey
