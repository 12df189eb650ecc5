#pragma once
#include <QDialog>

class Project;
class QPushButton;
class QTableWidget;

// The project's macros and function libraries in list order: one opens in the editor, and
// new ones, new names and deletions go through the same steps as the editor's tree. Every
// change goes straight into the project's list and marks the project.
class MacroManagerDlg : public QDialog
{
    Q_OBJECT
public:
    MacroManagerDlg(Project &project, QWidget *parent = nullptr);

    QTableWidget *table = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *addMacroButton = nullptr;
    QPushButton *addLibButton = nullptr;
    QPushButton *renameButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *closeButton = nullptr;

private:
    // Lists the macros again, the one named current (else the row of before) selected.
    void refill(const QString &current = QString());
    QString currentName() const;
    void updateButtons();
    void openEntry();
    void addEntry(bool isMacro);
    void renameEntry();
    void deleteEntry();

    Project &project;
};
