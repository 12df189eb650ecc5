#pragma once
#include <QString>
#include <QVector>
#include <QMap>

#include "plc/serialcatalogue.h"

class SystemParams;
class ProjectInfo;
class VtlDrawScene;

// What the new-project dialog reaches of the main window: the records it fills and the
// steps that build the project's screens, tree entries and docks.
class NewProjectHost
{
public:
    virtual ~NewProjectHost() = default;

    virtual SystemParams *params() = 0;
    virtual ProjectInfo *info() = 0;
    virtual const QVector<PlcRegisterList> &serialDrivers() const = 0;
    // The maker's display key: the protocol-name map's name in the Chinese interface.
    virtual QString localizedProtocolName(const QString &key) const = 0;

    // The project's one language goes into the language combo.
    virtual void showProjectLanguage(const QString &name) = 0;
    // The project counts as open and modified, its actions enabled.
    virtual void openNewProject() = 0;
    // Makes the first screen's scene and its tree entry "000:<name>".
    virtual VtlDrawScene *createFirstScreen(const QString &name) = 0;
    // Previews, tree, docks after the first screen exists.
    virtual void finishScreens() = 0;
    // Makes the start screen's scene and its tree entry.
    virtual VtlDrawScene *createStartScreen(const QString &name) = 0;
    // Cancel: no project open and nothing to save.
    virtual void cancelNewProject() = 0;
};
