// The drop-down list's stream: the control base block, then its own fields; the same in
// every project-file version.
#include "controls/dropdown/dropdownlistitem.h"

#include <QDataStream>
#include <QDebug>

#include "controls/controlparts.h"

namespace {
// Far more than the record's sixteen: a foreign file's extra entries are read past, not
// misread as what follows.
constexpr qint32 kMaxStreamStates = 4096;
constexpr qint32 kMaxStyles = 256;
// A stored state: its number, an empty value text and an empty text.
constexpr int kMinStateBytes = 12;
} // namespace

void DropDownListItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << qint32(stateCount) << qint32(dataType) << wordAddress << backColor << textColor << qint16(direction)
        << qint32(reservedValue) << useMacro << macroName;
    const DropDownStyle style = styles.value(0);
    out << qint32(1) << style.alignment << style.fontSize << style.color;
    out << qint32(states.size());
    for (const DropDownState &s : states)
        out << qint32(s.number) << s.valueText << s.texts.value(0);
}

void DropDownListItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    qint32 count = 0;
    qint32 type = 0;
    PlcAddress address;
    QColor back;
    QColor text;
    qint16 dir = 0;
    qint32 reserved = 0;
    bool macro = false;
    QString name;
    in >> count >> type >> address >> back >> text >> dir >> reserved >> macro >> name;
    qint32 styleCount = 0;
    if (!ControlParts::readCount(in, &styleCount, 8, kMaxStyles))
        return;
    QVector<DropDownStyle> readStyles;
    if (styleCount > 0) {
        DropDownStyle style;
        in >> style.alignment >> style.fontSize >> style.color;
        readStyles.append(style);
        readStyles.resize(styleCount);
    } else {
        // A list always has its one text style.
        readStyles.append(DropDownStyle());
    }
    qint32 n = 0;
    if (!ControlParts::readCount(in, &n, kMinStateBytes, kMaxStreamStates))
        return;
    QVector<DropDownState> readStates;
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        DropDownState s;
        QString entry;
        in >> s.number >> s.valueText >> entry;
        s.texts = {entry};
        readStates.append(s);
    }
    if (in.status() != QDataStream::Ok)
        return;
    if (readStates.size() > kMaxStates) {
        qWarning().noquote() << "DropDownListItem::load: kept the first" << kMaxStates << "of" << readStates.size()
                             << "states";
        readStates.resize(kMaxStates);
    }
    // The count follows the states the list really has.
    stateCount = qint32(readStates.size());
    dataType = type;
    wordAddress = address;
    backColor = back;
    textColor = text;
    direction = dir;
    reservedValue = reserved;
    useMacro = macro;
    macroName = name;
    styles = readStyles;
    states = readStates;
}
