#include "controls/mfbutton/mfbtnitem.h"

#include "controls/buttonparts.h"
#include "controls/controlparts.h"
#include <QDebug>
#include <QGraphicsScene>
#include <QObject>

#include "controls/controlcontext.h"
#include "core/blockreader.h"
#include "core/globals.h"
#include "core/langpick.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

namespace {
const QString kDefaultPictureMfbtnitem = QStringLiteral(":/btn/images/default.vvg");

constexpr LangPick label("QObject");
}

MfBtnItem::MfBtnItem() : QVisableItem(nullptr)
{
    ButtonParts::initResources();
    // No dialog gives the button an indicator: it has no states to offer.
    indicator.nStateCount = 0;
}

void MfBtnItem::createDefaultPicture() { ButtonParts::createDefaultLook(this, kDefaultPictureMfbtnitem, QString()); }

ControlPictureFacts MfBtnItem::pictureFacts() const
{
    ControlPictureFacts f;
    f.stateCount = 1;
    for (const StatePicture &p : statePictures)
        f.stateFlicker.append(p.nFlicker);
    return f;
}

void MfBtnItem::ensureLanguageEntries(int count, int languages)
{
    const StateText entry = ButtonParts::defaultStateText(this);
    while (stateTexts.size() < count)
        stateTexts.append(QVector<StateText>());
    for (int state = 0; state < count; ++state) {
        while (stateTexts[state].size() < languages)
            stateTexts[state].append(entry);
    }
}

void MfBtnItem::applyStateTextStyle(int language)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(mTextItem);
    if (!text)
        return;
    text->setText(QString());
    if (language < 0 || stateIndex < 0 || stateIndex >= stateTexts.size() || language >= stateTexts.at(stateIndex).size())
        return;
    ButtonParts::applyTextLook(text, stateTexts.at(stateIndex).at(language));
}

void MfBtnItem::changeLanguage(int language)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(mTextItem);
    if (!text || language < 0 || stateIndex < 0 || stateIndex >= stateTexts.size()
        || language >= stateTexts.at(stateIndex).size())
        return;
    const StateText &e = stateTexts.at(stateIndex).at(language);
    text->setText(e.sText);
    ButtonParts::applyTextLook(text, e);
}

void MfBtnItem::changePicture(const QString &path, int pictureType, int alpha, const QColor &color)
{
    QRectF old;
    if (!ButtonParts::pictureBox(this, &old))
        return;
    // A missing file shows the stand-in, but the record keeps its path: the file may come
    // back, and the next save must not lose where it was.
    QGraphicsItem *picture = ButtonParts::picturePart(this, path, pictureType, old.size(), old.size(), true, &m_standIn);
    if (m_standIn)
        qDebug().noquote() << "status" << stateIndex << "picture not Exist! load default" << "path:" << path;
    if (!picture) {
        auto *rect = new QRectItem(QRectF(QPointF(0, 0), old.size()), nullptr);
        rect->setBackColor(color);
        rect->setAlpha(alpha);
        rect->setLineType(alpha != 0 ? 1 : 0);
        rect->setLineColor(QColor(0, 0, 0));
        picture = rect;
    }
    picture->setPos(old.topLeft());
    picture->setData(VtlItemData::Name, QStringLiteral("1000"));
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);

    ControlParts::replacePicturePart(this, picture);
}

void MfBtnItem::changeStatePicture(int state, int language)
{
    if (!mPictureItem || state < 0 || language < 0 || state >= statePictures.size() || state >= stateTexts.size()
        || language >= stateTexts.at(state).size())
        return;
    stateIndex = state;
    ButtonParts::showPicture(this, statePictures.at(state));
    applyStateTextStyle(language);
}

void MfBtnItem::changeState(int state, int language) { ButtonParts::showState(this, state, language); }

QList<PlcAddress> MfBtnItem::multiCopyAddresses() const
{
    QList<PlcAddress> list;
    for (const MfBtnOperation &op : operationList) {
        if (op.kind == 1)
            list << op.bitAddress;
        else if (op.kind == 2)
            list << op.wordAddress;
    }
    return list;
}

void MfBtnItem::setMultiCopyAddresses(const QList<PlcAddress> &addresses)
{
    int next = 0;
    for (MfBtnOperation &op : operationList) {
        if (next >= addresses.size())
            return;
        if (op.kind == 1)
            op.bitAddress = addresses.at(next++);
        else if (op.kind == 2)
            op.wordAddress = addresses.at(next++);
    }
}

int MfBtnItem::checkMacro(const ControlContext &project, QString &name)
{
    name = macroName;
    return ButtonParts::macroState(project, useMacro, macroName);
}

QString MfBtnItem::typeName() const { return label("多功能按钮", "Multifunction button"); }

QStringList MfBtnItem::stateNames() const
{
    QStringList names;
    for (int i = 0; i < indicator.nStateCount; ++i)
        names << QObject::tr("状态") + QString::number(i);
    return names;
}

int MfBtnItem::stateNameCount() const { return qMax(0, int(indicator.nStateCount)); }

QStringList MfBtnItem::extraStrings() const { return ButtonParts::fontFamilies(stateTexts); }

QVector<AddressRef> MfBtnItem::addressList()
{
    QVector<AddressRef> list;
    for (MfBtnOperation &op : operationList) {
        if (op.kind == 1)
            list.append({&op.bitAddress, label("多功能按钮--位开关", "Mult-button--bit switch"), 0});
        else if (op.kind == 2)
            list.append({&op.wordAddress, label("多功能按钮--字开关", "Mult-button--word switch"), 1});
    }
    const QString permission = label("多功能按钮--权限地址", "Mult-button--premission switch");
    for (AddressRef ref : QVisableItem::addressList()) {
        ref.sLabel = permission;
        list.append(ref);
    }
    return list;
}

ItemTextList MfBtnItem::textList()
{
    m_textCache = ItemTextList();
    m_textCache.sName = typeName();
    const int languages = stateTexts.isEmpty() ? 0 : int(stateTexts.first().size());
    ButtonParts::appendStateRows(m_textCache, stateTexts, languages, QObject::tr("状态:"));
    return m_textCache;
}

void MfBtnItem::setStateText(int state, int language, const QString &text)
{
    // Bound by the texts the list shows: a button without an indicator has a state count of 0
    // yet one text per language.
    ButtonParts::setStateText(stateTexts, state, language, text, int(stateTexts.size()));
}

QGraphicsItem *MfBtnItem::Clone()
{
    auto *copy = new MfBtnItem();
    if (!ButtonParts::copyParts(this, copy, true))
        return nullptr;
    copy->use3DEffect = use3DEffect;
    copy->useMacro = useMacro;
    copy->macroName = macroName;
    copy->macroEntry = macroEntry;
    copy->operationList = operationList;
    copy->stateTexts = stateTexts;
    copy->statePictures = statePictures;
    copy->spareValue = spareValue;
    copy->stateIndex = stateIndex;
    ButtonParts::findStateParts(copy);
    copy->setMonitorParams(indicator);
    copy->m_standIn = m_standIn;
    if (projectVersionInForce() > 111) {
        copy->languageIndex = languageIndex;
        copy->languageCount = languageCount;
    }
    return copy;
}
