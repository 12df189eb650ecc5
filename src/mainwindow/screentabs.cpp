#include "mainwindow/screentabs.h"

#include <QLabel>
#include <QSignalBlocker>
#include <utility>

void ScreenTabBar::endRefill()
{
    if (!refilling)
        return;
    refilling = false;
    // Every tab laid out again with its real size (at once when shown, when next shown
    // otherwise). The bar keeps each text's measure until its font or style changes: a tab
    // given its own text again lays them all out, and measures only that text anew. An
    // empty bar was laid out as its last tab went.
    setTabText(0, tabText(0));
}

QSize ScreenTabBar::tabSizeHint(int index) const
{
    return refilling ? QSize(1, 1) : QTabBar::tabSizeHint(index);
}

QSize ScreenTabBar::minimumTabSizeHint(int index) const
{
    return refilling ? QSize(1, 1) : QTabBar::minimumTabSizeHint(index);
}

ScreenTabWidget::ScreenTabWidget(QWidget *parent) : QTabWidget(parent), bar(new ScreenTabBar)
{
    setTabBar(bar);
}

void ScreenTabWidget::showStartTab(const QString &name)
{
    const QSignalBlocker held(this);
    if (!startPage) {
        startPage = new QLabel;
        addTab(startPage, name);
    } else if (tabText(indexOf(startPage)) != name) {
        setTabText(indexOf(startPage), name);
    }
    setCurrentIndex(indexOf(startPage));
}

void ScreenTabWidget::dropStartTab()
{
    if (!startPage)
        return;
    const QSignalBlocker held(this);
    QWidget *page = std::exchange(startPage, nullptr);
    removeTab(indexOf(page));
    delete page;
}
