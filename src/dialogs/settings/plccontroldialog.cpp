/*
 * Lets the user choose which panel functions the PLC controls and through which addresses. Four
 * row objects carry a switch and an address each from the block to the widgets and back. All rows
 * must pass their check in accept() before the block is written, so a refused OK changes none of
 * its settings.
 */
#include "dialogs/settings/plccontroldialog.h"
#include "ui_plccontroldialog.h"

#include "core/helprequest.h"
#include "core/systemsettings.h"
#include "dialogs/dialogkit.h"
#include "dialogs/settings/settingsdialogs.h"

PLCControlDialog::PLCControlDialog(Project &project, PLCControlProperty *block, QWidget *parent)
    : QDialog(parent), ui(new Ui::PLCControlDialog), m_project(project), m_block(block)
{
    ui->setupUi(this);
    DialogKit::fixSize(this);
    // Row numbers tie everything together: 0 screen switch, 1 recipe change, 2 recipe write, 3
    // user level. The slots, label() and the write back in accept() count the same way; a mismatch
    // would store one function's address under another.
    m_rows[0].load(ui->bCtlSceneSwitch, ui->lineEdit_sSwitchSceneAddr, ui->pushButton_addrBegin,
                   block->bCtlSceneSwitch, block->sSceneSwitchAddr);
    m_rows[1].load(ui->bCtlRecipeChange, ui->lineEdit_sChangeRecipeAddr, ui->pushButton_addrBegin_2,
                   block->bCtlRecipeChange, block->sRecipeChangeAddr);
    m_rows[2].load(ui->bCtlRecipeWrite, ui->lineEdit_sWriteRecipeAddr, ui->pushButton_addrBegin_3,
                   block->bCtlRecipeWrite, block->sRecipeWriteAddr);
    m_rows[3].load(ui->bCtlCurUserId, ui->lineEdit_sCtlUserIdAddr, ui->pushButton_addrBegin_4,
                   block->bCtlCurUserId, block->sCurUserIdAddr);
}

PLCControlDialog::~PLCControlDialog() { delete ui; }

// Gives the text that names a row in its check; row 3 is handled by the default branch.
QString PLCControlDialog::label(int row) const
{
    switch (row) {
    case 0: return tr("控制画面切换");
    case 1: return tr("控制更改配方");
    case 2: return tr("控制写入配方");
    default: return tr("控制当前用户权限等级");
    }
}

void PLCControlDialog::on_buttonBox_helpRequested() { HelpRequest::show(this, 125); }

void PLCControlDialog::accept()
{
    // Rows are checked from top to bottom, and the first failure leaves the dialog open without
    // looking at the rest.
    for (int i = 0; i < kRows; ++i)
        if (!m_rows[i].check(m_project, label(i), this))
            return;
    m_block->bCtlSceneSwitch = m_rows[0].on();
    m_block->bCtlRecipeChange = m_rows[1].on();
    m_block->bCtlRecipeWrite = m_rows[2].on();
    m_block->bCtlCurUserId = m_rows[3].on();
    m_block->sSceneSwitchAddr = m_rows[0].address;
    m_block->sRecipeChangeAddr = m_rows[1].address;
    m_block->sRecipeWriteAddr = m_rows[2].address;
    m_block->sCurUserIdAddr = m_rows[3].address;
    QDialog::accept();
}
