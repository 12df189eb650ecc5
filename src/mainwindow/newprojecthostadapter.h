#pragma once
#include "newproject/newprojecthost.h"

class MainWindow;

// The main window as the new-project dialog's host: the open project's records and the
// frame's steps that build the first screens, their tree entries and the docks.
class NewProjectHostAdapter : public NewProjectHost
{
public:
    explicit NewProjectHostAdapter(MainWindow *window) : w(window) {}

    SystemParams *params() override;
    ProjectInfo *info() override;
    const QVector<PlcRegisterList> &serialDrivers() const override;
    QString localizedProtocolName(const QString &key) const override;
    void showProjectLanguage(const QString &name) override;
    void openNewProject() override;
    VtlDrawScene *createFirstScreen(const QString &name) override;
    void finishScreens() override;
    VtlDrawScene *createStartScreen(const QString &name) override;
    void cancelNewProject() override;

private:
    MainWindow *const w;
};
