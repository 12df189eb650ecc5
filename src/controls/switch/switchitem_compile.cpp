// The switch's compiled record: the common control header, then its operation, appearance
// flags and monitor (format/switchpara.h).
#include "controls/switch/switchitem.h"

#include "controls/controlcontext.h"
#include "controls/buttonparts.h"
#include "controls/controlparts.h"
#include "core/compiledaddr.h"
#include "core/gbtext.h"
#include "core/lebuffer.h"
#include "format/controlpara.h"
#include "format/datatype.h"

// Builds on the bytes from compileHeader and writes the switch's own fields into them through a
// view, so the returned array carries both. The call also changes the item: word and multi-state
// switches get new address lengths, a screen switch gets a new index, and a multi-state switch may
// get a new write address. A save after a compile therefore stores those values.
QByteArray SwitchItem::compileRecord(const ControlContext &project, int controlIndex)
{
    QByteArray record = compileHeader(project, controlIndex, bUseMacro, sMacroName);
    const LeBuffer r(record);
    r.putU8(CTL_SWITCH_CLOUD_UPLOAD, bCloudUpload);
    r.putI16(CTL_SWITCH_FUNCTION, nOperationType);
    r.putU8(CTL_SWITCH_3D, b3DEffect);
    const int states = stateCount();
    // A flicker byte is written only when the state exists and the picture list reaches it,
    // because at() must not be called past the end. With two states and one picture, the first
    // byte is written and the second keeps what the header left there.
    if (states >= 1 && pictures.size() > 0)
        r.putU8(CTL_SWITCH_FLICKER0, quint32(pictures.at(0).nFlicker));
    if (states >= 2 && pictures.size() > 1)
        r.putU8(CTL_SWITCH_FLICKER1, quint32(pictures.at(1).nFlicker));

    compiled_addr a;
    switch (nOperationType) {
    case CTL_SWITCH_FN_BIT:
        // Operation 3 is compiled with use code 2 and flag 1, the other bit operations with use
        // code 1 and flag 0. The flag is set after the address is compiled, so this choice is the
        // one that goes into the record.
        bitOp.addrWrite.compile(a, controlAddrUse(bitOp.nOperation == 3 ? 2 : 1), project.addresses());
        a[CADDR_FLAG] = bitOp.nOperation == 3 ? 1 : 0;
        r.putU8(CTL_SWITCH_BIT_RESERVED_A, bitOp.bReservedA);
        r.putU8(CTL_SWITCH_BIT_RESERVED_B, bitOp.bReservedB);
        r.putI32(CTL_SWITCH_BIT_RESERVED_C, bitOp.nReservedC);
        r.putI32(CTL_SWITCH_BIT_OPERATION, bitOp.nOperation);
        r.putAddr(CTL_SWITCH_BIT_ADDR, a);
        break;
    case CTL_SWITCH_FN_WORD: {
        const int t = wordOp.nDataType;
        // The number of words follows from the data type, and is put into the address before that
        // address is compiled.
        wordOp.addrWrite.nLength = vtl_type_words(t);
        // Operations 0 to 6 share use code 1 and the rest take 8, while the flag below is 0 only
        // for 3 to 6. So operation 2 gives code 1 and flag 1, operation 4 gives code 1 and flag 0,
        // and operation 7 gives code 8 and flag 1.
        const int code = (wordOp.nOperation >= 0 && wordOp.nOperation <= 6) ? 1 : 8;
        compiled_addr second;
        wordOp.addrWrite.compile(a, controlAddrUse(code), project.addresses());
        wordOp.addrSecond.compile(second, controlAddrUse(code), project.addresses());
        a[CADDR_FLAG] = (wordOp.nOperation >= 3 && wordOp.nOperation <= 6) ? 0 : 1;
        r.putU8(CTL_SWITCH_WORD_RESERVED_A, wordOp.bReservedA);
        r.putU8(CTL_SWITCH_WORD_SECOND_FLAG, wordOp.bSecondAddr);
        r.putI32(CTL_SWITCH_WORD_DIGITS, wordOp.nTotalDigits);
        r.putI32(CTL_SWITCH_WORD_DECIMALS, wordOp.nDecimals);
        r.putI32(CTL_SWITCH_WORD_OPERATION, wordOp.nOperation);
        r.putI32(CTL_SWITCH_WORD_DATA_TYPE, wordOp.nDataType);
        r.putF64(CTL_SWITCH_WORD_CONSTANT, wordOp.dConstant);
        r.putF64(CTL_SWITCH_WORD_MAX, wordOp.dMax);
        r.putF64(CTL_SWITCH_WORD_MIN, wordOp.dMin);
        r.putAddr(CTL_SWITCH_WORD_ADDR, a);
        r.putAddr(CTL_SWITCH_WORD_SECOND_ADDR, second);
        break;
    }
    case CTL_SWITCH_FN_SCREEN:
        // The name decides the target: the index is looked up afresh at each compile and replaces
        // the stored one, so a stored index that no longer fits the screen order does not reach
        // the record.
        screenOp.nScreenIndex = project.sceneIndexByName(screenOp.sScreenName);
        r.putU8(CTL_SWITCH_SCREEN_LOGIN, screenOp.bLoginIfLevelLow);
        r.putU8(CTL_SWITCH_SCREEN_CHANGE_LEVEL, screenOp.bChangeLevel);
        r.putBytes(CTL_SWITCH_SCREEN_NAME, GbText::fixedField(screenOp.sScreenName, CTL_SWITCH_NAME_SIZE));
        r.putI32(CTL_SWITCH_SCREEN_OPERATION, screenOp.nOperation);
        r.putI32(CTL_SWITCH_SCREEN_RESERVED, screenOp.nReservedA);
        r.putI32(CTL_SWITCH_SCREEN_INDEX, screenOp.nScreenIndex);
        r.putI32(CTL_SWITCH_SCREEN_LEVEL, screenOp.nNewLevel);
        break;
    case CTL_SWITCH_FN_FUNCTION:
        r.putU8(CTL_SWITCH_FUNCTION_RESERVED_B, functionOp.bReservedB);
        r.putU8(CTL_SWITCH_FUNCTION_RESERVED_C, functionOp.bReservedC);
        r.putBytes(CTL_SWITCH_FUNCTION_TEXT, GbText::fixedField(functionOp.sReservedA, CTL_SWITCH_NAME_SIZE));
        r.putI32(CTL_SWITCH_FUNCTION_CODE, functionOp.nFunction);
        r.putI32(CTL_SWITCH_FUNCTION_SUB, functionOp.nSubOperation);
        break;
    case CTL_SWITCH_FN_MULTI_STATE: {
        // Data type 1 takes two words, any other type one; the monitored and the written address
        // get the same length.
        const int length = multiOp.nDataType == 1 ? 2 : 1;
        multiOp.addrMonitor.nLength = length;
        multiOp.addrWrite.nLength = length;
        // This copy has to come before the two compile calls below, so that both record fields
        // come from the monitored address. The item's former write address is lost with it.
        if (multiOp.bSameAddress)
            multiOp.addrWrite = multiOp.addrMonitor;
        compiled_addr watched;
        multiOp.addrWrite.compile(a, controlAddrUse(8), project.addresses());
        multiOp.addrMonitor.compile(watched, controlAddrUse(8), project.addresses());
        r.putU8(CTL_SWITCH_STATE_SAME_ADDR, multiOp.bSameAddress);
        r.putI32(CTL_SWITCH_STATE_COUNT, multiOp.nStateCount);
        r.putI32(CTL_SWITCH_STATE_MODE, multiOp.nMode);
        r.putI32(CTL_SWITCH_STATE_DATA_TYPE, multiOp.nDataType);
        r.putAddr(CTL_SWITCH_STATE_MONITOR_ADDR, watched);
        r.putAddr(CTL_SWITCH_STATE_WRITE_ADDR, a);
        break;
    }
    // An operation without a case of its own, such as the lamp, writes no operation fields and
    // goes on to the monitor test below.
    default: break;
    }

    // Word and function switches skip this block, so their monitor fields stay as compileHeader
    // left them.
    if (nOperationType == CTL_SWITCH_FN_BIT || nOperationType == CTL_SWITCH_FN_SCREEN || nOperationType == CTL_SWITCH_FN_LAMP
        || nOperationType == CTL_SWITCH_FN_MULTI_STATE) {
        compiled_addr watched;
        monitor.addrMonitor.compile(watched, controlAddrUse(8), project.addresses());
        r.putU8(CTL_SWITCH_MONITOR_WORD, monitor.bWordAddress);
        r.putU8(CTL_SWITCH_MONITOR_SAME, monitor.bSameAsOperation);
        r.putI32(CTL_SWITCH_MONITOR_MODE, monitor.nMode);
        r.putI32(CTL_SWITCH_MONITOR_BIT, monitor.nBitIndex);
        r.putI32(CTL_SWITCH_MONITOR_DATA_TYPE, monitor.nDataType);
        r.putI32(CTL_SWITCH_MONITOR_STATES, monitor.nStateCount);
        r.putI32(CTL_SWITCH_MONITOR_RESERVED, monitor.nReservedA);
        r.putAddr(CTL_SWITCH_MONITOR_ADDR, watched);
    }
    return record;
}

void SwitchItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    // A record that did not reach the file would shift every later control's record.
    ControlParts::appendCompiled(compileRecord(project, controlIndex), compileCounter);
}
