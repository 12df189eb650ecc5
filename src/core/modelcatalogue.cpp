/*
 * Fills a map of panel models from XML files in the program folder and turns a model's fields into
 * display texts. readFile() walks a file and hands each Model start tag to readModel(), which
 * stores the model once its end tag is reached. All files add to the same map, so a name read
 * later replaces the earlier entry. instance() tries model.dat before it hands out the catalogue,
 * and a project's series files come on top of that.
 */
#include "core/modelcatalogue.h"

#include "core/apppaths.h"
#include "core/globals.h"
#include "core/systemparams.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// An empty part brings no slash with it, so COM1 and COM3 without COM2 give "COM1/COM3".
QString joinParts(const QString &a, const QString &b)
{
    if (b.isEmpty())
        return a;
    if (a.isEmpty())
        return b;
    return a + QLatin1Char('/') + b;
}

// Case does not matter, but any other text, "1" included, counts as false.
bool isTrueText(const QString &text)
{
    return text.toLower() == QLatin1String("true");
}

// Returns false for an element name it does not know. Text that is no number sets 0 in the numeric
// fields.
bool setField(ModelInfo &info, QStringView element, const QString &text)
{
    if (element == u"Inch")
        info.dInch = text.toDouble();
    else if (element == u"Pixels")
        info.sPixels = text;
    else if (element == u"Colors")
        info.nColors = text.toInt();
    else if (element == u"Memory")
        info.sMemory = text;
    else if (element == u"Flash")
        info.sFlash = text;
    else if (element == u"Voltage")
        info.sVoltage = text;
    else if (element == u"COM1")
        info.bCom1 = isTrueText(text);
    else if (element == u"COM2")
        info.bCom2 = isTrueText(text);
    else if (element == u"COM3")
        info.bCom3 = isTrueText(text);
    else if (element == u"CAN1")
        info.bCan1 = isTrueText(text);
    else if (element == u"CAN2")
        info.bCan2 = isTrueText(text);
    else if (element == u"USB")
        info.bUsb = isTrueText(text);
    else if (element == u"Ethernet")
        info.bEthernet = isTrueText(text);
    else
        return false;
    return true;
}

bool isModelField(QStringView element)
{
    // Running the real setter on a throwaway model keeps the known names in one place.
    ModelInfo scratch;
    return setField(scratch, element, QString());
}

// Reads one "Model" element; the reader stands on its start tag. A model cut short by the
// end of the document or an XML error is dropped.
void readModel(QXmlStreamReader &xml, QMap<QString, ModelInfo> &map)
{
    ModelInfo info;
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"Model") {
            // A model without a name attribute is stored under an empty key.
            map.insert(name, info);
            return;
        }
        if (token != QXmlStreamReader::StartElement || !isModelField(xml.name()))
            continue;
        // The name is copied because the next readNext() invalidates the reader's view of it.
        const QString element = xml.name().toString();
        // Only text right after the start tag counts; an empty element sets nothing.
        if (xml.readNext() == QXmlStreamReader::Characters)
            setField(info, element, xml.text().toString());
    }
}

} // namespace

QString ModelInfo::sizeText() const
{
    return QStringLiteral("%1 inch").arg(dInch, 0, 'f', 1);
}

QString ModelInfo::displayText() const
{
    // 65536 colors and 7.0 inches give "65536 Colors 7 TFT LCD": this format drops trailing zeros,
    // where sizeText() shows "7.0 inch".
    return QStringLiteral("%1 Colors %2 TFT LCD").arg(nColors).arg(dInch, 0, 'g', 6);
}

QString ModelInfo::flashText() const
{
    return sFlash + QStringLiteral("(nandFlash)");
}

QString ModelInfo::usbText() const
{
    return bUsb ? QStringLiteral("USB device") : QString();
}

QString ModelInfo::ethernetText() const
{
    return bEthernet ? QStringLiteral("Ethernet") : QString();
}

QString ModelInfo::comPortsText() const
{
    const QString com1 = bCom1 ? QStringLiteral("COM1") : QString();
    const QString com2 = bCom2 ? QStringLiteral("COM2") : QString();
    const QString com3 = bCom3 ? QStringLiteral("COM3") : QString();
    return joinParts(joinParts(com1, com2), com3);
}

QString ModelInfo::canPortsText() const
{
    return joinParts(bCan1 ? QStringLiteral("CAN1") : QString(), bCan2 ? QStringLiteral("CAN2") : QString());
}

ModelCatalogue &ModelCatalogue::instance()
{
    static ModelCatalogue catalogue;
    // After a failed read the flag stays false, so the next call tries the file again.
    if (!catalogue.loaded)
        catalogue.loaded = catalogue.load();
    return catalogue;
}

bool ModelCatalogue::load()
{
    return readFile(QStringLiteral("model.dat"));
}

bool ModelCatalogue::loadSeriesFile(const QString &fileName)
{
    return readFile(fileName);
}

void ModelCatalogue::resetForTest()
{
    modelMap.clear();
    loaded = false;
}

bool ModelCatalogue::readFile(const QString &fileName)
{
    QFile file(AppPaths::inProgramFolder(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // readModel() consumes everything up to the model's end tag, so this loop goes on behind
        // it.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Model")
            readModel(xml, modelMap);
    }
    // Models completed before the error stay in the map although the result is false.
    if (xml.hasError()) {
        qDebug() << xml.errorString();
        return false;
    }
    return true;
}

void loadModelFilesForProject(const SystemParams &params)
{
    ModelCatalogue &catalogue = ModelCatalogue::instance();
    // A series file that fails to load does not stop the search. The model is looked up only after
    // a load, so the first file is read even when model.dat already has the model.
    for (const QString &fileName : params.modelFiles) {
        catalogue.loadSeriesFile(fileName);
        if (catalogue.models().contains(params.sModelName))
            return;
    }
}
