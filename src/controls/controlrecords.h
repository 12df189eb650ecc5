#pragma once
class QByteArray;

namespace ControlRecords {
// Records this thread appends (QVisableItem::appendRecord) go from now on to into, which the
// caller writes to compile/ControlPara.dat; null sends them to the file again.
void collectInto(QByteArray *into);
} // namespace ControlRecords
