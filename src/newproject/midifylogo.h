#pragma once
#include <QDialog>

// The start-screen (logo) dialog the main window keeps; its form comes with the new
// project wizard.
class MidifyLogo : public QDialog
{
    Q_OBJECT
public:
    explicit MidifyLogo(QWidget *parent = nullptr) : QDialog(parent) { retranslateUi(); }
    // The texts of the dialog's form in the language in force.
    void retranslateUi() { setWindowTitle(tr("Dialog")); }
public slots:
    void ModifyLogoScreenDlg() {}
};
