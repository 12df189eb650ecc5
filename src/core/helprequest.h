#pragma once
#include <functional>

class QWidget;

// Help pages asked for by dialogs below the main window. The window installs the opener of
// the help library; until then (and in tests, which install a recorder) a request does nothing.
namespace HelpRequest {
using Handler = std::function<void(QWidget *parent, int topic)>;
void setHandler(Handler handler);
void show(QWidget *parent, int topic);
} // namespace HelpRequest
