#pragma once
#include <QByteArray>
#include <QtGlobal>

#include "format/alarmpara.h"
#include "format/collect.h"
#include "format/recipe.h"
#include "format/syspara.h"

// The system files of compile/ as the studio writes them. Their layouts live once, in the
// plain C headers of src/format/ that the panel runtime reads them with; these are the
// studio's names for the same numbers.
namespace SysPara {
constexpr int kSize = SYSPARA_FILE_SIZE;

constexpr int kSystemParameter = SYSPARA_SYSTEM_PARAMETER;
constexpr int kSystemParameterSize = SYSPARA_SYSTEM_PARAMETER_SIZE;
constexpr int kPasswords = SP_PASSWORDS;
constexpr int kClock = SYSPARA_CLOCK_SYNC;
constexpr int kClockWriteRecord = SYSPARA_CLOCK_WRITE_RECORD;
constexpr int kClockReadRecord = SYSPARA_CLOCK_READ_RECORD;
constexpr int kClockRecordSize = SYSPARA_CLOCK_RECORD_SIZE;
constexpr int kDateTime = SYSPARA_COMPILE_TIME;
constexpr int kDateTimeSize = SYSPARA_COMPILE_TIME_SIZE;
constexpr int kPanelStatus = SYSPARA_REPORTS;
constexpr int kPlcControl = SYSPARA_PLC_CONTROL;
constexpr int kStatusEntrySize = SYSPARA_ENTRY_SIZE;
constexpr int kStatusEntryCount = SYSPARA_ENTRY_COUNT;
constexpr int kUploadFlags = SYSPARA_UPLOAD_FLAGS;
constexpr int kGlobalMacros = SYSPARA_GLOBAL_MACROS;
constexpr int kGlobalMacroEntrySize = SYSPARA_GLOBAL_MACRO_ENTRY_SIZE;
constexpr int kGlobalMacroCapacity = SYSPARA_GLOBAL_MACRO_CAPACITY;
constexpr int kInitMacros = SYSPARA_INIT_MACROS;
constexpr int kInitMacroCapacity = SYSPARA_INIT_MACRO_CAPACITY;
constexpr int kComConfig1 = SYSPARA_COM_CONFIG1;
constexpr int kComConfig2 = SYSPARA_COM_CONFIG2;
constexpr int kComConfigSize = SYSPARA_COM_CONFIG_SIZE;
constexpr int kSystemLan = SYSPARA_SYSTEM_LAN;
constexpr int kSystemCloud = SYSPARA_SYSTEM_CLOUD;
constexpr int kGlobalMacroControl = SYSPARA_GLOBAL_MACRO_CONTROL;
constexpr int kGlobalMacroControlSize = SYSPARA_GLOBAL_MACRO_CONTROL_SIZE;
constexpr int kStationTable1 = SYSPARA_STATION_TABLE1;
constexpr int kStationTable2 = SYSPARA_STATION_TABLE2;
constexpr int kStationTableSize = SYSPARA_STATION_TABLE_SIZE;
constexpr int kStationCapacity = SYSPARA_STATION_CAPACITY;
} // namespace SysPara

namespace AlarmPara {
constexpr int kSize = ALARMPARA_FILE_SIZE;
constexpr int kTextSize = ALARMPARA_TEXT_SIZE;
constexpr int kBitBlock = ALARMPARA_BIT_BLOCK;
constexpr int kBitRecords = ALARMPARA_BIT_RECORDS;
constexpr int kBitRecordSize = ALARMPARA_BIT_RECORD_SIZE;
constexpr int kBitCapacity = ALARMPARA_BIT_CAPACITY;
constexpr int kBitUpload = ALARMPARA_BIT_UPLOAD;
constexpr int kCondBlock = ALARMPARA_COND_BLOCK;
constexpr int kCondRecords = ALARMPARA_COND_RECORDS;
constexpr int kCondRecordSize = ALARMPARA_COND_RECORD_SIZE;
constexpr int kCondLevelSize = ALARMPARA_COND_LEVEL_SIZE;
constexpr int kCondCapacity = ALARMPARA_COND_CAPACITY;
constexpr int kCondUpload = ALARMPARA_COND_UPLOAD;
} // namespace AlarmPara

namespace CollectFile {
constexpr int kSize = COLLECT_FILE_SIZE;
constexpr int kChannels = COLLECT_CHANNELS;
constexpr int kChannelSize = COLLECT_CHANNEL_SIZE;
constexpr int kChannelCapacity = COLLECT_CHANNEL_CAPACITY;
constexpr int kUpload = COLLECT_UPLOAD;
} // namespace CollectFile

namespace RecipeFile {
constexpr int kSize = RECIPE_FILE_SIZE;
constexpr int kNameSize = RECIPE_NAME_SIZE;
constexpr int kNames = RECIPE_NAMES;
constexpr int kNameCapacity = RECIPE_NAME_CAPACITY;
constexpr int kData = RECIPE_DATA;
constexpr int kDataWords = RECIPE_DATA_WORDS;
} // namespace RecipeFile

// The main window's data-transfer area: the count and the compiled records that the
// curve-file writer stores from byte 500 of Curve.dat.
struct CompiledDataTransArea
{
    static constexpr int kCapacity = 10;
    static constexpr int kRecordSize = 120;

    quint8 count = 0;
    QByteArray records = QByteArray(kCapacity * kRecordSize, '\0');

    // What Curve.dat carries from byte 500: the count, then count records.
    QByteArray curveTail() const
    {
        return QByteArray(1, char(count)) + records.left(int(count) * kRecordSize);
    }
};
