#pragma once
#include <QDockWidget>

// A dock widget that reports its closing by the number its owner gave it.
class myDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit myDockWidget(const QString &title, QWidget *parent = nullptr) : QDockWidget(title, parent) {}
    explicit myDockWidget(QWidget *parent = nullptr) : QDockWidget(parent) {}

    int dockId = 0;

signals:
    void dockWidgetClose(int id);

protected:
    void closeEvent(QCloseEvent *event) override
    {
        emit dockWidgetClose(dockId);
        QDockWidget::closeEvent(event);
    }
};
