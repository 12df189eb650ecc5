/*
 * Judges whether a firmware file suits a panel model and names the usual file for it. check()
 * looks up a table by family and screen size and weighs both the file path and the code the panel
 * answered, while checkSerial() goes by size and path alone. PanelModel::size() turns the model
 * name into the size that all three lookups start from. A size without a row gives NoRule rather
 * than a refusal, and the caller decides what that means.
 */
#include "transfer/firmwarecheck.h"

#include "core/panelmodel.h"

#include <initializer_list>

namespace FirmwareCheck {
namespace {

using Size = PanelModel::Size;
using Tokens = std::initializer_list<const char *>;

// The search is case-sensitive and finds a token anywhere in the text. An empty token list gives
// false, which is why a row without exclusions excludes nothing.
bool containsAny(const QString &text, Tokens tokens)
{
    for (const char *token : tokens) {
        if (text.contains(QLatin1String(token)))
            return true;
    }
    return false;
}

// How a row weighs the panel's code: not at all, as the one value required, or as the one value
// refused.
enum CodeTest { AnyCode, CodeIs, CodeIsNot };

// The firmware files a model of a family and size takes, and the panel code it answers.
struct Row
{
    int family;
    Size size;
    // Brace-initialising the rows in place keeps the arrays behind these lists alive as long as
    // the table; a list assigned later from a temporary would dangle.
    Tokens path;
    Tokens excluded;
    CodeTest test;
    int code;
};

// Family and size together pick one row, and no pair occurs twice, so the order of rows carries no
// meaning. A second row for the same pair would never be reached. The 5.0-inch rows need their
// exclusions because RMX050 is also found inside RMX050H.
const Row kRows[] = {
    {0, Size::Inch3_5, {"Vantrel035W01", "035"}, {}, AnyCode, 0},
    {0, Size::Inch4_3, {"Vantrel043", "VTL043", "043"}, {}, AnyCode, 0},
    {0, Size::Inch7_0, {"Vantrel070", "VTL070", "070"}, {}, AnyCode, 0},
    {1, Size::Inch3_5, {"RMX035"}, {}, CodeIs, 14},
    {1, Size::Inch4_3, {"RMX043", "RMX043N", "RMX043S", "RMXAL_043"}, {}, CodeIs, 11},
    {1, Size::Inch2_4, {"RMX024", "RMXAL_024"}, {}, CodeIs, 18},
    {1, Size::Inch2_8, {"RMX028", "RMXAL_028"}, {}, CodeIs, 19},
    {1, Size::Inch3_2, {"RMX032", "RMXAL_032"}, {}, CodeIs, 10},
    {1, Size::Inch5_0H, {"RMX050H", "RMXAL_050H"}, {}, CodeIs, 17},
    {1, Size::Inch5_0, {"RMX050", "RMXAL_050"}, {"RMX050H", "RMXAL_050H"}, CodeIs, 16},
    {1, Size::Inch7_0, {"RMX070", "RMXAL_070"}, {}, CodeIs, 15},
    {2, Size::Inch3_5, {"MOVA035"}, {}, CodeIs, 14},
    {2, Size::Inch4_3, {"MOVA043", "MOVAAL_043"}, {}, CodeIs, 11},
    {2, Size::Inch7_0, {"MOVA070", "MOVAAL_070"}, {}, CodeIs, 15},
    {3, Size::Inch3_5, {"GX4035F"}, {}, CodeIs, 14},
    {3, Size::Inch4_3, {"GX4043F"}, {}, CodeIs, 11},
    {3, Size::Inch7_0, {"GX4070F"}, {}, CodeIs, 15},
    {4, Size::Inch3_5, {"RMX035"}, {}, AnyCode, 0},
    {4, Size::Inch4_3, {"RMX043", "RMX043N", "RMX043S"}, {}, CodeIsNot, 15},
    {4, Size::Inch7_0, {"RMX070"}, {}, CodeIsNot, 11},
    {5, Size::Inch3_5, {"PLW035"}, {}, CodeIs, 14},
    {5, Size::Inch4_3, {"PLW043", "RMX043", "RMX043N", "RMX043S", "RMXAL_043", "PLWAL_043"}, {}, CodeIs, 11},
    {5, Size::Inch2_4, {"PLW024", "RMX024", "RMXAL_024"}, {}, CodeIs, 18},
    {5, Size::Inch2_8, {"PLW028", "RMX028", "RMXAL_028"}, {}, CodeIs, 19},
    {5, Size::Inch3_2, {"PLW032", "RMX032", "RMXAL_032"}, {}, CodeIs, 10},
    {5, Size::Inch5_0H, {"PLW050H", "RMX050H", "RMXAL_050H"}, {}, CodeIs, 17},
    {5, Size::Inch5_0, {"PLW050", "RMX050", "RMXAL_050"}, {"PLW050H", "RMX050H", "RMXAL_050H"}, CodeIs, 16},
    {5, Size::Inch7_0, {"RMX070", "RMXAL_070", "PLW070", "PLWAL_070"}, {}, CodeIs, 15},
    {6, Size::Inch3_5, {"Q7035E"}, {}, CodeIs, 14},
    {6, Size::Inch4_3, {"Q7043S", "Q7043E"}, {}, CodeIs, 11},
    {6, Size::Inch7_0, {"Q7070S", "Q7070E"}, {}, CodeIs, 15},
    {6, Size::Inch10_2, {"Q7102S", "Q7102E"}, {}, CodeIs, 15},
    {7, Size::Inch4_3, {"HTB043P"}, {}, CodeIs, 11},
    {7, Size::Inch7_0, {"HTB070P"}, {}, CodeIs, 15},
};

} // namespace

Result check(const QString &modelName, int family, const QString &path, int panelCode)
{
    const Size size = PanelModel::size(modelName);
    for (const Row &row : kRows) {
        if (row.family != family || row.size != size)
            continue;
        // For family 4 at 4.3 inches, a path with RMX043 passes with code 16 or 11 but not with
        // 15; in family 1 the same path passes with 11 alone.
        const bool codeOk = row.test == AnyCode || (row.test == CodeIs ? panelCode == row.code : panelCode != row.code);
        const bool pathOk = containsAny(path, row.path) && !containsAny(path, row.excluded);
        // The first matching row settles it, so a wrong path and a wrong code give the same
        // Reject.
        return pathOk && codeOk ? Accept : Reject;
    }
    return NoRule;
}

Result checkSerial(const QString &modelName, const QString &path)
{
    // Tokens are looser here, bare sizes such as 043 or 4.3, except at 10.2 inches, where the path
    // must contain Q7102.
    static const struct { Size size; Tokens path; } rows[] = {
        {Size::Inch3_5, {"035", "3.5"}},
        {Size::Inch4_3, {"043", "4.3"}},
        {Size::Inch4_5, {"045", "4.5"}},
        {Size::Inch7_0, {"070", "7.0", "701"}},
        {Size::Inch10_2, {"Q7102"}},
    };
    const Size size = PanelModel::size(modelName);
    for (const auto &row : rows) {
        if (row.size == size)
            return containsAny(path, row.path) ? Accept : Reject;
    }
    // Sizes absent from the rows, 2.4 or 5.0 inches among them, end here.
    return NoRule;
}

// Gives a relative path picked by size, without looking whether the file exists; an empty string
// means there is no default to offer.
QString defaultFirmware(const QString &model)
{
    switch (PanelModel::size(model)) {
    case Size::Inch2_4: return QStringLiteral("Firmware/RMX024.bin");
    case Size::Inch2_8: return QStringLiteral("Firmware/RMX028.bin");
    case Size::Inch3_2: return QStringLiteral("Firmware/RMX032.bin");
    case Size::Inch3_5: return QStringLiteral("Firmware/RMX035.bin");
    case Size::Inch4_3: return QStringLiteral("Firmware/RMX043.bin");
    case Size::Inch7_0: return QStringLiteral("Firmware/RMX070.bin");
    case Size::Inch5_0H: return QStringLiteral("Firmware/RMX050H.bin");
    case Size::Inch5_0: return QStringLiteral("Firmware/RMX050.bin");
    // The 10.2-inch panel has a firmware of each variant.
    case Size::Inch10_2:
        // Size alone cannot choose here, so the model name is searched for its variant; a name
        // with neither gets no default.
        if (containsAny(model, {"Q7102S"}))
            return QStringLiteral("Firmware/Q7102S.bin");
        if (containsAny(model, {"Q7102E"}))
            return QStringLiteral("Firmware/Q7102E.bin");
        return QString();
    // Listed by name instead of under a default label, so a compiler that warns about unhandled
    // enum values can point here when Size grows.
    case Size::Inch4_5:
    case Size::Unknown:
        break;
    }
    return QString();
}

} // namespace FirmwareCheck
