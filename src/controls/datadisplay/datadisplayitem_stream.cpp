// The data display's stream: the control base block, the mode and picture kind, then the
// current mode's settings only, some fields above the project-file version that added them.
#include "controls/datadisplay/datadisplayitem.h"

#include <QDataStream>

#include "controls/controlcontext.h"
#include "core/blockreader.h"
#include "core/fieldrun.h"

namespace {

// The picture path just read: its kind, and the path re-rooted for this installation.
void adoptPicturePath(QString &path, qint32 &kind, int version)
{
    // Up to version 110 the path decides: one containing both "Picture" and "vvg", in that exact
    // case, is a vector picture whatever kind was stored. From 111 on the stored kind stands.
    if (version <= 110 && path.contains(QLatin1String("Picture")) && path.contains(QLatin1String("vvg")))
        kind = 1;
    // An empty path overrides both the stored kind and the test above.
    if (path.isEmpty())
        kind = 3;
    // Comes last because the kind is an argument, so it must be settled by now.
    path = resolvePicturePath(path, kind);
}

} // namespace

// The order and width of the fields are the file format, and load reads them back in the same
// sequence. A new field has to go at the end of its mode's block behind a version test, with the
// same test in load, or existing projects will be read out of step.
void DataDisplayItem::save(QDataStream &out)
{
    // The version in force, not the newest one, decides which fields are written. load asks the
    // same function, so both sides must run under the same version.
    const int v = projectVersionInForce();
    QVisableItem::save(out);
    // These precede the settings because load needs the mode to know which layout follows. For a
    // mode outside 0 to 2 nothing more is written.
    out << qint32(mode) << qint32(nPictureKind);
    if (mode == 0) {
        const NumericParams &p = numeric;
        out << qint32(p.nMode) << p.sPicturePath << p.sMonitorAddr << p.bAllowInput << p.bScale << qint16(p.nDataType)
            << qint16(p.nFontType) << p.sFontName << qint16(p.nFontSize) << qint16(p.nTotalDigits)
            << qint16(p.nDecimals) << qint32(p.nReservedA) << p.sValueColor << p.sValueBackColor << p.sHighColor
            << p.sLowColor << p.sReservedColor << p.addrMonitor << p.bUseMacro << p.sMacroName << p.sMacroEntry
            << qint16(p.nReservedB) << qint16(p.nInputLimitSource) << p.addrInputMax << p.addrInputMin << p.sInputMax
            << p.sInputMin << p.bInputSameAsMonitor << p.addrInput << qint16(p.nLeadingStyle) << p.bPassword
            << p.bRangeShow << qint16(p.nRangeSource) << p.sHighLimit << p.sLowLimit << p.addrHighLimit
            << p.addrLowLimit;
        // The tests build on each other: version 103 adds the 3D flag, 111 gain and offset, 112
        // the last group. At version 111 the alpha and the custom text are therefore not saved.
        if (v > 102)
            out << p.b3DEffect;
        if (v > 110)
            out << p.sGain << p.sOffset;
        if (v > 111)
            out << qint32(p.nAlpha) << p.bShowMonitorAddr << p.bCustomShow << p.sCustomText << p.bShowInputFlag;
    } else if (mode == 1) {
        const AsciiParams &p = ascii;
        out << qint32(p.nMode) << p.sPicturePath << p.sMonitorAddr << qint16(p.nDataType) << p.bAllowInput
            << qint16(p.nFontType) << p.sFontName << qint16(p.nFontSize) << qint16(p.nCharCount)
            << qint32(p.nReservedA) << qint16(p.nCode) << p.sTextColor << p.sBackColor << p.addrMonitor
            << p.sReservedAddr << p.addrReserved << p.bUseMacro << p.sMacroName << p.sMacroEntry
            << qint16(p.nReservedB) << p.bInputSameAsMonitor << p.addrInput << p.bByteSwap;
        if (v > 102)
            out << p.b3DEffect;
        if (v > 111)
            out << qint32(p.nAlpha) << p.bShowMonitorAddr << p.bShowInputFlag;
        // Auto wrap is stored from version 114 on, and for ASCII displays only.
        if (v > 113)
            out << p.bAutoWrap;
    } else if (mode == 2) {
        const DateTimeParams &p = dateTime;
        out << qint32(p.nMode) << p.sPicturePath << qint16(p.nFontType) << p.sFontName << qint16(p.nFontSize)
            << qint16(p.nReservedA) << qint16(p.nDateFormat) << qint16(p.nTimeFormat) << p.sTextColor
            << p.sBackColor << p.bShowDate << p.bShowTime << p.bShowWeek << qint32(p.nReservedB) << p.sPreviewText
            << qint16(p.nReservedC);
        if (v > 111)
            out << qint32(p.nAlpha);
    }
}

