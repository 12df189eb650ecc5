#pragma once

#include <QString>

class MainWindow;

// Switches the studio's interface language at run time: loads the catalogue into the one
// application translator, retranslates the main window's form, sets the texts the window
// builds in code and retranslates the dialogs the window keeps. Made on the stack for one
// call on the window it switches.

class LanguageSwitcher
{
public:
    explicit LanguageSwitcher(MainWindow &window) : window(window) {}
    void toChinese();
    void toEnglish();
    void setChineseTexts(MainWindow *w);
    void setEnglishTexts(MainWindow *w);
    // The state combo's entry of a state, in the interface's language.
    static QString stateText(int index, bool english);

private:
    void loadCatalogue(const char *const *files, int count);
    void retranslateKeptDialogs(MainWindow *w, bool english);
    // Sets every code-built text of the window; `english` picks the literal.
    void setFrameTexts(MainWindow *w, bool english);

    MainWindow &window;
};
