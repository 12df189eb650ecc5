#include "newproject/qnewprostartscreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/globals.h"

QNewProStartScreen::QNewProStartScreen(QWidget *parent) : QWizardPage(parent)
{
    setObjectName(QStringLiteral("QNewProStartScreen"));
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(englishUi ? tr("The start screen can be added later from the project tree.")
                                      : tr("启动画面可在工程树中添加。"),
                            this);
    note->setObjectName(QStringLiteral("startScreenNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
}
