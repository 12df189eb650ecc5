#include "dialogs/dialogkit.h"

#include "core/colorbutton.h"
#include "core/colortext.h"
#include "core/globals.h"
#include "core/lastfolder.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "items/itempropertyeditor.h"
#include "items/itemtools.h"
#include "plc/addresstext.h"
#include "plc/dialogs/addressinputdialog.h"
#include "project/project.h"
#include "project/projecttitle.h"
#include "format/compiledaddr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleValidator>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace DialogKit {

namespace {

bool isInternal(const PlcAddress &address)
{
    const QString area = address.sRegName.toUpper();
    return address.nConnect == 0
           && (area == QLatin1String("LB") || area == QLatin1String("LW") || area == QLatin1String("RWI"));
}
} // namespace

void Swatch::show(QPushButton *button, const QColor &colour) const
{
    if (!keptAs) {
        button->setStyleSheet(ColorText::swatchSheet(colour));
        return;
    }
    QColor opaque = asRgb ? QColor(colour.rgb()) : colour;
    opaque.setAlpha(255);
    button->setStyleSheet(ColorText::swatchSheet(opaque));
    button->setProperty(keptAs, opaque);
}

QColor Swatch::colour(const QPushButton *button) const
{
    if (keptAs) {
        const QVariant kept = button->property(keptAs);
        if (kept.isValid())
            return kept.value<QColor>();
    }
    if (unpainted.isValid())
        return unpainted;
    QColor c = button->palette().color(QPalette::Window);
    c.setAlpha(255);
    return c;
}

bool Swatch::choose(const QPushButton *button, QColor *chosen, QWidget *parent) const
{
    return chooseColor(colour(button), chosen, parent);
}

bool chooseColor(const QColor &initial, QColor *chosen, QWidget *parent)
{
    // The studio's colour button, never shown: only its dialog is used, over the parent.
    ColorButton chooser(parent);
    chooser.hide();
    chooser.setColor(initial);
    chooser.showColorDialog();
    if (!chooser.isColorChosen())
        return false;
    *chosen = chooser.color();
    return true;
}

bool checkAddress(const Project &project, PlcAddress *address, const QString &label, QLineEdit *edit, int kind,
                  QWidget *parent)
{
    return AddressText::checkEdit(address, label, edit, kind, project.systemParams, parent);
}

bool enterAddress(PlcAddress *address, int kind, QWidget *parent, QLineEdit *field)
{
    if (!field) {
        AddressInputDialog keypad(address, kind, parent);
        return VtlDialogs::execDialog(keypad) == QDialog::Accepted;
    }
    AddressInputDialog keypad(address, field->text(), kind, parent);
    if (VtlDialogs::execDialog(keypad) != QDialog::Accepted)
        return false;
    field->setText(address->sShowAddr);
    return true;
}

void warnTitled(QWidget *parent, const QString &text, bool information)
{
    QMessageBox box(information ? QMessageBox::Information : QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    text, QMessageBox::NoButton, parent);
    box.addButton(englishUi ? QStringLiteral("Ok") : QStringLiteral("确定"), QMessageBox::AcceptRole);
    VtlDialogs::execBox(box);
}

void warnUntitled(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    VtlDialogs::execBox(box);
}

int entryValue(const QComboBox *combo, int index)
{
    const QVariant data = combo->itemData(index);
    return data.isValid() ? data.toInt() : index;
}

int currentValue(const QComboBox *combo, int fallback)
{
    const int i = combo->currentIndex();
    return i < 0 ? fallback : entryValue(combo, i);
}

void selectValue(QComboBox *combo, int code)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (entryValue(combo, i) == code) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->addItem(QString::number(code), code);
    combo->setCurrentIndex(combo->count() - 1);
}

void fillNumbers(QComboBox *combo, int from, int to)
{
    for (int n = from; n <= to; ++n)
        combo->addItem(QString::number(n), n);
}

void fillPatterns(QComboBox *combo)
{
    const int first = combo->count();
    ColorText::fillPatternCombo(combo);
    for (int i = first; i < combo->count(); ++i)
        combo->setItemData(i, i - first);
}

