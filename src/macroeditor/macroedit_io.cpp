// Export and import of a macro: its code to and from a text file chosen by the user, its
// variables to and from <stem>xml under script/ of the program folder.
#include "macro/macronames.h"
#include "macroeditor/macroedit.h"
#include "macroeditor/qsciscintillaex.h"
#include "macroeditor/varsettingwidget.h"

#include "core/apppaths.h"
#include "core/globals.h"
#include "core/lastfolder.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/vtlfiledialog.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTreeWidgetItem>
#include <QXmlStreamReader>

// The position of a text in these lists is the number the code works with: nDataType and nAccess
// are stored as indexes, and the header's index selects the field in applyImportedField().
// Reordering a list therefore changes what is read.
QStringList macroDataTypeTexts(bool en);
QStringList macroAccessTexts(bool en);
QStringList macroVarHeaders(bool en);

namespace {

// The stem already ends in a dot, so "code." gives script/code.xml. The folder of the code file
// plays no part in it.
QString varFilePath(const QString &stem)
{
    return AppPaths::inProgramFolder(QStringLiteral("script/") + stem + QStringLiteral("xml"));
}

// Escapes markup characters so that cell text cannot break the XML: "a<b" is written as "a&lt;b"
// and the stream reader turns it back.
QString escaped(const QString &text) { return text.toHtmlEscaped(); }

} // namespace

QString MacroEdit::fileStem(const QString &fileName)
{
    // Only the last suffix goes: "code.c" is "code.", "macro" (no dot) is "macro.".
    const QFileInfo info(fileName);
    return info.completeBaseName() + QLatin1Char('.');
}

// Exports what the editor shows, including typing not yet saved to the record. An empty editor
// exports nothing, not even the variables.
void MacroEdit::onSaveCode()
{
    const QString text = mEditor->text();
    if (text.isEmpty())
        return;
    const bool en = englishUi;
    QString file = VtlDialogs::saveFileName(this, en ? tr("Select a location to store") : tr("选择要存储的位置"),
                                            LastFolder::get(), QStringLiteral("TEXT Files (*.txt)"), {true, true});
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".txt");
    QString error;
    // The variable file is written only once the code file has been, so a failed export does not
    // leave new variables beside old code.
    if (!safeWriteFile(file, text.toLocal8Bit(), &error)) {
        warn((en ? tr("The code could not be exported: %1") : tr("代码导出失败：%1")).arg(error));
        return;
    }
    writeVarXml(fileStem(file));
}

// Writes the variable table as it is displayed, with the column headers as element names. The
// names thus depend on the interface language at the time of the export.
void MacroEdit::writeVarXml(const QString &stem)
{
    QDir().mkpath(AppPaths::inProgramFolder(QStringLiteral("script")));
    QStringList headers;
    for (int c = 0; c < mVarTable->columnCount(); ++c) {
        const QTableWidgetItem *h = mVarTable->horizontalHeaderItem(c);
        headers << (h ? h->text() : QString());
    }
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // The last table row is the entry for a new variable, not a variable: three rows mean two
    // variables to write. With that row alone, an empty root element is written.
    const int rows = mVarTable->rowCount() - 1;
    if (rows <= 0) {
        xml += QStringLiteral("<宏指令变量 />\n");
    } else {
        xml += QStringLiteral("<宏指令变量 >\n");
        for (int r = 0; r < rows; ++r) {
            xml += QStringLiteral("<变量>\n");
            for (int c = 0; c < headers.size(); ++c) {
                const QTableWidgetItem *cell = mVarTable->item(r, c);
                // Both values go through a single arg() call, so a "%1" inside a cell's text is
                // not taken for a placeholder.
                xml += QStringLiteral("<%1>%2</%1>\n").arg(headers.at(c), escaped(cell ? cell->text() : QString()));
            }
            xml += QStringLiteral("</变量>\n");
        }
        xml += QStringLiteral("</宏指令变量 >\n");
    }
    QString error;
    if (!safeWriteFile(varFilePath(stem), xml.toUtf8(), &error))
        warn((englishUi ? tr("The variables could not be exported: %1") : tr("变量导出失败：%1")).arg(error));
}

void MacroEdit::onLoadCode()
{
    if (!mCurMacroItem || mCurMacroItem == mMacroRoot)
        return;
    const bool en = englishUi;
    const QString file = VtlDialogs::openFileName(this, en ? tr("Choose the file to load") : tr("选择要载入的文件"),
                                                  LastFolder::get(), QStringLiteral("TEXT Files (*.c *.txt)"));
    if (file.isEmpty())
        return;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        warn((en ? tr("The file %1 could not be read: %2") : tr("无法读取文件%1：%2")).arg(file, in.errorString()));
        return;
    }
    const QByteArray bytes = in.readAll();
    QString text;
    // This recognises a byte order mark: a file starting with one is decoded by it, any other is
    // read in the local 8-bit encoding, which is also what onSaveCode() writes.
    if (auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decode(*encoding);
        text = decode(bytes);
    } else {
        text = QString::fromLocal8Bit(bytes);
    }
    mEditor->clear();
    mEditor->setText(text);
    // The imported code is only in the editor so far; the mark makes closing or switching entries
    // ask about it. The variables read next go into the record at once.
    mEditor->setModified(true);
    readVarXml(fileStem(file));
}

