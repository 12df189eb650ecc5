#pragma once
#include <QHash>

class QItemGroup;

// Makes the group or control that a kind code of a group stream, a scene block or the
// clipboard names. Plain groups are built in; every panel control adds its kind codes in
// one place, the table of src/controls/controlkinds.cpp.
class ItemKinds
{
public:
    using Factory = QItemGroup *(*)();
    using Table = QHash<int, Factory>;

    // A new object without a parent for the code, or null when no class has that code.
    static QItemGroup *create(int code);
    static bool isKnown(int code);
    // Adds or replaces one code after start-up (tests plug stand-in controls in this way).
    static void add(int code, Factory factory);
};

// The table of the panel controls' kind codes; defined beside the controls.
void registerControlKinds(ItemKinds::Table &table);
