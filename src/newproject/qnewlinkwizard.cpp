/*
 * Lets the user pick the maker and driver of a serial link in the new-project wizard. The
 * constructor lists the makers that have a serial driver and preselects MODBUS with Modbus_RTU;
 * from then on a change of maker refills the series combo, and a change of series puts the
 * driver's name into the line edit. Makers are recognised by display text, so GetRealStr serves
 * both to fill the combo and to find the chosen maker again. Without a host the maker list stays
 * empty.
 */
#include "newproject/qnewlinkwizard.h"

#include "newproject/newprojecthost.h"
#include "newproject/wizardbanner.h"

namespace {

// A driver that serves serial links (1 serial, 3 both).
bool servesSerial(const PlcDriverInfo &d) { return d.nLastValue == 1 || d.nLastValue == 3; }

// The code is compared as Latin-1 text. The appended part is only marked for translation in the
// table and translated by tr when used, so its context must stay the class name; null means
// nothing is appended.
struct MakerName
{
    const char *code;
    const char *appended;
};

// The known maker codes, matched exactly, and the name each display text appends: every maker
// folder the studio ships has its row.
const MakerName kMakers[] = {
    {"AIBUS", QT_TRANSLATE_NOOP("QNewLinkWizard", "(厦门宇电)")},
    {"Custom", QT_TRANSLATE_NOOP("QNewLinkWizard", "(自定义)")},
    {"DELTA", QT_TRANSLATE_NOOP("QNewLinkWizard", "(台达)")},
    {"EMERSON", QT_TRANSLATE_NOOP("QNewLinkWizard", "(艾默生)")},
    {"FATEK", QT_TRANSLATE_NOOP("QNewLinkWizard", "(永宏)")},
    {"FUJI", QT_TRANSLATE_NOOP("QNewLinkWizard", "(富士)")},
    {"Graphic", nullptr},
    {"Haiwell", QT_TRANSLATE_NOOP("QNewLinkWizard", "(海为)")},
    {"HOLLYSYS", QT_TRANSLATE_NOOP("QNewLinkWizard", "(和利时)")},
    {"HUIXIANG", QT_TRANSLATE_NOOP("QNewLinkWizard", "(汇想)")},
    {"KEWEI", QT_TRANSLATE_NOOP("QNewLinkWizard", "(科威)")},
    {"KEYENCE", QT_TRANSLATE_NOOP("QNewLinkWizard", "(基恩士)")},
    {"Vantrel", QT_TRANSLATE_NOOP("QNewLinkWizard", "(沃岚)")},
    {"KOSTRA", QT_TRANSLATE_NOOP("QNewLinkWizard", "(禾岳)")},
    {"LETRUN", QT_TRANSLATE_NOOP("QNewLinkWizard", "(乐创)")},
    {"LG", QT_TRANSLATE_NOOP("QNewLinkWizard", "(驱动)")},
    {"midea", QT_TRANSLATE_NOOP("QNewLinkWizard", "(美的)")},
    {"MITSUBISHI", QT_TRANSLATE_NOOP("QNewLinkWizard", "(三菱)")},
    {"MODBUS", nullptr},
    {"OMRON", QT_TRANSLATE_NOOP("QNewLinkWizard", "(欧姆龙)")},
    {"PANASONIC", QT_TRANSLATE_NOOP("QNewLinkWizard", "(松下)")},
    {"POWTRAN", QT_TRANSLATE_NOOP("QNewLinkWizard", "(普传)")},
    {"QUANQIAO", QT_TRANSLATE_NOOP("QNewLinkWizard", "(全桥)")},
    {"SIEMENS", QT_TRANSLATE_NOOP("QNewLinkWizard", "(西门子)")},
    {"VIGOR", QT_TRANSLATE_NOOP("QNewLinkWizard", "(丰炜)")},
    {"XIKONG", QT_TRANSLATE_NOOP("QNewLinkWizard", "(矽控)")},
    {"XINJIE", QT_TRANSLATE_NOOP("QNewLinkWizard", "(信捷)")},
    {"YITIAN", QT_TRANSLATE_NOOP("QNewLinkWizard", "(亿天)")},
    {"youli", QT_TRANSLATE_NOOP("QNewLinkWizard", "(优利)")},
    {"YUANDA", QT_TRANSLATE_NOOP("QNewLinkWizard", "(远大)")},
};

} // namespace

