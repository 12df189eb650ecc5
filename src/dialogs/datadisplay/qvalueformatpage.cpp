/*
 * Builds the page for colours, digits, alignment, font, picture and range display, and moves these
 * values between the widgets and the record of the current mode. It draws no preview itself:
 * handlers emit onDrawSence with a key, and the receiver reads the new values through the getters.
 * While m_loaded is false most of those handlers stay quiet, so filling the page does not count as
 * editing it. The digit count is tied to the base page both ways, with setDataLength limiting it
 * and setDatadefault reporting its changes. setProject has to be called before the picture buttons
 * are used, because they go through m_project.
 */
#include "dialogs/datadisplay/qvalueformatpage.h"
#include "dialogs/datadisplay/qvaluepagetools.h"
#include "core/colortext.h"
#include "core/panelmodel.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "dialogs/dialogkit.h"
#include "gallery/imagelibrarydialog.h"
#include "format/datadisplay.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>
using DialogKit::addressButton;
using DialogKit::named;
using namespace QValuePageTools;

namespace {
// An empty text counts as no stored colour and gives the caller's default; anything else is left
// to ColorText to parse.
QColor colourOfQvaluepages(const QString &text, const QColor &fallback)
{
    return text.isEmpty() ? fallback : ColorText::stringToColor(text);
}
} // namespace

