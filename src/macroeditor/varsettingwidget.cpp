/*
 * Builds a modal dialog in code and turns its fields into one macro variable or a numbered run of
 * them. setVarInfo loads the taken names and the starting values, and addrInput lets a second
 * dialog supply the address. OK leads to saveVarInfo, which checks the name, the address and then
 * each batch entry, and reaches accept() only when they pass; a failed check leaves the dialog
 * open with a field focused for correction. The combo box indexes double as the stored type and
 * access codes, and mAddr is the working address that addrInput and saveVarInfo share.
 */
#include "macroeditor/varsettingwidget.h"

#include "core/globals.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "macro/macronames.h"
#include "plc/addresstext.h"
#include "plc/dialogs/addressinputdialog.h"
#include "project/project.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

varSettingWidget::varSettingWidget(Project &project, QWidget *parent, bool batch)
    : QDialog(parent), bBatch(batch), project(project)
{
    setObjectName(QStringLiteral("varSettingWidget"));
    setModal(true);
    const bool en = englishUi;
    setWindowTitle(en ? tr("Variable set") : tr("变量设定"));
    auto *nameLabel = new QLabel(en ? tr("Variable name:") : tr("变量名:"), this);
    mNameEdit = new QLineEdit(this);
    mNameEdit->setObjectName(QStringLiteral("mNameEdit"));
    // A full match is a letter or underscore and 1 to 20 more characters, so 2 to 21 in all, such
    // as "V1".
    mNameEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z_][0-9a-zA-Z_]{1,20}")), mNameEdit));
    mNameEdit->setToolTip(tr("有效字符:A-Z,a-z,0-9,_"));
    auto *typeLabel = new QLabel(en ? tr("Data type:") : tr("数据类型:"), this);
    mTypeCombo = new QComboBox(this);
    mTypeCombo->setObjectName(QStringLiteral("mTypeCombo"));
    // The position in this list is the data type code that is stored in nDataType and read by
    // addressWords and addressKind. Both languages must keep the same order, and a new type needs
    // a look at those two methods.
    const QStringList types = en ? QStringList{tr("Bit"), tr("16-bit integer"), tr("16-bit unsigned integer"), tr("32-bit integer"),
                                               tr("32-bit unsigned integer"), tr("16-bit BCD"), tr("32-bit BCD"),
                                               tr("32-bit float")}
                                 : QStringList{tr("位 "), tr("16位整数"), tr("16位正整型"), tr("32位整数"), tr("32位正整型"),
                                               tr("16位BCD码"), tr("32位BCD码"), tr("32位浮点型数")};
    mTypeCombo->addItems(types);
    // Connected after addItems on purpose: filling an empty combo box changes its index, and the
    // slot would then write to mLengthEdit before it is created below.
    connect(mTypeCombo, &QComboBox::currentIndexChanged, this, &varSettingWidget::setDataTypeIndex);
    auto *lengthLabel = new QLabel(en ? tr("  Length:") : tr("长度:"), this);
    mLengthEdit = new QLineEdit(QStringLiteral("1"), this);
    mLengthEdit->setObjectName(QStringLiteral("mLengthEdit"));
    mLengthEdit->setEnabled(false);
    auto *accessLabel = new QLabel(en ? tr("Read/Write:") : tr("读/写:"), this);
    mAccessCombo = new QComboBox(this);
    mAccessCombo->setObjectName(QStringLiteral("mAccessCombo"));
    // The index is stored as nAccess: 0 read, 1 write, 2 both, which is the starting choice.
    mAccessCombo->addItems(en ? QStringList{tr("Read"), tr("Write"), tr("Rd/Wt")}
                              : QStringList{tr("读"), tr("写"), tr("读/写")});
    mAccessCombo->setCurrentIndex(2);
    auto *addrLabel = new QLabel(en ? tr("Address:") : tr("地址:"), this);
    mAddrEdit = new QLineEdit(mAddr.sShowAddr, this);
    mAddrEdit->setObjectName(QStringLiteral("mAddrEdit"));
    mAddrButton = new QPushButton(this);
    mAddrButton->setObjectName(QStringLiteral("mAddrButton"));
    mAddrButton->setFlat(true);
    mAddrButton->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    mCountLabel = new QLabel(tr("个数:"), this);
    mCountSpin = new QSpinBox(this);
    mCountSpin->setObjectName(QStringLiteral("mCountSpin"));
    mCountSpin->setRange(1, 100);
    mCountSpin->setValue(1);
    // Without batch the count stays hidden, and saveVarInfo does not read it.
    mCountLabel->setVisible(batch);
    mCountSpin->setVisible(batch);
    mOkButton = new QPushButton(en ? tr("Ok") : tr("确定"), this);
    mOkButton->setObjectName(QStringLiteral("mOkButton"));
    mOkButton->setDefault(true);
    mCancelButton = new QPushButton(en ? tr("Cancel") : tr("取消"), this);
    mCancelButton->setObjectName(QStringLiteral("mCancelButton"));

    auto *grid = new QGridLayout;
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(mNameEdit, 0, 1);
    grid->addWidget(typeLabel, 0, 2);
    grid->addWidget(mTypeCombo, 0, 3);
    grid->addWidget(lengthLabel, 1, 0);
    grid->addWidget(mLengthEdit, 1, 1);
    grid->addWidget(accessLabel, 1, 2);
    grid->addWidget(mAccessCombo, 1, 3);
    grid->addWidget(addrLabel, 2, 0);
    auto *addrRow = new QHBoxLayout;
    addrRow->addWidget(mAddrEdit);
    addrRow->addWidget(mAddrButton);
    grid->addLayout(addrRow, 2, 1);
    grid->addWidget(mCountLabel, 2, 2);
    grid->addWidget(mCountSpin, 2, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mOkButton);
    buttons->addWidget(mCancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(mAddrButton, &QPushButton::clicked, this, &varSettingWidget::addrInput);
    connect(mOkButton, &QPushButton::clicked, this, &varSettingWidget::saveVarInfo);
    connect(mCancelButton, &QPushButton::clicked, this, &varSettingWidget::noSaveRecord);
    mNameEdit->setFocus();
}

