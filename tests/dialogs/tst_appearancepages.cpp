// The appearance and indicator pages: per-state texts and pictures with the live preview,
// the state counts the indicator announces, and the indicator record.
#include "pagefixture.h"
#include "common/testmain.h"

#include "controls/switch/switchitem.h"
#include "core/colorbutton.h"
#include "core/vtlfiledialog.h"
#include "dialogs/pages/exteriorwidget.h"
#include "dialogs/pages/monitorwidget.h"
#include "items/qitemgroup.h"

#include <QCheckBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QSignalSpy>

namespace {
// A preview control that records what the page pushes into it.
class RecordingPreview : public QItemGroup
{
public:
    // Each setter keeps just its last argument. The numbers start at values the page is not
    // expected to push (0 pixels, kind -1), so a test can tell a pushed value from an untouched
    // field.
    QString text, family;
    int pixels = 0, alignment = 0, pictures = 0, pictureKind = -1;
    bool bold = false;
    QColor colour;
    void setText(const QString &t) override { text = t; }
    void setFontFamily(const QString &f) override { family = f; }
    void setPixelSize(int p) override { pixels = p; }
    void setAlignment(int code) override { alignment = code; }
    void setBold(bool on) override { bold = on; }
    void setTextColor(const QColor &c) override { colour = c; }
    void changePicture(const QString &, int kind, int, const QColor &) override
    {
        // Counting the calls, beside keeping the last kind, lets a test prove that an edit did not
        // redraw: the count has to stay the same across it.
        ++pictures;
        pictureKind = kind;
    }
};
} // namespace

// Each test builds its own fixture and pages, so none relies on another's records. Edits go
// through the named child widgets, then the page's public records are compared, and the preview
// too where one is loaded.
class TestAppearancePages : public QObject
{
    Q_OBJECT
private slots:
    void appearanceFormHasEveryField();
    void editsReachTheRecordAndThePreview();
    void picturesFromEachSource();
    void switchingStatesKeepsEachRecord();
    void stateCountsAndTheLampPreset();
    void loadingASwitchWithFewerLanguages();
    void indicatorFormAndDefaults();
    void indicatorModesStoreTheirRecord();
    void indicatorRefusesABadAddressWhenOn();
    void indicatorTiesToTheOperation();
    void shownStatesPictureIsTheProjectsLast();
};

void TestAppearancePages::appearanceFormHasEveryField()
{
    PageFixture f;
    ExteriorWidget page(f.project);
    for (const char *name : {"btn_color", "btn_bold", "btn_Italic", "btn_underline", "btn_copyText", "btn_copyPic",
                             "btn_lib", "btn_picture", "btn_no", "btn_backcolor"})
        QVERIFY2(child<QPushButton>(page, name), name);
    QVERIFY(child<QPlainTextEdit>(page, "edit_text"));
    QVERIFY(child<QCheckBox>(page, "checkBox_3D") && child<QCheckBox>(page, "check_Flick"));
    QCOMPARE(child<QComboBox>(page, "combo_Alignment")->count(), 3);
    QVERIFY(child<QComboBox>(page, "combo_Font")->count() > 0);
    // The fixture's project has two languages, which is also why each state starts with two text
    // records.
    QCOMPARE(child<QComboBox>(page, "lanCombox")->count(), 2);
    QCOMPARE(child<QSpinBox>(page, "spin_Size")->maximum(), 128);
    QCOMPARE(child<QSpinBox>(page, "spin_Trans")->value(), 255);
    QVERIFY(!child<QLineEdit>(page, "edit_path")->isEnabled());
    // With a single state there is nothing to choose, so the state box stays disabled until a
    // count above one arrives.
    QVERIFY(!child<QSpinBox>(page, "spin_StatusIndex")->isEnabled());
    // One default state, one text per language.
    QCOMPARE(page.statePictures.size(), 1);
    QCOMPARE(page.stateTexts.first().size(), 2);
    QCOMPARE(page.statePictures.first().sPath, QStringLiteral(":/btn/images/default.vvg"));
    QCOMPARE(page.stateTexts.first().first().nPixelSize, 16);
    // The default size is taken from the project when a page is built: the first page keeps 16
    // pixels, and the one built after this line starts with 30.
    f.project.systemParams->sSizeText = QStringLiteral("7.0 inch");
    ExteriorWidget seven(f.project);
    QCOMPARE(seven.stateTexts.first().first().nPixelSize, 30);
}

