// The switch's compiled record: the common control header, then its operation, appearance
// flags and monitor (format/switchpara.h).
#include "controls/switch/switchitem.h"

#include "controls/controlcontext.h"
#include "core/compiledaddr.h"
#include "core/gbtext.h"
#include "core/lebuffer.h"
#include "format/switchpara.h"

namespace {

AddrUseInfo useOf(int dataCode)
{
    AddrUseInfo use;
    use.nUseKind = 1;
    use.nDataCode = dataCode;
    return use;
}

} // namespace

QByteArray SwitchItem::compileRecord(int controlIndex)
{
    QByteArray record = compileHeader(controlIndex, bUseMacro, sMacroName);
    const LeBuffer r(record);
    r.putU8(offsetof(SwitchPara, cloudUpload), bCloudUpload);
    r.putI16(offsetof(SwitchPara, operationType), nOperationType);
    r.putU8(offsetof(SwitchPara, effect3D), b3DEffect);
    const int states = stateCount();
    if (states >= 1 && pictures.size() > 0)
        r.putU8(offsetof(SwitchPara, flicker0), quint32(pictures.at(0).nFlicker));
    if (states >= 2 && pictures.size() > 1)
        r.putU8(offsetof(SwitchPara, flicker1), quint32(pictures.at(1).nFlicker));

    compiled_addr a;
    switch (nOperationType) {
    case SWITCH_OP_BIT:
        bitOp.addrWrite.compile(a, useOf(bitOp.nOperation == 3 ? 2 : 1));
        a[5] = bitOp.nOperation == 3 ? 1 : 0;
        r.putU8(offsetof(SwitchPara, op.bit.reservedA), bitOp.bReservedA);
        r.putU8(offsetof(SwitchPara, op.bit.reservedB), bitOp.bReservedB);
        r.putI32(offsetof(SwitchPara, op.bit.reservedC), bitOp.nReservedC);
        r.putI32(offsetof(SwitchPara, op.bit.operation), bitOp.nOperation);
        r.putAddr(offsetof(SwitchPara, op.bit.addrWrite), a);
        break;
    case SWITCH_OP_WORD: {
        const int t = wordOp.nDataType;
        wordOp.addrWrite.nLength = (t == 1 || t == 3 || t == 5 || t == 6) ? 2 : 1;
        const int code = (wordOp.nOperation >= 0 && wordOp.nOperation <= 6) ? 1 : 8;
        compiled_addr second;
        wordOp.addrWrite.compile(a, useOf(code));
        wordOp.addrSecond.compile(second, useOf(code));
        a[5] = (wordOp.nOperation >= 3 && wordOp.nOperation <= 6) ? 0 : 1;
        r.putU8(offsetof(SwitchPara, op.word.reservedA), wordOp.bReservedA);
        r.putU8(offsetof(SwitchPara, op.word.secondAddr), wordOp.bSecondAddr);
        r.putI32(offsetof(SwitchPara, op.word.totalDigits), wordOp.nTotalDigits);
        r.putI32(offsetof(SwitchPara, op.word.decimals), wordOp.nDecimals);
        r.putI32(offsetof(SwitchPara, op.word.operation), wordOp.nOperation);
        r.putI32(offsetof(SwitchPara, op.word.dataType), wordOp.nDataType);
        r.putF64(offsetof(SwitchPara, op.word.constant), wordOp.dConstant);
        r.putF64(offsetof(SwitchPara, op.word.maximum), wordOp.dMax);
        r.putF64(offsetof(SwitchPara, op.word.minimum), wordOp.dMin);
        r.putAddr(offsetof(SwitchPara, op.word.addrWrite), a);
        r.putAddr(offsetof(SwitchPara, op.word.addrSecond), second);
        break;
    }
    case SWITCH_OP_SCREEN:
        screenOp.nScreenIndex = ControlContext::current().sceneIndexByName(screenOp.sScreenName);
        r.putU8(offsetof(SwitchPara, op.screen.loginIfLevelLow), screenOp.bLoginIfLevelLow);
        r.putU8(offsetof(SwitchPara, op.screen.changeLevel), screenOp.bChangeLevel);
        r.putBytes(offsetof(SwitchPara, op.screen.screenName), GbText::fixedField(screenOp.sScreenName, 10));
        r.putI32(offsetof(SwitchPara, op.screen.operation), screenOp.nOperation);
        r.putI32(offsetof(SwitchPara, op.screen.reservedA), screenOp.nReservedA);
        r.putI32(offsetof(SwitchPara, op.screen.screenIndex), screenOp.nScreenIndex);
        r.putI32(offsetof(SwitchPara, op.screen.newLevel), screenOp.nNewLevel);
        break;
    case SWITCH_OP_FUNCTION:
        r.putU8(offsetof(SwitchPara, op.function.reservedB), functionOp.bReservedB);
        r.putU8(offsetof(SwitchPara, op.function.reservedC), functionOp.bReservedC);
        r.putBytes(offsetof(SwitchPara, op.function.reservedText), GbText::fixedField(functionOp.sReservedA, 10));
        r.putI32(offsetof(SwitchPara, op.function.function), functionOp.nFunction);
        r.putI32(offsetof(SwitchPara, op.function.subOperation), functionOp.nSubOperation);
        break;
    case SWITCH_OP_MULTISTATE: {
        const int length = multiOp.nDataType == 1 ? 2 : 1;
        multiOp.addrMonitor.nLength = length;
        multiOp.addrWrite.nLength = length;
        if (multiOp.bSameAddress)
            multiOp.addrWrite = multiOp.addrMonitor;
        compiled_addr watched;
        multiOp.addrWrite.compile(a, useOf(8));
        multiOp.addrMonitor.compile(watched, useOf(8));
        r.putU8(offsetof(SwitchPara, op.multiState.sameAddress), multiOp.bSameAddress);
        r.putI32(offsetof(SwitchPara, op.multiState.stateCount), multiOp.nStateCount);
        r.putI32(offsetof(SwitchPara, op.multiState.mode), multiOp.nMode);
        r.putI32(offsetof(SwitchPara, op.multiState.dataType), multiOp.nDataType);
        r.putAddr(offsetof(SwitchPara, op.multiState.addrMonitor), watched);
        r.putAddr(offsetof(SwitchPara, op.multiState.addrWrite), a);
        break;
    }
    default: break;
    }

    if (nOperationType == SWITCH_OP_BIT || nOperationType == SWITCH_OP_SCREEN || nOperationType == SWITCH_OP_LAMP
        || nOperationType == SWITCH_OP_MULTISTATE) {
        compiled_addr watched;
        monitor.addrMonitor.compile(watched, useOf(8));
        r.putU8(offsetof(SwitchPara, monitor.wordAddress), monitor.bWordAddress);
        r.putU8(offsetof(SwitchPara, monitor.sameAsOperation), monitor.bSameAsOperation);
        r.putI32(offsetof(SwitchPara, monitor.mode), monitor.nMode);
        r.putI32(offsetof(SwitchPara, monitor.bitIndex), monitor.nBitIndex);
        r.putI32(offsetof(SwitchPara, monitor.dataType), monitor.nDataType);
        r.putI32(offsetof(SwitchPara, monitor.stateCount), monitor.nStateCount);
        r.putI32(offsetof(SwitchPara, monitor.reservedA), monitor.nReservedA);
        r.putAddr(offsetof(SwitchPara, monitor.addrMonitor), watched);
    }
    return record;
}

void SwitchItem::compileItem(int, int *, int controlIndex)
{
    appendRecord(compileRecord(controlIndex));
}