QNewLinkWizard::QNewLinkWizard(NewProjectHost *host, QWidget *parent)
    : QWizardPage(parent), ui(new Ui::QNewLinkWizard), host(host)
{
    ui->setupUi(this);
    WizardBanner::show(ui->label_6);
    ui->newlinkwizard_linkname_lineedit->setText(tr("连接1"));
    for (int i = 1; i <= 256; ++i)
        ui->newlinkwizard_plcaddress_combobox->addItem(QString::number(i));
    // Looked up by text because positions start at 0: "32" stands at index 31.
    ui->newlinkwizard_plcaddress_combobox->setCurrentIndex(
        ui->newlinkwizard_plcaddress_combobox->findText(QStringLiteral("32"), Qt::MatchExactly));
    // The casts give the braced list one element type, which mixed label and combo pointers would
    // not. The widgets are only hidden: the address combo keeps its 32.
    for (QWidget *w : {static_cast<QWidget *>(ui->label_server), static_cast<QWidget *>(ui->newlinkwizard_device_combobox),
                       static_cast<QWidget *>(ui->newlinkwizard_server_combobox),
                       static_cast<QWidget *>(ui->label_plcaddress),
                       static_cast<QWidget *>(ui->newlinkwizard_plcaddress_combobox)})
        w->hide();

    QComboBox *makers = ui->newlinkwizard_linkport_combobox_2;
    makers->clear();
    QStringList list;
    if (host) {
        for (const PlcRegisterList &maker : host->serialDrivers()) {
            // A maker whose drivers are all of other kinds is left out, so a position in this
            // combo need not be the position in serialDrivers: behind one skipped maker, entry 0
            // here is maker 1 there.
            if (std::any_of(maker.drivers.cbegin(), maker.drivers.cend(), servesSerial))
                list << GetRealStr(maker.sMakerKey);
        }
    }
    makers->insertItems(0, list);
    makers->setCurrentIndex(makers->findText(tr("MODBUS"), Qt::MatchExactly));
    // Qt signals only a change of index, so the series are filled by a direct call, whether or not
    // the line above changed anything. Running twice gives the same list, as the series combo is
    // cleared before it is filled.
    makerChanged(tr("MODBUS"));
    QComboBox *series = ui->newlinkwizard_linkport_combobox_3;
    // Replaces the first entry that makerChanged selected. With no such driver findText gives -1,
    // nothing is selected and the line edit becomes empty.
    series->setCurrentIndex(series->findText(tr("Modbus_RTU"), Qt::MatchExactly));
    ui->newlinkwizard_linkport_lineEdit->setText(series->currentText());

    for (QWidget *w : {static_cast<QWidget *>(ui->label_linknum), static_cast<QWidget *>(ui->newlinkwizard_linknum_label),
                       static_cast<QWidget *>(ui->label_linkname),
                       static_cast<QWidget *>(ui->newlinkwizard_linkname_lineedit)})
        w->hide();
}

QNewLinkWizard::~QNewLinkWizard() { delete ui; }

QString QNewLinkWizard::GetRealStr(const QString &key) const
{
    const QString text = host ? host->localizedProtocolName(key) : key;
    // The match is case-sensitive and covers the whole text: "DELTA" gives "DELTA" with its
    // appended name, "MODBUS" stays as it is, and "Midea" does not match "midea".
    for (const MakerName &m : kMakers) {
        if (text == QLatin1String(m.code))
            return m.appended ? text + tr(m.appended) : text;
    }
    // A text without a row gives an empty string, not the key itself, so a new maker needs a row
    // in kMakers to show a name in the combo.
    return QString();
}

void QNewLinkWizard::on_newlinkwizard_linkport_combobox_2_currentIndexChanged(int index)
{
    makerChanged(ui->newlinkwizard_linkport_combobox_2->itemText(index));
}

void QNewLinkWizard::on_newlinkwizard_linkport_combobox_3_currentIndexChanged(int index)
{
    // The index is -1 once the combo is emptied; itemText then gives an empty string, which blanks
    // the line edit until an entry is current again.
    driverChanged(ui->newlinkwizard_linkport_combobox_3->itemText(index));
}

void QNewLinkWizard::makerChanged(const QString &text)
{
    QComboBox *series = ui->newlinkwizard_linkport_combobox_3;
    if (host) {
        for (const PlcRegisterList &maker : host->serialDrivers()) {
            // Relies on GetRealStr giving the same text as when the combo was filled, and so on
            // the same language.
            if (GetRealStr(maker.sMakerKey) != text)
                continue;
            // Cleared only once the maker is found: an unknown text keeps the old series and
            // merely goes back to the first of them.
            series->clear();
            QStringList names;
            for (const PlcDriverInfo &d : maker.drivers) {
                if (servesSerial(d))
                    names << d.sDriverName;
            }
            series->addItems(names);
            break;
        }
    }
    if (series->count() > 0)
        series->setCurrentIndex(0);
    // Written here as well, because selecting entry 0 signals nothing when it is already the
    // current one.
    ui->newlinkwizard_linkport_lineEdit->setText(series->currentText());
}

void QNewLinkWizard::driverChanged(const QString &text)
{
    ui->newlinkwizard_linkport_lineEdit->setText(ui->newlinkwizard_linkport_combobox_3->currentText());
    ui->newlinkwizard_linkport_lineEdit->setText(text);
}