// The widgets get their start values before the connections are made, so none of the handlers
// below runs during this set-up.
QValueShowDlg::QValueShowDlg(QWidget *parent) : QWidget(parent)
{
    setObjectName("QValueShowDlg");
    auto *page = new QGridLayout(this);

    auto *colours = named<QGroupBox>(this, "groupBox_2");
    colours->setTitle(pickQvaluepages("颜色设置", "Color Set"));
    auto *colourGrid = new QGridLayout(colours);
    colorLabel = DialogKit::label(colours, "m_DataColorlabel", pickQvaluepages("数值颜色：", "Value Color:"));
    colorBtn = named<QPushButton>(colours, "m_DataColorBtn");
    backColorLabel = DialogKit::label(colours, "m_DataBackColorlabel", pickQvaluepages("数值背景色：", "Value BG Color:"));
    backColorBtn = named<QPushButton>(colours, "m_DataBackColorBtn");
    lowColorLabel = DialogKit::label(colours, "m_LowColorlabel", pickQvaluepages("低位背景色：", "LowBit BG Color:"));
    lowColorBtn = named<QPushButton>(colours, "m_LowColorBtn");
    highColorLabel = DialogKit::label(colours, "m_HightColorlabel", pickQvaluepages("高位背景色：", "HighBit BG Color:"));
    highColorBtn = named<QPushButton>(colours, "m_HightColorBtn");
    alphaSpin = named<QSpinBox>(colours, "spin_Trans");
    alphaSpin->setRange(0, 255);
    alphaSpin->setValue(255);
    colourGrid->addWidget(colorLabel, 0, 0);
    colourGrid->addWidget(colorBtn, 0, 1);
    colourGrid->addWidget(backColorLabel, 0, 2);
    colourGrid->addWidget(backColorBtn, 0, 3);
    colourGrid->addWidget(lowColorLabel, 1, 0);
    colourGrid->addWidget(lowColorBtn, 1, 1);
    colourGrid->addWidget(highColorLabel, 1, 2);
    colourGrid->addWidget(highColorBtn, 1, 3);
    colourGrid->addWidget(DialogKit::label(colours, "label_Trans", pickQvaluepages("透明度：", "Alpha:")), 2, 0);
    colourGrid->addWidget(alphaSpin, 2, 1);
    page->addWidget(colours, 0, 0, 1, 2);

    showGroup = named<QGroupBox>(this, "groupBox_show");
    showGroup->setTitle(pickQvaluepages("显示", "Display"));
    auto *showGrid = new QGridLayout(showGroup);
    totalLabel = DialogKit::label(showGroup, "m_totallabel", pickQvaluepages("总位数：", "Total Digits:"));
    digitsSpin = named<QSpinBox>(showGroup, "m_totalspBox");
    digitsSpin->setRange(1, 256);
    decimalsLabel = DialogKit::label(showGroup, "m_sDecimalTypelabel", pickQvaluepages("小数位数：", "Fractional Digits:"));
    decimalsSpin = named<QSpinBox>(showGroup, "m_DecimalspBox");
    // 99 is only an outer limit. The working limit is one less than the total digits, and the two
    // valueChanged handlers further down enforce it.
    decimalsSpin->setRange(0, 99);
    alignCombo = named<QComboBox>(showGroup, "m_AligentCbBox");
    // The order of these entries is fixed by the codes 5, 4, 6 in alignmentCode, by the keys in
    // the handler below and by the reverse mapping in loadFromItem. Change them together.
    alignCombo->addItems({pickQvaluepages("居中", "centered"), pickQvaluepages("左对齐", "Align left"), pickQvaluepages("右对齐", "AlignRight")});
    adjustCombo = named<QComboBox>(showGroup, "m_adjust");
    // The record stores the index of the entry as nLeadingStyle, so reordering the list would
    // change the meaning of saved controls.
    adjustCombo->addItems({pickQvaluepages("前面去0", "Go ahead 0"), pickQvaluepages("0领头", "Zero First"), pickQvaluepages("空格领头", "Space First")});
    customCheck = checkOf(showGroup, "m_customBox", pickQvaluepages("自定义显示", "customShow"));
    customEdit = editOf(showGroup, "CustomLineEdit");
    // The pattern accepts an empty text and any number of points. A validator restricts typing
    // only: setText in loadFromItem bypasses it, so a stored text with other characters is still
    // shown.
    customEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), customEdit));
    customEdit->setToolTip(QObject::tr("有效字符:0-9"));
    showGrid->addWidget(totalLabel, 0, 0);
    showGrid->addWidget(digitsSpin, 0, 1);
    showGrid->addWidget(decimalsLabel, 0, 2);
    showGrid->addWidget(decimalsSpin, 0, 3);
    showGrid->addWidget(DialogKit::label(showGroup, "label_8", pickQvaluepages("样式：", "Pattern:")), 1, 0);
    showGrid->addWidget(alignCombo, 1, 1);
    showGrid->addWidget(DialogKit::label(showGroup, "label_3", pickQvaluepages("调整：", "Adjustment:")), 1, 2);
    showGrid->addWidget(adjustCombo, 1, 3);
    showGrid->addWidget(customCheck, 2, 0);
    showGrid->addWidget(customEdit, 2, 1, 1, 3);
    page->addWidget(showGroup, 1, 0, 1, 2);

    auto *fonts = named<QGroupBox>(this, "groupBox_font");
    fonts->setTitle(pickQvaluepages("字体", "Font"));
    auto *fontGrid = new QGridLayout(fonts);
    fontCombo = named<QComboBox>(fonts, "m_fontCbBox");
    fontSizeCombo = named<QComboBox>(fonts, "m_fontSizecbBox");
    fontGrid->addWidget(DialogKit::label(fonts, "label", pickQvaluepages("字体：", "Font:")), 0, 0);
    fontGrid->addWidget(fontCombo, 0, 1);
    fontGrid->addWidget(DialogKit::label(fonts, "label_2", pickQvaluepages("字体大小：", "Font Size")), 0, 2);
    fontGrid->addWidget(fontSizeCombo, 0, 3);
    page->addWidget(fonts, 2, 0, 1, 2);
    // Fills both font lists with the general set; it can run only once the two combo boxes exist.
    setTimePara(false);

    auto *shape = named<QGroupBox>(this, "groupBox_4");
    shape->setTitle(pickQvaluepages("外形属性", "Shape prop"));
    auto *pictures = new QVBoxLayout(shape);
    pictureLibBtn = named<QPushButton>(shape, "m_SelectLibpushBtn");
    pictureLibBtn->setText(pickQvaluepages("从图库导入图片", "Import pictures from the gallery"));
    pictureFileBtn = named<QPushButton>(shape, "m_SelectPicpushBtn");
    pictureFileBtn->setText(pickQvaluepages("从文件导入图片", "Imported pictures from file"));
    pictureDeleteBtn = named<QPushButton>(shape, "m_deletepicbtn");
    pictureDeleteBtn->setText(pickQvaluepages("删除图片", "Delete Picture"));
    // Without focus on click, deleting the picture leaves the keyboard focus in the field where it
    // was.
    pictureDeleteBtn->setFocusPolicy(Qt::NoFocus);
    pictures->addWidget(pictureLibBtn);
    pictures->addWidget(pictureFileBtn);
    pictures->addWidget(pictureDeleteBtn);
    page->addWidget(shape, 3, 0);

    rangeGroup = named<QGroupBox>(this, "groupBox_Range");
    rangeGroup->setTitle(pickQvaluepages("范围显示设置", "Range Display setting"));
    rangeGroup->setCheckable(true);
    rangeGroup->setChecked(false);
    auto *rangeGrid = new QGridLayout(rangeGroup);
    static const char *const limitNames[] = {"m_LimitSourcecbBox",     "m_nHightNumberspBox",
                                             "m_nLowerNumberspBox",    "m_HighLimitlineEdit",
                                             "m_LowLimitlineEdit",     "m_sHighAddress_EntryBtn",
                                             "m_sLowAddress_EntryBtn", "m_nHightNumberlabel",
                                             "m_nLowerNumberlabel"};
    const LimitRows limits = limitRows(rangeGroup, rangeGrid, limitNames,
                                       pickQvaluepages("高限值：", "HighLimit value:"),
                                       pickQvaluepages("低限值：", "LowLimit value:"));
    rangeSourceCombo = limits.source;
    highLimitEdit = limits.top;
    lowLimitEdit = limits.bottom;
    highAddrEdit = limits.topAddress;
    lowAddrEdit = limits.bottomAddress;
    highAddrBtn = limits.topButton;
    lowAddrBtn = limits.bottomButton;
    page->addWidget(rangeGroup, 3, 1);

    threeDCheck = checkOf(this, "checkBox_3D", pickQvaluepages("终端3D按钮效果", "Terminal 3d button effect"));
    threeDCheck->setChecked(false);
    page->addWidget(threeDCheck, 4, 0, 1, 2);
    page->setRowStretch(5, 1);
    // The source combo is not connected yet, so the rows for constants (index 0) are shown by
    // hand. The colour setters below likewise paint the buttons for the first time.
    limitSourceChanged(0);
    onSetValueColor(m_valueColor);
    onSetValueBackColor(m_backColor);
    onSetLowColor(m_lowColor);
    onSetHightColor(m_highColor);

    connect(rangeSourceCombo, &QComboBox::currentIndexChanged, this, &QValueShowDlg::limitSourceChanged);
    // Saving does not use m_highAddress or m_lowAddress: saveNumericPage checks the text of the
    // fields again, so an address typed by hand is handled like a picked one.
    connect(highAddrBtn, &QPushButton::clicked, this, [this] { DialogKit::enterAddress(&m_highAddress, 1, this, highAddrEdit); });
    connect(lowAddrBtn, &QPushButton::clicked, this, [this] { DialogKit::enterAddress(&m_lowAddress, 1, this, lowAddrEdit); });
    // This signal is not held back by m_loaded, so loading a control emits it too; the dialog
    // ignores it until its own set-up is complete.
    connect(alphaSpin, &QSpinBox::valueChanged, this, [this] { emit onDrawSence(QStringLiteral("Alpha")); });
    connect(alignCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The keys are the alignment codes as text, in the order of the list: index 1, align left,
        // sends "4".
        static const char *keys[3] = {"5", "4", "6"};
        if (m_loaded && index >= 0 && index < 3)
            emit onDrawSence(QLatin1String(keys[index]));
    });
    connect(fontCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (m_loaded)
            emit onDrawSence(QStringLiteral("Font"));
    });
    connect(fontSizeCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (m_loaded)
            emit onDrawSence(QStringLiteral("FontSize"));
    });
    // The clicked signal comes from the user only, not from setChecked, so loadFromItem can tick
    // the box without forcing the digits to 5 and has to enable the edit field itself. Unticking
    // unlocks the spin boxes but leaves them at 5 and 0.
    connect(customCheck, &QCheckBox::clicked, this, [this](bool checked) {
        customEdit->setEnabled(checked);
        if (checked) {
            emit onDrawSence(QStringLiteral("Custom"));
            digitsSpin->setEnabled(false);
            decimalsSpin->setEnabled(false);
            digitsSpin->setValue(5);
            decimalsSpin->setValue(0);
        } else {
            emit onDrawSence(inputKey());
            digitsSpin->setEnabled(true);
            decimalsSpin->setEnabled(true);
        }
    });
    connect(customEdit, &QLineEdit::textChanged, this, [this] { emit onDrawSence(QStringLiteral("Custom")); });
    // Lowering the digits pulls the decimals along: going from 5 to 3 digits with 4 decimals sets
    // the decimals to 2. As the digits are at least 1, total - 1 cannot be negative. The base page
    // is then told to work out its default input maximum again.
    connect(digitsSpin, &QSpinBox::valueChanged, this, [this](int total) {
        if (!m_loaded)
            return;
        emit onDrawSence(inputKey());
        if (decimalsSpin->value() >= total)
            decimalsSpin->setValue(total - 1);
        emit setDatadefault(total, true);
    });
    // A value that is too high is replaced, and setValue enters this handler a second time with a
    // legal value, which does the redraw. With 5 digits, entering 5 decimals thus ends at 4 and
    // redraws once.
    connect(decimalsSpin, &QSpinBox::valueChanged, this, [this](int decimals) {
        if (!m_loaded)
            return;
        // The decimals stay below the total digits.
        if (decimals < 0 || decimals >= digitsSpin->value())
            decimalsSpin->setValue(qMax(0, digitsSpin->value() - 1));
        else
            emit onDrawSence(inputKey());
    });
    // The lambda keeps a pointer to the colour member, not a copy, so the chooser opens with the
    // colour current at the time of the click. Cancelling the chooser applies nothing.
    const auto colourButton = [this](QPushButton *button, const QColor *colour, void (QValueShowDlg::*apply)(const QColor &)) {
        connect(button, &QPushButton::clicked, this, [this, colour, apply] {
            QColor c;
            if (DialogKit::chooseColor(*colour, &c, this))
                (this->*apply)(c);
        });
    };
    colourButton(colorBtn, &m_valueColor, &QValueShowDlg::onSetValueColor);
    colourButton(backColorBtn, &m_backColor, &QValueShowDlg::onSetValueBackColor);
    colourButton(lowColorBtn, &m_lowColor, &QValueShowDlg::onSetLowColor);
    colourButton(highColorBtn, &m_highColor, &QValueShowDlg::onSetHightColor);

    connect(pictureFileBtn, &QPushButton::clicked, this, [this] {
        const QString file = VtlDialogs::openFileName(this, QObject::tr("打开文件"), DialogKit::pictureFolder(m_project),
                                                      QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.svg *.vvg)"));
        if (file.isEmpty())
            return;
        DialogKit::pictureChosen(file);
        const QString suffix = QFileInfo(file).suffix().toLower();
        // Files ending in svg or vvg go out as kind 1 and are measured later by the dialog's
        // addPicture. Other files are decoded once here, and one that Qt cannot read is dropped
        // without a message before lastPicturePath changes.
        const int kind = suffix == QLatin1String("svg") || suffix == QLatin1String("vvg") ? 1 : 0;
        if (kind == 0 && QImage(file).isNull())
            return;
        m_project->lastPicturePath = file;
        emit pictureChosen(kind, file);
    });
    // A library picture is sent as kind 1, so addPicture measures it too before using it.
    connect(pictureLibBtn, &QPushButton::clicked, this, [this] {
        const QString path = ImageLibraryDialog::choosePicture(this, m_project->lastPicturePath);
        if (path.isEmpty())
            return;
        m_project->lastPicturePath = path;
        emit pictureChosen(1, path);
    });
    // Kind 3 with an empty path asks the dialog to remove the picture.
    connect(pictureDeleteBtn, &QPushButton::clicked, this, [this] { emit pictureChosen(3, QString()); });
}

