#pragma once
#include <QObject>
#include <QString>

class PlcHost;
class Project;

// The PLC links and devices of the project tree: opening a link, adding, editing, renaming
// and deleting its devices. A renamed device is renamed in every address that names it.
class LinkActions : public QObject
{
    Q_OBJECT
public:
    LinkActions(Project &project, PlcHost &host, QObject *parent = nullptr);

    // The link dialog of a link entry; "以太网"/"网络" and "CAN总线" are the fixed positions
    // 3 and 4.
    void openLink(const QString &linkText);
    // The device dialog of a device of a link.
    void openProtocol(const QString &linkText, const QString &deviceText);
    // Renames the device in every address text of the project that names it ("[old]...").
    void renameDeviceInAddresses(const QString &oldName, const QString &newName);

public slots:
    // The commands of the tree's menus, on its current entry.
    void tree_Linkproperty();
    void addProtocol();
    void openCurProtocol();
    void delProtocol();

private:
    void setModified();

    Project &project;
    PlcHost &host;
};
