#pragma once
#include "core/msgtype.h"

#include <QAtomicInt>
#include <QThread>

#include "items/qitemgroup.h"

// The project compiler's worker thread. The compile passes come with the compiler; the
// thread already supports a cooperative stop, so that closing the studio never kills a
// compile half-way through writing compile/.
class CompileThrd : public QThread
{
    Q_OBJECT
public:
    CompileThrd();

    int compileMode = 1;

    // Asks the running compile to stop at its next check point.
    void requestStop() { stopRequested.storeRelaxed(1); }
    bool stopWasRequested() const { return stopRequested.loadRelaxed() != 0; }

signals:
    void SignalStartDownload();
    void SignalStartsimulator();
    void message(QString text, MSG_TYPE type);
    void SignalCompileEnd();
    void WriteLogoScreenMap();
    void WriteScreenMap(int index);
    void RenderItem(QItemGroup *item, int a, int b, bool c);
    void ItemChangeAll(QItemGroup *item, int a, int b);
    void ItemChangePic(QItemGroup *item, int a, int b);

public slots:
    void threadfinished();

protected:
    void run() override;

private:
    QAtomicInt stopRequested;
};
