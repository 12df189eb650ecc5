// The drop-down list's record: the common header, then its word, look and up to sixteen
// states (format/dropdown.h).
#include "controls/dropdown/dropdownlistitem.h"
#include "core/controlcontext.h"

#include "controls/controlparts.h"
#include "core/colortext.h"
#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/controlpara.h"
#include "format/dropdown.h"

QByteArray DropDownListItem::compileRecord(const ControlContext &project, int controlIndex)
{
    wordAddress.nLength = registersOf(dataType);
    const AddrUseInfo use = controlAddrUse();
    compiled_addr word;
    wordAddress.compile(word, use, project.addresses());

    QByteArray record = compileHeader(project, controlIndex, useMacro, macroName);
    const LeBuffer r(record);
    // The list names no macro by its index.
    r.putU8(CTL_MACRO_INDEX, 0);
    const DropDownStyle style = styles.value(0);
    r.putU8(CTL_DROP_DATA_TYPE, quint32(dataType));
    r.putAddr(CTL_DROP_WORD_ADDR, word);
    const int count = qMin(int(states.size()), kMaxStates);
    r.putI32(CTL_DROP_STATE_COUNT, qMin(stateCount, qint32(count)));
    r.putI32(CTL_DROP_BACK_COLOR, qint32(ColorText::panelColor(backColor)));
    r.putI32(CTL_DROP_TEXT_COLOR, qint32(ColorText::panelColor(textColor)));
    r.putI32(CTL_DROP_FONT_SIZE, style.fontSize);
    r.putI16(CTL_DROP_ALIGNMENT, style.alignment);
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const float value = states.at(i).valueText.toFloat(&ok);
        r.putF32(CTL_DROP_VALUES + 4 * i, ok ? value : 0.0f);
        // The panel forces the last byte of each text to 0: a text keeps to the bytes before it.
        r.putBytes(CTL_DROP_TEXTS + CTL_DROP_TEXT_SIZE * i,
                   ControlParts::wholeCharField(states.at(i).texts.value(0), CTL_DROP_TEXT_SIZE - 1)
                       .append('\0'));
    }
    r.putI16(CTL_DROP_DIRECTION, direction);
    r.putI32(CTL_DROP_RESERVED, reservedValue);
    return record;
}

void DropDownListItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    // A record that did not reach the file would shift every later control's record.
    ControlParts::appendCompiled(compileRecord(project, controlIndex), compileCounter);
}
