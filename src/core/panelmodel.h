#pragma once
#include <QList>
#include <QString>

// What the studio decides from a panel's model name alone: the platform series, the panel's
// size and what a panel of that model holds of a download. Every test is a case-sensitive
// substring test on the name; where several tokens occur, the first row that matches wins.
namespace PanelModel {

// The series of the new platform (compressed pictures, acknowledged transfers, the RMX
// simulators): 1 "RMX"/"MWP", 2 "MOVA", 3 "GX4028F"/"GX4035F"/"GX4043F"/"GX4070F", 4 "PD301",
// 5 "PLW", 6 "Q7", 7 "HTB"; 0 for the old platform.
int series(const QString &modelName);
inline bool isNewPlatform(const QString &modelName) { return series(modelName) != 0; }

// The panel's size, from the size token of the name ("035" or "3.5", "050H" before "050", ...).
// The catalogue's size text ("7.0 inch", "10.2 inch") reads the same, but it cannot tell 5.0H
// from 5.0.
enum class Size { Unknown, Inch2_4, Inch2_8, Inch3_2, Inch3_5, Inch4_3, Inch4_5, Inch5_0, Inch5_0H, Inch7_0, Inch10_2 };
Size size(const QString &modelName);

// The download's large screens, by the tokens "070", "7.0" and "Q7102" of the name (not by its
// size: the first size token of a name may be another): the 7-inch and the 10.2-inch panels.
bool isSevenInchGroup(const QString &modelName);
// 7.0 inch alone (the 10.2-inch Q7102 is not): where the controls' default texts are larger.
// Takes a model name or the size text.
bool isSevenInch(const QString &modelNameOrSizeText);
// A data display of display mode 0 is one picture on these (7.0 and 5.0H inch), three elsewhere.
bool dataDisplayIsOnePicture(const QString &modelName);
// The codes a panel of the model answers to the model question; empty: the name is not
// checked. Tokens of the model name decide, not its size: "RMXW070" is not checked.
QList<int> panelCodes(const QString &modelName, bool newPlatform);
// The same over the serial line, by the tokens "035", "043" and the large screens' (a size
// written out is not one): the code lists in the order they are tried (a 035H project also
// takes a plain 035 panel); empty: no code is accepted.
QList<QList<int>> serialPanelCodes(const QString &modelName);
// The download's small screens, by the tokens "024", "028", "032" and "035" alone: a size written
// out ("3.5") is not one of them.
bool isSmallScreen(const QString &modelName);
// Models whose PLC drivers are the "_Small" builds, as the compile copies them and USB sends
// them: the large screens and "050H"/"5.0H".
bool takesSmallDrivers(const QString &modelName);
// The same for the serial line, whose rule knows the large screens only.
bool takesSmallSerialDrivers(const QString &modelName);

// On the new platform: the models that take the small font file (HZ_Small.bin), by the tokens
// "035", "3.5", "043", "4.3", "032", "024" and "028", and, of the 5.0-inch panels, only RMX050
// and PLW050 by their whole name.
bool takesSmallFont(const QString &modelName);

// What a panel of the model takes of a download, in bytes unless said otherwise; a value on
// the limit passes. dataLogs: the project collects history data, which takes panel memory.
struct Limits
{
    int screens = 0;                      // screens, windows and keyboards
    qint64 macroImage = 0;                // compile/MarcoRun.dat
    // The compressed picture layout (new platform).
    qint64 sheetPictures = 0;             // the whole SheetPixel.dat; 0: no limit of its own
    qint64 controlPictures = 0;           // the whole ControlPixel.dat; 0: no limit of its own
    quint32 compressedScreen = 0;         // one screen's background, or its control pictures, compressed
    quint32 screenControlBytes = 0;       // one screen's control pictures before compression
    // The raw picture layout (old platform): one screen's control-picture file, as the panel's
    // side of each line takes it.
    qint64 rawScreenControlsUsb = 0;
    qint64 rawScreenControlsSerial = 0;
    qint64 historyMemory = 0;             // what all history data collections may take together
};
Limits limits(const QString &modelName, bool dataLogs);

} // namespace PanelModel
