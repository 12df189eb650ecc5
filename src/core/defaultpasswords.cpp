/*
 * Hands out the built-in passwords by number from one fixed table, singly or as a list.
 */
#include "core/defaultpasswords.h"

namespace {

const char *const kUserLevelPasswords[DefaultPasswords::kUserLevelCount] = {
    "3907", "5163", "7240", "9581", "6032", "4719", "2856", "8394",
};

} // namespace

namespace DefaultPasswords {

QString userLevel(int level)
{
    // Levels count from 1 and the table from 0; a number outside 1 to 8 gives a null string.
    if (level < 1 || level > kUserLevelCount)
        return QString();
    return QString::fromLatin1(kUserLevelPasswords[level - 1]);
}

QStringList userLevels()
{
    QStringList list;
    for (int level = 1; level <= kUserLevelCount; ++level)
        list << userLevel(level);
    return list;
}

QString legacyUser(int entry)
{
    return userLevel(entry);
}

} // namespace DefaultPasswords
