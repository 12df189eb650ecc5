// The multiple-copy dialog of the Edit menu.
#include "mainwindow/mainwindow.h"

#include "core/vtldialogs.h"
#include "mainwindow/multicopydialog.h"

void MainWindow::MultiCopyDlg()
{
    QMultiCopy dialog(this);
    VtlDialogs::execDialog(dialog);
}
