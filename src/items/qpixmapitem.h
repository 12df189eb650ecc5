#pragma once
#include <QGraphicsPixmapItem>
#include <QPixmap>

class QDataStream;

// A picture that keeps its source and shows a copy scaled to the asked size, so every
// resize starts again from the source rather than from the last scaled copy.
class QPixmapItem : public QGraphicsPixmapItem
{
public:
    enum { Type = QGraphicsItem::UserType + 24 };

    QPixmapItem(const QPixmap &picture, const QSize &size);
    QPixmapItem();
    ~QPixmapItem() override;

    int type() const override { return Type; }

    void setSourcePixmap(const QPixmap &picture);
    QPixmap sourcePixmap() const { return m_source; }
    void setPixmapSize(const QRectF &rect);
    void placeInSceneRect(const QRectF &sceneRect);
    void setSceneRect(const QRectF &sceneRect);
    QRectF storedSceneRect() const { return m_sceneRect; }
    QString name() const;
    void setName(const QString &name);
    QPixmapItem *Clone() const;
    // Reads a part as `stream >> item` does without making one, and gives the scene rectangle
    // the part read would have in a group at the scene's origin. False where that read fails.
    static bool skipStored(QDataStream &stream, QRectF *sceneRect);

    void compileItem(int, void *, int) {}
    // Puts the picture under the editor's liveness watch (VtlDrawItemBase::isLive).
    void watchLive();

private:
    friend QDataStream &operator<<(QDataStream &stream, QPixmapItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QPixmapItem *item);
    void showScaled(int width, int height);

    QRectF m_sceneRect;
    QPixmap m_source;
    bool m_liveWatched = false;
};

QDataStream &operator<<(QDataStream &stream, QPixmapItem *item);
QDataStream &operator>>(QDataStream &stream, QPixmapItem *item);
