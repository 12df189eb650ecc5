#pragma once
#include "items/addressref.h"
#include "items/itemtextlist.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QVector>

class PlcAddress;
class Project;
class QGraphicsItem;

// The address uses of one owner in the project-wide index: a control (item set) or the
// project settings (item null, screen 0).
struct AddressUseRecord
{
    QGraphicsItem *pItem = nullptr;
    int nSceneIndex = 0;
    QVector<AddressRef> uses;
};

// The project-wide indexes of address and text use: each screen's controls (top-level
// groups, topmost first), then the project settings. The records point into the project, so
// an index is good only until the next edit: every reader builds it right before it reads it.
class AddressUsage
{
    Q_DECLARE_TR_FUNCTIONS(AddressUsage)
public:
    explicit AddressUsage(Project &project);
    ~AddressUsage();
    AddressUsage(const AddressUsage &) = delete;
    AddressUsage &operator=(const AddressUsage &) = delete;

    // Empties the index and lists every address use: the controls', then one record of the
    // settings' (clock, status and control blocks, data logs, alarms, macro variables, global
    // and screen macro triggers, data transfers, recipes) when there is one.
    void buildAddresses();
    // Empties the index and lists every control with its texts, then the two alarm tables
    // as records of their own: texts.at(i) belongs to records.at(i).
    void buildTexts();
    void clear();

    QList<AddressUseRecord *> records;
    QVector<ItemTextList> texts;

    // Row row of the texts of settings record record, or null when that row is not a
    // settings text: the place a replace writes it to. Good until the alarms are resized.
    QString *settingsText(int record, int row) const;

private:
    void buildSettingsAddresses();
    void addSettingsUse(PlcAddress *address, const QString &label);
    void buildSettingsTexts();

    Project &project;
    AddressUseRecord *settingsRecord = nullptr;   // while buildSettingsAddresses fills it
    // The alarm messages of the settings' text records, by record and row.
    QHash<int, QVector<QString *>> settingsTexts;
};
