// History trend command of the tool box: the menu's creation, with its own message text.
#include "mainwindow/mainwindow.h"

#include "core/vtldialogs.h"
#include "editor/vtldrawtool.h"

void MainWindow::on_btn_HisTrend_clicked()
{
    if (VtlDrawTool::multiPointActive || compiling)
        return;
    if (!hasDataCollection()) {
        VtlDialogs::ask(this, QMessageBox::Warning, QString(),
                        englishUi ? tr("Don't established history collection!") : tr("尚未建立历史采集！"),
                        QMessageBox::Ok);
        return;
    }
    createControlByDialog(47);
}