// The picture of the state shown is where the project's next gallery opens.
void TestAppearancePages::shownStatesPictureIsTheProjectsLast()
{
    PageFixture f;
    ExteriorWidget page(f.project);
    page.slotBitLamp();
    QCOMPARE(page.statePictures.size(), 2);
    // The two paths must differ, or the loop below would pass even if the project's last path
    // stopped following the state.
    QVERIFY(page.statePictures.at(0).sPath != page.statePictures.at(1).sPath);
    auto *state = child<QSpinBox>(page, "spin_StatusIndex");
    // A spin box signals only a real change of value. Going to 1 first makes the step back to 0 a
    // change, so the last comparison cannot pass on a path left from before.
    for (int shown : {1, 0}) {
        state->setValue(shown);
        QCOMPARE(f.project.lastPicturePath, page.statePictures.at(shown).sPath);
    }
}

void TestAppearancePages::editsReachTheRecordAndThePreview()
{
    PageFixture f;
    ExteriorWidget page(f.project);
    RecordingPreview preview;
    page.loadFromItem(&preview, true);
    // The recorder started at 0, so the 16 shows that loading alone pushes the current text
    // record, before any edit.
    QCOMPARE(preview.pixels, 16);
    // Working in language 1 lets the test see an edit that lands in the wrong language, since
    // language 0 must keep its empty text.
    child<QComboBox>(page, "lanCombox")->setCurrentIndex(1);

    child<QPlainTextEdit>(page, "edit_text")->setPlainText(QStringLiteral("Start"));
    auto *fonts = child<QComboBox>(page, "combo_Font");
    // The entry is picked by position because the font list depends on the machine; the checks
    // below read the name back from the box.
    fonts->setCurrentIndex(fonts->count() - 1);
    child<QSpinBox>(page, "spin_Size")->setValue(40);
    child<QPushButton>(page, "btn_bold")->click();
    child<QComboBox>(page, "combo_Alignment")->setCurrentIndex(2);
    // The runner stands in for the modal colour dialog, which would otherwise wait for a user. It
    // has to be set before the button is clicked.
    ColorButton::setColorDialogRunner([](const QColor &, QWidget *) { return QColor(10, 20, 30); });
    child<QPushButton>(page, "btn_color")->click();

    // Texts are indexed by state first and language second, so this is state 0 in language 1.
    const StateText &t = page.stateTexts.at(0).at(1);
    QCOMPARE(t.sText, QStringLiteral("Start"));
    QCOMPARE(t.sFontFamily, fonts->currentText());
    QCOMPARE(t.nPixelSize, 40);
    // The style packs flags and alignment into one number: bold adds 1, and the alignment list's
    // index is multiplied by 16. Bold with index 2 gives 1 + 32 = 33.
    QCOMPARE(t.nStyle, 1 + 16 * 2);
    QCOMPARE(t.color, QColor(10, 20, 30));
    // Language 0 is untouched.
    QCOMPARE(page.stateTexts.at(0).at(0).sText, QString());
    // The preview follows every edit, the font family included.
    QCOMPARE(preview.text, QStringLiteral("Start"));
    QCOMPARE(preview.family, fonts->currentText());
    QCOMPARE(preview.pixels, 40);
    QVERIFY(preview.bold);
    // The preview receives an alignment code of its own: list index 2 arrives as 6, neither the
    // bare index nor the 32 stored in the style.
    QCOMPARE(preview.alignment, 6);
    QCOMPARE(preview.colour, QColor(10, 20, 30));
    // The button shows the chosen colour through its style sheet, compared as the hex name: 10,
    // 20, 30 becomes #0a141e.
    QVERIFY(child<QPushButton>(page, "btn_color")->styleSheet().contains(QColor(10, 20, 30).name()));

    // Copying state 0's text while state 0 is shown changes nothing.
    child<QPushButton>(page, "btn_copyText")->click();
    QCOMPARE(page.stateTexts.at(0).at(1).sText, QStringLiteral("Start"));
    QCOMPARE(page.stateTexts.at(0).at(1).nStyle, 1 + 32);
}

