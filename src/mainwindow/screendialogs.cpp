/*
 * Builds the two copy-name dialogs from their generated forms; each dialog owns its form object
 * and deletes it in its destructor.
 */
#include "mainwindow/screendialogs.h"

#include "ui_qcopyscreendlg.h"
#include "ui_qcopywindowdlg.h"

QCopyScreenDlg::QCopyScreenDlg(QWidget *parent) : QDialog(parent), ui(new Ui_QCopyScreenDlg)
{
    ui->setupUi(this);
}

QCopyScreenDlg::~QCopyScreenDlg() { delete ui; }

QCopyWindowDlg::QCopyWindowDlg(QWidget *parent) : QDialog(parent), ui(new Ui_QCopyWindowDlg)
{
    ui->setupUi(this);
}

QCopyWindowDlg::~QCopyWindowDlg() { delete ui; }
