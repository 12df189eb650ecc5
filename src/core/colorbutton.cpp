/*
 * Keeps one current colour, paints it as the button's swatch, and lets the user change it through
 * a colour dialog or a drop-down palette menu. While that menu is shown, an event filter on the
 * whole application turns mouse moves into a colour name in the menu's text field. The name comes
 * from the palette button under the pointer, or from the screen pixel when the pointer is outside
 * the menu. Enter or a left press outside the menu parses that text. New colours from all these
 * routes pass through setColor, which emits colorChanged.
 */
#include "core/colorbutton.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Both hooks are shared by all buttons of the program; an empty one means the real dialog or
// screen is used.
ColorButton::ColorDialogRunner g_dialogRunner;
ColorButton::ScreenPixelReader g_pixelReader;

QColor runColorDialog(const QColor &initial, QWidget *parent)
{
    if (g_dialogRunner)
        return g_dialogRunner(initial, parent);
    return QColorDialog::getColor(initial, parent);
}

QColor screenPixel(const QPoint &globalPos)
{
    if (g_pixelReader)
        return g_pixelReader(globalPos);
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QColor();
    // The grab counts from the screen's own corner: on a screen starting at x 1920, global x 2000
    // becomes 80.
    const QPoint local = globalPos - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

QCursor makePickCursor()
{
    const QPixmap picture(QStringLiteral(":/btn/images/pick.gif"));
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    // The hot spot sits near the lower left corner: a picture 20 pixels high puts it at (1, 18).
    return QCursor(picture, 1, int(picture.height() * 0.9));
}
} // namespace

void ColorButton::setColorDialogRunner(ColorDialogRunner runner) { g_dialogRunner = std::move(runner); }
void ColorButton::setScreenPixelReader(ScreenPixelReader reader) { g_pixelReader = std::move(reader); }

const QVector<QColor> &ColorButton::paletteColors()
{
    // Order is layout: createPaletteMenu puts ten in a row, so index 23 lands in row 2, column 3,
    // both counted from 0.
    static const QVector<QColor> colours = {
        {214, 214, 214}, {93, 218, 255}, {129, 182, 255}, {186, 0, 255}, {229, 0, 255},
        {241, 79, 154},  {255, 122, 116}, {251, 205, 95}, {245, 255, 125}, {150, 238, 125},
        {168, 168, 168}, {30, 204, 255}, {88, 152, 255},  {158, 0, 243}, {209, 0, 255},
        {235, 0, 115},   {255, 70, 53},  {255, 175, 0},   {243, 255, 56}, {107, 231, 72},
        {121, 121, 121}, {26, 173, 224}, {54, 101, 238},  {118, 0, 216}, {166, 0, 196},
        {188, 0, 88},    {255, 0, 0},    {250, 122, 0},   {247, 255, 0}, {77, 206, 29},
        {70, 70, 70},    {26, 144, 185}, {45, 79, 201},   {79, 0, 154},  {134, 0, 164},
        {156, 0, 76},    {227, 0, 0},    {222, 87, 0},    {198, 197, 0}, {65, 173, 28},
        {0, 0, 0},       {20, 113, 145}, {28, 51, 135},   {65, 0, 125},  {106, 0, 129},
        {123, 0, 61},    {173, 0, 0},    {167, 69, 0},    {147, 150, 0}, {50, 135, 18},
    };
    return colours;
}

ColorButton::ColorButton(QWidget *parent) : QToolButton(parent), pickCursor(makePickCursor())
{
    currentColor = QColor();
    pickerActive = false;
    setAutoFillBackground(true);
    setPopupMode(QToolButton::MenuButtonPopup);
    // Creates colorMenu, so it must run before setMenu and before the menu's signals are connected
    // below.
    createPaletteMenu();
    setMenu(colorMenu);
    setColor(Qt::black);
    colorChosen = false;
    connect(this, &QToolButton::clicked, this, &ColorButton::showColorDialog);
    connect(colorMenu, &QMenu::aboutToShow, this, &ColorButton::handleShowColorPicker);
    connect(colorMenu, &QMenu::aboutToHide, this, &ColorButton::handleHideColorPicker);
}

ColorButton::~ColorButton()
{
    // The override cursor belongs to the application, so a button destroyed with its menu open
    // would otherwise leave the pick cursor behind.
    if (pickerActive)
        handleHideColorPicker();
}

QIcon ColorButton::swatchIcon(const QColor &colour, const QSize &size)
{
    // A button 8 pixels wide or less asks for an empty size, and a null pixmap cannot be filled;
    // one pixel stands in.
    QPixmap picture(size.isEmpty() ? QSize(1, 1) : size);
    picture.fill(colour);
    return QIcon(picture);
}

void ColorButton::updateSwatch()
{
    const QSize size(width() - 8, height());
    setIconSize(size);
    setIcon(swatchIcon(currentColor, size));
}

void ColorButton::paintEvent(QPaintEvent *event)
{
    // Rebuilds the swatch only after a resize. Setting the icon schedules another paint, so
    // without this test painting would never come to rest.
    if (iconSize() != QSize(width() - 8, height()))
        updateSwatch();
    QToolButton::paintEvent(event);
}

// There is no comparison with the old colour: setting the same one still emits colorChanged, so a
// connected slot that sets this button again would recurse.
void ColorButton::setColor(const QColor &colour)
{
    currentColor = colour;
    updateSwatch();
    emit colorChanged(colour);
}

