#include "dialogs/datadisplay/qvaluepagetools.h"

#include "core/doublevalidator.h"
#include "core/globals.h"
#include "core/vtldialogs.h"
#include "dialogs/dialogkit.h"
#include "plc/addresstext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace QValuePageTools {

QCheckBox *checkOf(QWidget *parent, const char *name, const QString &text)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QLineEdit *editOf(QWidget *parent, const char *name, const QString &text)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QHBoxLayout *withButton(QWidget *field, QWidget *button)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}

bool numberField(QLineEdit *edit, const QString &label, QWidget *parent)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    text.toDouble(&ok);
    if (ok)
        return true;
    VtlDialogs::ask(parent, QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    label + (englishUi ? QObject::tr(" is not a number") : QObject::tr("不是数字")), QMessageBox::Ok);
    edit->setFocus();
    edit->selectAll();
    return false;
}

bool limitField(QLineEdit *edit, int base, const QString &label, QWidget *parent)
{
    if (base == 10)
        return numberField(edit, label, parent);
    const QString text = edit->text().trimmed();
    bool ok = text.isEmpty();
    if (!ok)
        text.toULongLong(&ok, base);
    if (ok)
        return true;
    VtlDialogs::ask(parent, QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    label + (englishUi ? QObject::tr(" is not a number") : QObject::tr("不是数字")), QMessageBox::Ok);
    edit->setFocus();
    edit->selectAll();
    return false;
}

QString limitToRecord(const QString &shown, int base, bool hexKept)
{
    const QString text = shown.trimmed();
    if (text.isEmpty() || base == 10 || (base == 16 && hexKept))
        return text;
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, base);
    return ok ? QString::number(value) : text;
}

QString limitToShown(const QString &stored, int base, bool hexKept)
{
    const QString text = stored.trimmed();
    if (text.isEmpty() || base == 10 || (base == 16 && hexKept))
        return text;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value >= 0 ? QString::number(quint64(value), base) : text;
}

int limitBase(const QLineEdit *edit)
{
    const auto *validator = qobject_cast<const DoubleValidator *>(edit->validator());
    return validator ? validator->numberBase : 10;
}

LimitRows limitRows(QGroupBox *group, QGridLayout *grid, const char *const names[9], const QString &topLabel,
                    const QString &bottomLabel)
{
    using DialogKit::addressButton;
    LimitRows rows;
    rows.source = DialogKit::named<QComboBox>(group, names[0]);
    rows.source->addItems({pickQvaluepages("常量", "Const"), pickQvaluepages("地址", "Addr")});
    rows.top = editOf(group, names[1]);
    rows.bottom = editOf(group, names[2]);
    rows.topAddress = editOf(group, names[3], AddressText::defaultAddressText(1));
    rows.bottomAddress = editOf(group, names[4], AddressText::defaultAddressText(1));
    rows.topButton = addressButton(group, names[5]);
    rows.bottomButton = addressButton(group, names[6]);
    grid->addWidget(DialogKit::label(group, "label_18", pickQvaluepages("范围类型：", "RangeType:")), 0, 0);
    grid->addWidget(rows.source, 0, 1);
    grid->addWidget(DialogKit::label(group, names[7], topLabel), 1, 0);
    auto *top = withButton(rows.top, rows.topAddress);
    top->addWidget(rows.topButton);
    grid->addLayout(top, 1, 1);
    grid->addWidget(DialogKit::label(group, names[8], bottomLabel), 2, 0);
    auto *bottom = withButton(rows.bottom, rows.bottomAddress);
    bottom->addWidget(rows.bottomButton);
    grid->addLayout(bottom, 2, 1);
    return rows;
}

} // namespace QValuePageTools
