#pragma once
#include <QWidget>

#include "controls/switch/switchitem.h"

class Project;
namespace Ui { class FunctionWdiget; }

// The function switch's operation page: which built-in panel function a touch runs
// (backlight, settings, reboot, recipes, alarms, language, ...) and, for the functions that
// take one, which sub-operation.
class FunctionWdiget : public QWidget
{
    Q_OBJECT
public:
    explicit FunctionWdiget(Project &project, QWidget *parent = nullptr);
    ~FunctionWdiget() override;

    void loadInfo(const FunctionOperation &operation);
    // Always true.
    bool savePage();
    const FunctionOperation &operation() const { return op; }

    // The function code of an entry of the function list, and back (-1: none).
    static int codeAt(int index);
    static int indexOfCode(int code);

private slots:
    void on_combo_Funciton_currentIndexChanged(int index);

private:
    // The sub-operations of a function; empty for a function without any.
    QStringList subOperations(int code) const;

    Project &project;
    FunctionOperation op;
    Ui::FunctionWdiget *ui = nullptr;
};
