#pragma once
#include <QWizardPage>

// Page 3 of the new-project dialog. The start screen is chosen later, from the project
// tree's start-screen entry; this page only ends the dialog.
class QNewProStartScreen : public QWizardPage
{
    Q_OBJECT
public:
    explicit QNewProStartScreen(QWidget *parent);

    QString modelName;

public slots:
    void receiveData(const QString &model) { modelName = model; }
};
