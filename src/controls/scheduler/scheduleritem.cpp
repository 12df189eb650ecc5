/*
 * Holds a scheduler's state texts, state pictures and command table, streams them, and exposes
 * their texts and addresses for editing from outside. Loading builds everything in local variables
 * and replaces the members only when the whole stream was good. The drawn picture and text are
 * refreshed from the records by changeState, which relies on changeLanguage for the text. textList
 * and setTextListEntry share one row numbering and have to be changed together.
 */
#include "controls/scheduler/scheduleritem.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QObject>

#include "controls/controlcontext.h"
#include "controls/buttonparts.h"
#include "controls/controlparts.h"
#include "core/blockreader.h"
#include "core/globals.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

namespace {

// Lower bounds of the stored records, so that a count can be checked against the bytes left.
constexpr int kCommandBytes = 24;        // five numbers and a count around the address
// 3 * 8 bytes for the doubles plus 4 for the count of descriptions gives 28. An operation with
// descriptions takes more, so this may only be used as a minimum.
constexpr int kOperationBytes = 28;      // three doubles and a count
constexpr qint32 kMaxStates = 256;

void writeTexts(QDataStream &out, const QVector<QString> &texts)
{
    // The cast fixes the count at four bytes whatever type size() has, which is what readTexts
    // expects.
    out << qint32(texts.size());
    for (const QString &t : texts)
        out << t;
}

bool readTexts(QDataStream &in, QVector<QString> *texts)
{
    qint32 n = 0;
    // QDataStream puts a four-byte length before each string, so even an empty text takes 4 bytes
    // and n texts need at least 4 * n.
    if (!ControlParts::readCount(in, &n, 4))
        return false;
    QVector<QString> read;
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QString t;
        in >> t;
        read.append(t);
    }
    *texts = read;
    // True only while the stream is good. On false the list may hold a partial result, so callers
    // must drop it.
    return in.status() == QDataStream::Ok;
}

// Gives an empty text for an index outside the list, as when an operation has fewer descriptions
// than the project has languages.
QString at(const QVector<QString> &list, int i) { return i >= 0 && i < list.size() ? list.at(i) : QString(); }

} // namespace

SchedulerItem::SchedulerItem() : QVisableItem(nullptr) { ButtonParts::initResources(); }

QString SchedulerItem::typeName() const { return englishUi ? QObject::tr("Schedule") : QObject::tr("时间表"); }

void SchedulerItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << m_nReserved;
    ButtonParts::writeStateTexts(out, m_stateTexts);
    ButtonParts::writeStatePictures(out, m_statePictures);
    qDebug() << "cmd size " << m_commands.size();
    out << qint32(m_commands.size());
    for (const ScheduleCommand &c : qAsConst(m_commands)) {
        out << c.nAddrType << c.nOption1;
        writeTexts(out, c.units.toVector());
        writeTexts(out, c.descriptions.toVector());
        out << c.nOption2 << c.operationAddress << qint32(c.operations.size());
        for (const ScheduleOperation &op : c.operations) {
            // The three numbers go out as C, B, A, and load reads them back in that order.
            // Swapping two would still load without an error, but with the values exchanged.
            out << op.dValueC << op.dValueB << op.dValueA;
            writeTexts(out, op.descriptions);
        }
    }
}

void SchedulerItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    qint32 reserved = 0;
    in >> reserved;

    // Every count is checked before anything is sized by it: a negative or impossible count
    // is damage, and the whole control is refused.
    QVector<QVector<StateText>> texts;
    QVector<StatePicture> pictures;
    if (!ButtonParts::readStateTexts(in, &texts, kMaxStates)
        || !ButtonParts::readStatePictures(in, &pictures, kMaxStates, projectVersionInForce() > 109))
        return;

    qint32 count = 0;
    if (!ControlParts::readCount(in, &count, kCommandBytes))
        return;
    qDebug() << "cmd size " << count;
    QVector<ScheduleCommand> commands;
    // Each command is read in the order save wrote it: type and first option, units, descriptions,
    // second option, address, then the counted operations.
    for (qint32 i = 0; i < count; ++i) {
        ScheduleCommand c;
        QVector<QString> units, descriptions;
        in >> c.nAddrType >> c.nOption1;
        if (!readTexts(in, &units) || !readTexts(in, &descriptions))
            return;
        c.units = QStringList(units.begin(), units.end());
        c.descriptions = QStringList(descriptions.begin(), descriptions.end());
        in >> c.nOption2 >> c.operationAddress;
        qint32 operations = 0;
        if (!ControlParts::readCount(in, &operations, kOperationBytes))
            return;
        for (qint32 j = 0; j < operations; ++j) {
            ScheduleOperation op;
            in >> op.dValueC >> op.dValueB >> op.dValueA;
            // Also catches a failed read of the three numbers above, since readTexts returns true
            // only with a good stream status. A damaged stream therefore ends the loop at the
            // first bad operation.
            if (!readTexts(in, &op.descriptions))
                return;
            c.operations.append(op);
        }
        commands.append(c);
    }
    if (in.status() != QDataStream::Ok)
        return;

    // From here on nothing can fail, so the members change together. A return further up leaves
    // the earlier texts, pictures and commands in place, though the base item has already been
    // loaded.
    m_nReserved = reserved;
    m_stateTexts = texts;
    m_statePictures = pictures;
    m_commands = commands;
    ButtonParts::findStateParts(this);
}

// Builds the new part to the size of the present picture and swaps it in at the same place.
// Without a present picture there is no box to fill, and nothing happens.
void SchedulerItem::changePicture(const QString &path, int pictureType, int alpha, const QColor &color)
{
    QRectF old;
    if (!ButtonParts::pictureBox(this, &old))
        return;
    // The stand-in is only shown: the record keeps the file, which may come back, and the
    // next save must not lose where it was.
    QGraphicsItem *picture = ButtonParts::picturePart(this, path, pictureType, old.size(), old.size(), true, &m_standIn);
    if (m_standIn)
        qDebug().noquote() << "status" << m_nCurState << "picture not Exist! load default" << "path:" << path;
    if (pictureType == 1)
        picture->setData(VtlItemData::Name, QStringLiteral("1000"));
    // With no picture to show, a rectangle of the old size in the given colour takes its place.
    // Alpha 0 gives it line type 2, any other value line type 1.
    if (!picture) {
        auto *rect = new QRectItem(QRectF(QPointF(0, 0), old.size()), nullptr);
        rect->setBackColor(color);
        rect->setAlpha(alpha);
        rect->setLineType(alpha == 0 ? 2 : 1);
        rect->setLineColor(QColor(0, 0, 0));
        rect->setName(QStringLiteral("1000"));
        picture = rect;
    }
    // The offset between an item's position and its bounding box is measured at the origin first.
    // With the old box at (50, 30) and a new box starting at (-1, -1), the position becomes (51,
    // 31), and the visible corners coincide.
    picture->setPos(0, 0);
    picture->setPos(old.topLeft() - picture->sceneBoundingRect().topLeft());
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);

    ControlParts::replacePicturePart(this, picture);
}

// Shows the current state's text in the given language. If there is no text part, or no entry for
// that state and language, the text on display stays.
void SchedulerItem::changeLanguage(int language)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(mTextItem);
    if (!text || language < 0 || m_nCurState < 0 || m_nCurState >= m_stateTexts.size()
        || language >= m_stateTexts.at(m_nCurState).size())
        return;
    const StateText &e = m_stateTexts.at(m_nCurState).at(language);
    text->setText(e.sText);
    ButtonParts::applyTextLook(text, e);
}

void SchedulerItem::changeState(int state, int language)
{
    // Everything is checked before anything is shown, so a language without a text in state 0
    // leaves the picture unchanged too.
    if (state != 0 || !mPictureItem || language < 0 || m_statePictures.isEmpty() || m_stateTexts.isEmpty()
        || language >= m_stateTexts.first().size())
        return;
    // Must come before changeLanguage, which picks the text by m_nCurState.
    m_nCurState = 0;
    ButtonParts::showPicture(this, m_statePictures.first());
    changeLanguage(language);
}

QStringList SchedulerItem::extraStrings() const { return ButtonParts::fontFamilies(m_stateTexts); }

// The entries point at the addresses inside m_commands, so writing through one changes the command
// itself. They hold only until the command table is replaced or resized; call this again after
// that.
QVector<AddressRef> SchedulerItem::addressList()
{
    m_addressCache.clear();
    const QString label = englishUi ? QObject::tr("Schedule-operation addr") : QObject::tr("时间表--操作地址");
    for (ScheduleCommand &c : m_commands)
        m_addressCache.append({&c.operationAddress, label, qint16(c.nAddrType != 0 ? 1 : 0)});
    return m_addressCache;
}

