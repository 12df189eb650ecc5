#pragma once
#include "core/systemparams.h"

#include <QDialog>

class Project;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// One global macro: which macro runs, every how many 100 ms, how many times (0 for ever) and
// whether a bit gates it. It writes the entry it is given, and only on OK.
class newGlobalScriptDlg : public QDialog
{
    Q_OBJECT
public:
    newGlobalScriptDlg(Project &project, GlobalScript *entry, QWidget *parent = nullptr);

    QComboBox *nameCombo = nullptr;
    QSpinBox *rateSpin = nullptr;
    QSpinBox *countSpin = nullptr;
    QCheckBox *controlCheck = nullptr;
    QComboBox *typeCombo = nullptr;
    QLineEdit *addressEdit = nullptr;
    QPushButton *addressButton = nullptr;

public slots:
    void accept() override;

private:
    Project &project;
    GlobalScript *entry;
};

// One init macro: the macro run once when the panel starts.
class newInitScriptDlg : public QDialog
{
    Q_OBJECT
public:
    newInitScriptDlg(Project &project, InitScript *entry, QWidget *parent = nullptr);

    QComboBox *nameCombo = nullptr;

public slots:
    void accept() override;

private:
    InitScript *entry;
};

// The managers of the project's global and init macros. Each add, change and delete is one
// step on the project's undo stack and marks the project modified; closing keeps what was done.
// One macro may be listed many times, but the panel runs no entry of a list that has more
// entries than the project has macros (and, for the init list, no macro at all): the manager
// says so while the list is so long.
class MacroListDialog : public QDialog
{
    Q_OBJECT
public:
    QTableWidget *table = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *changeButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *closeButton = nullptr;
    // Shown while the list holds more entries than the project has macros: the panel then
    // runs none of them.
    QLabel *overLabel = nullptr;

protected:
    MacroListDialog(Project &project, bool global, QWidget *parent);
    void refill();

private:
    void addEntry();
    void changeEntry();
    void deleteEntry();
    // Records the lists as they were and as they are now, as one undo step.
    void commit(const QVector<GlobalScript> &globalsBefore, const QVector<InitScript> &initsBefore,
                const QString &text);

    Project &project;
    bool global;
};

class globalScriptDlg : public MacroListDialog
{
    Q_OBJECT
public:
    globalScriptDlg(Project &project, QWidget *parent = nullptr);
};

class initScriptDlg : public MacroListDialog
{
    Q_OBJECT
public:
    initScriptDlg(Project &project, QWidget *parent = nullptr);
};
