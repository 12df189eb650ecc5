/*
 * Builds a sample project by driving the editor's own dialogs and records what each placed thing
 * should show or hold, so that a test can compare later. The builder fills system records first,
 * then PLC links, then scenes, because scenes take their size from the records and number displays
 * take addresses from the links. Controls follow, screen by screen, and alarms, recipes, logs and
 * macros come last. The methods share the current scene index and running counters for addresses
 * and values, so the order of calls decides every number in the result. A dialog that refuses its
 * input is listed, and the build goes on.
 */
#include "common/userproject.h"

#include "common/testenv.h"
#include "contract/dialogfill.h"
#include "controls/statictext/statictextitem.h"
#include "core/alarmrecords.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/reciperecords.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "dialogs/messagedisplay/qmessageshow.h"
#include "dialogs/picturedisplay/qimageshowdlg.h"
#include "dialogs/settings/condalarmdialog.h"
#include "dialogs/settings/recipepropertydialog.h"
#include "dialogs/shapes/statictextdlg.h"
#include "dialogs/shapes/statictexts.h"
#include "dialogs/switch/switchdlg.h"
#include "editor/vtldrawscene.h"
#include "format/controlpara.h"
#include "format/datadisplay.h"
#include "format/messagedisplay.h"
#include "gallery/imagelibrarydialog.h"
#include "items/itempropertyeditor.h"
#include "items/itemtools.h"
#include "items/qelipseitem.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/vtldrawitembase.h"
#include "macro/macronames.h"
#include "plc/plclinks.h"
#include "project/project.h"
#include "ui_condalarmdialog.h"
#include "ui_recipepropertydialog.h"
#include "ui_statictextdlg.h"

#include <QImage>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <QHash>

#include <cstring>

namespace UserProject {

// The pointers lead into placed, so they hold only while this Built lives and its list is not
// changed. Calling this on a temporary Built leaves them dangling.
QVector<const Placed *> Built::on(int scene) const
{
    QVector<const Placed *> out;
    for (const Placed &p : placed)
        if (p.scene == scene)
            out << &p;
    return out;
}

// Searches all scenes and keeps the order of placing. The pointers have the same lifetime as those
// from on().
QVector<const Placed *> Built::of(What what) const
{
    QVector<const Placed *> out;
    for (const Placed &p : placed)
        if (p.what == what)
            out << &p;
    return out;
}

// The switch has no default label, so a compiler that warns about unhandled enumerators points at
// a kind added without a name. Until then such a kind gives a null string.
QString name(What what)
{
    switch (what) {
    case What::BitSwitch: return QStringLiteral("bit switch");
    case What::WordSwitch: return QStringLiteral("word switch");
    case What::ScreenSwitch: return QStringLiteral("screen switch");
    case What::Lamp: return QStringLiteral("lamp");
    case What::NumberDisplay: return QStringLiteral("number display");
    case What::TextDisplay: return QStringLiteral("text display");
    case What::MessageDisplay: return QStringLiteral("message display");
    case What::StaticText: return QStringLiteral("static text");
    case What::Rectangle: return QStringLiteral("rectangle");
    case What::Ellipse: return QStringLiteral("ellipse");
    case What::Line: return QStringLiteral("line");
    case What::PictureFromFile: return QStringLiteral("picture from a file");
    case What::PictureFromGallery: return QStringLiteral("picture from the gallery");
    }
    return QString();
}

// Goes by scene index and item ID and does not look at placed.item, so it also works on a Project
// whose items are other objects carrying the same IDs. A scene index out of range or an unknown ID
// gives null.
QGraphicsItem *find(const Project &project, const Placed &placed)
{
    if (placed.scene < 0 || placed.scene >= project.sceneList.size())
        return nullptr;
    for (QGraphicsItem *item : project.sceneList.at(placed.scene)->items()) {
        // items() returns children along with their parents, but place and draw record top-level
        // items, so children are passed over.
        if (item->parentItem())
            continue;
        const VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
        if (base && base->itemId == placed.itemId)
            return item;
    }
    return nullptr;
}

namespace {

// The builder's state: where the next thing goes and the next free address.
class Builder
{
public:
    // The project and the environment are held by reference and must outlive the builder; the
    // shape is copied.
    Builder(Project &project, const TestEnv &env, const Shape &shape) : project(project), env(env), shape(shape) {}

    // For one call per Builder: neither the counters nor the result are reset.
    Built run();

private:
    void records();
    void links();
    void scenes();
    void startScreen();
    void fillScreen(int scene);
    void fillWindow(int scene);
    void alarms();
    void recipes();
    void dataCollection();
    void macros();

    // Placed as the editor places a dialog's control: a clone of it, a new ID, the size a drag
    // gives, at the next cell of the screen.
    Placed &place(QGraphicsItem *built, What what, int kind);
    // Puts the given item itself into the scene, without cloning it or changing its size and
    // position, which the caller has already set.
    Placed &draw(QGraphicsItem *shape, What what);
    QRectF nextCell();

    void bitSwitch(int operation);
    void wordSwitch(int operation);
    void screenSwitch(int target);
    void lamp();
    // A negative link takes an internal word. Otherwise link is the index into both built.links
    // and nextPlcWord, so it must be 0 or 1.
    void numberDisplay(int type, int link = -1);
    void textDisplay();
    void messageDisplay();
    void staticText();
    void shapes();
    void pictureFromFile();
    void pictureFromGallery();

    // A dialog that refused what the fixture gave it: named in the build's list.
    void refuse(What what) { built.refused << label(what); }
    QString word(int words, int *number);
    QString bit(int *number);
    QString label(What what, const QString &detail = QString()) const;

