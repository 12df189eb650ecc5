#pragma once
#include <QDialog>

class Ui_QCopyScreenDlg;
class Ui_QCopyWindowDlg;

// The screen dialog the main window keeps; its work comes with the project tree.
class QTreeCtrlNewScreenDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QTreeCtrlNewScreenDlg(QWidget *parent = nullptr) : QDialog(parent) { retranslateUi(); }
    // The texts of the dialog's form in the language in force.
    void retranslateUi() { setWindowTitle(tr("新建画面")); }
public slots:
    void InitScreenDlg() {}
    void InitScreenPropertyDlg() {}
    void newscreen_Assign() {}
    void screenProperty_assign() {}
    void copyScreen() {}
    void deleteScreen() {}
};

// The window dialog the main window keeps.
class QNewWindowDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QNewWindowDlg(QWidget *parent = nullptr) : QDialog(parent) { retranslateUi(); }
    // The texts of the dialog's form in the language in force.
    void retranslateUi() { setWindowTitle(tr("新建窗口")); }
public slots:
    void InitWindowDlg() {}
    void InitWindowPropertyDlg() {}
    void newwindow_Assign() {}
    void windowProperty_assign() {}
    void copyWindow() {}
    void deleteWindow() {}
};

// Name dialog for copying a screen.
class QCopyScreenDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QCopyScreenDlg(QWidget *parent = nullptr);
    ~QCopyScreenDlg() override;
    Ui_QCopyScreenDlg *ui;
};

// Name dialog for copying a window.
class QCopyWindowDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QCopyWindowDlg(QWidget *parent = nullptr);
    ~QCopyWindowDlg() override;
    Ui_QCopyWindowDlg *ui;
};
