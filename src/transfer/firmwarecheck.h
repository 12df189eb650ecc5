#pragma once
#include <QString>

// Whether a firmware file suits the project's panel. Only names are compared: the model name
// of the project and the whole path of the file (a folder name counts as much as the file's),
// with case-sensitive substring tests.
namespace FirmwareCheck {

enum Result { Accept, Reject, NoRule };

// The USB upgrade: by the model family, the size token of the model name, the model code the
// panel answered (255 when it did not) and the path.
Result check(const QString &modelName, int family, const QString &path, int panelCode);
// The serial upgrade: the path must carry the size token of the model name.
Result checkSerial(const QString &modelName, const QString &path);
// The firmware proposed for a model, relative to the program folder; empty when none.
QString defaultFirmware(const QString &modelName);

} // namespace FirmwareCheck
