#include "dialogs/settings/plccontroldialog.h"
#include "ui_plccontroldialog.h"

#include "core/systemsettings.h"
#include "dialogs/settings/settingscommon.h"
#include "dialogs/settings/settingsdialogs.h"

PLCControlDialog::PLCControlDialog(Project &project, PLCControlProperty *block, QWidget *parent)
    : QDialog(parent), ui(new Ui::PLCControlDialog), m_project(project), m_block(block)
{
    ui->setupUi(this);
    SettingsCommon::fixSize(this);
    QCheckBox *boxes[kRows] = {ui->bCtlSceneSwitch, ui->bCtlRecipeChange, ui->bCtlRecipeWrite, ui->bCtlCurUserId};
    QLineEdit *edits[kRows] = {ui->lineEdit_sSwitchSceneAddr, ui->lineEdit_sChangeRecipeAddr,
                               ui->lineEdit_sWriteRecipeAddr, ui->lineEdit_sCtlUserIdAddr};
    QPushButton *buttons[kRows] = {ui->pushButton_addrBegin, ui->pushButton_addrBegin_2, ui->pushButton_addrBegin_3,
                                   ui->pushButton_addrBegin_4};
    const bool flags[kRows] = {block->bCtlSceneSwitch, block->bCtlRecipeChange, block->bCtlRecipeWrite,
                               block->bCtlCurUserId};
    const PlcAddress *addrs[kRows] = {&block->sSceneSwitchAddr, &block->sRecipeChangeAddr, &block->sRecipeWriteAddr,
                                      &block->sCurUserIdAddr};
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

PLCControlDialog::~PLCControlDialog() { delete ui; }

void PLCControlDialog::enableRow(int row, bool on)
{
    m_edit[row]->setEnabled(on);
    m_button[row]->setEnabled(on);
}

void PLCControlDialog::pick(int row)
{
    SettingsCommon::pickAddress(m_addr[row], 1, this);
    m_edit[row]->setText(m_addr[row].sShowAddr);
}

QString PLCControlDialog::label(int row) const
{
    switch (row) {
    case 0: return tr("控制画面切换");
    case 1: return tr("控制更改配方");
    case 2: return tr("控制写入配方");
    default: return tr("控制当前用户权限等级");
    }
}

void PLCControlDialog::on_buttonBox_helpRequested() { SettingsDialogs::showHelp(this, 125); }

void PLCControlDialog::accept()
{
    for (int i = 0; i < kRows; ++i)
        if (m_box[i]->isChecked() && !SettingsCommon::checkAddress(m_project, m_addr[i], label(i), m_edit[i], 1, this))
            return;
    m_block->bCtlSceneSwitch = m_box[0]->isChecked();
    m_block->bCtlRecipeChange = m_box[1]->isChecked();
    m_block->bCtlRecipeWrite = m_box[2]->isChecked();
    m_block->bCtlCurUserId = m_box[3]->isChecked();
    m_block->sSceneSwitchAddr = m_addr[0];
    m_block->sRecipeChangeAddr = m_addr[1];
    m_block->sRecipeWriteAddr = m_addr[2];
    m_block->sCurUserIdAddr = m_addr[3];
    QDialog::accept();
}
