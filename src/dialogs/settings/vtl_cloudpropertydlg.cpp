#include "dialogs/settings/vtl_cloudpropertydlg.h"

#include "core/helprequest.h"
#include "ui_vtl_cloudpropertydlg.h"

Vtl_CloudPropertyDlg::Vtl_CloudPropertyDlg(QWidget *parent, int *cloudIndex)
    : QDialog(parent, Qt::WindowFlags()), ui(new Ui_Vtl_CloudPropertyDlg), cloudIndex(cloudIndex)
{
    ui->setupUi(this);
    setFixedSize(size());
    const int stored = *cloudIndex;
    ui->cloudComboBox->setCurrentIndex(stored >= 0 && stored < ui->cloudComboBox->count() ? stored : -1);
}

Vtl_CloudPropertyDlg::~Vtl_CloudPropertyDlg() { delete ui; }

void Vtl_CloudPropertyDlg::accept()
{
    // With nothing selected (a stored value the list does not know) the value stays.
    const int index = ui->cloudComboBox->currentIndex();
    if (index >= 0)
        *cloudIndex = index;
    QDialog::accept();
}

void Vtl_CloudPropertyDlg::on_buttonBox_helpRequested() { HelpRequest::show(parentWidget(), 145); }

void Vtl_CloudPropertyDlg::on_cloudComboBox_currentIndexChanged(int) {}