// Both flags must be set for "Input", the key that also makes the dialog refresh the touch
// permission; otherwise the key is "Text".
QString QValueShowDlg::inputKey() const
{
    return m_inputAllowed && m_inputMarked ? QStringLiteral("Input") : QStringLiteral("Text");
}

// Only stores the flags for inputKey. It emits nothing, so the preview follows with the next draw
// signal.
void QValueShowDlg::receiveState(bool allowInput, bool inputMarked)
{
    m_inputAllowed = allowInput;
    m_inputMarked = inputMarked;
}

// The button handler and loadFromItem share this setter, so the member and the swatch cannot drift
// apart. Testing m_loaded keeps loading from triggering a redraw.
void QValueShowDlg::onSetValueColor(const QColor &colour)
{
    m_valueColor = colour;
    DialogKit::plainSwatch.show(colorBtn, colour);
    if (m_loaded)
        emit onDrawSence(QStringLiteral("FontColor"));
}

void QValueShowDlg::onSetValueBackColor(const QColor &colour)
{
    m_backColor = colour;
    DialogKit::plainSwatch.show(backColorBtn, colour);
    if (m_loaded)
        emit onDrawSence(QStringLiteral("BackColor"));
}

// Emits no redraw, unlike the value colours: the preview draws neither the low nor the high
// colour.
void QValueShowDlg::onSetLowColor(const QColor &colour)
{
    m_lowColor = colour;
    DialogKit::plainSwatch.show(lowColorBtn, colour);
}

