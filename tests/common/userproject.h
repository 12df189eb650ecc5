#pragma once
// A project as users build it, on a Project with no window: a panel model, several screens
// and windows, two PLC links of different drivers, controls of every common kind mixed on
// each screen (made by their dialogs and placed as the editor places them), shapes half of
// them locked, pictures from a file and from the gallery, macros and libraries, recipes, bit
// and condition alarms, a data collection and several languages. Every address and value
// differs from every other, and no minimum is 0. What was put where is read back from the
// build's list, so a test checks each thing, not one of it.
#include <QString>
#include <QStringList>
#include <QVector>

class Project;
class QGraphicsItem;
class TestEnv;

namespace UserProject {

// What the project holds; each part can be left out.
struct Shape
{
    QString model = QStringLiteral("RMX043");  // "VTL043": the raw-picture family
    int screens = 2;
    int windows = 2;
    // The mix of controls is placed this many times on each screen (each round its own
    // addresses and values), for projects of benchmark size.
    int rounds = 1;
    int languages = 2;
    bool startScreen = true;
    bool alarms = true;
    bool recipes = true;
    bool dataCollection = true;
    bool macros = true;
};

// One PLC link of the project and its one device.
struct Link
{
    int port = 0;             // 0 COM1, 1 COM2
    QString device;           // the name addresses give in brackets
    QString maker;
    QString protocol;
    int station = 0;
    int baudRate = 0;
    QString wordRegister;     // the register the fixture's addresses use on it
};

// The kinds of a placed thing, as the read-back names them.
enum class What {
    BitSwitch,        // mode: bit operation 0 set, 1 reset, 2 momentary, 3 alternate
    WordSwitch,       // mode: word operation 0 constant, 3 add
    ScreenSwitch,     // target: the scene index it jumps to
    Lamp,
    NumberDisplay,    // dataType: DD_TYPE_*
    TextDisplay,
    MessageDisplay,
    StaticText,
    Rectangle,
    Ellipse,
    Line,
    PictureFromFile,
    PictureFromGallery,
};

// One thing the fixture placed.
struct Placed
{
    What what;
    int scene = 0;            // index in Project::sceneList
    int itemId = 0;           // the project-wide item ID the placing gave it
    int kind = 0;             // the compiled record's kind (KIND_*), 0: drawn into the background
    QGraphicsItem *item = nullptr;  // in the project the fixture built
    QString label;            // "screen 0, number display (signed 32)", for messages
    QString address;          // the main address as typed ("LW12", "[FX]D104"), empty for none
    int link = -1;            // the PLC link of the address, -1 internal memory
    int number = -1;          // the address's number (internal memory: the word or bit)
    int addressOffset = -1;   // where the compiled record holds the main address
    int mode = 0;
    int dataType = -1;
    int target = -1;
    quint32 words = 0;        // a value for the address (low word first), unlike every other
    QString shown;            // the text the panel shows for it (number display), or the text set
    QStringList texts;        // message display: the first language's state texts
    bool locked = false;
};

struct Built
{
    QVector<Placed> placed;
    QVector<Link> links;
    int screens = 0;              // scenes 0.. are screens, the windows follow them
    QStringList screenNames;      // by scene index
    QStringList languages;
    QString startPicture;         // the start screen's picture file, empty without one
    QStringList macroNames;       // macros and libraries, as the project lists them
    int bitAlarms = 0;
    int conditionAlarms = 0;
    int recipes = 0;              // recipes (rows) of the recipe set
    QStringList refused;          // what a dialog refused to build: empty when all was built

    QVector<const Placed *> on(int scene) const;
    QVector<const Placed *> of(What what) const;
};

// Builds the project into `project` (its records are filled in place, scenes appended),
// copying the program folder's files the build reads (model catalogue, drivers, address
// library, gallery) into `env`. The message boxes and dialogs the build may meet go through
// the test seams; the caller has answerers installed (CompileFixture does).
Built build(Project &project, const TestEnv &env, const Shape &shape = {});

// The item of `placed` in `project` (the one built, or one read back from its file): found
// by scene and item ID, null when the scene holds none.
QGraphicsItem *find(const Project &project, const Placed &placed);

// The name of a What, for labels.
QString name(What what);

} // namespace UserProject
