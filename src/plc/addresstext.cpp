/*
 * Turns typed address text into a PlcAddress record or a refusal code. parse tries the internal
 * LB, LW and RWI forms first and hands bracketed text to parsePlc, which finds the device among
 * the links and leaves register and number to AddrLib. Both write to the record only after the
 * last check has passed, so a refusal cannot leave it half filled. checkEdit runs the same path
 * for an input field and words a refusal through message.
 */
#include "plc/addresstext.h"

#include "core/addrlibclient.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "format/compiledaddr.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace AddressText {

namespace {

// The index is the position in the table and is not checked: 0 LB, 1 LW, 2 RWI, 3 bracketed
// device. Reordering the table means changing the calls in parse.
const QRegularExpression &pattern(int which)
{
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("^lb([0-9]*[0-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^lw([0-9]*[0-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^rwi([0-9]*[0-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^\\[\\S{1,255}\\]\\S{1,255}$"), QRegularExpression::CaseInsensitiveOption),
    };
    return patterns[which];
}

// A digit string of any length: above 4095 (also beyond any integer type) is out of range.
bool withinInternalRange(const QString &digits)
{
    int first = 0;
    // Leading zeros do not count towards the size, but the last digit stays, so "000" becomes "0"
    // and "0004095" becomes "4095".
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    // More than four significant digits is refused before toInt, which returns 0 on overflow and
    // would let a huge number pass.
    if (digits.size() - first > 4)
        return false;
    return digits.mid(first).toInt() <= INTERNAL_LAST;
}

} // namespace

int parse(PlcAddress *address, const QString &text, int kind, const QVector<PlcLink> &links)
{
    // Blanks alone count as empty, but the patterns see the untrimmed text, so " LB5" ends as
    // BadFormat.
    if (text.trimmed().isEmpty())
        return AddrLib::Empty;
    if (pattern(0).match(text).hasMatch()) {
        if (kind != 0)
            return AddrLib::WrongKind;
        const QString digits = text.mid(2);
        if (!withinInternalRange(digits))
            return AddrLib::OutOfRange;
        address->nConnect = 0;
        address->nRegIndex = 0;
        address->bWordAddr = 0;
        address->sShowAddr = text;
        address->sAddrNum = digits;
        address->sRegName = QStringLiteral("LB");
        address->sConnectName = QString();
        address->nLength = 1;
        return AddrLib::Accepted;
    }
    const bool lw = pattern(1).match(text).hasMatch();
    if (lw || pattern(2).match(text).hasMatch()) {
        if (kind != 1)
            return AddrLib::WrongKind;
        // The prefix length separates name from digits: "RWI12" gives "12" with register index 2,
        // "LW12" gives "12" with index 1.
        const int prefix = lw ? 2 : 3;
        const QString digits = text.mid(prefix);
        if (!withinInternalRange(digits))
            return AddrLib::OutOfRange;
        address->nConnect = 0;
        address->nRegIndex = lw ? 1 : 2;
        address->bWordAddr = 1;
        address->sShowAddr = text;
        address->sAddrNum = digits;
        address->sRegName = text.left(prefix);
        address->sConnectName = QString();
        address->nLength = 1;
        return AddrLib::Accepted;
    }
    if (pattern(3).match(text).hasMatch())
        return parsePlc(address, text, kind, links);
    return AddrLib::BadFormat;
}

int parsePlc(PlcAddress *address, const QString &text, int kind, const QVector<PlcLink> &links)
{
    // "[PLC]D100" splits into "[PLC" and "D100"; a second closing bracket makes three parts and is
    // refused.
    const QStringList parts = text.split(QLatin1Char(']'));
    if (parts.size() != 2)
        return AddrLib::BadFormat;
    const QString device = QString(parts.at(0)).remove(QLatin1Char('['));
    const QString rest = parts.at(1);

    int linkPosition = 0;
    const PlcProtocol *found = nullptr;
    // The inner break leaves only the protocol loop, so the outer condition also tests found. With
    // duplicate device names the first link wins.
    for (int i = 0; i < links.size() && !found; ++i) {
        for (const PlcProtocol &p : links.at(i).protocols) {
            if (p.sDeviceName.compare(device, Qt::CaseInsensitive) == 0) {
                found = &p;
                // Counted from 1, because 0 in nConnect marks an internal address: a device in the
                // second link is stored as 2.
                linkPosition = i + 1;
                break;
            }
        }
    }
    if (!found)
        return AddrLib::NoDevice;

    QString regName, number;
    // Kinds here are 0 and 1, while the library takes 1 for bit and 2 for word.
    const int code = AddrLib::checkStrAddr(found->sMaker, found->sProtocol, rest, kind + 1, &regName, &number);
    if (code != AddrLib::Accepted)
        return code;
    address->nConnect = qint8(linkPosition);
    address->nRegIndex = qint8(found->driver.registerNames.indexOf(regName));
    address->bWordAddr = qint8(kind);
    address->sShowAddr = text;
    address->sAddrNum = number;
    address->sRegName = regName;
    address->sConnectName = device;
    address->nLength = 1;
    return code;
}

int parse(PlcAddress *address, const QString &text, int kind, const SystemParams *params)
{
    // Without parameters the link list is empty: internal addresses still parse, and a well-formed
    // bracketed one gets NoDevice.
    return parse(address, text, kind, params ? params->plcLinks : QVector<PlcLink>());
}

bool checkEdit(PlcAddress *address, const QString &label, QLineEdit *edit, int kind, const SystemParams *params,
               QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"), QString(), QMessageBox::NoButton, parent);
    box.addButton(QCoreApplication::translate("MainWindow", "确定"), QMessageBox::AcceptRole);

    const int code = parse(address, edit->text(), kind, params);
    if (code == AddrLib::Accepted) {
        address->bWordAddr = qint8(kind);
        edit->setText(address->sShowAddr);
        return true;
    }
    box.setText(label + message(code));
    VtlDialogs::execBox(box);
    edit->setFocus();
    edit->selectAll();
    return false;
}

QString message(int code)
{
    // The macro only marks the literals for translation; the lookup happens at the end, under the
    // same "MainWindow" context.
    const char *text = nullptr;
    switch (code) {
    case 5: text = QT_TRANSLATE_NOOP("MainWindow", "地址值超出范围！"); break;
    case 6: text = QT_TRANSLATE_NOOP("MainWindow", "寄存器类型与地址要求不匹配！"); break;
    case 8: text = QT_TRANSLATE_NOOP("MainWindow", "输入地址不能为空！"); break;
    case 9: text = QT_TRANSLATE_NOOP("MainWindow", "没有添加该协议！"); break;
    // Takes the format refusal, 10, and any code not listed above.
    default: text = QT_TRANSLATE_NOOP("MainWindow", "输入格式错误！"); break;
    }
    return QCoreApplication::translate("MainWindow", text);
}

PlcAddress defaultAddress(bool bit)
{
    PlcAddress a;
    a.sRegName = bit ? QStringLiteral("LB") : QStringLiteral("LW");
    a.sShowAddr = bit ? QStringLiteral("LB0") : QStringLiteral("LW0");
    return a;
}

QString defaultAddressText(int kind)
{
    // Any kind other than 0 or 1 has no default and yields a null string.
    if (kind == 0)
        return QStringLiteral("LB0");
    if (kind == 1)
        return QStringLiteral("LW0");
    return QString();
}

} // namespace AddressText
