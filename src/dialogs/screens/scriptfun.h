#pragma once
#include "core/macrotrigger.h"

#include <QDialog>

class Project;
class QComboBox;
class QLineEdit;
class QSpinBox;
class SceneDialogHost;

// The macro call of a screen or window: which macro runs, how often, how many times and
// whether an address starts it. It edits the record it is given, and only on OK, so the
// screen and window dialogs can hand it their own working copy. The host reads the trigger
// address; without one the call keeps the address it had.
class scriptFun : public QDialog
{
    Q_OBJECT
public:
    scriptFun(Project &project, SceneDialogHost *host, MacroTrigger *call, QWidget *parent = nullptr);

    QComboBox *nameCombo = nullptr;
    QSpinBox *freqSpin = nullptr;
    QSpinBox *countSpin = nullptr;
    QComboBox *typeCombo = nullptr;
    QLineEdit *addressEdit = nullptr;

public slots:
    void accept() override;

private:
    SceneDialogHost *host;
    MacroTrigger *call;
};
