// The PLC links and devices of the project tree: opening, adding, editing, renaming and
// deleting them, and the serial settings a link takes from its first device.
#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "mainwindow/mytreewidget.h"
#include "plc/dialogs/linkdialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {

// The comparison is exact and case-sensitive, and the first link wins if two share a name. Callers
// must test for -1 before indexing.
int findLink(const QVector<PlcLink> &links, const QString &name)
{
    for (int i = 0; i < links.size(); ++i) {
        if (links.at(i).sLinkName == name)
            return i;
    }
    return -1;
}

int findDevice(const PlcLink &link, const QString &name)
{
    for (int i = 0; i < link.protocols.size(); ++i) {
        if (link.protocols.at(i).sDeviceName == name)
            return i;
    }
    return -1;
}

// Every device name of the project but the one being edited.
QStringList otherDeviceNames(const QVector<PlcLink> &links, int linkPosition, int devicePosition)
{
    QStringList names;
    for (int i = 0; i < links.size(); ++i) {
        for (int j = 0; j < links.at(i).protocols.size(); ++j) {
            // A name is left out only when both positions agree. With (1, 0) the first device of
            // the second link is skipped, while (-1, -1) matches no place and keeps all names.
            if (i != linkPosition || j != devicePosition)
                names << links.at(i).protocols.at(j).sDeviceName;
        }
    }
    return names;
}

void warn(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    VtlDialogs::execBox(box);
}

} // namespace

// Turns the tree text into a link position, edits that link in a dialog and stores the result only
// if it is accepted. The network and CAN entries are addressed by fixed positions 3 and 4; other
// texts are looked up as link names.
void MainWindow::openLink(const QString &linkText)
{
    if (!systemParams)
        return;
    QVector<PlcLink> &links = systemParams->plcLinks;
    int position = -1;
    if (linkText == tr("以太网") || linkText == tr("网络"))
        position = 3;
    else if (linkText == tr("CAN总线"))
        position = 4;
    else
        position = findLink(links, linkText);
    // A project may have fewer links than the fixed network and CAN positions.
    if (position < 0 || position >= links.size())
        return;

    NewPLCCtrl dialog(position, this);
    dialog.setLink(links.at(position));
    // Collects the ports held by the other serial links, positions 0 to 2. Editing position 1
    // yields the ports of links 0 and 2. The dialog receives the list only when the edited link is
    // itself serial.
    QList<int> ports;
    for (int i = 0; i < links.size(); ++i) {
        if (i != position && i < 3)
            ports << links.at(i).nPort;
    }
    if (position < 3)
        dialog.setUsedPorts(ports);
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
        return;
    links[position] = dialog.link();
    // The tree's current item is taken to be the link just edited. Its text must follow the stored
    // name, because later commands find the link by that text.
    if (QTreeWidgetItem *node = projectTree ? projectTree->currentItem() : nullptr)
        node->setText(0, links.at(position).sLinkName);
    setModified();
}

void MainWindow::tree_Linkproperty()
{
    if (QTreeWidgetItem *node = projectTree ? projectTree->currentItem() : nullptr)
        openLink(node->text(0));
}

