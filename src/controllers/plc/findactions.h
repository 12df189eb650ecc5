#pragma once
#include <QObject>

struct MsgOutPut;
class PlcHost;
class Project;

// Find and table commands: find addresses and texts and replace texts into the message
// panel, the text list, and the address usage table; and the jump from a listed row to its
// control.
class FindActions : public QObject
{
    Q_OBJECT
public:
    FindActions(Project &project, PlcHost &host, QObject *parent = nullptr);

    // Makes the target's scene current and selects its item; false, doing nothing, when the
    // item is no longer on that scene.
    bool jumpToTarget(const MsgOutPut *target);
    // An edit outside the undo stack: closing must ask to save it and the next download
    // must compile it again.
    void setModified();

public slots:
    void OnFindAddressDlg();
    void OnTextViewDlg();
    void OnDisplayAddrUseDlg();
    void OnFindItemsDlg();

private:
    Project &project;
    PlcHost &host;
};
