#pragma once
#include "core/macrotrigger.h"

#include <QDialog>

class MainWindow;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The macro call of a screen or window: which macro runs, how often, how many times and
// whether an address starts it. It edits the record it is given, and only on OK, so the
// screen and window dialogs can hand it their own working copy.
class scriptFun : public QDialog
{
    Q_OBJECT
public:
    scriptFun(MainWindow *window, MacroTrigger *call, QWidget *parent = nullptr);

    QComboBox *nameCombo = nullptr;
    QSpinBox *freqSpin = nullptr;
    QSpinBox *countSpin = nullptr;
    QComboBox *typeCombo = nullptr;
    QLineEdit *addressEdit = nullptr;

public slots:
    void accept() override;

private:
    MainWindow *window;
    MacroTrigger *call;
};
