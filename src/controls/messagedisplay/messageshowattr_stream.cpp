// The message display's stream: the control base block, its settings, the states in the
// older form (one look per state), then, from version 112, the states in full.
#include "controls/messagedisplay/messageshowattr.h"

#include <QDataStream>

#include "controls/controlparts.h"
#include "core/blockreader.h"

namespace {

// A streamed QColor takes 11 bytes, an empty text 4.
constexpr int kColor = 11;
constexpr int kOldText = 2 + 4 + 2 + kColor;
constexpr int kOldState = 4 + 3 * kColor + 4;
constexpr int kFullText = kOldText + 4 + 3 * kColor + 4 + 4;
constexpr int kFullState = kOldState + 4;
constexpr qint32 kStateLimit = 4096;
constexpr qint32 kTextLimit = 256;

bool readStatesMessageshowattrstream(QDataStream &in, bool full, QVector<MessageStateRecord> *out)
{
    qint32 n = 0;
    if (!ControlParts::readCount(in, &n, full ? kFullState : kOldState, kStateLimit))
        return false;
    QVector<MessageStateRecord> states;
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        MessageStateRecord s;
        qint32 texts = 0;
        if (!ControlParts::readCount(in, &texts, full ? kFullText : kOldText, kTextLimit))
            return false;
        in >> s.frameColor >> s.foreColor >> s.backColor >> s.nPattern;
        if (full)
            in >> s.nSpare;
        for (qint32 k = 0; k < texts && in.status() == QDataStream::Ok; ++k) {
            MessageTextRecord r;
            in >> r.nStateValue >> r.sText >> r.nFontSize >> r.fontColor;
            if (full)
                in >> r.sFontName >> r.backColor >> r.foreColor >> r.frameColor >> r.nPattern >> r.nFontIndex;
            s.texts.append(r);
        }
        states.append(s);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    *out = states;
    return true;
}

} // namespace

void QMessageShowAttr::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << qint32(nCurrentState) << sSpare << b32Bit << monitorAddress << nStateCount << nMoveDirection << nMoveSpeed;
    out << qint32(states.size());
    for (const MessageStateRecord &s : states) {
        out << qint32(s.texts.size()) << s.frameColor << s.foreColor << s.backColor << s.nPattern;
        for (const MessageTextRecord &r : s.texts)
            out << r.nStateValue << r.sText << r.nFontSize << r.fontColor;
    }
    if (projectVersionInForce() <= 111)
        return;
    out << nCurrentLanguage;
    out << qint32(states.size());
    for (const MessageStateRecord &s : states) {
        out << qint32(s.texts.size()) << s.frameColor << s.foreColor << s.backColor << s.nPattern << s.nSpare;
        for (const MessageTextRecord &r : s.texts)
            out << r.nStateValue << r.sText << r.nFontSize << r.fontColor << r.sFontName << r.backColor << r.foreColor
                << r.frameColor << r.nPattern << r.nFontIndex;
    }
}

void QMessageShowAttr::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    qint32 current = 0;
    QString spare;
    bool wide = false;
    PlcAddress monitor;
    qint16 count = 0, direction = 0, speed = 0, language = 0;
    in >> current >> spare >> wide >> monitor >> count >> direction >> speed;
    QVector<MessageStateRecord> read;
    if (in.status() != QDataStream::Ok || !readStatesMessageshowattrstream(in, false, &read))
        return;
    if (projectVersionInForce() > 111) {
        in >> language;
        if (in.status() != QDataStream::Ok || !readStatesMessageshowattrstream(in, true, &read))
            return;
    }
    // The state count is kept equal to the records; a foreign file that says otherwise is
    // taken at its records.
    if (count != read.size()) {
        qWarning() << "QMessageShowAttr::load: state count" << count << "for" << read.size() << "records";
        count = qint16(read.size());
    }
    nCurrentState = current;
    sSpare = spare;
    b32Bit = wide;
    monitorAddress = monitor;
    nStateCount = count;
    nMoveDirection = direction;
    nMoveSpeed = speed;
    nCurrentLanguage = language;
    states = read;
    convertLegacyTexts();
}
