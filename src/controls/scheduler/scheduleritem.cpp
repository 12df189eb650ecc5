#include "controls/scheduler/scheduleritem.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include "items/vectorpicture.h"
#include <QObject>
#include <QPixmap>

#include "controls/controlcontext.h"
#include "controls/controlparts.h"
#include "core/blockreader.h"
#include "core/globals.h"
#include "core/panelmodel.h"
#include "items/itempropertyeditor.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

static void initSchedulerResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(controls);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

const QString kStandInScheduleritem = QStringLiteral(":/btn/images/default.vvg");

// Lower bounds of the stored records, so that a count can be checked against the bytes left.
constexpr int kStateTextBytes = 27;      // colour, family, style, size, text
constexpr int kPictureBytes = 27;        // kind, path, flicker, transparency, colour
constexpr int kCommandBytes = 24;        // five numbers and a count around the address
constexpr int kOperationBytes = 28;      // three doubles and a count
constexpr qint32 kMaxStates = 256;

void writeTexts(QDataStream &out, const QVector<QString> &texts)
{
    out << qint32(texts.size());
    for (const QString &t : texts)
        out << t;
}

bool readTexts(QDataStream &in, QVector<QString> *texts)
{
    qint32 n = 0;
    if (!ControlParts::readCount(in, &n, 4))
        return false;
    QVector<QString> read;
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QString t;
        in >> t;
        read.append(t);
    }
    *texts = read;
    return in.status() == QDataStream::Ok;
}

QString at(const QVector<QString> &list, int i) { return i >= 0 && i < list.size() ? list.at(i) : QString(); }

VectorPicture *vectorPictureScheduleritem(const QString &path, const QSizeF &size)
{
    VectorPicture *svg = ItemStream::makeSvgItem(path);
    const QRectF natural = svg->sceneBoundingRect();
    if (natural.width() > 0 && natural.height() > 0 && size.width() > 0 && size.height() > 0)
        svg->setTransform(QTransform::fromScale(size.width() / natural.width(), size.height() / natural.height()));
    return svg;
}

} // namespace

SchedulerItem::SchedulerItem() : QVisableItem(nullptr) { initSchedulerResources(); }

QString SchedulerItem::typeName() const { return englishUi ? QObject::tr("Schedule") : QObject::tr("时间表"); }

void SchedulerItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << m_nReserved;
    out << qint32(m_stateTexts.size());
    for (const QVector<StateText> &state : qAsConst(m_stateTexts)) {
        out << qint32(state.size());
        for (const StateText &e : state)
            out << e.color << e.sFontFamily << qint32(e.nStyle) << qint32(e.nPixelSize) << e.sText;
    }
    out << qint32(m_statePictures.size());
    for (const StatePicture &p : qAsConst(m_statePictures))
        out << qint32(p.nKind) << p.sPath << qint32(p.nFlicker) << qint32(p.nAlpha) << p.backColor;
    qDebug() << "cmd size " << m_commands.size();
    out << qint32(m_commands.size());
    for (const ScheduleCommand &c : qAsConst(m_commands)) {
        out << c.nAddrType << c.nOption1;
        writeTexts(out, c.units.toVector());
        writeTexts(out, c.descriptions.toVector());
        out << c.nOption2 << c.operationAddress << qint32(c.operations.size());
        for (const ScheduleOperation &op : c.operations) {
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
    qint32 count = 0;
    if (!ControlParts::readCount(in, &count, 4, kMaxStates))
        return;
    QVector<QVector<StateText>> texts;
    for (qint32 i = 0; i < count; ++i) {
        qint32 entries = 0;
        if (!ControlParts::readCount(in, &entries, kStateTextBytes))
            return;
        QVector<StateText> state;
        for (qint32 j = 0; j < entries && in.status() == QDataStream::Ok; ++j) {
            StateText e;
            in >> e.color >> e.sFontFamily >> e.nStyle >> e.nPixelSize >> e.sText;
            state.append(e);
        }
        texts.append(state);
    }

    if (!ControlParts::readCount(in, &count, kPictureBytes, kMaxStates))
        return;
    const bool resolve = projectVersionInForce() > 109;
    QVector<StatePicture> pictures;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        StatePicture p;
        in >> p.nKind >> p.sPath >> p.nFlicker >> p.nAlpha >> p.backColor;
        if (resolve)
            p.sPath = resolvePicturePath(p.sPath, p.nKind);
        pictures.append(p);
    }

    if (!ControlParts::readCount(in, &count, kCommandBytes))
        return;
    qDebug() << "cmd size " << count;
    QVector<ScheduleCommand> commands;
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
            if (!readTexts(in, &op.descriptions))
                return;
            c.operations.append(op);
        }
        commands.append(c);
    }
    if (in.status() != QDataStream::Ok)
        return;

    m_nReserved = reserved;
    m_stateTexts = texts;
    m_statePictures = pictures;
    m_commands = commands;
    mPictureItem = pictureItem();
    mTextItem = textItem();
}

