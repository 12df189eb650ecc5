/*
 * Edits the curves of a history trend live in m_Channels, one entry per curve, while the picture's
 * colours, the collection and the curve count stay in the widgets until SaveGenPage reads them.
 * Choosing a curve shows its entry, and the editing slots reach that entry through currentCurve.
 * Filling a combo box can fire the same slots as the user does, so the order of steps matters, and
 * m_bReady holds back the showing of curves while their list is rebuilt.
 */
#include "dialogs/trend/qhistrenddisplaygendlg.h"
#include "ui_qhistrenddisplaygendlg.h"

#include "controls/histrend/histrendattr.h"
#include "dialogs/dialogkit.h"
#include "core/systemsettings.h"
#include "project/project.h"

#include <QDebug>

using DialogKit::rangeText;

QHisTrendDisplayGenDlg::QHisTrendDisplayGenDlg(Project &p, QWidget *parent)
    : QWidget(parent), project(p), ui(new Ui::QHisTrendDisplayGenDlg)
{
    ui->setupUi(this);
    if (project.hasDataCollection()) {
        const HisdatalogProperty &collection = project.systemSettings->vHisdatalog.first();
        ui->DataLagger->addItem(collection.sHisdatalogName);
        for (const HisdatalogData &channel : collection.vData)
            m_ChannelNames << channel.sAddrName;
    }
    // The first entry becomes current and names the first curve after the first channel.
    ui->CB_DataSource->addItems(m_ChannelNames);
    qDebug() << " setup";
    m_bReady = true;
}

QHisTrendDisplayGenDlg::~QHisTrendDisplayGenDlg() { delete ui; }

// Answers the zero-based position of the chosen curve, or -1 when none is chosen. A list that is
// too short grows first: entry "3" is position 2, so one channel becomes three, and callers may
// index with any answer that is not negative.
int QHisTrendDisplayGenDlg::currentCurve()
{
    const int p = ui->CB_CurrentValue->currentIndex();
    if (p < 0)
        return -1;
    if (p >= m_Channels.size())
        m_Channels.resize(p + 1);
    return p;
}

void QHisTrendDisplayGenDlg::on_CB_CurrentValue_currentIndexChanged(int index)
{
    if (!m_bReady)
        return;
    const int p = qMax(0, index);
    if (p >= m_Channels.size())
        return;
    // Making the entry current shows it again through this slot: only when it is not yet.
    if (ui->CB_CurrentValue->currentIndex() != p && p < ui->CB_CurrentValue->count()) {
        ui->CB_CurrentValue->setCurrentIndex(p);
        return;
    }
    // A copy, not a reference: setCurrentIndex below can run the data source slot, which writes
    // sName of this same curve, and the isEmpty test must still see the old name.
    const QString name = m_Channels.at(p).sName;
    const int found = ui->CB_DataSource->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found == 0) {
        ui->CB_DataSource->setCurrentIndex(0);
    } else {
        ui->CB_DataSource->setCurrentIndex(found >= 0 ? found : 0);
        // A curve without a name shows the channel of its own position.
        if (name.isEmpty())
            ui->CB_DataSource->setCurrentIndex(p);
    }
    const HisTrendChannel c = m_Channels.at(p);
    ui->LE_Min->setText(rangeText(c.dMin));
    ui->LE_Max->setText(rangeText(c.dMax));
    DialogKit::trendSwatch.show(ui->PB_showColor, c.cColor);
    // Widths count from 1 and entries from 0: width 3 is entry 2, and
    // on_CB_lineStyle_currentIndexChanged adds the 1 again.
    DialogKit::selectIndex(ui->CB_lineStyle, c.nWidth - 1);
}

void QHisTrendDisplayGenDlg::on_CB_DataSource_currentTextChanged(const QString &text)
{
    const int p = currentCurve();
    if (p >= 0)
        m_Channels[p].sName = text;
}

void QHisTrendDisplayGenDlg::on_CB_lineStyle_currentIndexChanged(int index)
{
    const int p = currentCurve();
    if (p >= 0 && index >= 0)
        m_Channels[p].nWidth = index + 1;
}

void QHisTrendDisplayGenDlg::on_LE_Min_editingFinished()
{
    const int p = currentCurve();
    if (p >= 0)
        m_Channels[p].dMin = DialogKit::numberOf(ui->LE_Min->text());
}

void QHisTrendDisplayGenDlg::on_LE_Max_editingFinished()
{
    const int p = currentCurve();
    if (p >= 0)
        m_Channels[p].dMax = DialogKit::numberOf(ui->LE_Max->text());
}

void QHisTrendDisplayGenDlg::setCheckLineColor(const QColor &colour)
{
    DialogKit::trendSwatch.show(ui->PB_showColor, colour);
    const int p = currentCurve();
    if (p >= 0)
        m_Channels[p].cColor = DialogKit::trendSwatch.colour(ui->PB_showColor);
}

