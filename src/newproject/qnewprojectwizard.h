#pragma once
#include <QWizardPage>

#include "ui_qnewprojectwizard.h"

class SystemParams;

// Page 1 of the new-project dialog: name, folder, model and direction. Model and direction
// changes go into the system parameters at once.
class QNewProjectWizard : public QWizardPage
{
    Q_OBJECT
public:
    QNewProjectWizard(SystemParams *params, QWidget *parent);
    ~QNewProjectWizard() override;

    Ui::QNewProjectWizard *ui;

public slots:
    void on_HMImodel_currentIndexChanged(int index);
    void on_showmodel_currentIndexChanged(int index);
    void on_newpro_pushButton_clicked();
    void on_showmodel_2_currentIndexChanged(const QString &);
    void SetScreenSize();

private:
    void modelChanged(const QString &model);
    void resetModelSettings();
    SystemParams *params;
};
