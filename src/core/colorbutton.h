#pragma once
#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QToolButton>
#include <functional>

class QMenu;

// The studio's colour chooser: a tool button holding one colour, shown as a swatch, with
// the standard colour dialog behind its click and a palette menu with a name field and a
// screen colour picker behind its arrow.
class ColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget *parent = nullptr);
    ~ColorButton() override;

    QColor color() const { return currentColor; }
    bool isColorChosen() const { return colorChosen; }
    void setColor(const QColor &colour);

    // The fifty colours of the palette, row by row.
    static const QVector<QColor> &paletteColors();

    // Seams: the colour dialog and the one-pixel screen grab, so tests need neither a
    // modal loop nor a real screen.
    using ColorDialogRunner = std::function<QColor(const QColor &initial, QWidget *parent)>;
    using ScreenPixelReader = std::function<QColor(const QPoint &globalPos)>;
    static void setColorDialogRunner(ColorDialogRunner runner);
    static void setScreenPixelReader(ScreenPixelReader reader);

    QMenu *paletteMenu() const { return colorMenu; }

signals:
    void colorChanged(QColor colour);

public slots:
    void showColorDialog();

protected slots:
    void handleColorSelected();
    void handleColorNameChanged(const QString &name);
    void handleColorNameFinalChanged();
    void handleShowColorPicker();
    void handleHideColorPicker();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createPaletteMenu();
    void updateSwatch();
    void showColorName(const QColor &colour);
    static QIcon swatchIcon(const QColor &colour, const QSize &size);

    QColor currentColor;
    bool pickerActive = false;
    bool colorChosen = false;
    QCursor pickCursor;
    QMenu *colorMenu = nullptr;
};