void TestAppearancePages::picturesFromEachSource()
{
    PageFixture f;
    const QString png = f.env.path(QStringLiteral("lamp.png"));
    // The tests look at the picture's path and kind and not at its pixels, so the image is saved
    // without being filled.
    QImage(8, 8, QImage::Format_RGB32).save(png);
    // The upper-case extension is deliberate: the file must still be stored as kind 1 below, so
    // the kind may not depend on the letter case.
    const QString vvg = f.env.path(QStringLiteral("lamp.VVG"));
    QFile file(vvg);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    // Closing flushes the text to disk, so the page finds a complete file when the chooser hands
    // it over.
    file.close();

    ExteriorWidget page(f.project);
    RecordingPreview preview;
    page.loadFromItem(&preview, true);
    QString answer = png;
    // The lambda holds answer by reference, so assigning a new path steers the next click without
    // installing it again. An empty string plays the cancelled chooser, and a filter without *.vvg
    // gets one too.
    VtlDialogs::setFileAnswerer([&answer](const VtlDialogs::FileRequest &r) {
        return r.filter.contains(QLatin1String("*.vvg")) ? answer : QString();
    });
    child<QPushButton>(page, "btn_picture")->click();
    QCOMPARE(page.statePictures.first().nKind, 0);
    QCOMPARE(page.statePictures.first().sPath, png);
    // The field shows the bare file name while the record keeps the full path.
    QCOMPARE(child<QLineEdit>(page, "edit_path")->text(), QStringLiteral("lamp.png"));
    QCOMPARE(preview.pictureKind, 0);
    answer = vvg;
    child<QPushButton>(page, "btn_picture")->click();
    QCOMPARE(page.statePictures.first().nKind, 1);
    // A cancelled chooser changes nothing.
    answer.clear();
    child<QPushButton>(page, "btn_picture")->click();
    QCOMPARE(page.statePictures.first().sPath, vvg);

    // A picture's transparency is stored without redrawing the preview.
    const int drawn = preview.pictures;
    // A picture of kind 1 is shown, for which this box is disabled, but setValue works on a
    // disabled spin box too and its change still reaches the record.
    child<QSpinBox>(page, "spin_Trans")->setValue(100);
    QCOMPARE(page.statePictures.first().nAlpha, 100);
    QCOMPARE(preview.pictures, drawn);

    child<QPushButton>(page, "btn_no")->click();
    // Kind 3 is a state without a picture: it is drawn in the back colour, so transparency and
    // back colour become editable while the path stays locked.
    QCOMPARE(page.statePictures.first().nKind, 3);
    QVERIFY(child<QSpinBox>(page, "spin_Trans")->isEnabled());
    QVERIFY(child<QPushButton>(page, "btn_backcolor")->isEnabled());
    QVERIFY(!child<QLineEdit>(page, "edit_path")->isEnabled());
    ColorButton::setColorDialogRunner([](const QColor &, QWidget *) { return QColor(200, 0, 0); });
    child<QPushButton>(page, "btn_backcolor")->click();
    QCOMPARE(page.statePictures.first().backColor, QColor(200, 0, 0));
    // Unlike transparency on a picture, a plain state does reach the preview, which now reports
    // kind 3.
    QCOMPARE(preview.pictureKind, 3);
}

void TestAppearancePages::switchingStatesKeepsEachRecord()
{
    PageFixture f;
    ExteriorWidget page(f.project);
    // The count must be raised first: before it there is no record at index 1 to write to and the
    // state box cannot reach 1.
    page.slotStatusCountChanged(2);
    auto *state = child<QSpinBox>(page, "spin_StatusIndex");
    // State 0: right aligned, 20 pixels, italic; state 1: the defaults with 30 pixels.
    page.stateTexts[0][0].nStyle = 2 + 16 * 2;
    // These writes bypass the widgets, which still show the defaults. If leaving a state stored
    // what the widgets show, state 0 would fall back from 20 to 16 pixels and the comparison below
    // would fail.
    page.stateTexts[0][0].nPixelSize = 20;
    page.stateTexts[1][0].nPixelSize = 30;
    page.statePictures[1].nKind = 3;
    // These are copies by value, taken before any switch, so they keep the expected records
    // whatever the page writes later.
    const auto texts = page.stateTexts;
    const auto pictures = page.statePictures;
    state->setValue(1);
    QCOMPARE(child<QSpinBox>(page, "spin_Size")->value(), 30);
    QVERIFY(child<QSpinBox>(page, "spin_Trans")->isEnabled());
    state->setValue(0);
    // The index is unpacked from the style: 2 + 32 = 34, and 34 / 16 gives 2, with the remainder 2
    // being the italic flag.
    QCOMPARE(child<QComboBox>(page, "combo_Alignment")->currentIndex(), 2);
    state->setValue(1);
    // Both states are checked after the path 0, 1, 0, 1, so each has been left and shown again.
    // The path ends on state 1, which the copy below needs as its target.
    for (int s = 0; s < 2; ++s) {
        QCOMPARE(page.stateTexts[s][0].nStyle, texts[s][0].nStyle);
        QCOMPARE(page.stateTexts[s][0].nPixelSize, texts[s][0].nPixelSize);
        QCOMPARE(page.statePictures[s].nKind, pictures[s].nKind);
    }
    // Copying the picture of state 0 into state 1.
    child<QPushButton>(page, "btn_copyPic")->click();
    // State 1 was kind 3; it takes over kind 1 from state 0's default picture, and the
    // transparency box locks again to match.
    QCOMPARE(page.statePictures[1].nKind, 1);
    QVERIFY(!child<QSpinBox>(page, "spin_Trans")->isEnabled());
}

