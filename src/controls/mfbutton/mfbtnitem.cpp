#include "controls/mfbutton/mfbtnitem.h"

#include "controls/controlparts.h"
#include <QDebug>
#include <QGraphicsScene>
#include "items/vectorpicture.h"
#include <QObject>
#include <QPixmap>

#include "controls/controlcontext.h"
#include "core/blockreader.h"
#include "core/globals.h"
#include "core/panelmodel.h"
#include "core/langpick.h"
#include "items/itempropertyeditor.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

static void initControlResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(controls);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
const QString kDefaultPictureMfbtnitem = QStringLiteral(":/btn/images/default.vvg");

VectorPicture *vectorPictureMfbtnitem(const QString &path, const QSizeF &size)
{
    VectorPicture *svg = ItemStream::makeSvgItem(path);
    const QRectF natural = svg->sceneBoundingRect();
    if (natural.width() > 0 && natural.height() > 0 && size.width() > 0 && size.height() > 0)
        svg->setTransform(QTransform::fromScale(size.width() / natural.width(), size.height() / natural.height()));
    return svg;
}

constexpr LangPick label("QObject");
}

MfBtnItem::MfBtnItem() : QVisableItem(nullptr)
{
    initControlResources();
    // No dialog gives the button an indicator: it has no states to offer.
    indicator.nStateCount = 0;
}

void MfBtnItem::createDefaultPicture()
{
    auto *back = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    back->setBackColor(QColor(192, 192, 192, 255));
    back->setLineType(0);
    back->setAlpha(0);
    mFrameItem = back;

    VectorPicture *picture = vectorPictureMfbtnitem(kDefaultPictureMfbtnitem, QSizeF(100, 100));
    mPictureItem = picture;
    setPicturePath(kDefaultPictureMfbtnitem);

    auto *text = new QSimpleTextItem(QRectF(0, 0, 100, 100), QString());
    text->setFrameVisible(false);
    mTextItem = text;

    addToGroup(back);
    addToGroup(picture);
    addToGroup(text);
}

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
    StateText entry;
    entry.color = QColor(0, 0, 0, 255);
    entry.nStyle = 0;
    entry.nPixelSize = PanelModel::isSevenInch(ControlContext::of(this).modelSizeText()) ? 30 : 16;
    while (stateTexts.size() < count)
        stateTexts.append(QVector<StateText>());
    for (int state = 0; state < count; ++state) {
        while (stateTexts[state].size() < languages)
            stateTexts[state].append(entry);
    }
}

static void applyLook(QSimpleTextItem *text, const StateText &e)
{
    text->setTextColor(e.color);
    text->setPixelSize(e.nPixelSize);
    text->setFontFamily(e.sFontFamily);
    text->setBold(e.nStyle & 1);
    text->setUnderline(e.nStyle & 8);
    text->setItalic(e.nStyle & 2);
}

void MfBtnItem::applyStateTextStyle(int language)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(mTextItem);
    if (!text)
        return;
    text->setText(QString());
    if (language < 0 || stateIndex < 0 || stateIndex >= stateTexts.size() || language >= stateTexts.at(stateIndex).size())
        return;
    applyLook(text, stateTexts.at(stateIndex).at(language));
}

void MfBtnItem::changeLanguage(int language)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(mTextItem);
    if (!text || language < 0 || stateIndex < 0 || stateIndex >= stateTexts.size()
        || language >= stateTexts.at(stateIndex).size())
        return;
    const StateText &e = stateTexts.at(stateIndex).at(language);
    text->setText(e.sText);
    applyLook(text, e);
}

