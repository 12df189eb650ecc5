/*
 * Gathers a name in a small form and lets OK close the dialog only once the name has passed each
 * check. Typing runs onTextChanged, which gives early feedback on the pattern alone; OK runs
 * accepted(), which tests the full set of rules and calls accept() last. Both report through the
 * same red label, and the lists they compare with are fixed when the dialog is built.
 */
#include "macroeditor/addlib.h"

#include "core/globals.h"
#include "macro/macronames.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

AddLib::AddLib(const QVector<MacroRecord> &macros, QWidget *parent)
    : QDialog(parent), mMacroList(macros), mReservedWords(MacroNames::reservedWords())
{
    setObjectName(QStringLiteral("AddLib"));
    mPromptLabel = new QLabel(englishUi ? tr("Please enter the macro name:") : tr("请输入宏指令名称:"), this);
    mNameEdit = new QLineEdit(this);
    mNameEdit->setObjectName(QStringLiteral("mNameEdit"));
    mNameEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(MacroNames::patternText()), mNameEdit));
    mNameEdit->setToolTip(englishUi ? tr("Effective character: A to Z, A to Z, 0-9,-") : tr("有效字符:A-Z,a-z,0-9,_"));
    mPromptLabel->setBuddy(mNameEdit);
    mMsgLabel = new QLabel(this);
    mMsgLabel->setObjectName(QStringLiteral("mMsgLabel"));
    QPalette palette = mMsgLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    mMsgLabel->setPalette(palette);
    mButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    mButtonBox->setObjectName(QStringLiteral("mButtonBox"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mPromptLabel);
    layout->addWidget(mNameEdit);
    layout->addWidget(mMsgLabel);
    layout->addWidget(mButtonBox);
    connect(mNameEdit, &QLineEdit::textChanged, this, &AddLib::onTextChanged);
    // Goes to the checking slot accepted(), not to QDialog::accept(), which would close the dialog
    // with an untested name.
    connect(mButtonBox, &QDialogButtonBox::accepted, this, &AddLib::accepted);
    connect(mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AddLib::onTextChanged(const QString &text)
{
    // Also wipes a complaint left by accepted(), so a message about a taken name does not outlast
    // the next edit.
    mMsgLabel->clear();
    if (!MacroNames::isValid(text))
        mMsgLabel->setText(englishUi ? tr("Name can only be in English characters, numbers, underscores")
                                     : tr("名称只能为中英文字符、数字、下划线"));
}

void AddLib::accepted()
{
    // Stored before the checks, so mName holds a refused text as well until OK succeeds.
    mName = mNameEdit->text();
    for (const MacroRecord &m : qAsConst(mMacroList)) {
        // With a record named Pump in the list, pump and PUMP are refused too; so is a rename to
        // the unchanged name if the list still has that record.
        if (mName.compare(m.sName, Qt::CaseInsensitive) == 0) {
            mMsgLabel->setText(mName + (englishUi ? tr("Already exists") : tr("已存在")));
            return;
        }
    }
    // Unlike the test above, this one heeds letter case.
    if (mReservedWords.contains(mName)) {
        mMsgLabel->setText(mName + (englishUi ? tr("Reserved keywords") : tr("是保留关键字")));
        return;
    }
    if (mName.isEmpty()) {
        mMsgLabel->setText(englishUi ? tr("Name can not be empty!") : tr("名称不能为空！"));
        return;
    }
    if (!MacroNames::isValid(mName)) {
        mMsgLabel->setText(englishUi ? tr("Name can only be in English characters, numbers, underscores")
                                     : tr("名称只能为中英文字符、数字、下划线"));
        return;
    }
    accept();
}
