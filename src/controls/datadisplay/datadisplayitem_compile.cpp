// The data display's compiled record: the common header, then the number, ASCII or
// date/time part at the offsets of format/datadisplay.h.
#include "controls/datadisplay/datadisplayitem.h"
#include "core/controlcontext.h"

#include "core/colortext.h"
#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/datadisplay.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

namespace {

// Goes from colour text through a QColor to the panel's colour number. Callers cast the result to
// qint32 only to fit putI32, which keeps the bit pattern.
quint32 packed(const QString &colorText)
{
    return ColorText::panelColor(ColorText::stringToColor(colorText));
}

// The cast through int drops the fraction towards zero, so 12.9 gives 12 and -0.5 gives 0. Only
// the low 16 bits survive the second cast, so scene coordinates have to stay within -32768 to
// 32767.
qint16 truncated(double value) { return qint16(int(value)); }
// Sizes below one pixel become 1, so an empty or collapsed rectangle never compiles to a zero
// width or height: 0.4 gives 1, 80.7 gives 80.
qint16 extent(double value) { return value < 1.0 ? qint16(1) : qint16(int(value)); }

// Hexadecimal limits of the hexadecimal types, decimal text otherwise; bad text gives 0.
double limitValue(const QString &text, int dataType)
{
    // The text is read by data type, so "100" gives 256.0 for the hexadecimal types and 100.0 for
    // the others. The null pointer drops the success flag.
    if (dataType == DD_TYPE_HEX16 || dataType == DD_TYPE_HEX32)
        return double(text.toUInt(nullptr, 16));
    return text.toDouble();
}

} // namespace

