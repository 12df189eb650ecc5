/*
 * Lets the user pick or type a macro name and does not accept an empty one. The list is filled
 * once in the constructor, so later changes to the project do not reach an open dialog. OK goes
 * through accept, which checks the trimmed text and writes a refusal into the red label; the next
 * edit of the name clears it.
 */
#include "macroeditor/macrofinddlg.h"

#include "project/project.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

MacroFindDlg::MacroFindDlg(const Project &project, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MacroFindDlg"));
    setWindowTitle(tr("宏指令查找"));
    nameCombo = new QComboBox(this);
    nameCombo->setObjectName(QStringLiteral("comboBox_name"));
    nameCombo->setEditable(true);
    // Without NoInsert, pressing Enter in the editable box would add the typed text to the list.
    nameCombo->setInsertPolicy(QComboBox::NoInsert);
    nameCombo->setMinimumWidth(200);
    // Function libraries are never run on their own: nothing calls them by name.
    for (const MacroRecord &macro : project.macros) {
        if (macro.isMacro)
            nameCombo->addItem(macro.sName);
    }
    msgLabel = new QLabel(this);
    msgLabel->setObjectName(QStringLiteral("label_message"));
    QPalette palette = msgLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    msgLabel->setPalette(palette);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &MacroFindDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(nameCombo, &QComboBox::editTextChanged, msgLabel, &QLabel::clear);

    auto *form = new QFormLayout;
    form->addRow(tr("宏指令名称："), nameCombo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(msgLabel);
    layout->addWidget(buttons);
}

// Outer blanks are cut off, so input of blanks alone counts as empty in accept.
QString MacroFindDlg::macroName() const { return nameCombo->currentText().trimmed(); }

void MacroFindDlg::accept()
{
    if (macroName().isEmpty()) {
        msgLabel->setText(tr("请输入宏指令名称"));
        // Returning without QDialog::accept keeps the dialog open.
        return;
    }
    QDialog::accept();
}
