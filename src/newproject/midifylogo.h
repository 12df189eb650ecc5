#pragma once
#include <QDialog>

// The start-screen (logo) dialog the main window keeps; its form comes with the new
// project wizard.
class MidifyLogo : public QDialog
{
    Q_OBJECT
public:
    explicit MidifyLogo(QWidget *parent = nullptr) : QDialog(parent) {}
public slots:
    void ModifyLogoScreenDlg() {}
};