void TestAppearancePages::stateCountsAndTheLampPreset()
{
    PageFixture f;
    ExteriorWidget exterior(f.project);
    Monitorwidget monitor(f.project);
    // The two pages do not know each other; these signals are the link. They must be connected
    // before the first click, or the exterior page would miss the announcement.
    QObject::connect(&monitor, &Monitorwidget::StatusCountChanged, &exterior, &ExteriorWidget::slotStatusCountChanged);
    QObject::connect(&monitor, &Monitorwidget::signalBitLamp, &exterior, &ExteriorWidget::slotBitLamp);
    auto *state = child<QSpinBox>(exterior, "spin_StatusIndex");
    auto *flick = child<QCheckBox>(exterior, "check_Flick");

    // The indicator switched on with its two-state monitor: OFF and ON lamps in every language.
    clickGroup(child<QGroupBox>(monitor, "groupBox"), true);
    QCOMPARE(exterior.stateTexts.size(), 2);
    for (int language = 0; language < 2; ++language) {
        QCOMPARE(exterior.stateTexts[0][language].sText, QStringLiteral("OFF"));
        QCOMPARE(exterior.stateTexts[1][language].sText, QStringLiteral("ON"));
    }
    QCOMPARE(exterior.statePictures[0].sPath, QStringLiteral(":/btn/images/gray.vvg"));
    QCOMPARE(exterior.statePictures[1].sPath, QStringLiteral(":/btn/images/default.vvg"));
    // States count from 0, so two states give a highest index of 1.
    QCOMPARE(state->maximum(), 1);

    // The word monitor announces its count; off announces one state.
    clickGroup(child<QGroupBox>(monitor, "group_word"), true);
    // The expected count is read from the monitor's own box, so the check holds whatever number
    // the page starts with.
    QCOMPARE(exterior.statePictures.size(), child<QSpinBox>(monitor, "spin_statusCount")->value());
    clickGroup(child<QGroupBox>(monitor, "groupBox"), false);
    QCOMPARE(exterior.statePictures.size(), 1);
    // Back at one state the box returns to 0 and locks, so no index is left pointing at a removed
    // record.
    QVERIFY(!state->isEnabled() && state->value() == 0 && flick->isEnabled());

    // A screen switch does not flicker with more than one state.
    exterior.setOperationType(2);
    exterior.slotStatusCountChanged(3);
    QVERIFY(!flick->isEnabled());
    exterior.slotStatusCountChanged(1);
    QVERIFY(flick->isEnabled());
    state->setValue(5);
    // With one state the box's maximum is 0, so the 5 set above is clamped and the page stays on
    // state 0.
    QCOMPARE(exterior.statusIndex(), 0);
}

void TestAppearancePages::loadingASwitchWithFewerLanguages()
{
    PageFixture f;
    // The third name is added before the page is built, so the project has three languages while
    // the control below carries texts for two.
    f.project.systemParams->languageNames << QStringLiteral("Deutsch");
    SwitchItem control;
    control.createDefaultPicture();
    StateText text;
    text.sText = QStringLiteral("kept");
    text.nPixelSize = 22;
    // Underline is 8 and alignment index 1 adds 16, giving 24; the underline button must come up
    // checked from this.
    text.nStyle = 8 + 16;
    control.texts = {{text, text}, {text, text}};
    StatePicture picture;
    picture.nKind = 3;
    picture.nAlpha = 50;
    control.pictures = {picture, picture};
    control.nLanguageCount = 2;
    control.nCurrentLanguage = 1;
    control.nCurrentState = 1;
    control.b3DEffect = true;

    ExteriorWidget page(f.project);
    page.loadFromItem(&control, false);
    // Loading resets the control itself from language 1 to language 0, while its current state 1
    // is kept and shown.
    QCOMPARE(control.nCurrentLanguage, 0);
    QCOMPARE(page.currentLanguage(), 0);
    QCOMPARE(page.languageCount(), 3);
    QCOMPARE(page.statusIndex(), 1);
    QVERIFY(page.b3D);
    QCOMPARE(page.stateTexts.size(), 2);
    // Each state's texts are extended to the project's three languages: the two existing ones stay
    // as they were and the new one gets the default record.
    QCOMPARE(page.stateTexts[1].size(), 3);
    QCOMPARE(page.stateTexts[1][0].sText, QStringLiteral("kept"));
    QCOMPARE(page.stateTexts[1][0].nStyle, 8 + 16);
    QCOMPARE(page.stateTexts[1][2].sText, page.defaultTextRecord().sText);
    QCOMPARE(child<QSpinBox>(page, "spin_Trans")->value(), 50);
    QVERIFY(child<QPushButton>(page, "btn_underline")->isChecked());
}

