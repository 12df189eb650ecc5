#pragma once
// A frame for the PLC commands without a window: the tree's current entry is set by the
// test, and what the commands ask of the tree and the message panel is recorded.
#include "core/msgtype.h"
#include "controllers/plc/plchost.h"

#include <QMap>
#include <QStringList>

struct TestPlcHost : PlcHost
{
    TreeEntry entry;
    QStringList treeCalls;              // "rename X", "add X", "remove"
    QStringList rows;                   // the message panel
    QMap<int, MsgOutPut> rowTargets;
    bool panelShown = false;
    int saveEnabled = 0;
    int currentScene = -1;
    int language = 0;
    int textViewerRuns = 0;

    // Makes a device entry current: the link's row-th of siblings entries.
    void selectDevice(const QString &link, const QString &device, int row, int siblings)
    {
        entry = TreeEntry{true, device, 0, true, link, row, siblings};
    }
    // Makes a link entry (under the links node) current.
    void selectLink(const QString &link, int devices)
    {
        entry = TreeEntry{true, link, devices, true, QStringLiteral("连接"), 0, 1};
    }

    QWidget *dialogParent() override { return nullptr; }
    void enableSave() override { ++saveEnabled; }
    TreeEntry currentTreeEntry() const override { return entry; }
    void renameCurrentTreeEntry(const QString &text) override
    {
        treeCalls << "rename " + text;
        entry.text = text;
    }
    void addDeviceEntry(const QString &name) override { treeCalls << "add " + name; }
    void removeCurrentTreeEntry() override { treeCalls << "remove"; }
    void clearMessages() override
    {
        rows.clear();
        rowTargets.clear();
    }
    void showMessagePanel() override { panelShown = true; }
    void appendMessage(const QString &text, MsgOutPut *target) override
    {
        if (target)
            rowTargets.insert(int(rows.size()), *target);
        delete target;
        rows << text;
    }
    void makeSceneCurrent(int sceneIndex) override { currentScene = sceneIndex; }
    int currentLanguage() const override { return language; }
    void runTextViewer() override { ++textViewerRuns; }
};
