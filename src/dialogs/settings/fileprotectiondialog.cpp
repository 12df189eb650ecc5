/*
 * Edits the password switch and password of the settings object it is given. Both fields are
 * loaded on construction and written back together in accept(), so cancelling changes nothing.
 */
#include "dialogs/settings/fileprotectiondialog.h"
#include "ui_fileprotectiondialog.h"

#include "core/helprequest.h"
#include "core/systemsettings.h"
#include "dialogs/dialogkit.h"
#include "dialogs/settings/settingsdialogs.h"

FileProtectionDialog::FileProtectionDialog(SystemSettings *settings, QWidget *parent)
    : QDialog(parent), ui(new Ui::FileProtectionDialog), m_settings(settings)
{
    ui->setupUi(this);
    DialogKit::fixSize(this);
    ui->bUsePWD->setChecked(m_settings->bUsePWD);
    ui->sPWD->setEchoMode(QLineEdit::Password);
    ui->sPWD->setText(m_settings->sPWD);
    // The connection below reacts to changes alone, so the state loaded from the settings is
    // applied here first.
    ui->sPWD->setEnabled(ui->bUsePWD->isChecked());
    connect(ui->bUsePWD, &QCheckBox::toggled, ui->sPWD, &QWidget::setEnabled);
}

FileProtectionDialog::~FileProtectionDialog() { delete ui; }

void FileProtectionDialog::on_buttonBox_helpRequested() { HelpRequest::show(this, 127); }

void FileProtectionDialog::accept()
{
    // The password is never traced: it is the one thing this dialog must keep to itself.
    if (ui->bUsePWD->isChecked() && ui->sPWD->text().isEmpty()) {
        DialogKit::warnUntitled(this, tr("密码输入错误！"));
        ui->sPWD->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_settings->bUsePWD = ui->bUsePWD->isChecked();
    // Stored even when the box is off, so a password typed earlier is still there when protection
    // is switched on again.
    m_settings->sPWD = ui->sPWD->text();
    QDialog::accept();
}
