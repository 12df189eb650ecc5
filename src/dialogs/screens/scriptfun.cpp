#include "dialogs/screens/scriptfun.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
#include "dialogs/screens/screendialogs.h"
#include "project/project.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

scriptFun::scriptFun(Project &project, SceneDialogHost *host, MacroTrigger *call, QWidget *parent)
    : QDialog(parent), host(host), call(call)
{
    setWindowTitle(englishUi ? tr("Screen Macro") : tr("画面宏"));
    auto *form = new QFormLayout;
    nameCombo = new QComboBox(this);
    nameCombo->setObjectName(QStringLiteral("comboBox_name"));
    // Function libraries are not called on their own.
    for (const MacroRecord &macro : std::as_const(project.macros)) {
        if (macro.isMacro)
            nameCombo->addItem(macro.sName);
    }
    freqSpin = new QSpinBox(this);
    freqSpin->setObjectName(QStringLiteral("spinBox_freq"));
    freqSpin->setRange(1, 65535);
    countSpin = new QSpinBox(this);
    countSpin->setObjectName(QStringLiteral("spinBox_count"));
    countSpin->setRange(0, 65535);
    typeCombo = new QComboBox(this);
    typeCombo->setObjectName(QStringLiteral("comboBox_type"));
    typeCombo->addItems({englishUi ? tr("bit addr") : tr("位地址"), englishUi ? tr("word addr") : tr("字地址")});
    addressEdit = new QLineEdit(this);
    addressEdit->setObjectName(QStringLiteral("lineEdit_addr"));
    form->addRow(englishUi ? tr("Macro:") : tr("宏指令："), nameCombo);
    form->addRow(englishUi ? tr("Rate (100 ms):") : tr("执行频率(100ms)："), freqSpin);
    form->addRow(englishUi ? tr("Run times (0 = always):") : tr("执行次数(0为一直执行)："), countSpin);
    form->addRow(englishUi ? tr("Controlled type:") : tr("受控类型："), typeCombo);
    form->addRow(englishUi ? tr("Address trigger:") : tr("受控地址："), addressEdit);
    auto *ok = new QPushButton(englishUi ? tr("Ok") : tr("确定"), this);
    ok->setObjectName(QStringLiteral("pushButton_ok"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(englishUi ? tr("Cancel") : tr("取消"), this);
    cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &scriptFun::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(typeCombo, qOverload<int>(&QComboBox::currentIndexChanged), addressEdit,
            [this](int mode) { addressEdit->setEnabled(mode == 1); });

    if (call) {
        const int at = nameCombo->findText(call->sMacroName);
        if (at >= 0)
            nameCombo->setCurrentIndex(at);
        freqSpin->setValue(call->nRate);
        countSpin->setValue(call->nRunCount);
        typeCombo->setCurrentIndex(call->nMode == 1 ? 1 : 0);
        addressEdit->setText(call->triggerAddr.sShowAddr);
    }
    addressEdit->setEnabled(typeCombo->currentIndex() == 1);
}

void scriptFun::accept()
{
    if (nameCombo->currentText().isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QString(),
                        englishUi ? tr("Please choose a macro") : tr("请选择一个宏指令"), QMessageBox::Ok, this);
        VtlDialogs::execBox(box);
        return;
    }
    const int mode = typeCombo->currentIndex() == 1 ? 1 : 0;
    PlcAddress address = call ? call->triggerAddr : PlcAddress();
    if (mode == 1 && host && !host->checkAddressEdit(&address, englishUi ? tr("Address trigger") : tr("受控地址"), addressEdit, 1))
        return;
    if (call) {
        call->sMacroName = nameCombo->currentText();
        call->sEntry = QStringLiteral("MACRO_MAIN");
        call->nRate = freqSpin->value();
        call->nRunCount = countSpin->value();
        call->nMode = qint16(mode);
        if (mode == 1)
            call->triggerAddr = address;
        // The table shows the trigger address of address-started calls.
        call->bExtraFlag = mode == 1;
    }
    QDialog::accept();
}
