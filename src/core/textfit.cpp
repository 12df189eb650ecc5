#include "core/textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace TextFit {
namespace {

int linesWidth(const QFontMetrics &m, const QString &text)
{
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = qMax(width, m.horizontalAdvance(line));
    return width;
}

bool inLayout(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget *>(w)) >= 0;
}

bool measurable(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty() && !Qt::mightBeRichText(label->text()) && label->pixmap().isNull();
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return !static_cast<const QAbstractButton *>(w)->text().isEmpty();
    return false;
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
        return linesWidth(m, text) + icon + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) + 4;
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