void TestAppearancePages::indicatorFormAndDefaults()
{
    PageFixture f;
    Monitorwidget page(f.project);
    for (const char *name : {"groupBox", "group_bit", "group_word", "groupBox_2"})
        QVERIFY2(child<QGroupBox>(page, name), name);
    for (const char *name : {"comboBox_bitAddr", "combo_wordAddr", "combo_dataType"})
        QVERIFY2(child<QComboBox>(page, name), name);
    for (const char *name : {"check_sameBit", "check_sameWord"})
        QVERIFY2(child<QCheckBox>(page, name), name);
    // A word has 16 bits, so the index runs from 0 to 15.
    QCOMPARE(child<QSpinBox>(page, "spinBox_bitIndex")->maximum(), 15);
    QCOMPARE(child<QSpinBox>(page, "spin_statusCount")->maximum(), 256);
    QCOMPARE(child<QLineEdit>(page, "edit_bitAddr")->text(), QStringLiteral("LB0"));
    QCOMPARE(child<QLineEdit>(page, "edit_wordAddr")->text(), QStringLiteral("LW0"));
    QVERIFY(!child<QPushButton>(page, "btn_customValue")->isEnabled());
    QVERIFY(!child<QSpinBox>(page, "spinBox_bitIndex")->isEnabled());
    QVERIFY(!child<QGroupBox>(page, "groupBox")->isChecked());

    // Off: one state, and the address is not looked at.
    child<QLineEdit>(page, "edit_bitAddr")->setText(QStringLiteral("nonsense"));
    // Saving while the indicator is off skips the address check: the nonsense text raises no
    // message, and the record says mode 0 with one state.
    QVERIFY(page.savePage());
    QCOMPARE(page.params.nMode, 0);
    QCOMPARE(page.params.nStateCount, 1);
    QVERIFY(f.messages.isEmpty());
}

