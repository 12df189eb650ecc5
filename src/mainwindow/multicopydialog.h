#pragma once
#include <QDialog>

class MainWindow;
class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QSpinBox;

// Lays out copies of the one selected item of the current scene in rows and columns,
// optionally counting up the PLC addresses of the copies of a control.
class QMultiCopy : public QDialog
{
    Q_OBJECT
public:
    explicit QMultiCopy(QWidget *parent = nullptr);

    QSpinBox *Column = nullptr;
    QSpinBox *Column_Interval = nullptr;
    QSpinBox *Row = nullptr;
    QSpinBox *Row_Interval = nullptr;
    QCheckBox *if_Increse_Address = nullptr;
    QRadioButton *Increse_Right = nullptr;
    QRadioButton *Increse_Down = nullptr;
    QSpinBox *Increse_Interval = nullptr;
    QButtonGroup *directionGroup = nullptr;

private slots:
    void on_OK_clicked();
    void on_cancel_clicked() { reject(); }
    void on_if_Increse_Address_clicked(bool checked);

private:
    MainWindow *mainWindow() const;
};
