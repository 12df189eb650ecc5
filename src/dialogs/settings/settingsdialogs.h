#pragma once
#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

// The project settings dialogs: the editors that the project tree's settings nodes open, and
// the recipe and data-collection dialogs. install() puts each into the tree's seam
// (project/settingseditors.h); the frame hands over what only the main window has.
namespace SettingsDialogs {

struct Frame
{
    // Opens a help topic (the main window's help); none installed opens nothing.
    void (*help)(QWidget *parent, int topic) = nullptr;
    // The status bar's resolution field, which a change of the panel model refreshes.
    QPointer<QLineEdit> resolutionField;
};

void install(const Frame &frame = Frame());

void showHelp(QWidget *parent, int topic);
void showResolution(const QString &text);

} // namespace SettingsDialogs
