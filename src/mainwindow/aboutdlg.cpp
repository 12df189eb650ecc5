/*
 * Fills the form's texts once, in the constructor, in the language englishUi holds at that moment.
 * A box that is already built therefore does not follow a later language switch.
 */
#include "mainwindow/aboutdlg.h"

#include "core/globals.h"
#include "ui_aboutdlg.h"

AboutDlg::AboutDlg(QWidget *parent) : QDialog(parent), ui(new Ui_AboutDlg)
{
    ui->setupUi(this);
    // Locks the box at the size the form gave it.
    setFixedSize(size());
    if (englishUi)
        setWindowTitle(tr("About") + QStringLiteral(" ") + QStringLiteral("VantrelStudio"));
    else
        setWindowTitle(tr("关于 ") + QStringLiteral("VantrelStudio"));

    QFont linkFont = ui->linkLabel->font();
    linkFont.setPointSize(14);
    ui->linkLabel->setFont(linkFont);

    ui->label->setText(QStringLiteral("VantrelStudio V2.0.003") + tr(".") + QString::number(kProjectVersion));

    // Lets the label open its link itself, so no slot is needed for it.
    ui->linkLabel->setOpenExternalLinks(true);
    ui->linkLabel->setText(QStringLiteral("<a href=\"https://www.vantrel.example/\">www.vantrel.example</a>"));

    if (englishUi) {
        ui->label_2->setText(tr("(C) Vantrel Technology. All rights reserved."));
        ui->textEdit->setText(tr("Warning: this program is protected by copyright law. Copying it in whole or "
                                 "in part without authorisation is prohibited."));
    } else {
        ui->label_2->setText(tr("Vantrel科技 版权所有"));
        ui->textEdit->setText(tr("警告：本软件受著作权法保护，未经授权不得复制本软件的全部或部分。"));
    }

    // The build date is fixed text: the same in every run.
    ui->time_label->setText(QStringList{QStringLiteral("2019"), QStringLiteral("08"), QStringLiteral("07")}.join(
        QLatin1Char('-')));
}

// The form object is plain data without a parent, so it has to be deleted here.
AboutDlg::~AboutDlg() { delete ui; }

// Connected through its name: setupUi matches on_OKBtn_clicked to the button's clicked signal, so
// renaming either one breaks the link.
void AboutDlg::on_OKBtn_clicked() { close(); }