    Project &project;
    const TestEnv &env;
    const Shape shape;
    Built built;
    // Index into project.sceneList that place, draw, label and nextCell work on. The fill methods
    // must set it before they place anything.
    int scene = 0;
    QVector<int> cells;    // the next free cell of each scene
    int nextWord = 10;     // internal words from LW10, bits from LB20: no minimum is 0
    int nextBit = 20;
    // One counter for each PLC link, kept apart from the internal words.
    int nextPlcWord[2] = {100, 300};
    // Shared by word switches, number displays and static texts and raised before each use, so the
    // first value taken is 1.
    quint32 nextValue = 0;
    // Stays empty until the first picture from a file is needed; later ones reuse the same image.
    QString picturePng;
};

// Reserves a run of internal words and returns the address of its first. The first call with words
// = 2 gives LW10 and the next call starts at LW12, so 32-bit values and texts do not overlap their
// neighbours.
QString Builder::word(int words, int *number)
{
    *number = nextWord;
    nextWord += words;
    return QStringLiteral("LW%1").arg(*number);
}

// Hands out one bit at a time: LB20, then LB21. A caller that needs several in a row must move
// nextBit on itself, as alarms does.
QString Builder::bit(int *number)
{
    *number = nextBit++;
    return QStringLiteral("LB%1").arg(*number);
}

// Reads the current scene, so it must be called before the builder moves on. A bit switch on the
// first screen gives "screen 0, bit switch (set)".
QString Builder::label(What what, const QString &detail) const
{
    const VtlDrawScene *s = project.sceneList.at(scene);
    QString text = QStringLiteral("%1 %2, %3").arg(s->nSceneKind == 1 ? QStringLiteral("window") : QStringLiteral("screen"))
                       .arg(scene)
                       .arg(name(what));
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(detail);
    return text;
}

// Walks the scene's grid row by row, in steps of 96 by 34 for boxes of 90 by 30. On a scene of 800
// by 480 there are 8 columns and 14 rows, so index 9 is column 1, row 1, with its corner at (100,
// 38).
QRectF Builder::nextCell()
{
    const QRectF screen = project.sceneList.at(scene)->sceneRect();
    // At least one column and one row are assumed, which keeps the modulo below from dividing by
    // zero on a very small scene.
    const int columns = qMax(1, int(screen.width()) / 96);
    const int rows = qMax(1, int(screen.height() - 4) / 34);
    // Past the last cell (benchmark sizes) the grid starts again over the first.
    const int at = cells[scene]++ % (columns * rows);
    return QRectF(4 + 96 * (at % columns), 4 + 34 * (at / columns), 90, 30);
}

// Takes ownership of made and deletes it once cloned, so the caller must not touch it afterwards.
// The returned reference points into built.placed and may dangle after the next place or draw;
// callers fill in their fields at once.
Placed &Builder::place(QGraphicsItem *made, What what, int kind)
{
    VtlDrawScene *s = project.sceneList.at(scene);
    QGraphicsItem *item = nullptr;
    ItemTools::cloneItem(item, made);
    delete made;
    const QRectF box = nextCell();
    // Sized before it is positioned, because the position below is worked out from the bounding
    // rectangle.
    ItemPropertyEditor editor(item);
    editor.setWidth(box.width());
    editor.setHeight(box.height());
    project.giveNewItemId(item);
    s->addItemWithZ(item, -1);
    // A bounding rectangle need not start at the item's origin, so its corner is subtracted. With
    // a corner at (-1, -1) and a cell at (4, 4) the item goes to (5, 5) and its visible box starts
    // at (4, 4).
    item->setPos(box.topLeft() - item->boundingRect().topLeft());
    VtlDrawScene::renewItemId(item);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    Placed p;
    p.what = what;
    p.scene = scene;
    p.kind = kind;
    p.item = item;
    // Read after renewItemId, so that the ID recorded is the one the item ends up with.
    if (const VtlDrawItemBase *base = VtlDrawScene::drawBase(item))
        p.itemId = base->itemId;
    built.placed << p;
    return built.placed.last();
}

// Sets the label here because shapes have no detail to add. The kind, address and value fields
// stay as Placed starts them. As with place, the reference lasts until the next thing is added.
Placed &Builder::draw(QGraphicsItem *item, What what)
{
    VtlDrawScene *s = project.sceneList.at(scene);
    project.giveNewItemId(item);
    s->addItemWithZ(item, -1);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    Placed p;
    p.what = what;
    p.scene = scene;
    p.item = item;
    p.label = label(what);
    if (const VtlDrawItemBase *base = VtlDrawScene::drawBase(item))
        p.itemId = base->itemId;
    built.placed << p;
    return built.placed.last();
}

// --- records ---

void Builder::records()
{
    // Records the project already has are passed back in and missing ones are made, so the code
    // below can use all three without checking.
    if (!project.systemParams || !project.systemSettings || !project.projectInfo)
        project.replaceRecords(project.systemParams ? project.systemParams : new SystemParams,
                               project.systemSettings ? project.systemSettings : new SystemSettings,
                               project.projectInfo ? project.projectInfo : new ProjectInfo);
    // Copied first, so that the file is in place when the catalogue is asked for the model.
    env.copyFromProgramDir(QStringLiteral("model.dat"));
    // An unknown model name gives a default ModelInfo here, not an error.
    const ModelInfo model = ModelCatalogue::instance().models().value(shape.model);
    SystemParams &p = *project.systemParams;
    // As the new-project wizard leaves them for the model chosen.
    p.sModelName = shape.model;
    p.sModelText = shape.model;
    p.sResolutionText = model.pixels();
    p.sComPortsText = model.comPortsText();
    // The model's texts, as the open of the project completes them from the catalogue.
    p.sSizeText = model.sizeText();
    p.sDisplayText = model.displayText();
    p.sMemoryText = model.memory();
    p.sFlashText = model.flashText();
    p.sVoltageText = model.voltage();
    p.sUsbText = model.usbText();
    p.sEthernetText = model.ethernetText();
    p.sCanPortsText = model.canPortsText();
    // The pixel text is width, star, height: in "800*480" the star is at 3, so left(3) gives 800
    // and mid(4) gives 480. Screen and panel get the same size.
    const int star = int(model.sPixels.indexOf(QLatin1Char('*')));
    p.nScreenWidth = p.nPanelWidth = model.sPixels.left(star).toInt();
    p.nScreenHeight = p.nPanelHeight = model.sPixels.mid(star + 1).toInt();
    p.nOrientation = 1;
    p.linkSettings = {LinkSetting()};
    ProjectInfo &info = *project.projectInfo;
    info.sProjectName = QStringLiteral("userproject");
    info.sModelName = shape.model;
    info.cScreenColor1 = info.cScreenColor2 = QColor(197, 222, 255);
    static const char *const names[] = {"中文", "English", "Deutsch", "Français"};
    // Replaces names the records may already hold, so that the list and the count set below agree.
    p.languageNames.clear();
    // The first four languages have real names and later ones are numbered from one: l = 4 gives
    // "Language 5".
    for (int l = 0; l < shape.languages; ++l)
        p.languageNames << (l < 4 ? QString::fromUtf8(names[l]) : QStringLiteral("Language %1").arg(l + 1));
    p.nLanguageCount = qint16(shape.languages);
    built.languages = QStringList(p.languageNames.begin(), p.languageNames.end());
    project.noProject = false;
}

// Replaces the project's PLC links with two fixed ones and records them in the same order, so an
// index into built.links is also the link number that numberDisplay takes.
void Builder::links()
{
    env.copyFromProgramDir(QStringLiteral("Link/serial"));
    env.copyFromProgramDir(QStringLiteral("libCommon.so"));
    // Needs the driver files and the library copied above; the search below goes through
    // plcDrivers for each link's driver.
    project.loadSerialCatalogue();
    // Two links of different makers, stations and line speeds, as the link and device dialogs
    // leave them: the device takes its driver's defaults, then the user's station.
    const Link wanted[] = {
        {0, QStringLiteral("FX"), QStringLiteral("MITSUBISHI"), QStringLiteral("Mitsubishi_Fx2n"), 3, 0, QStringLiteral("D")},
        {1, QStringLiteral("MB"), QStringLiteral("MODBUS"), QStringLiteral("Modbus_RTU"), 7, 19200, QStringLiteral("4x")},
    };
    SystemParams &p = *project.systemParams;
    p.plcLinks.clear();
    for (const Link &w : wanted) {
        PlcLink link;
        link.nLinkNo = w.port;
        link.nPort = w.port;
        link.sLinkName = w.port == 0 ? QStringLiteral("COM1") : QStringLiteral("COM2");
        PlcProtocol device;
        device.sDeviceName = w.device;
        device.sMaker = w.maker;
        device.sProtocol = w.protocol;
        // Matches the maker first and then the driver name within it. If nothing matches, the
        // device keeps its default driver and timings and the build goes on.
        for (const PlcRegisterList &maker : std::as_const(project.plcDrivers)) {
            if (maker.sMakerKey != w.maker)
                continue;
            for (const PlcDriverInfo &d : maker.drivers) {
                if (d.sDriverName != w.protocol)
                    continue;
                device.driver = d;
                device.nTimeout = d.DefaultTimeout;
                device.nMaxLength = d.DefaultMaxRwLen;
                device.nRetry = d.DefaultRetryTimes;
                device.nInterval = d.DefaultIntervalTime;
                device.nCycleTime = d.DefaultCollectRate;
            }
        }
        // The station is set apart from the driver's values, as it is the user's choice and not a
        // driver default.
        device.nStation = w.station;
        link.protocols = {device};
        p.plcLinks << link;
        // Works on a list and an index, so the link has to be appended before its defaults can be
        // applied.
        PlcLinks::applyDriverDefaults(p.plcLinks, int(p.plcLinks.size()) - 1);
        // Comes after the defaults, which could otherwise replace it. A rate of 0 means that the
        // default stands: the first link keeps its driver's rate, the second is set to 19200.
        if (w.baudRate)
            p.plcLinks.last().nBaudRate = w.baudRate;
        // Records the rate really in force, so a test does not read the 0 that only stood for the
        // default.
        Link got = w;
        got.baudRate = p.plcLinks.last().nBaudRate;
        built.links << got;
    }
}

// Makes the screens first and the windows after them. Starting from an empty scene list, the
// window numbered k has the scene index shape.screens + k, which run relies on.
void Builder::scenes()
{
    const SystemParams &p = *project.systemParams;
    built.screens = shape.screens;
    for (int i = 0; i < shape.screens + shape.windows; ++i) {
        const bool window = i >= shape.screens;
        // Counts within screens or windows alone. With 3 screens, i = 4 is the second window: k =
        // 1, scene number 051.
        const int k = window ? i - shape.screens : i;
        auto *s = new VtlDrawScene;
        s->sceneName = window ? QStringLiteral("窗口%1").arg(k + 1) : QStringLiteral("画面%1").arg(k + 1);
        // Screens and windows numbered apart, as their dialogs offer free numbers.
        s->sceneNumber = QStringLiteral("%1").arg(window ? 50 + k : k, 3, 10, QLatin1Char('0'));
        s->nSceneKind = window ? 1 : 0;
        // Cycles of 5, 6 and 7 give 210 scenes different colours before one repeats, and every
        // component stays between 20 and 240.
        s->backColor = QColor(20 + 40 * (i % 5), 200 - 30 * (i % 6), 90 + 25 * (i % 7));
        s->frontColor = s->backColor;
        s->fillPattern = 0;
        s->sceneValues[0] = s->sceneValues[1] = s->sceneValues[2] = 1;
        if (window) {
            // Each window is 20 wider and 10 higher than the one before: 200 by 110, then 220 by
            // 120.
            s->setScreenRect(QRectF(0, 0, 200 + 20 * k, 110 + 10 * k));
            // Even windows are centred with a close button. Odd ones have neither and get a
            // position of their own, (40, 50) for k = 1, so both ways of placing a window occur.
            s->closeButton = k % 2 == 0;
            s->centered = k % 2 == 0;
            if (!s->centered)
                s->windowPos = QPoint(30 + 10 * k, 40 + 10 * k);
        } else {
            s->setScreenRect(QRectF(0, 0, p.nScreenWidth, p.nScreenHeight));
        }
        project.addScene(s);
        // Holds windows as well as screens, so a scene index finds its name here.
        built.screenNames << s->sceneName;
    }
}

// Saves a plain picture of the full screen size and enters its path in both the system records and
// the start scene, so the two agree.
void Builder::startScreen()
{
    SystemParams &p = *project.systemParams;
    QImage logo(p.nScreenWidth, p.nScreenHeight, QImage::Format_RGB32);
    logo.fill(QColor(10, 120, 200));
    built.startPicture = env.path(QStringLiteral("start.png"));
    logo.save(built.startPicture);
    p.bStartScreen = true;
    p.sStartScreenPicture = built.startPicture;
    p.nStartScreenTime = 3;
    // As the start-screen page and the first screens' step make it.
    auto *start = new VtlDrawScene;
    // Kept in its own field and not added to the scene list, so the scene indexes recorded for
    // placed items do not shift.
    project.startScene = start;
    project.handHost(start);
    start->setScreenRect(QRectF(0, 0, p.nScreenWidth, p.nScreenHeight));
    start->sceneName = QStringLiteral("启动");
    start->sceneNumber = QStringLiteral("000");
    start->backColor = project.projectInfo->cScreenColor1;
    start->frontColor = project.projectInfo->cScreenColor2;
    start->picturePath = built.startPicture;
    start->pictureDirty = true;
    start->backgroundMode = 1;
    start->startScreen = true;
    start->sceneValues[0] = start->sceneValues[1] = start->sceneValues[2] = 1;
}

// --- controls by their dialogs ---

void Builder::bitSwitch(int operation)
{
    // The operation is both the combo box index and the index into this table, so it must be 0 to
    // 3 and the order here must match the dialog's.
    static const char *const modes[] = {"set", "reset", "momentary", "alternate"};
    int number = 0;
    // Taken before the dialog has accepted anything, so a refusal leaves a gap in the numbers but
    // never a shared address.
    const QString address = bit(&number);
    SwitchDlg dialog(nullptr, project, nullptr);
    if (!fillSwitchDialog(dialog, {QStringLiteral("radio_bit")},
                          {{QStringLiteral("edit_operatingAddr"), address}, {QStringLiteral("comboBox_operateType"), operation}}))
        return refuse(What::BitSwitch);
    // takeResult hands over the control, which place clones and then deletes.
    Placed &p = place(dialog.takeResult(), What::BitSwitch, KIND_SWITCH);
    p.label = label(What::BitSwitch, QString::fromLatin1(modes[operation]));
    p.address = address;
    p.number = number;
    p.mode = operation;
    p.addressOffset = CTL_SWITCH_BIT_ADDR;
}

void Builder::wordSwitch(int operation)
{
    int number = 0;
    const QString address = word(1, &number);
    // Steps of 37 keep the constants of different switches apart: the first switch of a build gets
    // 1037, the second 1074.
    const quint32 value = 1000 + 37 * ++nextValue;
    Fields fields{{QStringLiteral("edit_operatingAddr"), address},
                  {QStringLiteral("comboBox_operateType"), operation},
                  {QStringLiteral("edit_value"), QString::number(value)}};
    // Only the adding switch is given limits. Its upper limit fits an unsigned 16-bit word, and
    // its lower one varies with the counter: 7 when nextValue is 2.
    if (operation == 3)
        fields << QPair<QString, QVariant>(QStringLiteral("edit_max"), QStringLiteral("60000"))
               << QPair<QString, QVariant>(QStringLiteral("edit_min"), QString::number(5 + nextValue));
    SwitchDlg dialog(nullptr, project, nullptr);
    if (!fillSwitchDialog(dialog, {QStringLiteral("radio_word")}, fields))
        return refuse(What::WordSwitch);
    Placed &p = place(dialog.takeResult(), What::WordSwitch, KIND_SWITCH);
    // Tells apart just the two operations fillScreen asks for, 0 and 3; another one would need its
    // own label.
    p.label = label(What::WordSwitch, operation == 0 ? QStringLiteral("constant") : QStringLiteral("add"));
    p.address = address;
    p.number = number;
    p.mode = operation;
    p.words = value;
    // The switch dialog makes several sorts of control, and each keeps its address at another
    // offset, so the constant has to match the radio button chosen above.
    p.addressOffset = CTL_SWITCH_WORD_ADDR;
}

// The target is used both as the combo box index and as the index of the name put in the label. No
// address is taken for this switch.
void Builder::screenSwitch(int target)
{
    SwitchDlg dialog(nullptr, project, nullptr);
    if (!fillSwitchDialog(dialog, {QStringLiteral("radio_scene")}, {{QStringLiteral("comboBox_ScreenIndex"), target}}))
        return refuse(What::ScreenSwitch);
    Placed &p = place(dialog.takeResult(), What::ScreenSwitch, KIND_SWITCH);
    p.label = label(What::ScreenSwitch, built.screenNames.value(target));
    p.target = target;
}

// Made by the switch dialog in its indicator mode, hence the switch kind. The bit goes into the
// field for the monitored address, not the operating one.
void Builder::lamp()
{
    int number = 0;
    const QString address = bit(&number);
    SwitchDlg dialog(nullptr, project, nullptr);
    if (!fillSwitchDialog(dialog, {QStringLiteral("radio_indicator")}, {{QStringLiteral("edit_bitAddr"), address}}))
        return refuse(What::Lamp);
    Placed &p = place(dialog.takeResult(), What::Lamp, KIND_SWITCH);
    p.label = label(What::Lamp);
    p.address = address;
    p.number = number;
    p.addressOffset = CTL_SWITCH_MONITOR_ADDR;
}

void Builder::numberDisplay(int type, int link)
{
    const bool two = dd_word_count(type) == 2;
    int number = 0;
    QString address;
    if (link < 0) {
        address = word(two ? 2 : 1, &number);
    } else {
        // Two registers are set aside whatever the type, so a 32-bit value cannot reach into the
        // next display. The first display on link 0 gets [FX]D100, the next one there [FX]D102.
        number = nextPlcWord[link];
        nextPlcWord[link] += 2;
        address = QStringLiteral("[%1]%2%3").arg(built.links.at(link).device, built.links.at(link).wordRegister).arg(number);
    }
    const quint32 n = ++nextValue;
    quint32 words = 0;
    QString shown;
    // A value of its own for every display, one the type alone reads right.
    switch (type) {
    // Negative, so reading it unsigned shows up. With n = 3 the display shows -1203 while the word
    // holds 64333.
    case DD_TYPE_S16: words = quint16(qint16(-1200 - int(n))); shown = QString::number(-1200 - int(n)); break;
    // Above 32767, so a signed reading would turn negative: 40004 would show as -25532.
    case DD_TYPE_U16: words = 40000 + n; shown = QString::number(40000 + n); break;
    // Each hex digit is one decimal digit, and n % 10 keeps them all below A. With n = 5 the word
    // is 0x1255 and the display shows 1255.
    case DD_TYPE_BCD16: words = 0x1200 + (n % 10) * 0x11; shown = QString::number(words, 16); break;
    // Below -32768, so it needs both words and the sign taken from the upper one.
    case DD_TYPE_S32: words = quint32(-100000 - qint32(n)); shown = QString::number(-100000 - qint32(n)); break;
    // Above 65535, so a display that reads one word alone is found out: 70007 has 4471 in its low
    // word.
    case DD_TYPE_U32: words = 70000 + n; shown = QString::number(70000 + n); break;
    // As for 16 bits, with digits in both words: n = 8 gives 0x00123488, shown as 123488.
    case DD_TYPE_BCD32: words = 0x00123400u + (n % 10) * 0x11; shown = QString::number(words, 16); break;
    case DD_TYPE_FLOAT: {
        const float f = 2.5f + float(n);
        // Copies the bit pattern; an assignment would convert the number instead. With n = 9, 11.5
        // becomes 0x41380000 and is shown as 11.50.
        std::memcpy(&words, &f, 4);
        shown = QString::number(double(f), 'f', 2);
        break;
    }
    default: break;
    }
    QValueDlg dialog(nullptr, project);
    dialog.basePage()->monitorEdit->setText(address);
    // The DD_TYPE constants serve as combo box indexes, so the combo's order has to follow them.
    dialog.basePage()->dataTypeCombo->setCurrentIndex(type);
    // Ten digits hold the largest unsigned 32-bit number, 4294967295. The two decimals for a float
    // match the rounding of the expected text above.
    dialog.formatPage()->digitsSpin->setValue(10);
    dialog.formatPage()->decimalsSpin->setValue(type == DD_TYPE_FLOAT ? 2 : 0);
    dialog.confyButton();
    if (dialog.result() != QDialog::Accepted)
        return refuse(What::NumberDisplay);
    static const QHash<int, QString> types = {{DD_TYPE_S16, QStringLiteral("signed 16")},
                                               {DD_TYPE_U16, QStringLiteral("unsigned 16")},
                                               {DD_TYPE_BCD16, QStringLiteral("BCD 16")},
                                               {DD_TYPE_S32, QStringLiteral("signed 32")},
                                               {DD_TYPE_U32, QStringLiteral("unsigned 32")},
                                               {DD_TYPE_BCD32, QStringLiteral("BCD 32")},
                                               {DD_TYPE_FLOAT, QStringLiteral("float")}};
    Placed &p = place(dialog.takeResult(), What::NumberDisplay, KIND_NUMBER);
    // Internal addresses are left out of the label; PLC ones are added, as the same type can
    // appear both ways on a screen.
    p.label = label(What::NumberDisplay, types.value(type) + (link < 0 ? QString() : QStringLiteral(", ") + address));
    p.address = address;
    p.link = link;
    p.number = number;
    p.dataType = type;
    p.words = words;
    p.shown = shown;
    p.addressOffset = CTL_NUM_MONITOR_ADDR;
}

void Builder::textDisplay()
{
    int number = 0;
    // Four words hold the eight characters set below, two to a word.
    const QString address = word(4, &number);
    QValueDlg dialog(nullptr, project);
    dialog.basePage()->asciiModeBtn->click();
    dialog.basePage()->monitorEdit->setText(address);
    dialog.formatPage()->digitsSpin->setValue(8);
    dialog.confyButton();
    if (dialog.result() != QDialog::Accepted)
        return refuse(What::TextDisplay);
    Placed &p = place(dialog.takeResult(), What::TextDisplay, KIND_ASCII);
    p.label = label(What::TextDisplay);
    p.address = address;
    p.number = number;
    p.addressOffset = CTL_ASCII_MONITOR_ADDR;
}

// Gives each language three texts that name their own address, state and language, so a mix-up
// shows in the text itself. LW27, state 1 in English gives "M27-1-En".
void Builder::messageDisplay()
{
    int number = 0;
    const QString address = word(1, &number);
    MessageFields fields;
    fields.address = address;
    const int states = 3;
    for (int l = 0; l < shape.languages; ++l) {
        QStringList texts;
        for (int s = 0; s < states; ++s)
            texts << QStringLiteral("M%1-%2-%3").arg(number).arg(s).arg(built.languages.value(l).left(2));
        fields.texts << texts;
    }
    qMessageShow dialog(nullptr, project, 0, nullptr);
    if (!fillMessageDialog(dialog, fields))
        return refuse(What::MessageDisplay);
    Placed &p = place(dialog.takeResult(), What::MessageDisplay, KIND_MESSAGE);
    p.label = label(What::MessageDisplay);
    p.address = address;
    p.number = number;
    // Keeps the first language's texts alone for comparison; the others go into the dialog but are
    // not recorded.
    p.texts = fields.texts.value(0);
    p.words = 1;
    p.addressOffset = CTL_MSG_MONITOR_ADDR;
}

void Builder::staticText()
{
    const QString first = QStringLiteral("文本%1").arg(++nextValue);
    StaticTexts dialog(nullptr, project, 0, nullptr);
    Ui::StaticTextDlg *ui = dialog.page()->ui;
    // Runs from the last language down to 0, so the dialog is accepted with the first one showing.
    // The first gets its own text; the others carry the same counter value and their index.
    for (int l = shape.languages - 1; l >= 0; --l) {
        ui->lanCombox->setCurrentIndex(l);
        ui->plainTextEdit->setPlainText(l == 0 ? first : QStringLiteral("Text %1 %2").arg(nextValue).arg(l));
    }
    // The slot is called by name, so renaming it would still compile and fail only at run time.
    // Success is then judged by whether there is a result to take.
    QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
    QGraphicsItem *made = dialog.takeResult();
    if (!made)
        return refuse(What::StaticText);
    // Of one language it is drawn into the screen's background; of more, compiled apart.
    Placed &p = place(made, What::StaticText, shape.languages > 1 ? KIND_STATIC_TEXT : 0);
    p.label = label(What::StaticText);
    p.shown = first;
}

// Drawn with the shape tools, the second of each pair locked as the editor's lock command
// locks a selection.
void Builder::shapes()
{
    // Positions in the list, which grows (and moves) as things are drawn.
    QVector<int> drawn;
    for (int i = 0; i < 2; ++i) {
        const QRectF box = nextCell();
        // The shape starts at its own origin and is moved to the cell by setPos. The line below is
        // different: its path already holds scene coordinates.
        auto *rect = new QRectItem(QRectF(QPointF(0, 0), box.size()), nullptr);
        rect->setPos(box.topLeft());
        rect->setBackColor(QColor(200, 40 + 60 * i, 40));
        draw(rect, What::Rectangle);
        drawn << int(built.placed.size()) - 1;
        const QRectF round = nextCell();
        auto *ellipse = new QElipseItem(QRectF(QPointF(0, 0), round.size()));
        ellipse->setPos(round.topLeft());
        draw(ellipse, What::Ellipse);
        drawn << int(built.placed.size()) - 1;
        const QRectF across = nextCell();
        QPainterPath path(across.topLeft());
        path.lineTo(across.bottomRight());
        draw(new QLineItem(path, nullptr), What::Line);
        drawn << int(built.placed.size()) - 1;
    }
    VtlDrawScene *s = project.sceneList.at(scene);
    // The lock works on the selection, so anything already selected would be locked along with the
    // shapes meant.
    s->clearSelection();
    // The list holds rectangle, ellipse, line, rectangle, ellipse, line. Indexes 1, 3 and 5 lock
    // the first ellipse, the second rectangle and the second line, which leaves one of each kind
    // locked and one free.
    for (int i = 1; i < drawn.size(); i += 2) {
        Placed &p = built.placed[drawn.at(i)];
        p.item->setSelected(true);
        p.locked = true;
    }
    s->lockSelection(true);
    // Leaves nothing selected for whatever is placed next.
    s->clearSelection();
}

void Builder::pictureFromFile()
{
    if (picturePng.isEmpty()) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(250, 200, 30));
        picturePng = env.path(QStringLiteral("picture.png"));
        image.save(picturePng);
    }
    // Must be in place before the click, which asks for a file and gets this path as the answer.
    VtlDialogs::setFileAnswerer([this](const VtlDialogs::FileRequest &) { return picturePng; });
    QImageShowDlg dialog(nullptr, project, nullptr);
    // Without the button no file is chosen, and the dialog's result decides whether that counts as
    // a refusal.
    if (auto *button = dialog.findChild<QPushButton *>(QStringLiteral("m_SelectPicpushBtn")))
        button->click();
    // The answerer holds a pointer to this builder, so it must not stay behind when the builder is
    // gone.
    VtlDialogs::setFileAnswerer({});
    dialog.confyButton();
    if (dialog.result() != QDialog::Accepted)
        return refuse(What::PictureFromFile);
    Placed &p = place(dialog.takeResult(), What::PictureFromFile, KIND_PICTURE);
    p.label = label(What::PictureFromFile);
    p.shown = picturePng;
}

