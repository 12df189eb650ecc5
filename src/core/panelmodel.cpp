/*
 * Answers questions about a panel from its name alone and keeps no state between calls. The tables
 * are scanned from the top and the first hit returns, so their row order is part of the logic.
 * size() serves isSevenInch and dataDisplayIsOnePicture, while isSevenInchGroup and isSmallScreen
 * test tokens directly and serve the driver, serial and limit rules. The two routes can differ:
 * "3.5 inch" has a size but is no small screen.
 */
#include "core/panelmodel.h"

#include <initializer_list>
#include <iterator>

namespace PanelModel {
namespace {

bool has(const QString &name, const char *token)
{
    return name.contains(QLatin1String(token), Qt::CaseSensitive);
}

bool hasAny(const QString &name, std::initializer_list<const char *> tokens)
{
    for (const char *token : tokens) {
        if (has(name, token))
            return true;
    }
    return false;
}

} // namespace

int series(const QString &modelName)
{
    // A row with fewer than four tokens is filled up with null pointers, which the loop must skip
    // before has() turns a token into a string.
    static const struct { const char *tokens[4]; int series; } rows[] = {
        {{"RMX", "MWP"}, 1},
        {{"MOVA"}, 2},
        {{"GX4028F", "GX4035F", "GX4043F", "GX4070F"}, 3},
        {{"PD301"}, 4},
        {{"PLW"}, 5},
        {{"Q7"}, 6},
        {{"HTB"}, 7},
    };
    for (const auto &row : rows) {
        for (const char *token : row.tokens) {
            if (token && has(modelName, token))
                return row.series;
        }
    }
    return 0;
}

Size size(const QString &modelName)
{
    // The size tokens of the catalogue's names come first, then the sizes written out.
    static const struct { const char *token; Size size; } rows[] = {
        {"035", Size::Inch3_5},  {"024", Size::Inch2_4}, {"028", Size::Inch2_8},  {"032", Size::Inch3_2},
        {"043", Size::Inch4_3},  {"070", Size::Inch7_0}, {"Q7102", Size::Inch10_2}, {"050H", Size::Inch5_0H},
        {"050", Size::Inch5_0},  {"3.5", Size::Inch3_5}, {"4.3", Size::Inch4_3},   {"7.0", Size::Inch7_0},
        {"5.0H", Size::Inch5_0H}, {"5.0", Size::Inch5_0}, {"2.4", Size::Inch2_4},  {"2.8", Size::Inch2_8},
        {"3.2", Size::Inch3_2},  {"045", Size::Inch4_5}, {"4.5", Size::Inch4_5},   {"10.2", Size::Inch10_2},
    };
    for (const auto &row : rows) {
        if (has(modelName, row.token))
            return row.size;
    }
    return Size::Unknown;
}

bool isSevenInchGroup(const QString &modelName)
{
    // The text "10.2 inch" holds none of these tokens, so the 10.2-inch panel is recognised by its
    // model name only.
    return hasAny(modelName, {"070", "7.0", "Q7102"});
}

bool isSevenInch(const QString &modelNameOrSizeText)
{
    return size(modelNameOrSizeText) == Size::Inch7_0;
}

bool dataDisplayIsOnePicture(const QString &modelName)
{
    const Size s = size(modelName);
    return s == Size::Inch7_0 || s == Size::Inch5_0H;
}

QList<int> panelCodes(const QString &modelName, bool newPlatform)
{
    struct Row { const char *tokens[3]; QList<int> codes; };
    // The first row whose token the name holds decides.
    static const Row newRows[] = {
        {{"RMX035", "035"}, {10, 12, 14}},
        {{"RMX024", "024"}, {18}},
        {{"RMX028", "028"}, {19}},
        {{"RMX032", "032"}, {10}},
        {{"RMX043", "043"}, {11}},
        {{"RMX070", "7.0"}, {15}},
        {{"RMX050H", "5.0H"}, {17}},
        {{"RMX050", "5.0"}, {16}},
    };
    static const Row oldRows[] = {
        {{"VTL035", "035"}, {100, 104, 105}},
        {{"VTL043", "043"}, {110}},
        {{"VTL070", "070", "7.0"}, {115}},
    };
    // The tables differ in length, so the choice is carried as a pair of pointers instead of an
    // array.
    const Row *begin = newPlatform ? std::begin(newRows) : std::begin(oldRows);
    const Row *end = newPlatform ? std::end(newRows) : std::end(oldRows);
    for (const Row *row = begin; row != end; ++row) {
        for (const char *token : row->tokens) {
            if (token && has(modelName, token))
                return row->codes;
        }
    }
    return {};
}

QList<QList<int>> serialPanelCodes(const QString &modelName)
{
    // The letters stand for their character values, 100, 104 and 105, the same numbers as the old
    // platform's 035 row in panelCodes; 'n' is 110 and 's' is 115.
    const QList<int> small{'d', 'h', 'i'};
    // Must come before the "035" test, which a VTL035H name also passes; there the list with 'f'
    // would be lost.
    if (has(modelName, "VTL035H"))
        return {{'f'}, small};
    if (has(modelName, "035"))
        return {small};
    if (has(modelName, "043"))
        return {{'n'}};
    if (isSevenInchGroup(modelName))
        return {{'s'}};
    return {};
}

bool isSmallScreen(const QString &modelName)
{
    return hasAny(modelName, {"024", "028", "032", "035"});
}

bool takesSmallDrivers(const QString &modelName)
{
    return isSevenInchGroup(modelName) || hasAny(modelName, {"050H", "5.0H"});
}

bool takesSmallSerialDrivers(const QString &modelName)
{
    return isSevenInchGroup(modelName);
}

bool takesSmallFont(const QString &modelName)
{
    // The last two are whole-name comparisons, so "RMX050H" does not get the small font although
    // it begins with "RMX050".
    return hasAny(modelName, {"035", "3.5", "043", "4.3", "032", "024", "028"})
           || modelName == QLatin1String("RMX050") || modelName == QLatin1String("PLW050");
}

Limits limits(const QString &modelName, bool dataLogs)
{
    const bool large = isSevenInchGroup(modelName);
    const bool small = isSmallScreen(modelName);
    Limits l;
    l.screens = large ? 67 : 200;
    l.macroImage = large ? 149504 : 524288;
    l.sheetPictures = small ? 3211264 : 0;
    l.controlPictures = small ? 3735552 : 0;
    l.compressedScreen = 524288;
    // Collecting history lowers this limit by 524288 bytes on either kind of panel: 1507328 to
    // 983040, or 2162688 to 1638400.
    l.screenControlBytes = large ? (dataLogs ? 983040 : 1507328) : (dataLogs ? 1638400 : 2162688);
    l.rawScreenControlsUsb = large ? (dataLogs ? 1048576 : 1572864) : (dataLogs ? 1638400 : 2162688);
    // Differs from the USB limit only for panels outside the large group, where history takes
    // 1048576 bytes: 1638400 to 589824.
    l.rawScreenControlsSerial = large ? (dataLogs ? 1048576 : 1572864) : (dataLogs ? 589824 : 1638400);
    l.historyMemory = large ? 524288 : 2097152;
    return l;
}

} // namespace PanelModel
