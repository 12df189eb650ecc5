/* The switch's part of its ControlPara.dat record (kind 10): bytes 160-343, the rest of the
 * 640 bytes zero. Offsets count from the start of the record. Plain C, no Qt. */
#ifndef VTL_FORMAT_SWITCHPARA_H
#define VTL_FORMAT_SWITCHPARA_H

#include "format/controlpara.h"

#define CONTROL_KIND_SWITCH 10

enum SwitchOperationType {
    SWITCH_OP_BIT = 0,
    SWITCH_OP_WORD = 1,
    SWITCH_OP_SCREEN = 2,
    SWITCH_OP_FUNCTION = 3,
    SWITCH_OP_LAMP = 4,
    SWITCH_OP_MULTISTATE = 5
};

#pragma pack(push, 1)

typedef struct SwitchParaBit {          /* record bytes 168-283 */
    uint8_t reservedA;
    uint8_t reservedB;
    uint8_t pad[2];
    int32_t reservedC;
    int32_t operation;                  /* 0 set, 1 reset, 2 momentary, 3 alternate */
    uint8_t addrWrite[CONTROL_PARA_ADDR_SIZE];   /* byte 5: 1 for the alternate operation */
} SwitchParaBit;

typedef struct SwitchParaWord {
    uint8_t reservedA;
    uint8_t secondAddr;
    uint8_t pad[2];
    int32_t totalDigits;
    int32_t decimals;
    int32_t operation;                  /* 0 set ... 6 decrement with wrap */
    int32_t dataType;
    double constant;
    double maximum;
    double minimum;
    uint8_t addrWrite[CONTROL_PARA_ADDR_SIZE];   /* byte 5: 0 for operations 3-6 */
    uint8_t addrSecond[CONTROL_PARA_ADDR_SIZE];
} SwitchParaWord;

typedef struct SwitchParaScreen {
    uint8_t loginIfLevelLow;
    uint8_t changeLevel;
    char screenName[10];                /* GB2312, no terminator when it fills all 10 */
    int32_t operation;
    int32_t reservedA;
    int32_t screenIndex;                /* -1 when no screen has the name */
    int32_t newLevel;
} SwitchParaScreen;

typedef struct SwitchParaFunction {
    uint8_t reservedB;
    uint8_t reservedC;
    char reservedText[10];
    int32_t function;
    int32_t subOperation;
} SwitchParaFunction;

typedef struct SwitchParaMultiState {
    uint8_t sameAddress;
    uint8_t pad[3];
    int32_t stateCount;
    int32_t mode;
    int32_t dataType;
    uint8_t addrMonitor[CONTROL_PARA_ADDR_SIZE];
    uint8_t addrWrite[CONTROL_PARA_ADDR_SIZE];
} SwitchParaMultiState;

typedef struct SwitchParaMonitor {      /* record bytes 284-343; zero for word and function */
    uint8_t wordAddress;
    uint8_t sameAsOperation;
    uint8_t pad[2];
    int32_t mode;                       /* 0 off, 1 bit, 2 word */
    int32_t bitIndex;
    int32_t dataType;
    int32_t stateCount;
    int32_t reservedA;
    uint8_t addrMonitor[CONTROL_PARA_ADDR_SIZE];
} SwitchParaMonitor;

typedef struct SwitchPara {
    ControlParaHeader header;
    uint8_t cloudUpload;                /* 160 */
    uint8_t pad161;
    int16_t operationType;              /* 162 */
    uint8_t effect3D;                   /* 164 */
    uint8_t flicker0;                   /* 165: text flicker of state 0 */
    uint8_t flicker1;                   /* 166: text flicker of state 1 */
    uint8_t pad167;
    union {
        SwitchParaBit bit;
        SwitchParaWord word;
        SwitchParaScreen screen;
        SwitchParaFunction function;
        SwitchParaMultiState multiState;
        uint8_t raw[116];
    } op;                               /* 168-283 */
    SwitchParaMonitor monitor;          /* 284-343 */
    uint8_t unused[CONTROL_PARA_RECORD_SIZE - 344];
} SwitchPara;

#pragma pack(pop)

VTL_FORMAT_ASSERT(sizeof(SwitchPara) == CONTROL_PARA_RECORD_SIZE, "switch record is 640 bytes");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, cloudUpload) == 160, "cloud flag at 160");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, operationType) == 162, "operation type at 162");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, flicker1) == 166, "flicker of state 1 at 166");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op) == 168, "operation at 168");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.bit.operation) == 176, "bit operation at 176");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.bit.addrWrite) == 180, "bit address at 180");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.word.constant) == 188, "word constant at 188");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.word.addrWrite) == 212, "word address at 212");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.word.addrSecond) == 248, "second address at 248");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.screen.screenName) == 170, "screen name at 170");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.screen.screenIndex) == 188, "screen index at 188");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.screen.newLevel) == 192, "new level at 192");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.function.function) == 180, "function at 180");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.multiState.stateCount) == 172, "state count at 172");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.multiState.addrMonitor) == 184, "multi monitor at 184");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, op.multiState.addrWrite) == 220, "multi write at 220");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, monitor) == 284, "monitor at 284");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, monitor.mode) == 288, "monitor mode at 288");
VTL_FORMAT_ASSERT(offsetof(SwitchPara, monitor.addrMonitor) == 308, "monitor address at 308");

#endif