// Lists, for each language in turn, the state text as row 0 and then description, unit and
// operations of each command. With one operation in command 0 and none in command 1, command 0 has
// rows 1 to 3 and command 1 has rows 4 and 5. The four lists in the table run in parallel, one
// entry per row.
ItemTextList SchedulerItem::textList()
{
    m_textTable = ItemTextList();
    m_textTable.sName = typeName();
    const int languages = ControlContext::of(this).languageCount();
    const auto row = [this](int language, int number, const QString &label, const QString &text) {
        m_textTable.languageIndexes << language;
        m_textTable.stateIndexes << number;
        m_textTable.stateLabels << label;
        m_textTable.texts << text;
    };
    for (int l = 0; l < languages; ++l) {
        const QVector<StateText> state0 = m_stateTexts.value(0);
        row(l, 0, QObject::tr("文本"), l < state0.size() ? state0.at(l).sText : QString());
        int number = 1;
        for (int t = 0; t < m_commands.size(); ++t) {
            const ScheduleCommand &c = m_commands.at(t);
            const QString command = QObject::tr("命令:") + QString::number(t);
            row(l, number++, command + QObject::tr("描述"), c.descriptions.value(l));
            row(l, number++, command + QObject::tr("单位"), c.units.value(l));
            for (const ScheduleOperation &op : c.operations)
                row(l, number++, command + QObject::tr("操作描述"), at(op.descriptions, l));
        }
    }
    return m_textTable;
}

void SchedulerItem::setTextListEntry(int language, int row, const QString &text)
{
    const StateText blank = ButtonParts::defaultStateText(this);
    const int languages = ControlContext::of(this).languageCount();
    qDebug() << "lan : " << language << "state" << row;
    // Each pass adds at most one entry per list, so after pass i a list has at least i + 1
    // entries. With three languages, a list of one grows in passes 1 and 2; longer lists are not
    // cut. This makes indexing by language valid below, and it happens even if the row is then
    // refused.
    for (int i = 0; i < languages; ++i) {
        if (!m_stateTexts.isEmpty() && m_stateTexts.first().size() < i + 1)
            m_stateTexts.first().append(blank);
        for (ScheduleCommand &c : m_commands) {
            if (c.descriptions.size() < i + 1)
                c.descriptions.append(QString());
            if (c.units.size() < i + 1)
                c.units.append(QString());
            for (ScheduleOperation &op : c.operations) {
                if (op.descriptions.size() < i + 1)
                    op.descriptions.append(QString());
            }
        }
    }
    if (language < 0 || language >= languages || row < 0)
        return;
    // Rows in the order textList gives them. Row 0 stays in its place even without a state,
    // so that the rows after it still reach their own texts.
    if (row == 0) {
        if (!m_stateTexts.isEmpty())
            m_stateTexts.first()[language].sText = text;
        return;
    }
    // number is the row of the current command's description. For row 5 with one operation in
    // command 0 and none in command 1, it goes from 1 to 3 to 4, and 5 is then the unit of command
    // 1. A row past the last command changes nothing.
    int number = 1;
    for (ScheduleCommand &c : m_commands) {
        if (row == number) {
            c.descriptions[language] = text;
            return;
        }
        if (row == number + 1) {
            c.units[language] = text;
            return;
        }
        number += 2;
        // row cannot be below number here: the rows before it were handled above or in an earlier
        // pass, so the index is never negative.
        if (row < number + c.operations.size()) {
            c.operations[row - number].descriptions[language] = text;
            return;
        }
        number += int(c.operations.size());
    }
}

QGraphicsItem *SchedulerItem::Clone()
{
    qDebug() << "SchedulerItem::Clone()";
    auto *copy = new SchedulerItem();
    if (!ButtonParts::copyParts(this, copy, false))
        return nullptr;
    copy->m_stateTexts = m_stateTexts;
    copy->m_statePictures = m_statePictures;
    copy->m_commands = m_commands;
    copy->m_nReserved = m_nReserved;
    copy->m_nCurState = m_nCurState;
    copy->m_standIn = m_standIn;
    ButtonParts::findStateParts(copy);
    qDebug() << "SchedulerItem::Clone() end";
    return copy;
}
