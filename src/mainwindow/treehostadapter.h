/*
 * Declares the adapter that answers the project tree's requests with the main window's widgets and
 * action objects.
 */
#pragma once
#include "controllers/screen/treehost.h"

class MainWindow;

// The main window as the frame of the project tree.
class TreeHostAdapter : public TreeHost
{
public:
    explicit TreeHostAdapter(MainWindow *window) : w(window) {}

    QWidget *dialogParent() const override;
    void enableSave() override;
    VtlDrawScene *currentScene() const override;
    void setControlCount(int count) override;
    void clearItemFields() override;
    void openLink(const QString &linkText) override;
    void openProtocol(const QString &linkText, const QString &deviceText) override;
    void editCurrentLink() override;
    void addProtocol() override;
    void openCurrentProtocol() override;
    void deleteProtocol() override;
    void addMacro() override;
    void openMacroEditor() override;

private:
    // Borrowed and not deleted here. The methods other than dialogParent dereference it unchecked,
    // so it must be non-null and outlive their use.
    MainWindow *w;
};