void Builder::pictureFromGallery()
{
    QString chosen;
    // Answers the gallery the button opens and rejects any other dialog. The path is read inside
    // the answerer, while the gallery still exists.
    VtlDialogs::setDialogAnswerer([&chosen](QDialog &d) {
        auto *gallery = qobject_cast<ImageLibraryDialog *>(&d);
        if (!gallery)
            return int(QDialog::Rejected);
        // The picture the gallery shows selected first, as OK takes it.
        gallery->accept();
        chosen = gallery->selectedPath();
        return int(QDialog::Accepted);
    });
    QImageShowDlg dialog(nullptr, project, nullptr);
    if (auto *button = dialog.findChild<QPushButton *>(QStringLiteral("m_SelectLibpushBtn")))
        button->click();
    // The first answerer refers to a local variable and must go before this method returns. Its
    // replacement captures nothing, rejects every dialog it is asked about and stays installed
    // afterwards, until something such as TestEnv::resetSeams takes it away.
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    dialog.confyButton();
    if (dialog.result() != QDialog::Accepted)
        return refuse(What::PictureFromGallery);
    Placed &p = place(dialog.takeResult(), What::PictureFromGallery, KIND_PICTURE);
    p.label = label(What::PictureFromGallery);
    p.shown = chosen;
}

