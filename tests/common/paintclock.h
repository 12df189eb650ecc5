#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

#include <algorithm>
#include <vector>

// Times what a user waits for: an action, then the event loop until a round paints nothing
// more. The time ends with the round of the last paint, so a second paint that the action
// queued counts too. For benchmarks; a test asserts no time.
class PaintClock : public QObject
{
public:
    PaintClock() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintClock() override { QCoreApplication::instance()->removeEventFilter(this); }

    template <class Action>
    double ms(Action &&action)
    {
        QElapsedTimer timer;
        timer.start();
        paintCount = 0;
        action();
        double last = double(timer.nsecsElapsed()) / 1e6;
        for (int quietRounds = 0; quietRounds < 2;) {
            const int before = paintCount;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (paintCount != before) {
                last = double(timer.nsecsElapsed()) / 1e6;
                quietRounds = 0;
            } else {
                ++quietRounds;
            }
        }
        return last;
    }
    int paints() const { return paintCount; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paintCount;
        return false;
    }

private:
    int paintCount = 0;
};

// A median and the range around it.
struct BenchFigures
{
    double median = 0;
    double low = 0;
    double high = 0;

    static BenchFigures of(std::vector<double> values)
    {
        if (values.empty())
            return {};
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        const double mid = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
        return {mid, values.front(), values.back()};
    }
};
