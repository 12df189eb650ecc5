#pragma once
#include <QDialog>
#include <QVector>

class QGraphicsItem;
class QGraphicsView;
class VtlDrawScene;

// Shows one page of a shape library ("shape.nb", or "android.nb" for the chart dialog) and
// hands back a copy of the shape the user clicks.
class LoadShape : public QDialog
{
    Q_OBJECT
public:
    explicit LoadShape(QWidget *parent = nullptr);
    ~LoadShape() override;

    // The next picker's library (1 "android.nb", else "shape.nb") and page; a caller that
    // sets them puts them back to 0 afterwards.
    static int shapePickerLibrary;
    static int shapePickerPage;

    void loadLibrary(const QString &fileName);

    // Set after a pick; the caller owns it once exec() returned Accepted.
    QGraphicsItem *selectedShape = nullptr;
    QGraphicsView *graphicsView = nullptr;
    const QVector<VtlDrawScene *> &pages() const { return scenes; }
    int shownPage() const { return page; }

public slots:
    void onSelectSingleItem();

private:
    QVector<VtlDrawScene *> scenes;
    int page = 0;
};