// Places one of everything. Addresses and values come from running counters, so adding, removing
// or moving a call here changes the numbers of all that follow.
void Builder::fillScreen(int index)
{
    scene = index;
    // Every mode of the bit switch, both word operations, the jump to the next screen.
    for (int operation = 0; operation < 4; ++operation)
        bitSwitch(operation);
    wordSwitch(0);
    wordSwitch(3);
    // The last screen leads back to the first, and a single screen leads to itself.
    screenSwitch((index + 1) % shape.screens);
    lamp();
    for (int type : {DD_TYPE_S16, DD_TYPE_U16, DD_TYPE_BCD16, DD_TYPE_S32, DD_TYPE_U32, DD_TYPE_BCD32, DD_TYPE_FLOAT})
        numberDisplay(type);
    // An address on each PLC link.
    numberDisplay(DD_TYPE_U16, 0);
    // Together with the call above this needs both entries that links() recorded.
    numberDisplay(DD_TYPE_S32, 1);
    textDisplay();
    messageDisplay();
    staticText();
    shapes();
    pictureFromFile();
    pictureFromGallery();
}

// Three controls, which fit the six cells of the smallest window. The index counts the screens
// too, so it is not the window's own number that picks the data type: after 3 screens the first
// window has index 3 and gets the unsigned 32-bit display.
void Builder::fillWindow(int index)
{
    scene = index;
    bitSwitch(3);
    numberDisplay(index % 2 ? DD_TYPE_U32 : DD_TYPE_S16);
    staticText();
}

