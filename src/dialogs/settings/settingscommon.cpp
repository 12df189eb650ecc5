#include "dialogs/settings/settingscommon.h"

#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "plc/addresstext.h"
#include "plc/dialogs/addressinputdialog.h"
#include "project/project.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace SettingsCommon {

namespace {
constexpr qint64 kInternalLast = 4095;

bool isInternal(const PlcAddress &address)
{
    const QString area = address.sRegName.toUpper();
    return address.nConnect == 0
           && (area == QLatin1String("LB") || area == QLatin1String("LW") || area == QLatin1String("RWI"));
}
} // namespace

int pickAddress(PlcAddress &address, int kind, QWidget *parent)
{
    AddressInputDialog::pendingKind = kind;
    AddressInputDialog keypad(&address, parent);
    return VtlDialogs::execDialog(keypad);
}

bool checkAddress(const Project &project, PlcAddress &address, const QString &label, QLineEdit *edit, int kind,
                  QWidget *parent)
{
    return AddressText::checkEdit(&address, label, edit, kind, project.systemParams, parent);
}

bool internalRunFits(const PlcAddress &start, qint64 units, qint64 *last)
{
    if (!isInternal(start) || units <= 0)
        return true;
    bool ok = false;
    const qint64 first = start.sAddrNum.toLongLong(&ok);
    if (!ok)
        return true;
    const qint64 end = first + units - 1;
    if (last)
        *last = end;
    return end <= kInternalLast;
}

bool checkRunFits(const PlcAddress &start, qint64 units, const QString &label, QLineEdit *edit, QWidget *parent)
{
    qint64 last = 0;
    if (internalRunFits(start, units, &last))
        return true;
    const QString area = start.sRegName.toUpper();
    const QString text = QCoreApplication::translate("SettingsDialogs", "%1%2个报警从%3到%4%5，超出内部地址%4%6！")
                             .arg(label)
                             .arg(units)
                             .arg(start.sShowAddr, area)
                             .arg(last)
                             .arg(kInternalLast);
    warn(parent, text);
    if (edit) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    return false;
}

void warn(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    VtlDialogs::execBox(box);
}

void fixSize(QDialog *dialog)
{
    dialog->setFixedSize(dialog->size());
}

void WordRow::load(QCheckBox *b, QLineEdit *e, QPushButton *p, bool on, const PlcAddress &stored)
{
    box = b;
    edit = e;
    button = p;
    address = stored;
    box->setChecked(on);
    edit->setText(address.sShowAddr);
    enable(on);
}

void WordRow::enable(bool on)
{
    edit->setEnabled(on);
    button->setEnabled(on);
}

void WordRow::pick(QWidget *parent)
{
    pickAddress(address, 1, parent);
    edit->setText(address.sShowAddr);
}

bool WordRow::on() const { return box->isChecked(); }

bool WordRow::check(const Project &project, const QString &label, QWidget *parent)
{
    return !on() || checkAddress(project, address, label, edit, 1, parent);
}

} // namespace SettingsCommon