void TestAppearancePages::indicatorModesStoreTheirRecord()
{
    PageFixture f;
    Monitorwidget page(f.project);
    clickGroup(child<QGroupBox>(page, "groupBox"), true);
    auto *kind = child<QComboBox>(page, "comboBox_bitAddr");
    kind->setCurrentIndex(1);
    // Changing the address kind replaces the field's text with that kind's default, so an address
    // typed earlier has to be entered after the kind is chosen.
    QCOMPARE(child<QLineEdit>(page, "edit_bitAddr")->text(), QStringLiteral("LW0"));
    QVERIFY(child<QSpinBox>(page, "spinBox_bitIndex")->isEnabled());
    child<QSpinBox>(page, "spinBox_bitIndex")->setValue(15);
    QVERIFY(page.savePage());
    QCOMPARE(page.params.nMode, 1);
    QVERIFY(page.params.bWordAddress);
    QCOMPARE(page.params.nBitIndex, 15);
    QCOMPARE(page.params.nStateCount, 2);
    // The length counts words: a bit within a word needs 1, and the 32-bit data further down needs
    // 2.
    QCOMPARE(page.params.addrMonitor.nLength, qint32(1));
    kind->setCurrentIndex(0);
    QCOMPARE(child<QLineEdit>(page, "edit_bitAddr")->text(), QStringLiteral("LB0"));
    QVERIFY(!child<QSpinBox>(page, "spinBox_bitIndex")->isEnabled());

    // The word monitor: 32-bit data with ten states, then four.
    QSignalSpy counts(&page, &Monitorwidget::StatusCountChanged);
    clickGroup(child<QGroupBox>(page, "group_word"), true);
    // The bit and word monitors exclude each other, so ticking one clears the other.
    QVERIFY(!child<QGroupBox>(page, "group_bit")->isChecked());
    child<QComboBox>(page, "combo_dataType")->setCurrentIndex(1);
    child<QLineEdit>(page, "edit_wordAddr")->setText(QStringLiteral("LW20"));
    child<QSpinBox>(page, "spin_statusCount")->setValue(10);
    QVERIFY(page.savePage());
    QCOMPARE(page.params.nMode, 2);
    QCOMPARE(page.params.nDataType, 1);
    QCOMPARE(page.params.addrMonitor.nLength, qint32(2));
    QCOMPARE(page.params.nStateCount, 10);
    // Without values of the user's own, each state is matched by its number: ten states give 0 to
    // 9, and going down to four leaves 0 to 3.
    QCOMPARE(page.params.customValues, QVector<double>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    child<QSpinBox>(page, "spin_statusCount")->setValue(4);
    // The last signal is read because the earlier change to ten states was announced as well.
    QCOMPARE(counts.last().first().toInt(), 4);
    QVERIFY(page.savePage());
    QCOMPARE(page.params.customValues, QVector<double>({0, 1, 2, 3}));

    // The record comes back from a switch.
    SwitchItem control;
    control.monitor = page.params;
    // Values other than the default 0 to 3 are used so that a page that rebuilt them, and did not
    // load them, would fail the last comparison.
    control.monitor.customValues = {5, 6, 7, 8};
    Monitorwidget again(f.project);
    again.loadFromItem(&control);
    QVERIFY(again.savePage());
    QCOMPARE(again.params.nMode, 2);
    QCOMPARE(again.params.addrMonitor.sShowAddr, QStringLiteral("LW20"));
    QCOMPARE(again.params.nStateCount, 4);
    QCOMPARE(again.params.customValues, QVector<double>({5, 6, 7, 8}));
}

void TestAppearancePages::indicatorRefusesABadAddressWhenOn()
{
    PageFixture f;
    Monitorwidget page(f.project);
    // A focus widget exists only in a shown, active window, and the test later checks where the
    // focus went.
    showPage(page);
    // An indicator lamp cannot switch its indicator off.
    page.setOperationType(4);
    QVERIFY(!child<QGroupBox>(page, "groupBox")->isCheckable());
    auto *edit = child<QLineEdit>(page, "edit_bitAddr");
    edit->setText(QStringLiteral("LB"));
    QVERIFY(!page.savePage());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().startsWith(QStringLiteral("监视地址")));
    QCOMPARE(QApplication::focusWidget(), edit);
    // A refused save leaves the record as it was, so the mode is still 0 although the indicator is
    // on.
    QCOMPARE(page.params.nMode, 0);
    page.setOperationType(0);
    // Once the type allows switching off again the group comes back ticked, so the indicator does
    // not go off by itself.
    QVERIFY(child<QGroupBox>(page, "groupBox")->isChecked());
}

void TestAppearancePages::indicatorTiesToTheOperation()
{
    PageFixture f;
    Monitorwidget page(f.project);
    QSignalSpy same(&page, &Monitorwidget::signalSetCheckSame);
    clickGroup(child<QGroupBox>(page, "groupBox"), true);
    auto *sameBit = child<QCheckBox>(page, "check_sameBit");
    sameBit->setChecked(false);
    // Unticking first makes this tick a real change whatever the box showed before; the two steps
    // together must send one signal.
    sameBit->setChecked(true);
    QCOMPARE(same.size(), 1);
    // While tied, the address follows the operation page through the setters below, so typing in
    // the field is locked.
    QVERIFY(!child<QLineEdit>(page, "edit_bitAddr")->isEnabled());
    page.setOperationAddress(QStringLiteral("LB33"));
    QCOMPARE(child<QLineEdit>(page, "edit_bitAddr")->text(), QStringLiteral("LB33"));
    page.setOperationAddressType(1);
    QCOMPARE(child<QComboBox>(page, "comboBox_bitAddr")->currentIndex(), 1);

    // A screen switch has no operation address to tie to.
    page.setOperationType(2);
    clickGroup(child<QGroupBox>(page, "group_bit"), true);
    QVERIFY(!sameBit->isEnabled());
    page.setSameAddressLocked(true);
    // Locking the tie must not tick the box for a screen switch, as there is no operation address
    // it could follow.
    QVERIFY(!sameBit->isChecked());
}

VTL_TEST_MAIN(TestAppearancePages)
#include "tst_appearancepages.moc"