// --- project records ---

void Builder::alarms()
{
    // The bit alarms are written straight into the settings, while the condition alarms below go
    // through their dialog and can be refused.
    BitAlarmProperty &bits = project.systemSettings->bitAlarm;
    bits.BitAlarmType = 0;
    int first = 0;
    const QString from = bit(&first);
    // With the bit just taken this reserves three in a row, one for each entry below; the read
    // length has to stay equal to that count.
    nextBit += 2;
    bits.sReadAddr.sShowAddr = from;
    bits.sReadAddr.sRegName = QStringLiteral("LB");
    bits.sReadAddr.sAddrNum = QString::number(first);
    bits.sReadAddr.bWordAddr = 0;
    bits.nReadLen = 3;
    bits.vAlarm.clear();
    bits.vJumpScreen.clear();
    bits.vBackScreen.clear();
    // The entry's position ties it to its bit: entry 2 belongs to the third bit from the start
    // address, and its message says so.
    for (int i = 0; i < 3; ++i) {
        BitAlarmEntry e;
        e.sMessage = QStringLiteral("bit alarm %1 at LB%2").arg(i).arg(first + i);
        bits.vAlarm << e;
    }
    built.bitAlarms = 3;

    // Two words of condition alarms by their dialog: a low level of a signed word, a high one
    // of an unsigned word, each with its own limit.
    int word0 = 0;
    // Reserves both words. The returned text is not needed, as the address is put together again
    // from the number.
    word(2, &word0);
    CondAlarmDialog dialog(project, &project.systemSettings->condAlarm);
    Ui::CondAlarmDialog *ui = dialog.form();
    ui->sReadAddr->setText(QStringLiteral("LW%1").arg(word0));
    ui->nReadLen->setCurrentIndex(2);
    struct Level { int row, type; const char *limit, *message; };
    // Each word has four rows, so 4 + 2 is the third row of the second word. The messages name
    // word and limit, which lets a test tell the two alarms apart.
    const Level levels[] = {{1, 2, "-20", "w0 low below -20"}, {4 + 2, 0, "900", "w1 high above 900"}};
    // Cleared in all eight rows first, so that exactly the two levels below end up switched on.
    for (int row = 0; row < 8; ++row) {
        ui->CondAlarmTable->setCurrentCell(row, 0);
        ui->CondAlarmTable->item(row, 0)->setCheckState(Qt::Unchecked);
    }
    for (const Level &level : levels) {
        // The fields edit the current row, so the row has to be chosen before they are filled.
        ui->CondAlarmTable->setCurrentCell(level.row, 0);
        ui->CondAlarmTable->item(level.row, 0)->setCheckState(Qt::Checked);
        ui->nDataType->setCurrentIndex(level.type);
        ui->sLimit->setText(QString::fromLatin1(level.limit));
        // Qt sends textEdited for typing but not for setText, so it is sent by hand for the dialog
        // to take the text over. The message below needs the same.
        emit ui->sLimit->textEdited(ui->sLimit->text());
        ui->sMessage->setText(QString::fromLatin1(level.message));
        emit ui->sMessage->textEdited(ui->sMessage->text());
    }
    dialog.accept();
    if (dialog.result() == QDialog::Accepted)
        built.conditionAlarms = 2;
    else
        built.refused << QStringLiteral("condition alarms");
}