// Reads the variable file belonging to the code file. No such file is a normal case and passes
// silently. Rows taken before a refused row or an XML error stay imported, and all problems are
// collected into one message at the end.
void MacroEdit::readVarXml(const QString &stem)
{
    QFile file(varFilePath(stem));
    if (!file.exists())
        return;
    const bool en = englishUi;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        warn((en ? tr("The variable file %1 could not be read: %2") : tr("无法读取变量文件%1：%2"))
                 .arg(file.fileName(), file.errorString()));
        return;
    }
    mImportRefused.clear();
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QStringLiteral("变量") && !readVarElement(reader))
            break;
    }
    QStringList problems = mImportRefused;
    if (reader.hasError())
        problems << (en ? tr("line %1: %2") : tr("第%1行：%2")).arg(reader.lineNumber()).arg(reader.errorString());
    if (!problems.isEmpty())
        warn((en ? tr("Some variables of %1 were not imported:\n") : tr("%1中的部分变量未导入：\n")).arg(file.fileName())
             + problems.join(QLatin1Char('\n')));
}

// Reads one variable from just after its start tag and adds it to the open entry. True lets the
// caller go on to the next row, even if this one was refused; false means the XML has ended or is
// broken.
bool MacroEdit::readVarElement(QXmlStreamReader &reader)
{
    const QStringList names = macroVarHeaders(false) + macroVarHeaders(true);
    mImportAddress.clear();
    mImportLengthWords = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError())
            return false;
        if (token == QXmlStreamReader::EndElement && reader.name() == QStringLiteral("变量"))
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString element = reader.name().toString();
        if (!names.contains(element))
            continue;
        const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
        if (reader.hasError())
            return false;
        // The reader still stands inside the refused row. The caller passes over the remaining
        // fields, as it reacts only to the next row's start tag.
        if (!applyImportedField(element, text))
            return true;   // this row is refused; the next one is read
    }
    if (reader.atEnd() || reader.hasError())
        return false;

    // A row counts only as one typed into the variable dialog would: a valid name and an
    // address the address check takes for the data type.
    const bool en = englishUi;
    const QString rowName = mCurVar.sName;
    if (!MacroNames::isValidVariableName(rowName)) {
        mImportRefused << (en ? tr("%1: invalid variable name") : tr("%1：变量名无效")).arg(rowName);
        return true;
    }
    if (!mImportAddress.isEmpty()) {
        PlcAddress address;
        const int kind = mCurVar.nDataType == 0 ? 0 : 1;
        const int code = AddressText::parse(&address, mImportAddress, kind, project.systemParams);
        // The parser answers 1 for an address it accepts; other codes are turned into the reason
        // shown to the user.
        if (code != 1) {
            mImportRefused << QStringLiteral("%1: %2 %3").arg(rowName, mImportAddress, AddressText::message(code));
            return true;
        }
        mCurVar.address = address;
    }
    const int words = varSettingWidget::addressWords(mCurVar.nDataType);
    // The file gives the length in words, nLength counts elements. With two words per element, 6
    // words become 3 elements and the address length is 3 * 2 = 6; 1 word would give 0 and is
    // raised to 1 element.
    if (mImportLengthWords > 0)
        mCurVar.nLength = qMax(1, mImportLengthWords / words);
    mCurVar.address.nLength = mCurVar.nLength * words;

    MacroRecord *record = currentRecord();
    if (!record)
        return true;
    const bool added = record->addVariable(mCurVar);
    record->setCompiled(false);
    if (!added) {
        mImportRefused << (en ? tr("%1: the macro has a variable of that name") : tr("%1：宏中已有同名变量")).arg(rowName);
        return true;
    }
    // The variable takes over the row reserved for a new one, and a fresh row is appended behind
    // it. This keeps the last row free, which writeVarXml() counts on.
    setVarRow(mCurVar, mVarTable->rowCount() - 1);
    appendNewVarRow(tr("新建(单击右键)"), tr("New(right-click)"));
    return true;
}

// Puts one field's text into mCurVar or the import members. False refuses the whole row, after the
// reason was added to mImportRefused.
bool MacroEdit::applyImportedField(const QString &element, const QString &text)
{
    const bool en = englishUi;
    const QStringList headers = macroVarHeaders(en);
    const int column = headers.indexOf(element);
    if (column < 0)
        return true;   // the other language's field: set nothing
    switch (column) {
    case 0:
        mCurVar.sName = text;
        return true;
    case 1: {
        const int type = macroDataTypeTexts(en).indexOf(text);
        if (type < 0) {
            mImportRefused << (en ? tr("%1: unknown data type \"%2\"") : tr("%1：未知数据类别\"%2\"")).arg(mCurVar.sName, text);
            return false;
        }
        mCurVar.nDataType = type;
        return true;
    }
    case 2:
        // Kept in words until the row is complete, because the conversion needs the data type.
        mImportLengthWords = text.trimmed().toInt();
        return true;
    case 3: {
        const int access = macroAccessTexts(en).indexOf(text);
        if (access < 0) {
            mImportRefused << (en ? tr("%1: unknown access \"%2\"") : tr("%1：未知读写属性\"%2\"")).arg(mCurVar.sName, text);
            return false;
        }
        mCurVar.nAccess = access;
        return true;
    }
    case 4:
        // The address type follows from the address itself when that is parsed.
        return true;
    case 5:
        // Parsed only after the whole row is read, since the check depends on the data type.
        mImportAddress = text.trimmed();
        return true;
    default:
        return true;
    }
}