// These two colours belong to the whole picture, so no curve is touched: the button holds the
// colour until SaveGenPage, where BackColor becomes m_BackgroundColor and BGColor becomes
// m_BottomColor.
void QHisTrendDisplayGenDlg::setBackColor(const QColor &colour) { DialogKit::trendSwatch.show(ui->BackColor, colour); }
void QHisTrendDisplayGenDlg::setBGColor(const QColor &colour) { DialogKit::trendSwatch.show(ui->BGColor, colour); }

void QHisTrendDisplayGenDlg::on_NumberofCurve_currentIndexChanged(int index)
{
    m_bReady = false;
    const int n = index + 1;
    const int available = int(m_ChannelNames.size());
    ui->CB_CurrentValue->clear();
    // No more curves than the collection has channels.
    if (n > available) {
        // Moving the selector runs this slot again, and that run fills the list and sets m_bReady.
        // With 3 channels and 5 curves asked for, index 4 becomes 2 and the second run adds
        // entries 1 to 3.
        ui->NumberofCurve->setCurrentIndex(available - 1);
        return;
    }
    for (int i = 1; i <= n; ++i)
        ui->CB_CurrentValue->addItem(QString::number(i));
    // The list only grows here: going from 4 curves to 2 and back finds the settings of curves 3
    // and 4 unchanged.
    if (n - 1 >= m_Channels.size())
        m_Channels.resize(n);
    m_bReady = true;
    on_CB_CurrentValue_currentIndexChanged(0);
}

void QHisTrendDisplayGenDlg::pickColour(QPushButton *button, void (QHisTrendDisplayGenDlg::*setter)(const QColor &))
{
    QColor chosen;
    if (DialogKit::chooseColor(DialogKit::trendSwatch.colour(button), &chosen, this))
        (this->*setter)(chosen);
}

void QHisTrendDisplayGenDlg::on_BGColor_clicked() { pickColour(ui->BGColor, &QHisTrendDisplayGenDlg::setBGColor); }
void QHisTrendDisplayGenDlg::on_BackColor_clicked() { pickColour(ui->BackColor, &QHisTrendDisplayGenDlg::setBackColor); }
void QHisTrendDisplayGenDlg::on_PB_showColor_clicked()
{
    pickColour(ui->PB_showColor, &QHisTrendDisplayGenDlg::setCheckLineColor);
}

void QHisTrendDisplayGenDlg::InitGenPage()
{
    setBackColor(QColor(240, 240, 240));
    setBGColor(QColor(255, 255, 0));
    DialogKit::trendSwatch.show(ui->PB_showColor, QColor(255, 0, 0));
    on_CB_CurrentValue_currentIndexChanged(0);
    on_CB_DataSource_currentTextChanged(ui->CB_DataSource->currentText());
    on_NumberofCurve_currentIndexChanged(ui->NumberofCurve->currentIndex());
}

void QHisTrendDisplayGenDlg::LoadGenPage(QGraphicsItem *item)
{
    const auto *control = dynamic_cast<const QHistrendAttr *>(item);
    if (!control) {
        InitGenPage();
        return;
    }
    setBackColor(control->m_BackgroundColor);
    setBGColor(control->m_BottomColor);
    DialogKit::selectText(ui->DataLagger, control->m_CollectName);
    DialogKit::selectText(ui->NumberofCurve, QString::number(control->m_CurveNum));
    // Assigned after the curve count is selected, because that selection can run
    // on_NumberofCurve_currentIndexChanged, which works on m_Channels; the control's own curves
    // replace whatever it left there.
    m_Channels = control->m_Channels;
    DialogKit::selectText(ui->CB_CurrentValue, QString::number(control->m_CurntChanel));
    on_CB_CurrentValue_currentIndexChanged(ui->CB_CurrentValue->currentIndex());
    on_CB_DataSource_currentTextChanged(ui->CB_DataSource->currentText());
    on_NumberofCurve_currentIndexChanged(ui->NumberofCurve->currentIndex());
}

void QHisTrendDisplayGenDlg::SaveGenPage(QHistrendAttr *item) const
{
    if (!item)
        return;
    item->m_Channels = m_Channels;
    item->m_BackgroundColor = DialogKit::trendSwatch.colour(ui->BackColor);
    item->m_BottomColor = DialogKit::trendSwatch.colour(ui->BGColor);
    // m_Channels may hold more entries than there are curves, so this number tells how many count.
    // With no entry selected it is 0.
    item->m_CurveNum = ui->NumberofCurve->currentIndex() < 0 ? 0 : ui->NumberofCurve->currentText().toInt();
    item->m_CollectName = ui->DataLagger->currentText();
    item->m_CurntChanel = ui->CB_CurrentValue->currentText().toInt();
    qDebug() << " pItem->m_CurntChanel" << item->m_CurntChanel;
}