// Adds a device below the link selected in the tree. The new device goes into both the tree and
// the link's device list, at the end of each, so the two keep the same order.
void MainWindow::addProtocol()
{
    QTreeWidgetItem *node = projectTree ? projectTree->currentItem() : nullptr;
    if (!node || !node->parent() || node->text(0).isEmpty() || !systemParams || systemParams->plcLinks.isEmpty())
        return;
    QVector<PlcLink> &links = systemParams->plcLinks;
    const int target = findLink(links, node->text(0));
    if (target < 0)
        return;
    const QString text = node->text(0);
    // Kind is 2 for the two network captions and 1 for other link names, CAN included.
    int kind = 1;
    if (text != tr("COM1") && text != tr("COM2") && text != tr("COM3") && (text == tr("以太网") || text == tr("网络")))
        kind = 2;

    PlcProtocol templ;
    int mode = -1;
    // With a device already present, the dialog starts from a copy of the first one with "2" added
    // to its name and the station raised by one: PLC1 at station 1 is offered as PLC12 at station
    // 2. Otherwise it starts from a default device and mode -1.
    if (node->childCount() > 0 && !links.at(target).protocols.isEmpty()) {
        templ = links.at(target).protocols.first();
        templ.sDeviceName += QStringLiteral("2");
        templ.nStation += 1;
        mode = 1;
    }
    ProtocolDlg dialog(templ, mode, kind, this);
    dialog.setUsedNames(otherDeviceNames(links, -1, -1));
    if (VtlDialogs::execDialog(dialog) == QDialog::Accepted) {
        const PlcProtocol device = dialog.protocol();
        auto *child = new QTreeWidgetItem(node, QStringList(device.sDeviceName));
        child->setIcon(0, QIcon(QStringLiteral(":/tree/images/tree/com.ico")));
        node->setExpanded(true);
        links[target].protocols.append(device);
        // Only the link's first device sets the line parameters, so a further device leaves them
        // alone.
        if (links.at(target).protocols.size() == 1)
            applyDriverDefaultsToLink(target);
    }
    setModified();
}

// Edits the named device in place. An unknown link or device name opens no dialog.
void MainWindow::openProtocol(const QString &linkText, const QString &deviceText)
{
    if (systemParams) {
        QVector<PlcLink> &links = systemParams->plcLinks;
        const int l = findLink(links, linkText);
        const int d = l >= 0 ? findDevice(links.at(l), deviceText) : -1;
        if (d >= 0) {
            // This is a copy, not a reference: the old maker, protocol and name are still compared
            // after the entry has been overwritten.
            const PlcProtocol old = links.at(l).protocols.at(d);
            ProtocolDlg dialog(old, d, 1, this);
            dialog.setUsedNames(otherDeviceNames(links, l, d));
            if (VtlDialogs::execDialog(dialog) == QDialog::Accepted) {
                const PlcProtocol edited = dialog.protocol();
                if (QTreeWidgetItem *node = projectTree ? projectTree->currentItem() : nullptr)
                    node->setText(0, edited.sDeviceName);
                links[l].protocols[d] = edited;
                // The driver's line settings are applied again only when the first device changes
                // maker or protocol. Changing just its name or station keeps the settings the link
                // has now.
                if (d == 0 && (edited.sMaker != old.sMaker || edited.sProtocol != old.sProtocol))
                    applyDriverDefaultsToLink(l);
                // Addresses carry the device name in their text, so a rename has to be carried
                // over to them.
                if (edited.sDeviceName != old.sDeviceName)
                    renameDeviceInAddresses(old.sDeviceName, edited.sDeviceName);
            }
        }
    }
    setModified();
}

void MainWindow::openCurProtocol()
{
    QTreeWidgetItem *node = projectTree ? projectTree->currentItem() : nullptr;
    if (!node || !node->parent() || node->parent()->text(0).isEmpty())
        return;
    openProtocol(node->parent()->text(0), node->text(0));
}

