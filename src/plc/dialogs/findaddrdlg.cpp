#include "plc/dialogs/findaddrdlg.h"
#include "ui_findaddrdlg.h"

#include "core/globals.h"
#include "core/vtldialogs.h"

#include <QButtonGroup>

FindAddrDlg::FindAddrDlg(QWidget *parent) : QDialog(parent), ui(new Ui::FindAddrDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(englishUi ? tr("Find") : tr("查找"));
    findType = 0;
    ui->radioButton_1->setChecked(true);
    typeGroup = new QButtonGroup(this);
    typeGroup->addButton(ui->radioButton_1, 0);
    typeGroup->addButton(ui->radioButton_2, 1);
    typeGroup->addButton(ui->radioButton_3, 2);
    connect(typeGroup, &QButtonGroup::idClicked, this, &FindAddrDlg::selectType);
    selectType(0);
    ui->m_addrinputedit->setFocus();
}

FindAddrDlg::~FindAddrDlg()
{
    delete typeGroup;
    delete ui;
}

void FindAddrDlg::selectType(int id)
{
    if (id == 0 || id == 1) {
        ui->replacelabel->hide();
        ui->replaceEdit->hide();
        ui->m_ok->setText(englishUi ? tr("find") : tr("查找"));
        ui->m_nocasecheck->show();
        ui->checkBox_same->show();
    } else if (id == 2) {
        ui->replacelabel->show();
        ui->replaceEdit->show();
        ui->m_ok->setText(englishUi ? tr("replace") : tr("替换"));
        // A replace matches as a find does: the two options stay.
        ui->m_nocasecheck->show();
        ui->checkBox_same->show();
    }
}

void FindAddrDlg::on_m_ok_clicked()
{
    findText = ui->m_addrinputedit->text();
    matchCase = ui->m_nocasecheck->isChecked();
    wholeText = ui->checkBox_same->isChecked();
    findType = typeGroup->checkedId();
    replacement = ui->replaceEdit->text();
    // An empty part is found between every two letters: only whole empty texts can be replaced.
    if (findType == 2 && findText.isEmpty() && !wholeText) {
        VtlDialogs::ask(this, QMessageBox::Warning, englishUi ? tr("Find") : tr("查找"),
                        englishUi ? tr("Enter the text to replace") : tr("替换时查找内容不能为空"), QMessageBox::Ok);
        ui->m_addrinputedit->setFocus();
        return;
    }
    accept();
}

void FindAddrDlg::on_m_cancel_clicked() { reject(); }
