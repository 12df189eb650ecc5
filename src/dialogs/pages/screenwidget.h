#pragma once
#include <QWidget>

#include "controls/switch/switchitem.h"

class Project;
namespace Ui { class ScreenWidget; }

// The screen switch's operation page: jump to a screen, go back, open or close a window,
// with the target chosen by name from the open project and the user-level options.
class ScreenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenWidget(Project &project, QWidget *parent = nullptr);
    ~ScreenWidget() override;

    void loadInfo(const ScreenOperation &operation);
    // Always true.
    bool savePage();
    const ScreenOperation &operation() const { return op; }

private slots:
    void on_comboBox_operType_currentIndexChanged(int operation);

private:
    // The names of the project's scenes of a kind (0 screen, 1 window), in project order.
    void fillNames(int sceneKind);

    Project &project;
    ScreenOperation op;
    // The loaded target, kept in the list of its kind (0 screens, 1 windows; -1: none loaded)
    // when no entry has its name.
    QString keptTarget;
    int keptKind = -1;
    Ui::ScreenWidget *ui = nullptr;
};
