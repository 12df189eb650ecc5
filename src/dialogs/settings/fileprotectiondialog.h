#pragma once
#include <QDialog>

class SystemSettings;
namespace Ui { class FileProtectionDialog; }

// Whether opening the project file asks for a password, and which one.
class FileProtectionDialog : public QDialog
{
    Q_OBJECT
public:
    FileProtectionDialog(SystemSettings *settings, QWidget *parent = nullptr);
    ~FileProtectionDialog() override;

    void accept() override;
    Ui::FileProtectionDialog *form() const { return ui; }

private slots:
    void on_buttonBox_helpRequested();

private:
    Ui::FileProtectionDialog *ui;
    SystemSettings *m_settings;
};