void SchedulerItem::changePicture(const QString &path, int pictureType, int alpha, const QColor &color)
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
            // The stand-in is only shown: the record keeps the file, which may come back, and
            // the next save must not lose where it was.
            qDebug().noquote() << "status" << m_nCurState << "picture not Exist! load default"
                               << "path:" << path;
            picture = vectorPictureScheduleritem(kStandInScheduleritem, old.size());
            m_standIn = true;
        }
    } else if (pictureType == 1) {
        VectorPicture *svg = ItemStream::makeSvgItem(path);
        setPicturePath(path);
        ItemPropertyEditor(svg).setWidth(old.width());
        ItemPropertyEditor(svg).setHeight(old.height());
        svg->setFlag(QGraphicsItem::ItemIsMovable, true);
        svg->setData(VtlItemData::Name, QStringLiteral("1000"));
        picture = svg;
    } else {
        auto *rect = new QRectItem(QRectF(QPointF(0, 0), old.size()), nullptr);
        rect->setBackColor(color);
        rect->setAlpha(alpha);
        rect->setLineType(alpha == 0 ? 2 : 1);
        rect->setLineColor(QColor(0, 0, 0));
        rect->setName(QStringLiteral("1000"));
        picture = rect;
    }
    picture->setPos(0, 0);
    picture->setPos(old.topLeft() - picture->sceneBoundingRect().topLeft());
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);

    ControlParts::replacePicturePart(this, picture);
}

void SchedulerItem::changeLanguage(int language)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(mTextItem);
    if (!text || language < 0 || m_nCurState < 0 || m_nCurState >= m_stateTexts.size()
        || language >= m_stateTexts.at(m_nCurState).size())
        return;
    const StateText &e = m_stateTexts.at(m_nCurState).at(language);
    text->setText(e.sText);
    text->setTextColor(e.color);
    text->setPixelSize(e.nPixelSize);
    text->setFontFamily(e.sFontFamily);
    text->setBold(e.nStyle & 1);
    text->setUnderline(e.nStyle & 8);
    text->setItalic(e.nStyle & 2);
}

void SchedulerItem::changeState(int state, int language)
{
    if (state != 0 || !mPictureItem || language < 0 || m_statePictures.isEmpty() || m_stateTexts.isEmpty()
        || language >= m_stateTexts.first().size())
        return;
    m_nCurState = 0;
    const StatePicture &p = m_statePictures.first();
    changePicture(p.sPath, p.nKind, p.nAlpha, p.backColor);
    changeLanguage(language);
}

QStringList SchedulerItem::extraStrings() const
{
    QStringList families;
    for (const QVector<StateText> &state : m_stateTexts) {
        for (const StateText &e : state) {
            if (!e.sFontFamily.isEmpty() && !e.sText.isEmpty())
                families << e.sFontFamily;
        }
    }
    return families;
}

QVector<AddressRef> SchedulerItem::addressList()
{
    m_addressCache.clear();
    const QString label = englishUi ? QObject::tr("Schedule-operation addr") : QObject::tr("时间表--操作地址");
    for (ScheduleCommand &c : m_commands)
        m_addressCache.append({&c.operationAddress, label, qint16(c.nAddrType != 0 ? 1 : 0)});
    return m_addressCache;
}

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
    StateText blank;
    blank.nPixelSize = PanelModel::isSevenInch(ControlContext::of(this).modelSizeText()) ? 30 : 16;
    blank.color = QColor(0, 0, 0, 255);
    blank.nStyle = 0;
    const int languages = ControlContext::of(this).languageCount();
    qDebug() << "lan : " << language << "state" << row;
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
    ControlParts::cloneParts(this, copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setSecurityInfo(m_security);
    copy->m_stateTexts = m_stateTexts;
    copy->m_statePictures = m_statePictures;
    copy->m_commands = m_commands;
    copy->m_nReserved = m_nReserved;
    copy->m_nCurState = m_nCurState;
    copy->m_standIn = m_standIn;
    copy->itemId = itemId;
    copy->mPictureItem = copy->pictureItem();
    copy->mTextItem = copy->textItem();
    qDebug() << "SchedulerItem::Clone() end";
    return copy;
}
