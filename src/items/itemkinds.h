#pragma once

class QItemGroup;

// Makes the group or control that a kind code of a group stream, a scene block or the
// clipboard names. Plain groups are built in; the panel controls lie above the items and add
// their kind codes from the program's start (ControlKinds::registerAll).
class ItemKinds
{
public:
    using Factory = QItemGroup *(*)();

    // A new object without a parent for the code, or null when no class has that code.
    static QItemGroup *create(int code);
    static bool isKnown(int code);
    // Adds or replaces one code (the controls' table, a test's stand-in control).
    static void add(int code, Factory factory);
};
