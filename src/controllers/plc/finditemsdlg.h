#pragma once
#include "core/msgtype.h"

#include <QDialog>
#include <QMap>

class FindActions;
class Project;
class QTableWidget;

// The control table: every control of every screen and window with its ID, kind and the
// addresses it uses, read from a fresh address-use index; a double click on a row shows the
// control on its screen.
class Vtl_FindItemsDlg : public QDialog
{
    Q_OBJECT
public:
    Vtl_FindItemsDlg(Project &project, FindActions &actions, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }

private:
    void fill();
    void showRow(int row);

    Project &project;
    FindActions &actions;
    QTableWidget *m_table = nullptr;
    QMap<int, MsgOutPut> rowTargets;
};
