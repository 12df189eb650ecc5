/*
 * Copies, saves and loads the recipe selector and looks its macro up in the project. save and load
 * put the base item first and then the same eleven fields in the same order, so a change to one
 * needs the same change in the other.
 */
#include "controls/recipeselector/rcipeitem.h"

#include <QDataStream>
#include <QObject>

#include "controls/controlclone.h"
#include "controls/controlcontext.h"
#include "core/globals.h"
#include "items/vtlitemdata.h"

QRcipeItem::QRcipeItem(QGraphicsItem *parent) : QVisableItem(parent) {}

int QRcipeItem::checkMacro(const ControlContext &project, QString &macroName)
{
    // Set before the first return, so the caller gets the name with every result, even when the
    // macro is switched off.
    macroName = params.macroName;
    if (!params.useMacro)
        return 1;
    const QStringList names = project.macroNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i) == params.macroName)
            return project.macroCompiled(i) ? 1 : 0;
    }
    return -1;
}

QString QRcipeItem::typeName() const { return englishUi ? QObject::tr("Formula finder") : QObject::tr("配方选择器"); }

QGraphicsItem *QRcipeItem::Clone()
{
    auto *copy = new QRcipeItem();
    cloneControlChildren(this, copy);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    copy->setSecurityInfo(m_security);
    copy->params = params;
    copy->itemId = itemId;
    return copy;
}

void QRcipeItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    const RcipeParams &p = params;
    out << p.value1 << p.value2 << p.captionText << p.value3 << p.color1 << p.color2 << p.value4 << p.useMacro
        << p.macroName << p.extraText << p.value5;
}

void QRcipeItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Read into a local record: a stream that breaks off here leaves params as they were, although
    // the base part is already loaded.
    RcipeParams p;
    in >> p.value1 >> p.value2 >> p.captionText >> p.value3 >> p.color1 >> p.color2 >> p.value4 >> p.useMacro
        >> p.macroName >> p.extraText >> p.value5;
    if (in.status() == QDataStream::Ok)
        params = p;
}
