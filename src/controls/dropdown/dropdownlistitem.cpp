/*
 * Holds a drop-down list's settings and answers the editor's questions about them: names,
 * addresses, texts, macro state and copies. Settings arrive in one go through setAttributes and
 * are then read straight from the public fields. The declared state count and the stored states
 * can differ in length, so the text methods check an index against both. The address and text
 * lists are rebuilt at each call into caches that the item keeps.
 */
#include "controls/dropdown/dropdownlistitem.h"

#include <QDebug>
#include <QObject>

#include "controls/controlcontext.h"
#include "controls/controlparts.h"
#include "core/globals.h"
#include "format/datatype.h"
#include "items/qpixmapitem.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"

DropDownListItem::DropDownListItem() : QVisableItem(nullptr) {}

int DropDownListItem::registersOf(int type) { return vtl_type_words(type); }

void DropDownListItem::setAttributes(const DropDownListAttr &a)
{
    stateCount = a.stateCount;
    useMacro = a.useMacro;
    macroName = a.macroName;
    states = a.states;
    styles = a.styles;
    backColor = a.backColor;
    textColor = a.textColor;
    direction = a.direction;
    reservedValue = a.reservedValue;
    dataType = a.dataType;
    wordAddress = a.wordAddress;
}

QString DropDownListItem::typeName() const
{
    return englishUi ? QObject::tr("Drop down list button") : QObject::tr("下拉框");
}

// Names are numbered from 0, so a count of 3 gives the numbers 0, 1 and 2. A negative count gives
// an empty list, which stateNameCount matches by its clamp to 0.
QStringList DropDownListItem::stateNames() const
{
    QStringList names;
    for (int i = 0; i < stateCount; ++i)
        names << QObject::tr("状态") + QString::number(i);
    return names;
}

int DropDownListItem::stateNameCount() const { return qMax(0, int(stateCount)); }

// The list shows no state pictures: a picture part that an old file brought along goes.
void DropDownListItem::changeState(int, int)
{
    // This list is a copy, so deleting parts inside the loop does not disturb it.
    const QList<QGraphicsItem *> parts = childItems();
    for (QGraphicsItem *part : parts) {
        if (part->type() != QPixmapItem::Type)
            continue;
        // The outermost group gives the part up before it is deleted, so that the group's bounding
        // rectangle is worked out again without it.
        if (QGraphicsItem *top = topLevelItem(); auto *group = dynamic_cast<QGraphicsItemGroup *>(top))
            group->removeFromGroup(part);
        part->hide();
        delete part;
    }
}

// Returns 1 when no macro is used or the named one is compiled, 0 when it is found but not
// compiled, and -1 when no macro has that name. The name is handed back in each case.
int DropDownListItem::checkMacro(const ControlContext &project, QString &name)
{
    name = macroName;
    if (!useMacro)
        return 1;
    const QStringList names = project.macroNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i) == macroName)
            return project.macroCompiled(i) ? 1 : 0;
    }
    return -1;
}

QVector<AddressRef> DropDownListItem::addressList()
{
    // The base list is taken before the cache is cleared and refilled. The entries hold pointers
    // to the addresses themselves, so they must not outlive the item.
    const QVector<AddressRef> base = QVisableItem::addressList();
    m_addressCache.clear();
    AddressRef word;
    word.pAddress = &wordAddress;
    word.sLabel = englishUi ? QObject::tr("DropDownList--monitor addr") : QObject::tr("下拉框--监视地址");
    word.nFlag = 1;
    m_addressCache.append(word);
    for (AddressRef ref : base) {
        ref.sLabel = englishUi ? QObject::tr("DropDownList--limits addr") : QObject::tr("下拉框--权限地址");
        m_addressCache.append(ref);
    }
    return m_addressCache;
}

// One language: every row is language 0, so the text table's lists stay the same length.
ItemTextList DropDownListItem::textList()
{
    m_textCache = ItemTextList();
    m_textCache.sName = typeName();
    // The shorter of the two counts ends the rows: a count of 5 with 3 stored states gives 3 rows.
    // A state without a text gives an empty one.
    for (int i = 0; i < stateCount && i < states.size(); ++i) {
        m_textCache.languageIndexes.append(0);
        m_textCache.stateIndexes.append(i);
        m_textCache.stateLabels.append(QObject::tr("状态") + QString::number(i));
        m_textCache.texts.append(states.at(i).texts.value(0));
    }
    return m_textCache;
}

void DropDownListItem::setStateText(int state, int language, const QString &text)
{
    if (language != 0 || state < 0 || state >= stateCount || state >= states.size())
        return;
    QVector<QString> &texts = states[state].texts;
    if (texts.isEmpty())
        texts.append(text);
    else
        texts[0] = text;
}

QList<PlcAddress> DropDownListItem::multiCopyAddresses() const { return {wordAddress}; }

// An empty list leaves the address as it was; entries after the first are ignored.
void DropDownListItem::setMultiCopyAddresses(const QList<PlcAddress> &addresses)
{
    if (!addresses.isEmpty())
        wordAddress = addresses.first();
}

QGraphicsItem *DropDownListItem::Clone()
{
    qDebug() << "DropDownListItem::Clone()";
    auto *copy = new DropDownListItem();
    ControlParts::cloneParts(this, copy);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    // A copy without parts is given up, so callers must be ready for a null result.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    // Fields are copied one by one, so a new setting has to be added here as well as in
    // setAttributes. The address cache is not copied: its entries point into this item.
    copy->setSecurityInfo(m_security);
    copy->stateCount = stateCount;
    copy->dataType = dataType;
    copy->wordAddress = wordAddress;
    copy->backColor = backColor;
    copy->textColor = textColor;
    copy->direction = direction;
    copy->reservedValue = reservedValue;
    copy->useMacro = useMacro;
    copy->macroName = macroName;
    copy->states = states;
    copy->styles = styles;
    copy->itemId = itemId;
    return copy;
}
