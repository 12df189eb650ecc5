#pragma once
#include <QTabBar>
#include <QTabWidget>

// The screen tabs: one per screen name, refilled whenever the scene list changes. Qt lays out
// every tab again (a size hint each) at every tab added or removed, so a refill of n tabs
// cost n * n size hints. Between beginRefill and endRefill the bar is laid out with a
// placeholder size, and once with the real sizes at the end.
class ScreenTabBar : public QTabBar
{
public:
    explicit ScreenTabBar(QWidget *parent = nullptr) : QTabBar(parent) {}
    void beginRefill() { refilling = true; }
    void endRefill();
    bool isRefilling() const { return refilling; }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;

private:
    bool refilling = false;
};

// The start screen is no entry of the screen list: while it is shown, a tab of its own, after
// the screens' tabs, names it and is the current one. Both steps hold the widget's signals.
class ScreenTabWidget : public QTabWidget
{
public:
    explicit ScreenTabWidget(QWidget *parent = nullptr);
    ScreenTabBar *screenBar() const { return bar; }

    void showStartTab(const QString &name);
    void dropStartTab();
    bool hasStartTab() const { return startPage != nullptr; }
    bool isStartTab(int index) const { return startPage && index == indexOf(startPage); }
    // Every tab is gone (the project closed): the start tab with them.
    void forgetStartTab() { startPage = nullptr; }

private:
    ScreenTabBar *bar;
    QWidget *startPage = nullptr;
};
