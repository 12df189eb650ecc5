#pragma once
#include <QThread>

// USB download thread; the transfer itself comes with panel transfer.
class downloadTrd : public QThread
{
    Q_OBJECT
public:
    explicit downloadTrd(QObject *parent = nullptr) : QThread(parent) {}
};

// Serial download thread.
class SerialDownLoadTrd : public QThread
{
    Q_OBJECT
public:
    explicit SerialDownLoadTrd(QObject *parent = nullptr) : QThread(parent) {}
};