// Gives the 16-bit words one element takes: one for the bit and the 16-bit types (0, 1, 2, 5), two
// for any other index, which in the type list are the 32-bit types 3, 4, 6 and 7.
int varSettingWidget::addressWords(int dataType)
{
    return (dataType == 0 || dataType == 1 || dataType == 2 || dataType == 5) ? 1 : 2;
}

void varSettingWidget::setVarInfo(const QVector<MacroVariable> &macroVars, const MacroVariable &var)
{
    mVarNames.clear();
    for (const MacroVariable &v : macroVars)
        mVarNames << v.sName;
    for (const MacroVariable &v : qAsConst(project.macroVariableList))
        mVarNames << v.sName;
    // The old copy lets saveVarInfo tell an unchanged name from a new one, since the names
    // gathered above can include the name of the variable being edited.
    mOldVarInfo = var;
    mVarInfo = var;
    mNameEdit->setText(var.sName);
    mTypeCombo->setCurrentIndex(var.nDataType);
    mAddrEdit->setText(var.address.sShowAddr);
    mAccessCombo->setCurrentIndex(var.nAccess);
    // Must follow the type: a changed type index runs setDataTypeIndex, which would put the length
    // back to 1.
    mLengthEdit->setText(QString::number(var.nLength));
}

// The index does not matter: whichever type is chosen, the length returns to 1 and its field stays
// locked.
void varSettingWidget::setDataTypeIndex(int)
{
    mLengthEdit->setText(QStringLiteral("1"));
    mLengthEdit->setEnabled(false);
}

// The dialog works on mAddr, but the field takes over the shown text only on acceptance. Focus
// then moves to OK so that the variable can be confirmed from the keyboard.
void varSettingWidget::addrInput()
{
    AddressInputDialog dialog(&mAddr, mAddrEdit->text(), addressKind(), this);
    if (VtlDialogs::execDialog(dialog) == QDialog::Accepted) {
        mAddrEdit->setText(mAddr.sShowAddr);
        mOkButton->setFocus();
    }
}

// Callers return right after this, so the dialog stays open and another name can be typed.
void varSettingWidget::refuseName(const QString &name)
{
    mNameEdit->setFocus();
    QMessageBox box(QMessageBox::Warning, QString(), tr("%1 已存在").arg(name), QMessageBox::Ok, mNameEdit);
    VtlDialogs::execBox(box);
}

// Returns exactly count addresses with base as entry 0, so saveVarInfo may index the list up to
// count - 1. For three 32-bit variables the step is 2 and two copies are requested.
QVector<PlcAddress> varSettingWidget::batchAddresses(const PlcAddress &base) const
{
    const int count = mCountSpin->value();
    const int step = addressWords(mTypeCombo->currentIndex());
    QVector<PlcAddress> list{base};
    if (count > 1) {
        const QVector<PlcLink> links = project.systemParams ? project.systemParams->plcLinks : QVector<PlcLink>();
        list += base.multiCopy(step, count - 1, links);
    }
    // If multiCopy yields too few, the last address is repeated; base is in the list from the
    // start, so last() is valid. saveVarInfo detects such repeats for addresses with nConnect 0.
    while (list.size() < count)
        list.append(list.last());
    list.resize(count);
    return list;
}

