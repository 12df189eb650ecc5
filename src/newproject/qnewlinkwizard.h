#pragma once
#include <QWizardPage>

#include "ui_qnewlinkwizard.h"

class NewProjectHost;

// Page 2 of the new-project dialog: maker, driver and device name of the first link.
class QNewLinkWizard : public QWizardPage
{
    Q_OBJECT
public:
    QNewLinkWizard(NewProjectHost *host, QWidget *parent);
    ~QNewLinkWizard() override;

    Ui::QNewLinkWizard *ui;

public slots:
    QString GetRealStr(const QString &key) const;
    void on_newlinkwizard_linkport_combobox_2_currentIndexChanged(int index);
    void on_newlinkwizard_linkport_combobox_3_currentIndexChanged(int index);

public:
    void makerChanged(const QString &text);
    void driverChanged(const QString &text);

private:
    NewProjectHost *host;
};