void QValueShowDlg::onSetHightColor(const QColor &colour)
{
    m_highColor = colour;
    DialogKit::plainSwatch.show(highColorBtn, colour);
}

// Adapts the page to the mode by changing labels, visibility and enabled states; the values stay,
// so switching the mode back finds them again.
void QValueShowDlg::onTabWightSwitch(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    const bool number = mode == 0;
    rangeGroup->setVisible(number);
    // In number mode a custom text locks the digits. In ASCII mode the same spin box counts
    // characters, so a ticked custom box, hidden there, does not matter.
    digitsSpin->setEnabled(mode != 2 && !(number && customCheck->isChecked()));
    if (mode == 0)
        totalLabel->setText(pickQvaluepages("总位数:", "Digits:"));
    else if (mode == 1)
        totalLabel->setText(pickQvaluepages("显示字符数", "chartNum"));
    // Number mode does not enable the decimals box here: setDataLength does that, according to
    // whether the data type allows decimals.
    if (number)
        decimalsLabel->setEnabled(true);
    else
        decimalsSpin->setEnabled(false);
    adjustCombo->setEnabled(number);
    for (QWidget *w : std::initializer_list<QWidget *>{lowColorLabel, lowColorBtn, highColorLabel, highColorBtn})
        w->setEnabled(number);
    colorLabel->setText(mode == 1 ? pickQvaluepages("文本颜色", "TextClr") : pickQvaluepages("数值颜色", "ValClr"));
    backColorLabel->setText(mode == 1 ? pickQvaluepages("文本背景颜色", "TextBGClr") : pickQvaluepages("数值背景颜色", "ValBGClr"));
    customCheck->setVisible(number);
    customEdit->setVisible(number);
    if (number)
        showGroup->setEnabled(true);
    threeDCheck->setEnabled(mode != 2);
}