void Builder::recipes()
{
    // The counts must match the table: three recipes, one for each row head, with four values
    // each. The tens digit of a value is its row and the units digit its column, so 23 is the
    // third value of the second recipe.
    RecipeProperty r;
    r.sRecipeName = QStringLiteral("配方");
    r.nRecipeLen = 4;
    r.nRecipeTotalNum = 3;
    r.sRowHeadName = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    r.sRecipeData = {{"11", "12", "13", "14"}, {"21", "22", "23", "24"}, {"31", "32", "33", "34"}};
    // Works on the local record, which goes into the project only when the dialog accepts it.
    RecipePropertyDialog dialog(project, &r, 0);
    dialog.accept();
    if (dialog.result() != QDialog::Accepted) {
        built.refused << QStringLiteral("recipes");
        return;
    }
    // Replaces whatever recipes the settings held before.
    project.systemSettings->vRecipe = {r};
    built.recipes = 3;
}

// Written straight into the settings, without a dialog, so nothing here can be refused. It
// replaces any log already there.
void Builder::dataCollection()
{
    HisdatalogProperty log;
    log.sHisdatalogName = QStringLiteral("采集");
    log.bValid = true;
    log.nSampleType = 0;
    log.nTimeInterval = 2;
    log.nSampleSize = 100;
    int first = 0;
    // Three words in a row are reserved for the two channels together.
    const QString from = word(3, &first);
    log.sDataAddr.sShowAddr = from;
    log.sDataAddr.sRegName = QStringLiteral("LW");
    log.sDataAddr.sAddrNum = QString::number(first);
    log.sDataAddr.bWordAddr = 1;
    log.sDataAddr.nRegIndex = 1;
    for (int i = 0; i < 2; ++i) {
        HisdatalogData d;
        d.nDataType = i == 0 ? 2 : 3;
        d.nDataLen = 6;
        d.sAddrName = QStringLiteral("c%1").arg(i);
        log.vData << d;
    }
    // Taken from the channel list, so the two stay in step when a channel is added.
    log.nSampleLen = int(log.vData.size());
    project.systemSettings->vHisdatalog = {log};
}

