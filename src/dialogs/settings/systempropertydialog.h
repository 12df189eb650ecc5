#pragma once
#include <QDialog>

class Project;
class SystemSettings;
namespace Ui { class SystemPropertyDialog; }

// The panel-wide properties: model and direction, screens, sounds and passwords. A new model
// or direction re-lays the whole project on OK.
class SystemPropertyDialog : public QDialog
{
    Q_OBJECT
public:
    SystemPropertyDialog(Project &project, QWidget *parent = nullptr);
    ~SystemPropertyDialog() override;

    void accept() override;

    Ui::SystemPropertyDialog *form() const { return ui; }

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_buttonBox_helpRequested();

private:
    void fill();

    Ui::SystemPropertyDialog *ui;
    Project &m_project;
    SystemSettings *m_pSettings;
    int m_nModelIndex = 0;
    int m_nDisplayModeIndex = 0;
    bool m_bInit = false;
};
