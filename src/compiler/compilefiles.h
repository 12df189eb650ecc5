#pragma once
#include <QString>
#include <QStringList>

// The files the compile writes into compile/ and the transfer reads back, and the firmware
// images of the panel series. Every name is relative to the program folder; resolve it with
// CompileFiles::path.
namespace CompileFiles {

inline const QString PicLenPara = QStringLiteral("compile/PicLenPara.dat");
inline const QString AddrPara = QStringLiteral("compile/AddrPara.dat");
inline const QString ControlPara = QStringLiteral("compile/ControlPara.dat");
// A prefix: ".dat" is appended for the single file of the compressed-picture family, the
// screen index and ".dat" for the per-screen files of the other family.
inline const QString ControlPixel = QStringLiteral("compile/ControlPixel");
inline const QString LogoPixel = QStringLiteral("compile/LogoPixel.dat");
inline const QString SheetPixel = QStringLiteral("compile/SheetPixel.dat");
inline const QString SheetPara = QStringLiteral("compile/SheetPara.dat");
inline const QString MarcoVar = QStringLiteral("compile/MarcoVar.dat");
inline const QString MarcoRun = QStringLiteral("compile/MarcoRun.dat");
inline const QString SysPara = QStringLiteral("compile/SysPara.dat");
inline const QString AlarmPara = QStringLiteral("compile/AlarmPara.dat");
inline const QString AlarmMuti = QStringLiteral("compile/AlarmMuti.dat");
inline const QString Message = QStringLiteral("compile/Message.dat");
inline const QString Collect = QStringLiteral("compile/Collect.dat");
inline const QString Recipe = QStringLiteral("compile/Recipe.dat");
inline const QString Curve = QStringLiteral("compile/Curve.dat");
inline const QString SimMessage = QStringLiteral("compile/SimMessage.dat");
inline const QString UpLoad = QStringLiteral("compile/upLoad.vtr");

inline const QString RMX024 = QStringLiteral("Firmware/RMX024.bin");
inline const QString RMX028 = QStringLiteral("Firmware/RMX028.bin");
inline const QString RMX032 = QStringLiteral("Firmware/RMX032.bin");
inline const QString RMX035 = QStringLiteral("Firmware/RMX035.bin");
inline const QString RMX043 = QStringLiteral("Firmware/RMX043.bin");
inline const QString RMX070 = QStringLiteral("Firmware/RMX070.bin");
inline const QString RMX050 = QStringLiteral("Firmware/RMX050.bin");
inline const QString RMX050H = QStringLiteral("Firmware/RMX050H.bin");
inline const QString PLW024 = QStringLiteral("Firmware/PLW024.bin");
inline const QString PLW028 = QStringLiteral("Firmware/PLW028.bin");
inline const QString PLW032 = QStringLiteral("Firmware/PLW032.bin");
inline const QString PLW035 = QStringLiteral("Firmware/PLW035.bin");
inline const QString PLW043 = QStringLiteral("Firmware/PLW043.bin");
inline const QString PLW070 = QStringLiteral("Firmware/PLW070.bin");
inline const QString PLW050 = QStringLiteral("Firmware/PLW050.bin");
inline const QString PLW050H = QStringLiteral("Firmware/PLW050H.bin");
inline const QString Q7035E = QStringLiteral("Firmware/Q7035E.bin");
inline const QString Q7043S = QStringLiteral("Firmware/Q7043S.bin");
inline const QString Q7043E = QStringLiteral("Firmware/Q7043E.bin");
inline const QString Q7070S = QStringLiteral("Firmware/Q7070S.bin");
inline const QString Q7070E = QStringLiteral("Firmware/Q7070E.bin");
inline const QString Q7102S = QStringLiteral("Firmware/Q7102S.bin");
inline const QString Q7102E = QStringLiteral("Firmware/Q7102E.bin");
inline const QString HTB043P = QStringLiteral("Firmware/HTB043P.bin");
inline const QString HTB070P = QStringLiteral("Firmware/HTB070P.bin");

inline const QString LoadVtl = QStringLiteral("compile/load.vtl");
inline const QString LoadBin = QStringLiteral("compile/load.bin");
inline const QString UsbLoadBin = QStringLiteral("compile/Usbload.bin");

// The per-screen control-picture file of the raw-picture family.
inline QString controlPixelOf(int screenIndex) { return ControlPixel + QString::number(screenIndex) + QStringLiteral(".dat"); }
inline QString controlPixelFile() { return ControlPixel + QStringLiteral(".dat"); }

// Absolute path of one of these names in the program folder.
QString path(const QString &relative);

// A compile never destroys the last good compile/: it begins by setting that folder aside
// as "compile.last" and writing a fresh compile/; it keeps the fresh one only when every
// file is written, and otherwise puts the earlier one back whole. The fresh folder's files
// are made durable all at once when it is kept, not one by one as they are written.
inline const QString EarlierFolder = QStringLiteral("compile.last");
// False when compile/ could not be set aside or made anew.
bool beginFreshFolder(QString *error = nullptr);
// False, the earlier folder still aside, when the fresh one cannot be made durable; error
// names the file and the reason.
bool keepFreshFolder(QString *error = nullptr);
void restoreEarlierFolder();

// Deletes every file below folder and keeps the folders; links are removed, never followed.
void removeFilesBelow(const QString &folder);

// A name taken from the project that becomes part of a path: no separator, no "..", not
// empty, no NUL. Maker keys, driver names and macro names must pass before they name a file.
bool isPlainFileName(const QString &name);

} // namespace CompileFiles
