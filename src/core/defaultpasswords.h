#pragma once
#include <QString>
#include <QStringList>

// The built-in passwords that a new project starts with and that the panel expects
// until the user changes them in the system dialog. They live here only: never copy
// them into other sources, and never write them (or a password read from a project)
// to a trace or a message.
namespace DefaultPasswords {

constexpr int kUserLevelCount = 8;

// The password of user levels 1 to 8, level 1 first.
QString userLevel(int level);
QStringList userLevels();

// The older user list of the system parameters starts with the same passwords.
QString legacyUser(int entry);

} // namespace DefaultPasswords
