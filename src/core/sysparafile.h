#pragma once
#include <QByteArray>
#include <QtGlobal>

// The fixed layouts of the system files of compile/, as the panel runtime reads them.
// All numbers little-endian; every byte no field names is 0.
namespace SysPara {
constexpr int kSize = 4990;

constexpr int kSystemParameter = 0;      // system_parameter, 92 bytes
constexpr int kSystemParameterSize = 92;
constexpr int kPasswords = 60;           // 8 x i32 user-level passwords
constexpr int kClock = 92;               // clock exchange, 224 bytes
constexpr int kClockWriteRecord = 140;
constexpr int kClockReadRecord = 228;
constexpr int kClockRecordSize = 88;
constexpr int kDateTime = 316;           // 7 x i32: second .. year
constexpr int kDateTimeSize = 28;
constexpr int kPanelStatus = 344;        // 10 entries of 40 bytes
constexpr int kPlcControl = 744;         // 10 entries of 40 bytes
constexpr int kStatusEntrySize = 40;
constexpr int kStatusEntryCount = 10;
constexpr int kUploadFlags = 1300;       // 12 bytes
constexpr int kGlobalMacros = 1312;      // 772 bytes: count, then 64 x 12
constexpr int kGlobalMacroEntrySize = 12;
constexpr int kGlobalMacroCapacity = 64;
constexpr int kInitMacros = 2084;        // 40 bytes: count, flags, 16 positions at 24
constexpr int kInitMacroCapacity = 16;
constexpr int kComConfig1 = 2124;        // com_config of COM1, 20 bytes
constexpr int kComConfig2 = 2144;        // com_config of COM2, 20 bytes
constexpr int kComConfigSize = 20;
constexpr int kSystemLan = 2164;         // i16 current language (0), i16 language count
constexpr int kSystemCloud = 2168;       // i16 cloud protocol
constexpr int kGlobalMacroControl = 2170; // 64 records of 40 bytes
constexpr int kGlobalMacroControlSize = 40;
constexpr int kStationTable1 = 4730;     // 64 x u16 stations, u8 count, u8 0
constexpr int kStationTable2 = 4860;
constexpr int kStationTableSize = 130;
constexpr int kStationCapacity = 64;

static_assert(kClock == kSystemParameter + kSystemParameterSize, "clock follows system_parameter");
static_assert(kClockReadRecord + kClockRecordSize == kDateTime, "clock block is 224 bytes");
static_assert(kPlcControl + kStatusEntryCount * kStatusEntrySize == 1144, "control entries end at 1144");
static_assert(kGlobalMacros + 4 + kGlobalMacroCapacity * kGlobalMacroEntrySize == kInitMacros, "global table is 772 bytes");
static_assert(kInitMacros + 24 + kInitMacroCapacity == kComConfig1, "init table is 40 bytes");
static_assert(kGlobalMacroControl + kGlobalMacroCapacity * kGlobalMacroControlSize == kStationTable1,
              "control table is 2560 bytes");
static_assert(kStationTable2 + kStationTableSize == kSize, "SysPara.dat is 4990 bytes");
} // namespace SysPara

namespace AlarmPara {
constexpr int kSize = 47840;
constexpr int kTextSize = 50;
constexpr int kBitBlock = 0;             // Alarm_Digital, 38960 bytes
constexpr int kBitRecords = 44;
constexpr int kBitRecordSize = 76;
constexpr int kBitCapacity = 512;
constexpr int kBitUpload = 38956;
constexpr int kCondBlock = 38960;        // the word-alarm block, 8880 bytes
constexpr int kCondRecords = 44;
constexpr int kCondRecordSize = 276;
constexpr int kCondLevelSize = 64;
constexpr int kCondCapacity = 32;
constexpr int kCondUpload = 8876;
static_assert(kBitRecords + kBitCapacity * kBitRecordSize + 4 == kCondBlock, "bit block is 38960 bytes");
static_assert(kCondBlock + kCondRecords + kCondCapacity * kCondRecordSize + 4 == kSize, "AlarmPara.dat size");
static_assert(kCondUpload == kCondRecords + kCondCapacity * kCondRecordSize, "upload flag ends the block");
static_assert(20 + 4 * kCondLevelSize == kCondRecordSize, "four levels per record");
} // namespace AlarmPara

namespace CollectFile {
constexpr int kSize = 1424;
constexpr int kChannels = 140;
constexpr int kChannelSize = 40;
constexpr int kChannelCapacity = 32;
constexpr int kUpload = 1420;
static_assert(kChannels + kChannelCapacity * kChannelSize == kUpload, "Collect.dat layout");
} // namespace CollectFile

namespace RecipeFile {
constexpr int kSize = 208904;
constexpr int kNameSize = 20;
constexpr int kNames = 104;
constexpr int kNameCapacity = 200;
constexpr int kData = 4104;
constexpr int kDataWords = 102400;
static_assert(kNames + kNameCapacity * kNameSize == kData, "name table is 4000 bytes");
static_assert(kData + 2 * kDataWords == kSize, "Recipe.dat is 208904 bytes");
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