void selectIndex(QComboBox *combo, int index)
{
    if (index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

void selectText(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

namespace {
// The entry's stored name, when it differs from what the entry shows.
constexpr int kStoredTargetRole = Qt::UserRole + 7;

int targetEntry(const QComboBox *combo, const QString &stored)
{
    const int exact = combo->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (exact >= 0)
        return exact;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i, kStoredTargetRole).isNull() && combo->itemText(i).compare(stored, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
} // namespace

QString projectFolder(const Project &project)
{
    const QString file = QDir::fromNativeSeparators(ProjectTitle::filePath(project));
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

QString pictureFolder(const Project *project)
{
    return LastFolder::firstExisting(
        {LastFolder::get(LastFolder::Kind::Picture), project ? projectFolder(*project) : QString()});
}

void pictureChosen(const QString &file) { LastFolder::chose(LastFolder::Kind::Picture, file); }

bool keepTarget(QComboBox *combo, const QString &stored, const Project &project)
{
    if (targetEntry(combo, stored) >= 0)
        return false;
    for (int i = 0; i < combo->count(); ++i) {
        if (!combo->itemData(i, kStoredTargetRole).isNull() && combo->itemData(i, kStoredTargetRole).toString() == stored) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    const auto tr = [](const char *text) { return QCoreApplication::translate("DialogKit", text); };
    const bool missing = project.sceneIndexByName(stored) < 0;
    const QString shown = missing ? (englishUi ? tr("%1 (missing)") : tr("%1（不存在）")).arg(stored) : stored;
    combo->insertItem(0, shown, QVariant());
    combo->setItemData(0, stored, kStoredTargetRole);
    if (missing)
        combo->setItemData(0, QColor(Qt::red), Qt::ForegroundRole);
    combo->setCurrentIndex(0);
    return true;
}

void showTarget(QComboBox *combo, const QString &stored, const Project &project)
{
    if (!keepTarget(combo, stored, project))
        combo->setCurrentIndex(targetEntry(combo, stored));
}

QString targetOf(const QComboBox *combo)
{
    const int current = combo->currentIndex();
    if (current < 0)
        return QString();
    const QVariant stored = combo->itemData(current, kStoredTargetRole);
    return stored.isNull() ? combo->itemText(current) : stored.toString();
}

qint16 fontSizeOf(const QComboBox *combo)
{
    if (combo->currentIndex() < 0)
        return 0;
    bool ok = false;
    const short v = combo->currentText().toShort(&ok);
    return ok ? qint16(v) : qint16(0);
}

int fillLanguages(QComboBox *combo, const Project &project, int storedCount, int storedCurrent)
{
    combo->clear();
    const QVector<QString> names = project.systemParams ? project.systemParams->languageNames : QVector<QString>();
    for (const QString &name : names)
        combo->addItem(name);
    if (combo->count() == 0)
        combo->addItem(QStringLiteral("1"));
    const int languages = combo->count();
    combo->setCurrentIndex(storedCount == languages && storedCurrent >= 0 && storedCurrent < languages ? storedCurrent
                                                                                                      : 0);
    return languages;
}

QString numberText(double value) { return QString::number(value, 'g', 10); }

QString rangeText(double value) { return QString::number(value, 'g', 6); }

double numberOf(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

void setRangeValidator(QObject *owner, double lo, double hi, std::initializer_list<QLineEdit *> edits)
{
    for (QLineEdit *edit : edits) {
        auto *validator = new QDoubleValidator(lo, hi, 0, owner);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        const QValidator *old = edit->validator();
        edit->setValidator(validator);
        delete old;
    }
}

void clampText(QLineEdit *edit, double lo, double hi, double fallback)
{
    bool ok = false;
    const double v = edit->text().toDouble(&ok);
    if (edit->text().isEmpty() || !ok || v > hi || v < lo)
        edit->setText(QString::number(fallback, 'g', 10));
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
    return end <= INTERNAL_LAST;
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
                             .arg(INTERNAL_LAST);
    warnUntitled(parent, text);
    if (edit) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    return false;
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

void WordRow::pick(QWidget *parent) { enterAddress(&address, 1, parent, edit); }

bool WordRow::on() const { return box->isChecked(); }

bool WordRow::check(const Project &project, const QString &label, QWidget *parent)
{
    return !on() || checkAddress(project, &address, label, edit, 1, parent);
}

QDialogButtonBox *makeButtonBox(QDialog *dialog, const char *context)
{
    auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    auto *box = new QDialogButtonBox(dialog);
    box->addButton(englishUi ? tr("Ok") : tr("确定"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("okButton"));
    box->addButton(englishUi ? tr("Cancel") : tr("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelButton"));
    box->addButton(englishUi ? tr("Help") : tr("帮助"), QDialogButtonBox::HelpRole)->setObjectName(QStringLiteral("helpButton"));
    return box;
}

void setDialogFrame(QWidget *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void fixSize(QDialog *dialog)
{
    dialog->setFixedSize(dialog->size());
}

QGraphicsItem *showPreviewCopy(QGraphicsScene *scene, QGraphicsItem *item)
{
    scene->clear();
    QGraphicsItem *copy = nullptr;
    ItemTools::cloneItem(copy, item);
    if (!copy)
        return nullptr;
    ItemPropertyEditor editor(copy);
    editor.setWidth(100);
    editor.setHeight(100);
    scene->addItem(copy);
    copy->setFlag(QGraphicsItem::ItemIsSelectable, false);
    copy->setFlag(QGraphicsItem::ItemIsMovable, false);
    return copy;
}

void showPair(QWidget *label, QWidget *field, bool visible)
{
    label->setVisible(visible);
    field->setVisible(visible);
}

QGroupBox *group(QWidget *parent, const char *name, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    new QGridLayout(box);
    return box;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

void row(QGroupBox *box, int r, QWidget *label, QWidget *field, QWidget *extra)
{
    auto *grid = static_cast<QGridLayout *>(box->layout());
    grid->addWidget(label, r, 0);
    grid->addWidget(field, r, 1);
    if (extra)
        grid->addWidget(extra, r, 2);
}

QPushButton *addressButton(QWidget *parent, const char *name)
{
    auto *b = named<QPushButton>(parent, name);
    b->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(true);
    b->setFlat(true);
    return b;
}

QFrame *line(QWidget *parent)
{
    auto *l = named<QFrame>(parent, "line_2");
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace DialogKit