void varSettingWidget::saveVarInfo()
{
    if (mNameEdit->text().isEmpty()) {
        mNameEdit->setFocus();
        return;
    }
    const int kind = addressKind();
    if (!AddressText::checkEdit(&mAddr, tr("写入地址"), mAddrEdit, kind, project.systemParams, this)) {
        mAddrEdit->setFocus();
        return;
    }
    const int type = mTypeCombo->currentIndex();
    const int length = mLengthEdit->text().toInt();
    // The address length counts words, not elements: a length of 1 with a 32-bit float gives 2.
    mAddr.nLength = length * addressWords(type);
    MacroVariable v;
    v.sName = mNameEdit->text();
    v.address = mAddr;
    v.nDataType = type;
    v.nAccess = mAccessCombo->currentIndex();
    v.nLength = length;
    mVarInfo = v;
    // A name equal to the old one passes, otherwise a variable could not be saved without renaming
    // it.
    if (mVarInfo.sName != mOldVarInfo.sName && mVarNames.contains(mVarInfo.sName)) {
        refuseName(mVarInfo.sName);
        return;
    }
    if (bBatch) {
        // Emptied first and filled only after the whole loop has passed, so a refused batch leaves
        // no partial result behind.
        mBatchVars.clear();
        const int count = mCountSpin->value();
        QVector<MacroVariable> batch(count, mVarInfo);
        const QVector<PlcAddress> addresses = batchAddresses(mVarInfo.address);
        // Entry 0 is the variable checked above, so generated names and addresses start at 1.
        for (int i = 1; i < count; ++i) {
            batch[i].address = addresses.at(i);
            batch[i].sName = batchVarName(mVarInfo.sName, i);
            if (mVarNames.contains(batch.at(i).sName)) {
                refuseName(batch.at(i).sName);
                return;
            }
            // Each generated variable must stand on its own as one typed in would: a name the
            // pattern takes and an address the check takes (the copies run on past the areas).
            if (!MacroNames::isValidVariableName(batch.at(i).sName)) {
                mNameEdit->setFocus();
                VtlDialogs::ask(this, QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                                englishUi ? tr("The generated variable name %1 is invalid: at most 21 letters, digits "
                                               "and underscores").arg(batch.at(i).sName)
                                          : tr("生成的变量名%1无效：最多21个英文字母、数字、下划线").arg(batch.at(i).sName),
                                QMessageBox::Ok);
                return;
            }
            PlcAddress checked;
            // The shown text is parsed again as if it had been typed; 1 is the one code that lets
            // an entry through.
            int code = AddressText::parse(&checked, batch.at(i).address.sShowAddr, kind, project.systemParams);
            // Internal copies stop at the end of their area: one that did not move on would
            // share the address of the one before it.
            const qint64 expected = mVarInfo.address.sAddrNum.toLongLong() + qint64(i) * addressWords(type);
            if (code == 1 && mVarInfo.address.nConnect == 0 && checked.sAddrNum.toLongLong() != expected) {
                // Shows the address the entry would have needed instead of the repeated one, so
                // the message below makes sense to the user.
                batch[i].address.sShowAddr = mVarInfo.address.sRegName + QString::number(expected);
                code = 5;
            }
            if (code != 1) {
                mCountSpin->setFocus();
                VtlDialogs::ask(this, QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                                (englishUi ? tr("The address %1 of the variable %2: ") : tr("变量%2的地址%1："))
                                        .arg(batch.at(i).address.sShowAddr, batch.at(i).sName)
                                    + AddressText::message(code),
                                QMessageBox::Ok);
                return;
            }
            batch[i].address.nLength = mAddr.nLength;
        }
        mBatchVars = batch;
    }
    accept();
}

void varSettingWidget::noSaveRecord() { reject(); }

// Splits off the trailing digits and adds i to their value: "Tank09" with i = 1 becomes "Tank10",
// and "Pump", having no number, becomes "Pump1". Leading zeros are not kept, so "A007" gives "A8";
// entry 0 returns the name untouched.
QString varSettingWidget::batchVarName(const QString &name, int i)
{
    if (i == 0)
        return name;
    int cut = name.size();
    // isDigit() also accepts digits of other scripts, hence the extra test for ASCII.
    while (cut > 0 && name.at(cut - 1).isDigit() && name.at(cut - 1).unicode() < 128)
        --cut;
    bool ok = false;
    // Digits too large for an int clear ok, and counting then starts from 0. The sum is made in 64
    // bits, so 2147483647 can still be counted on.
    const int n = name.mid(cut).toInt(&ok, 10);
    return name.left(cut) + QString::number(qint64(ok ? n : 0) + i);
}
