#pragma once
#include <QDialog>

class Project;
class QComboBox;
class QLabel;

// Asks which macro the find looks for: one of the project's macros, or a name typed in (a
// macro deleted since still has its callers).
class MacroFindDlg : public QDialog
{
    Q_OBJECT
public:
    MacroFindDlg(const Project &project, QWidget *parent = nullptr);

    QString macroName() const;
    void accept() override;

    QComboBox *nameCombo = nullptr;
    QLabel *msgLabel = nullptr;
};
