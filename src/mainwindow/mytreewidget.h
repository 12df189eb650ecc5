#pragma once
#include <QTreeWidget>

// The project tree of the main window; it only asks for a tall, narrow place.
class mytreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit mytreeWidget(QWidget *parent = nullptr) : QTreeWidget(parent) {}
    QSize sizeHint() const override { return QSize(200, 900); }
};
