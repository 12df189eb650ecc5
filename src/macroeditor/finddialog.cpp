/*
 * Keeps a small search state between clicks and picks the signal to emit from it. Editing the
 * search text or an option resets bNewSearch and bMatched, so the next click starts over with
 * findFirst. The code here only sets bNewSearch to true and bMatched to false; the receiver of the
 * signals has to set the opposite values, or Find would restart each time and Replace would never
 * replace. Closing the dialog empties it for the next use.
 */
#include "macroeditor/finddialog.h"

#include "core/globals.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FindDialog::FindDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindDialog"));
    const bool en = englishUi;
    auto *findLabel = new QLabel(en ? tr("Find content:") : tr("查找内容:"), this);
    mFindEdit = new QLineEdit(this);
    mFindEdit->setObjectName(QStringLiteral("mFindEdit"));
    findLabel->setBuddy(mFindEdit);
    auto *replaceLabel = new QLabel(en ? tr("Replace as") : tr("替换为:"), this);
    mReplaceEdit = new QLineEdit(this);
    mReplaceEdit->setObjectName(QStringLiteral("mReplaceEdit"));
    replaceLabel->setBuddy(mReplaceEdit);
    mCaseCheck = new QCheckBox(en ? tr("Matching case (&M)") : tr("匹配大小写(&M)"), this);
    mBackwardCheck = new QCheckBox(en ? tr("Forward search (&S)") : tr("向前查找(&S)"), this);
    mWholeWordCheck = new QCheckBox(en ? tr("Whole word matching (&O)") : tr("整字匹配(&O)"), this);
    mRegExpCheck = new QCheckBox(en ? tr("Regular expression (&E)") : tr("正则表达式(&E)"), this);
    mCaseCheck->setObjectName(QStringLiteral("mCaseCheck"));
    mBackwardCheck->setObjectName(QStringLiteral("mBackwardCheck"));
    mWholeWordCheck->setObjectName(QStringLiteral("mWholeWordCheck"));
    mRegExpCheck->setObjectName(QStringLiteral("mRegExpCheck"));
    const QString findText = en ? tr("Find(&F)") : tr("查找(&F)");
    mFindButton = new QPushButton(findText, this);
    mFindButton->setObjectName(QStringLiteral("mFindButton"));
    mFindButton->setDefault(true);
    // Matches the empty search field at the start; from the first edit on, enableFindButton
    // decides.
    mFindButton->setEnabled(false);
    mReplaceButton = new QPushButton(en ? tr("Replace(&R)") : tr("替换(&R)"), this);
    mReplaceButton->setObjectName(QStringLiteral("mReplaceButton"));
    mCloseButton = new QPushButton(en ? tr("Close(&C)") : tr("关闭(&C)"), this);
    mCloseButton->setObjectName(QStringLiteral("mCloseButton"));

    auto *fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(mFindEdit, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(mReplaceEdit, 1, 1);
    auto *options = new QGridLayout;
    options->addWidget(mCaseCheck, 0, 0);
    options->addWidget(mWholeWordCheck, 1, 0);
    options->addWidget(mBackwardCheck, 0, 1);
    options->addWidget(mRegExpCheck, 1, 1);
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(options);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(mFindButton);
    buttons->addWidget(mReplaceButton);
    buttons->addWidget(mCloseButton);
    buttons->addStretch();
    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(buttons);
    setWindowTitle(findText);
    // Wide enough for the option labels of either language.
    setFixedSize(qMax(300, sizeHint().width()), sizeHint().height());

    connect(mFindEdit, &QLineEdit::textChanged, this, &FindDialog::enableFindButton);
    connect(mReplaceEdit, &QLineEdit::textChanged, this, &FindDialog::ReplaceButton);
    connect(mFindButton, &QPushButton::clicked, this, &FindDialog::findClicked);
    connect(mReplaceButton, &QPushButton::clicked, this, &FindDialog::replaceClicked);
    // close() rather than reject() or hide(), so that closeEvent runs and resets the fields.
    connect(mCloseButton, &QPushButton::clicked, this, &QDialog::close);
    for (QCheckBox *box : {mCaseCheck, mBackwardCheck, mWholeWordCheck, mRegExpCheck})
        connect(box, &QCheckBox::toggled, this, &FindDialog::onCheckBoxChanged);
}

void FindDialog::enableFindButton(const QString &text)
{
    mFindButton->setEnabled(!text.isEmpty());
    // A search under way was for the old text: findNext would carry on with it, and a replace
    // would act on a match of it.
    bNewSearch = true;
    bMatched = false;
}

void FindDialog::onCheckBoxChanged(bool)
{
    bNewSearch = true;
    bMatched = false;
}

// A new replacement text makes Replace search again before it changes anything, while bNewSearch
// stays as it is, so Find can still continue the current search.
void FindDialog::ReplaceButton(const QString &) { bMatched = false; }

// Shared by both buttons, so they start a search with the same options. wrap is fixed to true, and
// forward is the inverse of mBackwardCheck: ticked gives false, unticked true.
void FindDialog::emitFindFirst()
{
    emit findFirst(mFindEdit->text(), mRegExpCheck->isChecked(), mCaseCheck->isChecked(),
                   mWholeWordCheck->isChecked(), true, !mBackwardCheck->isChecked());
}

void FindDialog::findClicked()
{
    if (bNewSearch)
        emitFindFirst();
    else
        emit findNext();
}

// Replacing takes two steps: with bMatched false a click only looks for a match, and once the
// receiver has set bMatched the next click emits replace. The search goes through findFirst even
// where Find would use findNext.
void FindDialog::replaceClicked()
{
    if (bMatched)
        emit replace(mReplaceEdit->text());
    else
        emitFindFirst();
}

void FindDialog::closeEvent(QCloseEvent *event)
{
    // Clearing a filled field emits textChanged and unticking a box emits toggled, so the slots
    // above also disable Find and reset both flags.
    mFindEdit->clear();
    mReplaceEdit->clear();
    mFindEdit->setFocus();
    for (QCheckBox *box : {mRegExpCheck, mCaseCheck, mWholeWordCheck, mBackwardCheck})
        box->setChecked(false);
    QDialog::closeEvent(event);
}
