#include "core/textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

namespace TextFit {
namespace {

int linesWidth(const QFontMetrics &m, const QString &text)
{
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = qMax(width, m.horizontalAdvance(line));
    return width;
}

bool layoutHolds(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && layoutHolds(item->layout(), w)))
            return true;
    }
    return false;
}

// Held by its parent's layout, in a row or grid nested in it too: the layout sizes it.
bool inLayout(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent && parent->layout() && layoutHolds(parent->layout(), w);
}

bool measurable(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty() && !Qt::mightBeRichText(label->text()) && label->pixmap().isNull();
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w) || qobject_cast<const QPushButton *>(w))
        return !static_cast<const QAbstractButton *>(w)->text().isEmpty();
    return false;
}

bool sharesRows(const QRect &a, const QRect &b) { return !(b.bottom() < a.top() || b.top() > a.bottom()); }

// Makes w wider by extra, its left edge kept. Outside a layout the widgets of the columns to
// its right move over, so the columns stay aligned; where the parent lacks the room it grows
// the same way, up to the dialog. False, with nothing changed, where no room can be made.
bool widenBy(QWidget *w, int extra, int depth)
{
    if (extra <= 0)
        return true;
    if (w->isWindow()) {
        if (w->minimumWidth() == w->maximumWidth())
            w->setFixedWidth(w->width() + extra);
        else
            w->resize(w->width() + extra, w->height());
        return true;
    }
    QWidget *parent = w->parentWidget();
    if (!parent || depth > 6)
        return false;
    // A tab's page takes the width of its tab widget.
    if (auto *stack = qobject_cast<QStackedWidget *>(parent)) {
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget())) {
            if (!widenBy(tabs, extra, depth + 1))
                return false;
            QCoreApplication::sendPostedEvents(tabs, QEvent::LayoutRequest);
            w->resize(w->width() + extra, w->height());
            return true;
        }
    }
    if (inLayout(w)) {
        // The layout gives it the width once it asks for it and its parent has it.
        if (!widenBy(parent, extra, depth + 1))
            return false;
        w->setMinimumWidth(w->width() + extra);
        parent->layout()->activate();
        return true;
    }
    const QRect g = w->geometry();
    int column = parent->contentsRect().right() - 1;  // the left of the nearest widget to the right
    bool blocked = false;
    const QObjectList siblings = parent->children();
    for (const QObject *o : siblings) {
        const auto *s = qobject_cast<const QWidget *>(o);
        if (s && s != w && !s->isWindow() && sharesRows(g, s->geometry()) && s->geometry().left() > g.left()) {
            column = qMin(column, s->geometry().left());
            blocked = true;
        }
    }
    const int shift = qMax(0, g.right() + extra + 2 - column);
    if (shift > 0) {
        QList<QWidget *> moved;
        int rightmost = g.right() + extra;
        if (blocked) {
            for (QObject *o : siblings) {
                auto *s = qobject_cast<QWidget *>(o);
                if (s && s != w && !s->isWindow() && s->geometry().left() >= column) {
                    moved << s;
                    rightmost = qMax(rightmost, s->geometry().right() + shift);
                }
            }
        }
        const int lack = rightmost + 2 - parent->contentsRect().right();
        if (lack > 0 && !widenBy(parent, lack, depth + 1))
            return false;
        for (QWidget *s : std::as_const(moved))
            s->move(s->x() + shift, s->y());
    }
    w->resize(g.width() + extra, g.height());
    return true;
}

// Free room beside w among its siblings that share some of its rows.
void freeRoom(const QWidget *w, int *left, int *right)
{
    const QWidget *parent = w->parentWidget();
    const QRect g = w->geometry();
    *left = parent->contentsRect().left() + 2;
    *right = parent->contentsRect().right() - 2;
    for (const QObject *o : parent->children()) {
        const auto *s = qobject_cast<const QWidget *>(o);
        if (!s || s == w || s->isWindow())
            continue;
        const QRect r = s->geometry();
        if (r.bottom() < g.top() || r.top() > g.bottom())
            continue;
        if (r.left() > g.left())
            *right = qMin(*right, r.left() - 2);
        else if (r.right() < g.right())
            *left = qMax(*left, r.right() + 2);
    }
}

// The room a tab widget gives its pages once shown: a hidden one defers its layout, so a page
// never shown keeps the size it was made with.
QSize pageRoom(const QTabWidget *tabs)
{
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    const QTabBar::Shape sides[] = {QTabBar::RoundedNorth, QTabBar::RoundedSouth, QTabBar::RoundedWest,
                                    QTabBar::RoundedEast};
    option.shape = sides[tabs->tabPosition()];
    option.tabBarSize = tabs->tabBar()->isHidden() ? QSize() : tabs->tabBar()->sizeHint();
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs).size();
}

} // namespace

int neededWidth(const QWidget *w)
{
    const QFontMetrics m(w->font());
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        QString text = label->text();
        text.remove(QLatin1Char('&'));
        const QMargins frame = label->contentsMargins();
        return linesWidth(m, text) + 2 * label->margin() + qMax(0, label->indent()) + frame.left() + frame.right() + 1;
    }
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // The text may reach into the button's margins; only a text wider than the face is cut.
        return linesWidth(m, text) + icon + 6;
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->sizeHint().width();
    return w->width();
}

void fitTexts(QWidget *root)
{
    if (!root)
        return;
    root->ensurePolished();
    if (root->layout())
        root->layout()->activate();
    for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
        if (tabs->isVisible())
            continue;
        if (tabs->layout())
            tabs->layout()->activate();
        const QSize room = pageRoom(tabs);
        for (int i = 0; i < tabs->count(); ++i)
            tabs->widget(i)->setGeometry(QRect(QPoint(0, 0), room));
    }
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->isWindow() || !measurable(w) || inLayout(w))
            continue;
        w->ensurePolished();
        auto *label = qobject_cast<QLabel *>(w);
        if (label && label->wordWrap())
            continue;
        const int needed = neededWidth(w);
        QRect g = w->geometry();
        if (needed <= g.width())
            continue;
        int left = 0, right = 0;
        freeRoom(w, &left, &right);
        const bool rightAligned = label && (label->alignment() & Qt::AlignRight);
        if (rightAligned)
            g.setLeft(qMax(left, g.right() + 1 - needed));
        else
            g.setRight(qMin(right, g.left() + needed - 1));
        if (g.width() > w->width())
            w->setGeometry(g);
        // No free room left: the columns to its right make room.
        if (neededWidth(w) > w->width())
            widenBy(w, neededWidth(w) - w->width(), 0);
        if (label && neededWidth(label) > label->width()) {
            // Still short of width: wrap where the label's height holds the lines.
            const QFontMetrics m(label->font());
            const QRect wrapped = m.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000), Qt::TextWordWrap,
                                                 label->text());
            if (wrapped.height() <= label->contentsRect().height() && wrapped.width() <= label->contentsRect().width())
                label->setWordWrap(true);
        }
    }
}

} // namespace TextFit