void ColorButton::showColorDialog()
{
    // Closing the menu first runs handleHideColorPicker, so the event filter does not swallow the
    // dialog's mouse moves and the pick cursor is gone.
    if (colorMenu->isVisible())
        colorMenu->close();
    const QColor chosen = runColorDialog(currentColor, this);
    if (chosen.isValid()) {
        // setColor leaves this flag alone, so palette picks and typed names do not change what
        // isColorChosen returns.
        colorChosen = true;
        setColor(chosen);
    }
}

void ColorButton::createPaletteMenu()
{
    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(2, 0, 2, 0);
    auto *current = new QLabel;
    // The handlers find this label and the name field by object name, so the names here and there
    // must stay equal.
    current->setObjectName(QStringLiteral("CurrentColor"));
    current->setFixedSize(20, 20);
    auto *name = new QLineEdit;
    name->setObjectName(QStringLiteral("ColorName"));
    name->setFrame(false);
    connect(name, &QLineEdit::textChanged, this, &ColorButton::handleColorNameChanged);
    connect(name, &QLineEdit::returnPressed, this, &ColorButton::handleColorNameFinalChanged);
    auto *more = new QToolButton;
    more->setAutoRaise(true);
    more->setText(tr("更多颜色…"));
    connect(more, &QToolButton::clicked, this, &ColorButton::showColorDialog);
    nameRow->addWidget(current);
    nameRow->addWidget(name);
    nameRow->addWidget(more);

    auto *grid = new QGridLayout;
    grid->setAlignment(Qt::AlignCenter);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    const QVector<QColor> &colours = paletteColors();
    for (int i = 0; i < colours.size(); ++i) {
        auto *button = new QToolButton;
        button->setAutoRaise(true);
        button->setFixedSize(24, 24);
        auto *action = new QAction(this);
        // The colour travels as the action's data: handleColorSelected reads it on a click,
        // eventFilter while hovering.
        action->setData(colours.at(i));
        action->setIcon(swatchIcon(colours.at(i), QSize(24, 24)));
        button->setDefaultAction(action);
        connect(action, &QAction::triggered, this, &ColorButton::handleColorSelected);
        grid->addWidget(button, i / 10, i % 10);
    }
    auto *panel = new QWidget;
    panel->setLayout(grid);

    auto *column = new QVBoxLayout;
    column->addWidget(panel);
    column->addLayout(nameRow);

    // As a child of the button the menu is deleted with it, and findChild on the button reaches
    // the widgets inside.
    colorMenu = new QMenu(this);
    colorMenu->setLayout(column);
}

void ColorButton::handleColorSelected()
{
    colorMenu->close();
    // sender() is null when the slot is called directly; then the menu just closes.
    if (auto *action = qobject_cast<QAction *>(sender()))
        setColor(action->data().value<QColor>());
}

// Runs for typed text and for names set while hovering, so the preview label follows both while
// currentColor stays untouched.
void ColorButton::handleColorNameChanged(const QString &name)
{
    if (auto *current = findChild<QLabel *>(QStringLiteral("CurrentColor")))
        current->setStyleSheet(QStringLiteral("background:%1").arg(name));
}

void ColorButton::showColorName(const QColor &colour)
{
    // Setting the text also updates the preview through textChanged; the palette's (93, 218, 255)
    // shows as #5ddaff.
    if (auto *name = findChild<QLineEdit *>(QStringLiteral("ColorName")))
        name->setText(colour.name(QColor::HexRgb));
}

void ColorButton::handleColorNameFinalChanged()
{
    colorMenu->close();
    auto *name = findChild<QLineEdit *>(QStringLiteral("ColorName"));
    if (!name)
        return;
    const QColor parsed = QColor::fromString(name->text());
    // A name the parser does not know leaves the colour as it was.
    if (parsed.isValid())
        setColor(parsed);
}

// Pushes one override cursor, which handleHideColorPicker must pop exactly once. Showing the
// current colour first means that Enter without any mouse move sets that same colour again.
void ColorButton::handleShowColorPicker()
{
    pickerActive = true;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(pickCursor);
    showColorName(currentColor);
}

void ColorButton::handleHideColorPicker()
{
    pickerActive = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

bool ColorButton::eventFilter(QObject *watched, QEvent *event)
{
    if (!pickerActive)
        return QToolButton::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (colorMenu->frameGeometry().contains(global)) {
            // Replaces the cursor pushed when the menu opened instead of stacking another, so the
            // single restore on hiding is enough.
            QApplication::changeOverrideCursor(Qt::ArrowCursor);
            auto *button = qobject_cast<QToolButton *>(QApplication::widgetAt(global));
            // The button that opens the dialog has no default action, so hovering over it leaves
            // the name as it is.
            if (button && button->defaultAction() && button->defaultAction()->data().value<QColor>().isValid())
                showColorName(button->defaultAction()->data().value<QColor>());
        } else {
            QApplication::changeOverrideCursor(pickCursor);
            showColorName(screenPixel(global));
        }
        // Moves stop here and reach no widget while the picker is active.
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            if (!colorMenu->frameGeometry().contains(press->globalPosition().toPoint())) {
                // The last move left the pixel's colour in the name field, so committing the field
                // picks it. The press is swallowed so that it does not also act on what lies under
                // it.
                handleColorNameFinalChanged();
                return true;
            }
        } else {
            // Any other mouse button cancels: the menu closes and the colour stays.
            colorMenu->close();
        }
    }
    return QToolButton::eventFilter(watched, event);
}