// Deletes the selected device after a confirmation. The link must keep at least one device, and
// the first device of COM1 cannot be removed.
void MainWindow::delProtocol()
{
    QTreeWidgetItem *node = projectTree ? projectTree->currentItem() : nullptr;
    QTreeWidgetItem *linkItem = node ? node->parent() : nullptr;
    if (!linkItem || !systemParams)
        return;
    if (linkItem->childCount() == 1) {
        warn(this, englishUi ? tr("The only protocol cannot be deleted") : tr("唯一一条协议不能删除"));
        return;
    }
    if (linkItem->text(0).isEmpty())
        return;
    if (linkItem->indexOfChild(node) == 0 && linkItem->text(0) == QLatin1String("COM1")) {
        warn(this, englishUi ? tr("Can't delete the first Protocol") : tr("第一条协议不能删除"));
        return;
    }
    QMessageBox box(QMessageBox::Information, englishUi ? tr("Warning") : tr("提示"),
                    englishUi ? tr("Whether or not sure delete the Protocol") : tr("是否确定删除协议"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(englishUi ? tr("Yes") : tr("是"));
    box.button(QMessageBox::No)->setText(englishUi ? tr("No") : tr("否"));
    box.setEscapeButton(QMessageBox::No);
    // Closing the box counts as no.
    if (VtlDialogs::execBox(box) == QMessageBox::No)
        return;

    // Both positions are looked up by name before anything is deleted, so a failed lookup leaves
    // tree and project untouched.
    QVector<PlcLink> &links = systemParams->plcLinks;
    const int l = findLink(links, linkItem->text(0));
    const int d = l >= 0 ? findDevice(links.at(l), node->text(0)) : -1;
    if (d < 0)
        return;
    // takeChild only detaches the item, so the caller has to delete it. After this line node must
    // not be used.
    delete linkItem->takeChild(linkItem->indexOfChild(node));
    links[l].protocols.removeAt(d);
    // The second device has moved up to first place, so the link takes over that device's driver
    // settings.
    if (d == 0)
        applyDriverDefaultsToLink(l);
    setModified();
}

// Positions 0 to 2 are the serial links; any other position and a link without devices are left
// unchanged.
void MainWindow::applyDriverDefaultsToLink(int position)
{
    if (!systemParams || position < 0 || position > 2 || position >= systemParams->plcLinks.size())
        return;
    PlcLink &link = systemParams->plcLinks[position];
    if (link.protocols.isEmpty())
        return;
    const PlcDriverInfo &d = link.protocols.first().driver;
    link.nBaudRate = d.Baud;
    // The link stores a list position, not the number of bits: 7 becomes 0 and 8 becomes 1. Any
    // other value gives -1 and the link keeps its setting. Stop bits work the same way, with 1
    // stored as 0 and 2 as 1.
    const int dataBits = int(QStringList{"7", "8"}.indexOf(QString::number(d.DataBits)));
    if (dataBits >= 0)
        link.nDataBits = dataBits;
    const int stopBits = int(QStringList{"1", "2"}.indexOf(QString::number(d.StopBits)));
    if (stopBits >= 0)
        link.nStopBits = stopBits;
    // Driver parity 1 to 3 is stored as 0 to 2. A value outside that range leaves the link's
    // parity as it is.
    if (d.Parity >= 1 && d.Parity <= 3)
        link.nParity = d.Parity - 1;
    link.nRsMode = d.WorkMode;
}

// Rewrites the device prefix of addresses by way of the usage index, whose entries point at the
// addresses. The index is cleared first because a previous find may have left it filled, and again
// at the end so that no pointers are kept.
void MainWindow::renameDeviceInAddresses(const QString &oldName, const QString &newName)
{
    clearAddressUsage();
    buildAddressUsage();
    for (AddressUseRecord *record : std::as_const(addressUsage)) {
        for (AddressRef &use : record->uses) {
            PlcAddress *a = use.pAddress;
            if (!a || !a->sShowAddr.startsWith(QLatin1Char('[')))
                continue;
            // Searching for the last bracket allows a device name that contains "]" itself. In
            // "[PLC1]D100" it is at 5, so the name is the 4 characters from 1. Renaming to PUMP
            // joins "[", "PUMP" and "]D100" into "[PUMP]D100".
            const int close = int(a->sShowAddr.lastIndexOf(QLatin1Char(']')));
            if (close <= 0 || a->sShowAddr.mid(1, close - 1) != oldName)
                continue;
            a->sShowAddr = QStringLiteral("[") + newName + a->sShowAddr.mid(close);
            // The connection name is stored apart from the shown text and has to change with it.
            a->sConnectName = newName;
        }
    }
    clearAddressUsage();
}
