#pragma once

class QTreeWidgetItem;

// The fixed nodes of the project tree. The tree's builder fills them; the language switch
// renames the ones that exist.
struct ProjectTreeNodes
{
    QTreeWidgetItem *settings = nullptr;
    QTreeWidgetItem *links = nullptr;
    QTreeWidgetItem *screens = nullptr;
    QTreeWidgetItem *windows = nullptr;
    QTreeWidgetItem *startScreen = nullptr;
    QTreeWidgetItem *systemSettings = nullptr;
    QTreeWidgetItem *systemParameters = nullptr;
    QTreeWidgetItem *panelStatus = nullptr;
    QTreeWidgetItem *plcControl = nullptr;
    QTreeWidgetItem *clock = nullptr;
    QTreeWidgetItem *fileProtection = nullptr;
    QTreeWidgetItem *language = nullptr;
    QTreeWidgetItem *cloud = nullptr;
    QTreeWidgetItem *dataCollection = nullptr;
    QTreeWidgetItem *alarmLogin = nullptr;
    QTreeWidgetItem *bitAlarms = nullptr;
    QTreeWidgetItem *conditionAlarms = nullptr;
    QTreeWidgetItem *macros = nullptr;
    QTreeWidgetItem *globalMacro = nullptr;
    QTreeWidgetItem *initMacro = nullptr;
    QTreeWidgetItem *recipes = nullptr;
    QTreeWidgetItem *dataTransfer = nullptr;
};
