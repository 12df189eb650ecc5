#pragma once
#include <QDockWidget>

// A dock widget that reports its closing by the number its owner gave it, so the owner
// can uncheck the view action of that dock.
class myDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit myDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {})
        : QDockWidget(title, parent, flags)
    {
    }
    explicit myDockWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {}) : QDockWidget(parent, flags) {}

    int dockNumber = 0;

signals:
    void dockWidgetClose(int id);

protected:
    void closeEvent(QCloseEvent *event) override
    {
        emit dockWidgetClose(dockNumber);
        QDockWidget::closeEvent(event);
    }
};
