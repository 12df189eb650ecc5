#include "mainwindow/screentabs.h"

#include <QEvent>

void ScreenTabBar::endRefill()
{
    if (!refilling)
        return;
    refilling = false;
    // What a change of font does to a bar: every tab measured again and laid out (at once when
    // shown, when next shown otherwise).
    QEvent fontChange(QEvent::FontChange);
    changeEvent(&fontChange);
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
