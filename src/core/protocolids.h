#pragma once
// The serial protocols the panel runtime speaks, as the studio names them in com_config:
// the protocol id is a maker's position in vtlProtocolMakers, the sub-type the position of
// the protocol (series) name in that maker's list. The numbers are a contract with the
// panel runtime: never reorder or remove an entry, only append. Plain C so that the
// runtime can include or mirror this header unchanged.

#define VTL_PROTOCOL_MAX_SERIES 9

struct VtlProtocolMaker
{
    const char *maker;                               /* sMaker of the device, any case */
    const char *series[VTL_PROTOCOL_MAX_SERIES + 1]; /* sProtocol names, null-terminated */
};

static const struct VtlProtocolMaker vtlProtocolMakers[] = {
    /*  0 */ {"Custom", {"Custom_Null", "Custom_Penetrate", 0}},
    /*  1 */ {"MODBUS", {"Modbus_ASCII", "Modbus_ASCII_Slaver", "Modbus_RTU", "Modbus_RTU_Slaver", "Modbus_Mova", 0}},
    /*  2 */ {"SIEMENS", {"Siemens_S7_200", "Siemens_S7_300_MPI", 0}},
    /*  3 */ {"PANASONIC", {0}},
    /*  4 */ {"MITSUBISHI", {"Mitsubishi_Fx", "Mitsubishi_Fx2n", "Mitsubishi_Fx3U", "Mitsubishi_Fx485BD",
                             "Mitsubishi_Q00J", "Mitsubishi_QC24N", 0}},
    /*  5 */ {"FATEK", {0}},
    /*  6 */ {"HOLLYSYS", {0}},
    /*  7 */ {"DELTA", {"DELTA_DVP", "DELTA_ES", 0}},
    /*  8 */ {"OMRON", {"OMRON_CP1H", "OMRON_CPM", 0}},
    /*  9 */ {"VIGOR", {"Vigor_M", "Vigor_VB", "Vigor_VH", "Vigor_VS", 0}},
    /* 10 */ {"XINJIE", {"Xinjie_XC", "Xinjie_XCM", "Xinjie_XD", 0}},
    /* 11 */ {"FUJI", {0}},
    /* 12 */ {"Haiwell", {"Haiwell_N", "Haiwell_S", 0}},
    /* 13 */ {"KEYENCE", {"KV", "KV1000", "KV3000", 0}},
    /* 14 */ {"LG", {"LG_K10S", "LG_K10S1", "LG_K120S", "LG_K200S", "LG_K300S", "LG_K30S", "LG_K60S", "LG_K80S",
                     "LG_XGB_CNET", 0}},
    /* 15 */ {"EMERSON", {"Emerson_EC10", "Emerson_EC20", 0}},
    /* 16 */ {"YUANDA", {"Yuanda_X", 0}},
    /* 17 */ {"Graphic", {"Graphic_VS", 0}},
    /* 18 */ {"LETRUN", {"LETRUN_LC", "LETRUN_LCH", "LETRUN_LC485BD", 0}},
    /* 19 */ {"POWTRAN", {"POWTRAN_ASCII", 0}},
    /* 20 */ {"KEWEI", {"KEWEI", 0}},
    /* 21 */ {"QUANQIAO", {"QUANQIAO", 0}},
    /* 22 */ {"HUIXIANG", {"HUIXIANG", 0}},
    /* 23 */ {"XIKONG", {"XIKONG", 0}},
    /* 24 */ {"YITIAN", {0}},
    /* 25 */ {"youli", {"youli", 0}},
    /* 26 */ {"AIBUS", {"AIBUS", 0}},
    /* 27 */ {"VANTREL", {"Vantrel_VTL", 0}},
};

#define VTL_PROTOCOL_MAKER_COUNT ((int)(sizeof vtlProtocolMakers / sizeof vtlProtocolMakers[0]))

/* Baud-rate code of com_config byte 1: the position of the rate in this list. */
static const long vtlBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400};
#define VTL_BAUD_RATE_COUNT ((int)(sizeof vtlBaudRates / sizeof vtlBaudRates[0]))
