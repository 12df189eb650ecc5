#pragma once
#include <QStringList>

#include <functional>

class QWidget;

// What the window and the controllers around an open project lend the dialogs that edit it.
// Each is set by its owner for the owner's life; a project without them (a test's, one
// opened without a window) does without: the first language, no macro writer, no status bar.
struct ProjectServices
{
    // The language the window's screens show, in which the text dialogs open.
    std::function<int()> shownLanguage;
    // The switch dialog's "write macro": a new macro by name, then its editor, over the dialog.
    std::function<void(QWidget *dialog, const QString &title)> writeMacro;
    // The status bar's resolution field, which a change of the panel model refreshes.
    std::function<void(const QString &text)> showResolution;
    // The toolbar's language list, refilled with the languages the language dialog accepted
    // and the one the screens show.
    std::function<void(const QStringList &names, int shown)> showLanguages;
    // The guard of the toolbar's language list, off while the language dialog is open.
    std::function<void(bool on)> setLanguageSwitch;

    int languageShown() const { return shownLanguage ? shownLanguage() : 0; }
};
