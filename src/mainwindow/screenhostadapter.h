#pragma once
#include "controllers/screen/screenhost.h"

#include <QStringList>

class MainWindow;

// The main window as the frame of the screen actions: its editing view, title, screen
// combo and tab bar, status bar, and the editor's and PLC subsystem's steps it has today.
class ScreenHostAdapter : public ScreenHost
{
public:
    explicit ScreenHostAdapter(MainWindow *window) : w(window) {}

    QWidget *dialogParent() const override;
    void enableSave() override;
    void showNewScene(VtlDrawScene *scene) override;
    void showScene(VtlDrawScene *scene, bool scrollHome) override;
    bool showsScene(const VtlDrawScene *scene) const override;
    bool hasView() const override;
    void applySceneGrid() override;
    void repaint() override;
    void showSceneInTitle(const QString &sceneName) override;
    void setTitle(const QString &title) override;
    void clearScreenList() override;
    void appendScreen(const QString &name) override;
    void screenListFilled() override;
    void placeScreenTabs() override;
    int findScreen(const QString &name, Qt::MatchFlags flags) const override;
    int screenIndex() const override;
    void setScreenIndex(int position) override;
    void setScreenTabIndex(int position) override;
    QString screenText(int position) const override;
    QString screenTabText(int position) const override;
    void setControlCount(int count) override;
    void setPageMemoryText(const QString &text) override;
    quint32 compiledPictureBytes(int sceneIndex) const override;
    void wireScene(VtlDrawScene *scene) override;
    void selectionClicked() override;
    void enableUngroup() override;
    bool checkAddressEdit(PlcAddress *address, const QString &label, QLineEdit *edit, int kind) override;
    bool isStartTab(int position) const override;
    // The tab, the combo, the title and the control count name the scene the view shows; for
    // the ways that put a scene into the view themselves.
    void nameShownScene(const VtlDrawScene *scene);

private:
    void refillTabs(const QStringList &names);
    QString startScreenName() const;

    MainWindow *w;
    QStringList refill; // the names since clearScreenList
};