void Builder::macros()
{
    // Two macros and two libraries, as the macro manager adds them.
    for (int i = 0; i < 4; ++i) {
        MacroRecord m;
        m.isMacro = i < 2;
        // Each sort is numbered from 1: i = 0 and 1 give macro1 and macro2, i = 2 and 3 give lib1
        // and lib2.
        m.sName = m.isMacro ? QStringLiteral("macro%1").arg(i + 1) : QStringLiteral("lib%1").arg(i - 1);
        m.sSource = m.isMacro ? MacroNames::newMacroTemplate() : QStringLiteral("int twice%1(int v) { return 2 * v; }\n").arg(i);
        // Must name the function the source above defines; both use i, so lib1 holds twice2.
        if (!m.isMacro)
            m.functionNames = {QStringLiteral("twice%1").arg(i)};
        // Added to what the project already has, unlike the recipes and the log.
        project.macros << m;
        built.macroNames << m.sName;
    }
}

Built Builder::run()
{
    records();
    links();
    scenes();
    // One cell counter for each scene, so it can be sized only once the scenes exist and before
    // anything is placed.
    cells.fill(0, int(project.sceneList.size()));
    if (shape.startScreen)
        startScreen();
    // At least one round is made even if the shape asks for none. Further rounds fill the same
    // screens again, going on through the cells and the address counters.
    for (int round = 0; round < qMax(1, shape.rounds); ++round)
        for (int s = 0; s < shape.screens; ++s)
            fillScreen(s);
    // Windows are filled once, whatever the number of rounds.
    for (int w = 0; w < shape.windows; ++w)
        fillWindow(shape.screens + w);
    if (shape.alarms)
        alarms();
    if (shape.recipes)
        recipes();
    if (shape.dataCollection)
        dataCollection();
    if (shape.macros)
        macros();
    // The item pointers in the result belong to the project's scenes, so they last no longer than
    // those items.
    return built;
}

} // namespace

// Fills the caller's project in place and returns the record of what went in. A caller should look
// at the refused list, since a dialog's refusal does not stop the build.
Built build(Project &project, const TestEnv &env, const Shape &shape)
{
    env.copyFromProgramDir(QStringLiteral("Extern"));
    Builder builder(project, env, shape);
    return builder.run();
}

} // namespace UserProject