void MfBtnItem::changePicture(const QString &path, int pictureType, int alpha, const QColor &color)
{
    if (!mTextItem)
        return;
    ControlParts::ensurePicturePart(this);
    const QRectF old = mPictureItem->sceneBoundingRect();
    QGraphicsItem *picture = nullptr;
    m_standIn = false;
    if (pictureType == 0 || pictureType == 2) {
        QPixmap pixmap;
        if (pixmap.load(path)) {
            picture = new QPixmapItem(pixmap, QSize(int(old.width()), int(old.height())));
        } else {
            // A missing file shows the stand-in, but the record keeps its path: the file may
            // come back, and the next save must not lose where it was.
            qDebug().noquote() << "status" << stateIndex << "picture not Exist! load default" << "path:" << path;
            picture = vectorPictureMfbtnitem(kDefaultPictureMfbtnitem, old.size());
            m_standIn = true;
        }
    } else if (pictureType == 1) {
        VectorPicture *svg = ItemStream::makeSvgItem(path);
        setPicturePath(path);
        ItemPropertyEditor(svg).setWidth(old.width());
        ItemPropertyEditor(svg).setHeight(old.height());
        svg->setFlag(QGraphicsItem::ItemIsMovable, true);
        picture = svg;
    } else {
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
    const StatePicture p = statePictures.at(state);
    changePicture(p.sPath, p.nKind, p.nAlpha, p.backColor);
    applyStateTextStyle(language);
}

void MfBtnItem::changeState(int state, int language)
{
    changeStatePicture(state, language);
    changeLanguage(language);
}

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
    if (!useMacro)
        return 1;
    const QStringList names = project.macroNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i) == macroName)
            return project.macroCompiled(i) ? 1 : 0;
    }
    return -1;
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

QStringList MfBtnItem::extraStrings() const
{
    QStringList families;
    for (const QVector<StateText> &state : stateTexts) {
        for (const StateText &e : state) {
            if (!e.sFontFamily.isEmpty() && !e.sText.isEmpty())
                families << e.sFontFamily;
        }
    }
    return families;
}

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
    for (int l = 0; l < languages; ++l) {
        for (int s = 0; s < stateTexts.size(); ++s) {
            m_textCache.languageIndexes << l;
            m_textCache.stateIndexes << s;
            m_textCache.stateLabels << QObject::tr("状态:") + QString::number(s);
            m_textCache.texts << (l < stateTexts.at(s).size() ? stateTexts.at(s).at(l).sText : QString());
        }
    }
    return m_textCache;
}

void MfBtnItem::setStateText(int state, int language, const QString &text)
{
    // Bound by the texts the list shows: a button without an indicator has a state count of 0
    // yet one text per language.
    if (stateTexts.isEmpty() || language < 0 || language >= stateTexts.at(0).size() || state < 0
        || state >= stateTexts.size() || language >= stateTexts.at(state).size())
        return;
    stateTexts[state][language].sText = text;
}

QGraphicsItem *MfBtnItem::Clone()
{
    auto *copy = new MfBtnItem();
    for (QGraphicsItem *child : childItems()) {
        QGraphicsItem *part = nullptr;
        const int type = child->type();
        if (type == VectorPicture::Type) {
            copy->setPicturePath(picturePath());
            VectorPicture *svg = vectorPictureMfbtnitem(ItemStream::svgSourcePath(child, this), child->sceneBoundingRect().size());
            svg->setZValue(child->zValue());
            svg->setPos(child->scenePos());
            part = svg;
        } else if (type == QPixmapItem::Type) {
            if (auto *p = dynamic_cast<QPixmapItem *>(child))
                part = p->Clone();
        } else if (auto *group = dynamic_cast<QItemGroup *>(child)) {
            part = group->Clone();
        } else if ((type >= QGraphicsItem::UserType + 15 && type <= QGraphicsItem::UserType + 20)
                   || (type >= QGraphicsItem::UserType + 22 && type <= QGraphicsItem::UserType + 27)) {
            if (auto *drawn = dynamic_cast<VtlDrawItemBase *>(child))
                part = drawn->Clone();
        }
        if (!part)
            continue;
        part->setData(VtlItemData::Name, child->data(VtlItemData::Name));
        copy->addToGroup(part);
        part->setFlag(QGraphicsItem::ItemIsSelectable, false);
        if (child == mFrameItem)
            copy->mFrameItem = part;
    }
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setSecurityInfo(m_security);
    copy->use3DEffect = use3DEffect;
    copy->useMacro = useMacro;
    copy->macroName = macroName;
    copy->macroEntry = macroEntry;
    copy->operationList = operationList;
    copy->stateTexts = stateTexts;
    copy->statePictures = statePictures;
    copy->spareValue = spareValue;
    copy->stateIndex = stateIndex;
    copy->mPictureItem = copy->pictureItem();
    copy->mTextItem = copy->textItem();
    copy->setMonitorParams(indicator);
    copy->itemId = itemId;
    copy->m_standIn = m_standIn;
    if (projectVersionInForce() > 111) {
        copy->languageIndex = languageIndex;
        copy->languageCount = languageCount;
    }
    return copy;
}
