#include "transfer/firmwarecheck.h"

#include <initializer_list>

namespace FirmwareCheck {
namespace {

using Tokens = std::initializer_list<const char *>;

bool containsAny(const QString &text, Tokens tokens)
{
    for (const char *token : tokens) {
        if (text.contains(QLatin1String(token)))
            return true;
    }
    return false;
}

enum CodeTest { AnyCode, CodeIs, CodeIsNot };

struct Row
{
    int family;
    Tokens model;
    Tokens path;
    Tokens excluded;
    CodeTest test;
    int code;
};

// In each family the first row whose model test passes decides.
const Row kRows[] = {
    {0, {"VTL035", "035", "3.5"}, {"Vantrel035W01", "035"}, {}, AnyCode, 0},
    {0, {"VTL043", "043", "4.3"}, {"Vantrel043", "VTL043", "043"}, {}, AnyCode, 0},
    {0, {"VTL070", "7.0", "070"}, {"Vantrel070", "VTL070", "070"}, {}, AnyCode, 0},
    {1, {"035"}, {"RMX035"}, {}, CodeIs, 14},
    {1, {"043"}, {"RMX043", "RMX043N", "RMX043S", "RMXAL_043"}, {}, CodeIs, 11},
    {1, {"024"}, {"RMX024", "RMXAL_024"}, {}, CodeIs, 18},
    {1, {"028"}, {"RMX028", "RMXAL_028"}, {}, CodeIs, 19},
    {1, {"032"}, {"RMX032", "RMXAL_032"}, {}, CodeIs, 10},
    {1, {"050H"}, {"RMX050H", "RMXAL_050H"}, {}, CodeIs, 17},
    {1, {"050"}, {"RMX050", "RMXAL_050"}, {"RMX050H", "RMXAL_050H"}, CodeIs, 16},
    {1, {"070"}, {"RMX070", "RMXAL_070"}, {}, CodeIs, 15},
    {2, {"035"}, {"MOVA035"}, {}, CodeIs, 14},
    {2, {"043"}, {"MOVA043", "MOVAAL_043"}, {}, CodeIs, 11},
    {2, {"070"}, {"MOVA070", "MOVAAL_070"}, {}, CodeIs, 15},
    {3, {"035"}, {"GX4035F"}, {}, CodeIs, 14},
    {3, {"043"}, {"GX4043F"}, {}, CodeIs, 11},
    {3, {"070"}, {"GX4070F"}, {}, CodeIs, 15},
    {4, {"PD301-3.5A", "3.5"}, {"RMX035"}, {}, AnyCode, 0},
    {4, {"PD301-4.3A", "4.3"}, {"RMX043", "RMX043N", "RMX043S"}, {}, CodeIsNot, 15},
    {4, {"PD301-7.0A", "7.0", "070"}, {"RMX070"}, {}, CodeIsNot, 11},
    {5, {"035"}, {"PLW035"}, {}, CodeIs, 14},
    {5, {"043"}, {"PLW043", "RMX043", "RMX043N", "RMX043S", "RMXAL_043", "PLWAL_043"}, {}, CodeIs, 11},
    {5, {"024"}, {"PLW024", "RMX024", "RMXAL_024"}, {}, CodeIs, 18},
    {5, {"028"}, {"PLW028", "RMX028", "RMXAL_028"}, {}, CodeIs, 19},
    {5, {"032"}, {"PLW032", "RMX032", "RMXAL_032"}, {}, CodeIs, 10},
    {5, {"050H"}, {"PLW050H", "RMX050H", "RMXAL_050H"}, {}, CodeIs, 17},
    {5, {"050"}, {"PLW050", "RMX050", "RMXAL_050"}, {"PLW050H", "RMX050H", "RMXAL_050H"}, CodeIs, 16},
    {5, {"070"}, {"RMX070", "RMXAL_070", "PLW070", "PLWAL_070"}, {}, CodeIs, 15},
    {6, {"035"}, {"Q7035E"}, {}, CodeIs, 14},
    {6, {"043"}, {"Q7043S", "Q7043E"}, {}, CodeIs, 11},
    {6, {"070"}, {"Q7070S", "Q7070E"}, {}, CodeIs, 15},
    {6, {"Q71"}, {"Q7102S", "Q7102E"}, {}, CodeIs, 15},
    {7, {"043"}, {"HTB043P"}, {}, CodeIs, 11},
    {7, {"070"}, {"HTB070P"}, {}, CodeIs, 15},
};

} // namespace

Result check(const QString &modelName, int family, const QString &path, int panelCode)
{
    for (const Row &row : kRows) {
        if (row.family != family || !containsAny(modelName, row.model))
            continue;
        const bool codeOk = row.test == AnyCode || (row.test == CodeIs ? panelCode == row.code : panelCode != row.code);
        const bool pathOk = containsAny(path, row.path) && !containsAny(path, row.excluded);
        return pathOk && codeOk ? Accept : Reject;
    }
    return NoRule;
}

Result checkSerial(const QString &modelName, const QString &path)
{
    static const struct { Tokens model; Tokens path; } rows[] = {
        {{"035", "3.5"}, {"035", "3.5"}},
        {{"043", "4.3"}, {"043", "4.3"}},
        {{"045", "4.5"}, {"045", "4.5"}},
        {{"070", "7.0", "701"}, {"070", "7.0", "701"}},
        {{"Q7102"}, {"Q7102"}},
    };
    for (const auto &row : rows) {
        if (containsAny(modelName, row.model))
            return containsAny(path, row.path) ? Accept : Reject;
    }
    return NoRule;
}

QString defaultFirmware(const QString &model)
{
    auto has = [&model](Tokens tokens) { return containsAny(model, tokens); };
    if (has({"024", "2.4"}))
        return QStringLiteral("Firmware/RMX024.bin");
    if (has({"028", "2.8"}))
        return QStringLiteral("Firmware/RMX028.bin");
    if (has({"032", "3.2"}))
        return QStringLiteral("Firmware/RMX032.bin");
    if (has({"035", "3.5"}))
        return QStringLiteral("Firmware/RMX035.bin");
    if (has({"043", "4.3"}))
        return QStringLiteral("Firmware/RMX043.bin");
    if (has({"070", "7.0"}))
        return QStringLiteral("Firmware/RMX070.bin");
    if (has({"Q71"})) {
        if (has({"Q7102S"}))
            return QStringLiteral("Firmware/Q7102S.bin");
        if (has({"Q7102E"}))
            return QStringLiteral("Firmware/Q7102E.bin");
        return QString();
    }
    if (has({"050H", "5.0H"}))
        return QStringLiteral("Firmware/RMX050H.bin");
    if (has({"050", "5.0"}))
        return QStringLiteral("Firmware/RMX050.bin");
    return QString();
}

} // namespace FirmwareCheck
