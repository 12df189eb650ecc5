/*
 * Gives the relative path of each compiled file, font and archive through one small function, so
 * that the literal stands in a single place. Callers join it to the program folder, as
 * StartDownload() does with AppPaths::inProgramFolder() to measure two of the files.
 */
#pragma once
#include <QString>

// The files of compile/ (and beside it) that a download reads, relative to the program folder.
namespace TransferFiles {
inline QString sysPara() { return QStringLiteral("compile/SysPara.dat"); }
inline QString controlPara() { return QStringLiteral("compile/ControlPara.dat"); }
inline QString logoPixel() { return QStringLiteral("compile/LogoPixel.dat"); }
inline QString sheetPara() { return QStringLiteral("compile/SheetPara.dat"); }
// The spelling is part of the name on disk. Correcting it here alone would point to a different
// file.
inline QString marcoVar() { return QStringLiteral("compile/MarcoVar.dat"); }
inline QString marcoRun() { return QStringLiteral("compile/MarcoRun.dat"); }
inline QString alarmPara() { return QStringLiteral("compile/AlarmPara.dat"); }
inline QString alarmMuti() { return QStringLiteral("compile/AlarmMuti.dat"); }
inline QString simMessage() { return QStringLiteral("compile/SimMessage.dat"); }
inline QString collect() { return QStringLiteral("compile/Collect.dat"); }
inline QString recipe() { return QStringLiteral("compile/Recipe.dat"); }
inline QString addrPara() { return QStringLiteral("compile/AddrPara.dat"); }
inline QString picLenPara() { return QStringLiteral("compile/PicLenPara.dat"); }
inline QString curve() { return QStringLiteral("compile/Curve.dat"); }
inline QString projectArchive() { return QStringLiteral("compile/upLoad.vtr"); }
inline QString sheetPixel() { return QStringLiteral("compile/SheetPixel.dat"); }
inline QString controlPixel() { return QStringLiteral("compile/ControlPixel.dat"); }
// The index goes into the name unchanged: 0 gives compile/ControlPixel0.dat, which is a different
// file from the unnumbered controlPixel().
inline QString controlPixelOfScreen(int index)
{
    return QStringLiteral("compile/ControlPixel%1.dat").arg(index);
}
inline QString packedProject() { return QStringLiteral("compile/Vantrel.vtz"); }
// Both source fonts lie in Firmware/, not in compile/.
inline QString fontLarge() { return QStringLiteral("Firmware/HZ.bin"); }
// The font as the compile copies it into compile/, whichever of the two the model takes.
inline QString compiledFont() { return QStringLiteral("compile/HZ.bin"); }
inline QString fontSmall() { return QStringLiteral("Firmware/HZ_Small.bin"); }
} // namespace TransferFiles
