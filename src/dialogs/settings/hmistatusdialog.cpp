#include "dialogs/settings/hmistatusdialog.h"
#include "ui_hmistatusdialog.h"

#include "core/globals.h"
#include "core/systemsettings.h"
#include "dialogs/settings/settingscommon.h"
#include "dialogs/settings/settingsdialogs.h"

HMIStatusDialog::HMIStatusDialog(Project &project, PanelStatusProperty *block, QWidget *parent)
    : QDialog(parent), ui(new Ui::HMIStatusDialog), m_project(project), m_block(block)
{
    ui->setupUi(this);
    SettingsCommon::fixSize(this);
    QCheckBox *boxes[kRows] = {ui->bCurSceneId, ui->bCurRecipeId, ui->bCurUserLevel};
    QLineEdit *edits[kRows] = {ui->lineEdit_screen, ui->lineEdit_formula, ui->lineEdit_userlevel};
    QPushButton *buttons[kRows] = {ui->pushButton_addrBegin, ui->pushButton_addrBegin_2, ui->pushButton_addrBegin_3};
    const bool flags[kRows] = {block->bCurSceneId, block->bCurRecipeId, block->bCurUserLevel};
    const PlcAddress *addrs[kRows] = {&block->sSceneAddr, &block->sRecipeAddr, &block->sUserLevelAddr};
    for (int i = 0; i < kRows; ++i) {
        m_box[i] = boxes[i];
        m_edit[i] = edits[i];
        m_button[i] = buttons[i];
        m_box[i]->setChecked(flags[i]);
        enableRow(i, flags[i]);
        m_edit[i]->setText(addrs[i]->sShowAddr);
        m_addr[i] = *addrs[i];
    }
}

HMIStatusDialog::~HMIStatusDialog() { delete ui; }

void HMIStatusDialog::enableRow(int row, bool on)
{
    m_edit[row]->setEnabled(on);
    m_button[row]->setEnabled(on);
}

void HMIStatusDialog::pick(int row)
{
    SettingsCommon::pickAddress(m_addr[row], 1, this);
    m_edit[row]->setText(m_addr[row].sShowAddr);
}

QString HMIStatusDialog::label(int row) const
{
    switch (row) {
    case 0: return tr("画面地址");
    case 1: return englishUi ? tr("Recipe Addr") : tr("配方地址");
    default: return englishUi ? tr("User Level") : tr("用户等级");
    }
}

void HMIStatusDialog::on_buttonBox_helpRequested() { SettingsDialogs::showHelp(this, 124); }

void HMIStatusDialog::accept()
{
    for (int i = 0; i < kRows; ++i)
        if (m_box[i]->isChecked() && !SettingsCommon::checkAddress(m_project, m_addr[i], label(i), m_edit[i], 1, this))
            return;
    m_block->bCurSceneId = m_box[0]->isChecked();
    m_block->bCurRecipeId = m_box[1]->isChecked();
    m_block->bCurUserLevel = m_box[2]->isChecked();
    m_block->sSceneAddr = m_addr[0];
    m_block->sRecipeAddr = m_addr[1];
    m_block->sUserLevelAddr = m_addr[2];
    QDialog::accept();
}
