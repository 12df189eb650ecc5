#pragma once
#include <QDialog>

class Project;
class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QSpinBox;
class VtlDrawScene;

// Lays out copies of the one selected item of a scene of the project in rows and columns,
// optionally counting up the PLC addresses of the copies of a control. The copies are one
// undo step; their tree entries go through the undo commands' host.
class QMultiCopy : public QDialog
{
    Q_OBJECT
public:
    QMultiCopy(Project &project, VtlDrawScene *scene, QWidget *parent = nullptr);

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
    Project &project;
    VtlDrawScene *scene;
};