void DataDisplayItem::load(QDataStream &in)
{
    // Cleared before anything is read, so it is off even when the load stops early.
    bRestorePending = false;
    const int v = projectVersionInForce();
    QVisableItem::load(in);
    // If the base block fails, the mode, the settings and the two item pointers below keep their
    // previous values.
    if (in.status() != QDataStream::Ok)
        return;
    // Runs of fields between the addresses, which read their own (FieldRun).
    FieldRun::read(in, mode, nPictureKind);
    // The mode read just above picks the layout. The nMode inside each settings block is read as
    // data and does not affect the choice.
    if (mode == 0) {
        NumericParams &p = numeric;
        FieldRun::read(in, p.nMode, p.sPicturePath);
        // Must run before the path is copied to the other two records below, so that they receive
        // the resolved path and not the one from the file.
        adoptPicturePath(p.sPicturePath, nPictureKind, v);
        FieldRun::read(in, p.sMonitorAddr, p.bAllowInput, p.bScale, p.nDataType, p.nFontType, p.sFontName, p.nFontSize,
                       p.nTotalDigits, p.nDecimals, p.nReservedA, p.sValueColor, p.sValueBackColor, p.sHighColor,
                       p.sLowColor, p.sReservedColor);
        in >> p.addrMonitor;
        FieldRun::read(in, p.bUseMacro, p.sMacroName, p.sMacroEntry, p.nReservedB);
        // All three records end up with the same picture path, although the file holds settings
        // for one mode only.
        ascii.sPicturePath = dateTime.sPicturePath = p.sPicturePath;
        FieldRun::read(in, p.nInputLimitSource);
        in >> p.addrInputMax >> p.addrInputMin;
        FieldRun::read(in, p.sInputMax, p.sInputMin, p.bInputSameAsMonitor);
        in >> p.addrInput;
        FieldRun::read(in, p.nLeadingStyle, p.bPassword, p.bRangeShow, p.nRangeSource, p.sHighLimit, p.sLowLimit);
        in >> p.addrHighLimit >> p.addrLowLimit;
        // A field the file is too old to hold keeps its current value. On a new item loaded from
        // version 110, gain stays "1", offset "0" and alpha 255.
        if (v > 102)
            FieldRun::read(in, p.b3DEffect);
        if (v > 110)
            FieldRun::read(in, p.sGain, p.sOffset);
        if (v > 111)
            FieldRun::read(in, p.nAlpha, p.bShowMonitorAddr, p.bCustomShow, p.sCustomText, p.bShowInputFlag);
        p.bAutoWrap = false;
    } else if (mode == 1) {
        AsciiParams &p = ascii;
        FieldRun::read(in, p.nMode, p.sPicturePath);
        adoptPicturePath(p.sPicturePath, nPictureKind, v);
        FieldRun::read(in, p.sMonitorAddr, p.nDataType, p.bAllowInput, p.nFontType, p.sFontName, p.nFontSize,
                       p.nCharCount, p.nReservedA, p.nCode, p.sTextColor, p.sBackColor);
        in >> p.addrMonitor;
        FieldRun::read(in, p.sReservedAddr);
        in >> p.addrReserved;
        FieldRun::read(in, p.bUseMacro, p.sMacroName, p.sMacroEntry, p.nReservedB);
        numeric.sPicturePath = dateTime.sPicturePath = p.sPicturePath;
        FieldRun::read(in, p.bInputSameAsMonitor);
        in >> p.addrInput;
        FieldRun::read(in, p.bByteSwap);
        if (v > 102)
            FieldRun::read(in, p.b3DEffect);
        if (v > 111)
            FieldRun::read(in, p.nAlpha, p.bShowMonitorAddr, p.bShowInputFlag);
        // Reset before the version test, so a file of version 113 or older gives false and not a
        // value left from earlier use of the item.
        p.bAutoWrap = false;
        if (v > 113)
            FieldRun::read(in, p.bAutoWrap);
    } else if (mode == 2) {
        DateTimeParams &p = dateTime;
        FieldRun::read(in, p.nMode, p.sPicturePath);
        adoptPicturePath(p.sPicturePath, nPictureKind, v);
        FieldRun::read(in, p.nFontType, p.sFontName, p.nFontSize, p.nReservedA, p.nDateFormat, p.nTimeFormat,
                       p.sTextColor, p.sBackColor, p.bShowDate, p.bShowTime, p.bShowWeek, p.nReservedB, p.sPreviewText,
                       p.nReservedC);
        numeric.sPicturePath = ascii.sPicturePath = p.sPicturePath;
        if (v > 111)
            FieldRun::read(in, p.nAlpha);
    }
    // Looked up again once the base block and the settings are in, for every mode. Only the early
    // return above skips this.
    mPictureItem = findPicture();
    mTextItem = textItem();
}