// Builds the record in three steps: refresh the geometry in the settings, write the common header,
// then fill the part for the current mode. It is not a pure query, since it also changes the
// stored geometry and the lengths of some stored addresses.
QByteArray DataDisplayItem::compileRecord(const ControlContext &project, int controlIndex)
{
    // A reference, so the geometry computed here stays in the settings record after the compile.
    DisplayHead &h = head();
    const QRectF box = sceneBoundingRect();
    h.nCtrlX = truncated(box.x());
    h.nCtrlY = truncated(box.y());
    h.nCtrlW = extent(box.width());
    h.nCtrlH = extent(box.height());
    // Cleared first, so a display without an "mText" child compiles a text rectangle of 0, 0, 0, 0
    // instead of keeping the one from an earlier compile.
    h.nTextX = h.nTextY = h.nTextW = h.nTextH = 0;
    for (QGraphicsItem *child : childItems()) {
        if (VtlItemData::name(child) == QLatin1String("mText")) {
            const QRectF t = child->sceneBoundingRect();
            h.nTextX = truncated(t.x());
            h.nTextY = truncated(t.y());
            h.nTextW = extent(t.width());
            h.nTextH = extent(t.height());
            // Only the first child with that name counts.
            break;
        }
    }

    // Date/time settings have no macro, so that mode passes false and an empty name to the header.
    const bool macro = mode == 0 ? numeric.bUseMacro : mode == 1 ? ascii.bUseMacro : false;
    const QString macroName = mode == 0 ? numeric.sMacroName : mode == 1 ? ascii.sMacroName : QString();
    QByteArray record = compileHeader(project, controlIndex, macro, macroName);
    // The puts below write through r into record, which is what the method returns.
    const LeBuffer r(record);
    const int alignment = compiledAlignment(textAlignment());

    if (mode == 0) {
        NumericParams &p = numeric;
        // The data type alone sets how many words are monitored. The length goes into the stored
        // address before that address is compiled.
        const int words = dd_word_count(p.nDataType);
        p.addrMonitor.nLength = words;
        // The limit addresses take the value's own word count, but only when input is allowed and
        // the limits come from addresses. Otherwise they keep the length they had, though they are
        // still compiled below.
        if (p.bAllowInput && p.nInputLimitSource == 1) {
            p.addrInputMax.nLength = words;
            p.addrInputMin.nLength = words;
        }
        if (!p.bInputSameAsMonitor && p.bAllowInput)
            p.addrInput.nLength = 1;
        compiled_addr monitor, high, low, inputMax, inputMin, write;
        p.addrMonitor.compile(monitor, controlAddrUse(8), project.addresses());
        p.addrHighLimit.compile(high, controlAddrUse(8), project.addresses());
        p.addrLowLimit.compile(low, controlAddrUse(8), project.addresses());
        p.addrInputMax.compile(inputMax, controlAddrUse(8), project.addresses());
        p.addrInputMin.compile(inputMin, controlAddrUse(8), project.addresses());
        // Three cases: the write address is the compiled monitor address, the display's own input
        // address, or, with input off and no sharing, whatever a fresh compiled_addr holds.
        // Sharing is tested first, so it applies even when input is not allowed.
        if (p.bInputSameAsMonitor)
            write = monitor;
        else if (p.bAllowInput)
            p.addrInput.compile(write, controlAddrUse(1), project.addresses());
        // Set after the choice above, because the assignment from monitor would overwrite it. It
        // applies in all three cases.
        write[CADDR_FLAG] = 1;

        // save never writes this setting and load resets it, so a display loaded from a file
        // compiles 0 here until the setting is changed.
        r.putI16(CTL_NUM_AUTO_WRAP, p.bAutoWrap ? 1 : 0);
        r.putU8(CTL_NUM_3D, p.b3DEffect);
        r.putU8(CTL_NUM_INPUT, p.bAllowInput);
        r.putU8(CTL_NUM_SCALE, p.bScale);
        r.putU8(CTL_NUM_RANGE, p.bRangeShow);
        r.putU8(CTL_NUM_INPUT_SAME, p.bInputSameAsMonitor);
        r.putU8(CTL_NUM_PASSWORD, p.bPassword);
        r.putI16(CTL_NUM_ALIGN, alignment);
        r.putI16(CTL_NUM_TEXT_X, p.nTextX);
        r.putI16(CTL_NUM_TEXT_Y, p.nTextY);
        r.putI16(CTL_NUM_TEXT_W, p.nTextW);
        r.putI16(CTL_NUM_TEXT_H, p.nTextH);
        r.putI16(CTL_NUM_FONT_TYPE, p.nFontType);
        r.putI16(CTL_NUM_FONT_SIZE, p.nFontSize);
        r.putI16(CTL_NUM_DIGITS, p.nTotalDigits);
        r.putI16(CTL_NUM_DECIMALS, p.nDecimals);
        r.putI16(CTL_NUM_DATA_TYPE, p.nDataType);
        r.putI16(CTL_NUM_FILL, p.nLeadingStyle);
        r.putI16(CTL_NUM_RANGE_SOURCE, p.nRangeSource);
        r.putI16(CTL_NUM_INPUT_SOURCE, p.nInputLimitSource);
        r.putI32(CTL_NUM_COLOR, qint32(packed(p.sValueColor)));
        r.putI32(CTL_NUM_BACK_COLOR, qint32(packed(p.sValueBackColor)));
        r.putI32(CTL_NUM_HIGH_COLOR, qint32(packed(p.sHighColor)));
        r.putI32(CTL_NUM_LOW_COLOR, qint32(packed(p.sLowColor)));
        r.putF64(CTL_NUM_GAIN, p.sGain.toDouble());
        r.putF64(CTL_NUM_OFFSET, p.sOffset.toDouble());
        r.putF64(CTL_NUM_HIGH_LIMIT, p.sHighLimit.toDouble());
        r.putF64(CTL_NUM_LOW_LIMIT, p.sLowLimit.toDouble());
        r.putF64(CTL_NUM_INPUT_MAX, limitValue(p.sInputMax, p.nDataType));
        r.putF64(CTL_NUM_INPUT_MIN, limitValue(p.sInputMin, p.nDataType));
        // The addresses go out whatever the source fields say, next to the typed limits. The
        // source fields written above record which of the two was chosen.
        r.putAddr(CTL_NUM_MONITOR_ADDR, monitor);
        r.putAddr(CTL_NUM_HIGH_ADDR, high);
        r.putAddr(CTL_NUM_LOW_ADDR, low);
        r.putAddr(CTL_NUM_INPUT_MAX_ADDR, inputMax);
        r.putAddr(CTL_NUM_INPUT_MIN_ADDR, inputMin);
        r.putAddr(CTL_NUM_WRITE_ADDR, write);
    } else if (mode == 1) {
        AsciiParams &p = ascii;
        // Here the length depends on the character count and the character code together, so
        // changing either one changes the words monitored. A separate input address takes the same
        // length, so it must be set after this line.
        p.addrMonitor.nLength = dd_text_word_count(p.nCharCount, p.nCode);
        if (!p.bInputSameAsMonitor)
            p.addrInput.nLength = p.addrMonitor.nLength;
        compiled_addr monitor, reserved, write;
        p.addrMonitor.compile(monitor, controlAddrUse(8), project.addresses());
        p.addrReserved.compile(reserved, controlAddrUse(8), project.addresses());
        if (p.bAllowInput)
            p.addrInput.compile(write, controlAddrUse(1), project.addresses());
        r.putI16(CTL_ASCII_AUTO_WRAP, p.bAutoWrap ? 1 : 0);
        r.putU8(CTL_ASCII_3D, p.b3DEffect);
        r.putU8(CTL_ASCII_INPUT, p.bAllowInput);
        r.putU8(CTL_ASCII_INPUT_SAME, p.bInputSameAsMonitor);
        r.putU8(CTL_ASCII_BYTE_SWAP, p.bByteSwap);
        r.putI16(CTL_ASCII_ALIGN, alignment);
        r.putI16(CTL_ASCII_TEXT_X, p.nTextX);
        r.putI16(CTL_ASCII_TEXT_Y, p.nTextY);
        r.putI16(CTL_ASCII_TEXT_W, p.nTextW);
        r.putI16(CTL_ASCII_TEXT_H, p.nTextH);
        r.putI16(CTL_ASCII_DATA_TYPE, p.nDataType);
        r.putI16(CTL_ASCII_FONT_TYPE, p.nFontType);
        r.putI16(CTL_ASCII_FONT_SIZE, p.nFontSize);
        r.putI16(CTL_ASCII_CHARS, p.nCharCount);
        r.putI16(CTL_ASCII_CODE, p.nCode);
        r.putI32(CTL_ASCII_COLOR, qint32(packed(p.sTextColor)));
        r.putI32(CTL_ASCII_BACK_COLOR, qint32(packed(p.sBackColor)));
        r.putAddr(CTL_ASCII_MONITOR_ADDR, monitor);
        r.putAddr(CTL_ASCII_RESERVED_ADDR, reserved);
        r.putAddr(CTL_ASCII_WRITE_ADDR, write);
    } else {
        // Any mode other than 0 and 1 ends up here. This part compiles no addresses, and the text
        // rectangle is read through h because p is the const view of the settings.
        const DateTimeParams &p = dateTime;
        r.putU8(CTL_DT_SHOW_DATE, p.bShowDate);
        r.putU8(CTL_DT_SHOW_TIME, p.bShowTime);
        r.putU8(CTL_DT_SHOW_WEEK, p.bShowWeek);
        r.putI16(CTL_DT_ALIGN, alignment);
        r.putI16(CTL_DT_TEXT_X, h.nTextX);
        r.putI16(CTL_DT_TEXT_Y, h.nTextY);
        r.putI16(CTL_DT_TEXT_W, h.nTextW);
        r.putI16(CTL_DT_TEXT_H, h.nTextH);
        r.putI16(CTL_DT_FONT_TYPE, p.nFontType);
        r.putI16(CTL_DT_FONT_SIZE, p.nFontSize);
        r.putI16(CTL_DT_DATE_FORMAT, p.nDateFormat);
        r.putI16(CTL_DT_TIME_FORMAT, p.nTimeFormat);
        r.putI32(CTL_DT_COLOR, qint32(packed(p.sTextColor)));
        r.putI32(CTL_DT_BACK_COLOR, qint32(packed(p.sBackColor)));
    }
    return record;
}

// The append comes first in the condition, so the record is written even when compileCounter is
// null. Swapping the two tests would skip the append in that case. The counter grows by one per
// failed append and is left alone on success.
void DataDisplayItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    // A record that did not reach the file counts as an error of the compile.
    if (!appendRecord(compileRecord(project, controlIndex)) && compileCounter)
        ++*compileCounter;
}
