#pragma once
#include <QDialog>

#include "ui_qnewprodlgex.h"

class NewProjectHost;
class QNewProjectWizard;
class QNewLinkWizard;
class QNewProStartScreen;

// The new-project dialog: three pages in one window. Done builds the project inside the
// main window through the host; only Done accepts.
class qNewProDlgEx : public QDialog
{
    Q_OBJECT
public:
    // lastPicturePath: where the start screen's picture choice is kept (the project's).
    qNewProDlgEx(NewProjectHost *host, QWidget *parent, QString *lastPicturePath = nullptr);
    ~qNewProDlgEx() override;

    Ui::qNewProDlgEx *ui;
    QNewProjectWizard *mProjectPage = nullptr;
    QNewLinkWizard *mLinkPage = nullptr;
    QNewProStartScreen *mStartScreenPage = nullptr;
    bool bFirstPage = true;
    bool bBeforeLastPage = true;
    bool bOverwriteConfirmed = false;

signals:
    void sendData(QString model);

public slots:
    void on_pushButton_Next_clicked();
    void on_pushButton_Pre_clicked();
    void on_pushButton_Done_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyProjectDefaults();
    void applyFirstLinkSettings();
    void applyLanguageDefaults();
    void showLinkPage();
    // Whether a new file may be made in the folder: a fresh temporary file is made and
    // removed, so no file that exists is touched.
    static bool folderAcceptsNewFile(const QString &folder, const QString &name);

    NewProjectHost *host;
};
