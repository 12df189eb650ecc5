// The multi-function button's record: the common control header, then its steps in the
// order the panel runs them (format/mfbutton.h).
#include "controls/mfbutton/mfbtnitem.h"

#include "controls/controlcontext.h"
#include "controls/buttonparts.h"
#include "controls/controlparts.h"
#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/datatype.h"
#include "format/mfbutton.h"

QByteArray MfBtnItem::compileRecord(const ControlContext &project, int controlIndex)
{
    QByteArray record = compileHeader(project, controlIndex, useMacro, macroName);
    const LeBuffer r(record);
    const int steps = qMin(int(operationList.size()), kMaxOperations);
    r.putU8(CTL_MULTI_3D, use3DEffect ? 1 : 0);
    r.putU8(CTL_MULTI_STEP_COUNT, quint32(steps));
    r.putU8(CTL_MULTI_FLICKER, statePictures.isEmpty() ? 0 : quint32(statePictures.first().nFlicker));
    for (int i = 0; i < steps; ++i) {
        MfBtnOperation &op = operationList[i];
        const int at = CTL_MULTI_STEPS + CTL_MULTI_STEP_SIZE * i;
        compiled_addr a;
        switch (op.kind) {
        case MULTI_STEP_BIT:
            op.bitAddress.compile(a, controlAddrUse(op.bitAction == 1 || op.bitAction == 2 ? 1 : 8),
                                  project.addresses());
            a[CADDR_FLAG] = op.bitAction == 4 ? 0 : 1;
            r.putU8(at + CTL_MULTI_STEP_TYPE, MULTI_STEP_BIT);
            r.putU8(at + CTL_MULTI_STEP_ACTION, quint32(op.bitAction - 1));
            r.putAddr(at + CTL_MULTI_STEP_BIT_ADDR, a);
            break;
        case MULTI_STEP_WORD: {
            const int t = op.dataType - 1;
            op.wordAddress.nLength = vtl_type_words(t);
            op.wordAddress.compile(a, controlAddrUse(1), project.addresses());
            a[CADDR_FLAG] = 1;
            r.putU8(at + CTL_MULTI_STEP_TYPE, MULTI_STEP_WORD);
            r.putU8(at + CTL_MULTI_STEP_ACTION, quint32(op.wordAction - 1));
            r.putU8(at + CTL_MULTI_STEP_DATA_TYPE, quint32(t));
            r.putF64(at + CTL_MULTI_STEP_VALUE, op.value);
            r.putAddr(at + CTL_MULTI_STEP_WORD_ADDR, a);
            break;
        }
        case MULTI_STEP_SCREEN: {
            const int target = project.sceneIndexByName(op.targetName);
            r.putU8(at + CTL_MULTI_STEP_TYPE, MULTI_STEP_SCREEN);
            r.putU8(at + CTL_MULTI_STEP_ACTION, quint32(op.screenAction - 1));
            r.putI32(at + CTL_MULTI_STEP_TARGET, target < 0 ? 0 : target);
            break;
        }
        default: break;
        }
    }
    return record;
}

void MfBtnItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    // A record that did not reach the file would shift every later control's record.
    ControlParts::appendCompiled(compileRecord(project, controlIndex), compileCounter);
}