// Applies the digit range of a data type. The third argument is not used.
void QValueShowDlg::setDataLength(int minimum, int maximum, bool, bool decimalsAllowed)
{
    // The old value is read first because setRange already clamps. If the box held 1 and the new
    // range is 2 to 5, setRange alone would leave 2, but the old value was out of range, so 5 is
    // set. With a maximum of 256 the clamped value is kept.
    const int before = digitsSpin->value();
    digitsSpin->setRange(minimum, maximum);
    if (maximum != 256 && (before < minimum || before > maximum))
        digitsSpin->setValue(maximum);
    decimalsSpin->setEnabled(decimalsAllowed);
}

// Answers a signal through its reference argument. This needs a direct connection, as between
// objects of one thread, so that the value is filled in when the emit returns.
void QValueShowDlg::getDataLength(int &digits) { digits = digitsSpin->value(); }

// Swaps the font and size lists and keeps the choice by text, because positions differ: "24" is
// index 1 in the general list and index 2 in the library list. A text the new list lacks falls
// back to the first entry, so "32" becomes "12" in the library list.
void QValueShowDlg::setTimePara(bool libraryFont)
{
    const QString size = fontSizeCombo->currentText();
    const QString font = fontCombo->currentText();
    const bool wasLoaded = m_loaded;
    m_loaded = false;    // rebuilding the lists is no edit of the user's
    m_libraryFont = libraryFont;
    fontCombo->clear();
    fontSizeCombo->clear();
    if (libraryFont) {
        fontCombo->addItem(QObject::tr("汉字库字体"));
        fontSizeCombo->addItems({"12", "16", "24", "48", "64", "96", "192"});
    } else {
        fontCombo->addItems({pickQvaluepages("一般字体", "General font"), pickQvaluepages("数码字体", "Digital fonts"),
                             pickQvaluepages("方正中等线简体", "Founder of medium line simplified")});
        fontCombo->setCurrentIndex(qMax(0, fontCombo->findText(font, Qt::MatchExactly | Qt::MatchCaseSensitive)));
        fontSizeCombo->addItems({"16", "24", "32", "40", "48", "64", "96", "192"});
    }
    fontSizeCombo->setCurrentIndex(qMax(0, fontSizeCombo->findText(size, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    // The earlier state is put back rather than set to true, so a call made while the page is
    // loading does not end the loading early.
    m_loaded = wasLoaded;
}

// Swaps the constant fields and the address fields, which stand for the same two limits. Hidden
// fields keep their text, so changing the source back loses nothing.
void QValueShowDlg::limitSourceChanged(int index)
{
    const bool fromAddresses = index != 0;
    highAddrEdit->setVisible(fromAddresses);
    lowAddrEdit->setVisible(fromAddresses);
    highAddrBtn->setVisible(fromAddresses);
    lowAddrBtn->setVisible(fromAddresses);
    highLimitEdit->setVisible(!fromAddresses);
    lowLimitEdit->setVisible(!fromAddresses);
}

int QValueShowDlg::alpha() const { return alphaSpin->value(); }
bool QValueShowDlg::isCustom() const { return customCheck->isChecked(); }
QString QValueShowDlg::customText() const { return customEdit->text(); }

// With no current entry the index is -1, and the centred code 5 is returned.
int QValueShowDlg::alignmentCode() const
{
    static const int codes[3] = {5, 4, 6};
    const int i = alignCombo->currentIndex();
    return i >= 0 && i < 3 ? codes[i] : 5;
}

int QValueShowDlg::totalDigits() const { return digitsSpin->value(); }
int QValueShowDlg::decimals() const { return decimalsSpin->value(); }
// The list entry itself is the pixel size, while the record stores its index: index 1 of the
// general list means 24 pixels.
int QValueShowDlg::fontSize() const { return fontSizeCombo->currentText().toInt(); }

// Maps the position in the list to a real font family, since the entries are display names. The
// library list has a single entry at index 0 and so uses the first family; any index other than 0
// and 1, including -1, gives the last one.
QString QValueShowDlg::fontFamily() const
{
    const int i = fontCombo->currentIndex();
    return i == 0 ? QObject::tr("宋体") : i == 1 ? QStringLiteral("DigifaceWide") : QObject::tr("方正中等线简体");
}

// An unknown name leaves the current font. The size is an index into the list now shown, where 1
// means "24" in the general list but "16" in the library list, so setTimePara must have chosen the
// list beforehand.
void QValueShowDlg::loadFont(const QString &name, int size)
{
    const int at = fontCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0)
        fontCombo->setCurrentIndex(at);
    DialogKit::selectIndex(fontSizeCombo, size);
}

// An empty selection, index -1, is stored as 0. The index is what loadFont expects back, so the
// size must not be written in pixels.
void QValueShowDlg::saveFont(qint16 &type, QString &name, qint16 &size)
{
    type = qint16(qMax(0, fontCombo->currentIndex()));
    name = fontCombo->currentText();
    size = qint16(qMax(0, fontSizeCombo->currentIndex()));
    if (m_loaded)
        emit onDrawSence(QStringLiteral("FontSize"));
}

// Clears m_loaded for the whole fill and sets it again on both ways out, so the gated handlers
// neither redraw nor correct values meanwhile. Only the record of the item's own mode is read.
void QValueShowDlg::loadFromItem(const DataDisplayItem *item)
{
    m_loaded = false;
    if (!item) {
        digitsSpin->setValue(5);
        decimalsSpin->setValue(0);
        rangeGroup->setChecked(false);
        highAddrBtn->hide();
        lowAddrBtn->hide();
        customEdit->setEnabled(false);
        customCheck->setChecked(false);
        alphaSpin->setValue(255);
        // The 7-inch panels start at 24 pixels.
        const bool sevenInch = m_project && m_project->systemParams
                               && PanelModel::isSevenInch(m_project->systemParams->sSizeText);
        const int at = sevenInch ? fontSizeCombo->findText(QStringLiteral("24"), Qt::MatchExactly) : 0;
        fontSizeCombo->setCurrentIndex(qMax(0, at));
        onSetValueColor(QColor(0, 0, 0));
        onSetValueBackColor(QColor(160, 160, 255));
        onSetLowColor(QColor(255, 0, 0));
        onSetHightColor(QColor(0, 255, 255));
        m_loaded = true;
        return;
    }
    QString color, back;
    if (item->mode == 0) {
        const NumericParams &p = item->numeric;
        loadFont(p.sFontName, p.nFontSize);
        customCheck->setChecked(p.bCustomShow);
        customEdit->setEnabled(p.bCustomShow);
        customEdit->setText(p.sCustomText);
        DialogKit::selectIndex(adjustCombo, p.nLeadingStyle);
        // A stored digit count below 1 is shown as 1. As m_loaded is false, the decimals are not
        // compared with the digits here; the handlers do that from the first edit on.
        digitsSpin->setValue(qMax<int>(1, p.nTotalDigits));
        decimalsSpin->setValue(p.nDecimals);
        color = p.sValueColor;
        back = p.sValueBackColor;
        onSetLowColor(colourOfQvaluepages(p.sLowColor, QColor(255, 0, 0)));
        onSetHightColor(colourOfQvaluepages(p.sHighColor, QColor(0, 255, 255)));
        alphaSpin->setValue(qBound(0, int(p.nAlpha), 255));
        rangeGroup->setChecked(p.bRangeShow);
        // The limits are read only when the range display is on, matching saveNumericPage, which
        // writes them only then. Source 1 holds address texts; otherwise the constants are
        // converted to the number base of the limit field, and one base serves both fields.
        if (p.bRangeShow) {
            DialogKit::selectIndex(rangeSourceCombo, p.nRangeSource);
            if (p.nRangeSource == 1) {
                highAddrEdit->setText(p.sHighLimit);
                lowAddrEdit->setText(p.sLowLimit);
            } else {
                const int base = limitBase(highLimitEdit);
                highLimitEdit->setText(limitToShown(p.sHighLimit, base, false));
                lowLimitEdit->setText(limitToShown(p.sLowLimit, base, false));
            }
        }
        threeDCheck->setChecked(p.b3DEffect);
    } else if (item->mode == 1) {
        const AsciiParams &p = item->ascii;
        loadFont(p.sFontName, p.nFontSize);
        digitsSpin->setValue(qMax<int>(1, p.nCharCount));
        color = p.sTextColor;
        back = p.sBackColor;
        alphaSpin->setValue(qBound(0, int(p.nAlpha), 255));
        threeDCheck->setChecked(p.b3DEffect);
    } else {
        const DateTimeParams &p = item->dateTime;
        loadFont(p.sFontName, p.nFontSize);
        color = p.sTextColor;
        back = p.sBackColor;
        alphaSpin->setValue(qBound(0, int(p.nAlpha), 255));
    }
    // A record without colours is shown black on white, unlike a new control, which starts with
    // its own background colour.
    onSetValueColor(colourOfQvaluepages(color, Qt::black));
    onSetValueBackColor(colourOfQvaluepages(back, Qt::white));
    // Reverses alignmentCode: 4 gives index 1, 6 gives index 2 and anything else is centred. It is
    // read from the control because the records filled on this page do not carry it; the dialog's
    // onDrawSence sets it on the control directly.
    const int align = item->textAlignment();
    alignCombo->setCurrentIndex(align == 4 ? 1 : align == 6 ? 2 : 0);
    m_loaded = true;
}

// Writes into p as it goes, so a return of false can leave p partly changed; the caller must pass
// a copy and discard it on failure. With the range display off, the limits already in p stay as
// they are.
bool QValueShowDlg::saveNumericPage(NumericParams &p)
{
    saveFont(p.nFontType, p.sFontName, p.nFontSize);
    p.nTotalDigits = qint16(qMax(1, digitsSpin->value()));
    p.nDecimals = qint16(decimalsSpin->value());
    p.sValueColor = ColorText::colorToString(m_valueColor);
    p.sValueBackColor = ColorText::colorToString(m_backColor);
    p.sLowColor = ColorText::colorToString(m_lowColor);
    p.sHighColor = ColorText::colorToString(m_highColor);
    p.nLeadingStyle = qint16(adjustCombo->currentIndex());
    p.nAlpha = alpha();
    p.bCustomShow = isCustom();
    p.sCustomText = customText();
    p.bRangeShow = rangeGroup->isChecked();
    if (p.bRangeShow) {
        if (rangeSourceCombo->currentIndex() == 1) {
            // Both addresses are checked in local copies and stored only when both pass. The ||
            // stops at the first failure, so a bad high address is reported before the low one is
            // looked at.
            PlcAddress high = p.addrHighLimit, low = p.addrLowLimit;
            if (!m_project
                || !DialogKit::checkAddress(*m_project, &high, pickQvaluepages("输入最大值地址", "Input maximum address"), highAddrEdit,
                                            1, this)
                || !DialogKit::checkAddress(*m_project, &low, pickQvaluepages("输入最小值地址", "Input minimum address"), lowAddrEdit,
                                            1, this))
                return false;
            p.addrHighLimit = high;
            p.addrLowLimit = low;
            p.sHighLimit = highAddrEdit->text();
            p.sLowLimit = lowAddrEdit->text();
        } else {
            // Reverses the loading: each field is checked in the shown base, then its text is
            // converted back to the form the record uses. nRangeSource is written only after this,
            // so it changes only along with valid limits.
            const int base = limitBase(highLimitEdit);
            if (!limitField(highLimitEdit, base, pickQvaluepages("高限值", "HighLimit value"), this)
                || !limitField(lowLimitEdit, base, pickQvaluepages("低限值", "LowLimit value"), this))
                return false;
            p.sHighLimit = limitToRecord(highLimitEdit->text(), base, false);
            p.sLowLimit = limitToRecord(lowLimitEdit->text(), base, false);
        }
        p.nRangeSource = qint16(rangeSourceCombo->currentIndex());
    }
    p.b3DEffect = threeDCheck->isChecked();
    return true;
}

// The digits box supplies the character count here. Nothing on the page can be refused in this
// mode, so the result is true; it exists so that the dialog can chain it after the base page.
bool QValueShowDlg::saveAsciiPage(AsciiParams &p)
{
    saveFont(p.nFontType, p.sFontName, p.nFontSize);
    p.nCharCount = qint16(qMax(1, digitsSpin->value()));
    p.sTextColor = ColorText::colorToString(m_valueColor);
    p.sBackColor = ColorText::colorToString(m_backColor);
    p.nAlpha = alpha();
    p.b3DEffect = threeDCheck->isChecked();
    return true;
}

// Stores font, colours and alpha only: digits and the 3D effect are disabled for date/time and do
// not go into this record.
bool QValueShowDlg::saveDateTimePage(DateTimeParams &p)
{
    saveFont(p.nFontType, p.sFontName, p.nFontSize);
    p.sTextColor = ColorText::colorToString(m_valueColor);
    p.sBackColor = ColorText::colorToString(m_backColor);
    p.nAlpha = alpha();
    return true;
}

