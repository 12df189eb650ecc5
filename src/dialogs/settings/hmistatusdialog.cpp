/*
 * Lets the user choose which panel states are reported and to which addresses. Each state is one
 * row object that joins a check box, an address field and a picker button. The constructor loads
 * the rows from the block, and accept() checks them all before copying any of them back.
 */
#include "dialogs/settings/hmistatusdialog.h"
#include "ui_hmistatusdialog.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/systemsettings.h"
#include "dialogs/dialogkit.h"
#include "dialogs/settings/settingsdialogs.h"

HMIStatusDialog::HMIStatusDialog(Project &project, PanelStatusProperty *block, QWidget *parent)
    : QDialog(parent), ui(new Ui::HMIStatusDialog), m_project(project), m_block(block)
{
    ui->setupUi(this);
    DialogKit::fixSize(this);
    // The row numbers are fixed: 0 screen, 1 recipe, 2 user level. label(), the slots in the
    // header and accept() use the same numbers, so a change of order has to be made in all of
    // them.
    m_rows[0].load(ui->bCurSceneId, ui->lineEdit_screen, ui->pushButton_addrBegin,
                   block->bCurSceneId, block->sSceneAddr);
    m_rows[1].load(ui->bCurRecipeId, ui->lineEdit_formula, ui->pushButton_addrBegin_2,
                   block->bCurRecipeId, block->sRecipeAddr);
    m_rows[2].load(ui->bCurUserLevel, ui->lineEdit_userlevel, ui->pushButton_addrBegin_3,
                   block->bCurUserLevel, block->sUserLevelAddr);
}

HMIStatusDialog::~HMIStatusDialog() { delete ui; }

// Names the row for the messages of its check; the default branch serves row 2.
QString HMIStatusDialog::label(int row) const
{
    switch (row) {
    case 0: return tr("画面地址");
    case 1: return englishUi ? tr("Recipe Addr") : tr("配方地址");
    default: return englishUi ? tr("User Level") : tr("用户等级");
    }
}

void HMIStatusDialog::on_buttonBox_helpRequested() { HelpRequest::show(this, 124); }

void HMIStatusDialog::accept()
{
    // The first row that fails ends the attempt, with the block still unchanged.
    for (int i = 0; i < kRows; ++i)
        if (!m_rows[i].check(m_project, label(i), this))
            return;
    m_block->bCurSceneId = m_rows[0].on();
    m_block->bCurRecipeId = m_rows[1].on();
    m_block->bCurUserLevel = m_rows[2].on();
    m_block->sSceneAddr = m_rows[0].address;
    m_block->sRecipeAddr = m_rows[1].address;
    m_block->sUserLevelAddr = m_rows[2].address;
    QDialog::accept();
}
