/*
 * Edits the project's PLC links and the devices under them from the entries of the host's tree,
 * and keeps tree, link data and device names in addresses in step. Tree entries are tied to the
 * data by their text, which PlcLinks looks up to get list positions. The dialogs work on copies,
 * and the links are written only once a dialog is accepted. The first device of a link matters
 * most: adding it, removing it or changing its maker or protocol applies the driver defaults to
 * the link again.
 */
#include "controllers/plc/linkactions.h"

#include "core/globals.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "controllers/plc/addressusage.h"
#include "controllers/plc/plchost.h"
#include "plc/dialogs/linkdialogs.h"
#include "plc/plclinks.h"
#include "project/project.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

void warnLinkactions(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    VtlDialogs::execBox(box);
}

} // namespace

LinkActions::LinkActions(Project &project, PlcHost &host, QObject *parent)
    : QObject(parent), project(project), host(host)
{
}

void LinkActions::setModified()
{
    project.setModified();
    host.enableSave();
}

void LinkActions::openLink(const QString &linkText)
{
    if (!project.systemParams)
        return;
    QVector<PlcLink> &links = project.systemParams->plcLinks;
    // Both network names lead to position 3 and the CAN name to position 4; any other text is
    // looked up by link name, and a failed lookup ends below.
    int position = -1;
    if (linkText == tr("以太网") || linkText == tr("网络"))
        position = 3;
    else if (linkText == tr("CAN总线"))
        position = 4;
    else
        position = PlcLinks::findLink(links, linkText);
    // A project may have fewer links than the fixed network and CAN positions.
    if (position < 0 || position >= links.size())
        return;

    NewPLCCtrl dialog(position, host.dialogParent());
    dialog.setLink(links.at(position));
    // Only positions 0 to 2 take part in the port check. Editing position 1 passes the ports of 0
    // and 2, and positions 3 and 4 get no list.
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
    // The tree takes the name from the stored link, so a name changed in the dialog shows at once
    // and later lookups by text still find the link.
    host.renameCurrentTreeEntry(links.at(position).sLinkName);
    setModified();
}

void LinkActions::tree_Linkproperty()
{
    const PlcHost::TreeEntry entry = host.currentTreeEntry();
    if (entry.exists)
        openLink(entry.text);
}

void LinkActions::addProtocol()
{
    const PlcHost::TreeEntry node = host.currentTreeEntry();
    if (!node.exists || !node.hasParent || node.text.isEmpty() || !project.systemParams
        || project.systemParams->plcLinks.isEmpty())
        return;
    QVector<PlcLink> &links = project.systemParams->plcLinks;
    const int target = PlcLinks::findLink(links, node.text);
    if (target < 0)
        return;
    const QString &text = node.text;
    int kind = 1;
    if (text != tr("COM1") && text != tr("COM2") && text != tr("COM3") && (text == tr("以太网") || text == tr("网络")))
        kind = 2;

    // A new device starts as a copy of the link's first one: "PLC" at station 1 is offered as
    // "PLC2" at station 2. A link without devices starts from a default PlcProtocol with mode -1.
    PlcProtocol templ;
    int mode = -1;
    if (node.childCount > 0 && !links.at(target).protocols.isEmpty()) {
        templ = links.at(target).protocols.first();
        templ.sDeviceName += QStringLiteral("2");
        templ.nStation += 1;
        mode = 1;
    }
    ProtocolDlg dialog(templ, mode, kind, host.dialogParent());
    // The new device is not in the list yet, so -1 stands for no position to leave out;
    // openProtocol passes the position of the device being edited.
    dialog.setUsedNames(PlcLinks::otherDeviceNames(links, -1, -1));
    if (VtlDialogs::execDialog(dialog) == QDialog::Accepted) {
        const PlcProtocol device = dialog.protocol();
        host.addDeviceEntry(device.sDeviceName);
        links[target].protocols.append(device);
        // A size of 1 after the append means that the link was empty and this device is now its
        // first.
        if (links.at(target).protocols.size() == 1)
            PlcLinks::applyDriverDefaults(links, target);
    }
    setModified();
}

void LinkActions::openProtocol(const QString &linkText, const QString &deviceText)
{
    if (project.systemParams) {
        QVector<PlcLink> &links = project.systemParams->plcLinks;
        const int l = PlcLinks::findLink(links, linkText);
        // The device is searched only on a link that was found, as links.at(-1) would be out of
        // range.
        const int d = l >= 0 ? PlcLinks::findDevice(links.at(l), deviceText) : -1;
        if (d >= 0) {
            // A copy, not a reference: the list entry is overwritten below, and the old maker,
            // protocol and name are still needed after that.
            const PlcProtocol old = links.at(l).protocols.at(d);
            ProtocolDlg dialog(old, d, 1, host.dialogParent());
            dialog.setUsedNames(PlcLinks::otherDeviceNames(links, l, d));
            if (VtlDialogs::execDialog(dialog) == QDialog::Accepted) {
                const PlcProtocol edited = dialog.protocol();
                host.renameCurrentTreeEntry(edited.sDeviceName);
                links[l].protocols[d] = edited;
                // A new name or station alone leaves the link's settings as they are, and so does
                // any edit of a later device.
                if (d == 0 && (edited.sMaker != old.sMaker || edited.sProtocol != old.sProtocol))
                    PlcLinks::applyDriverDefaults(links, l);
                // Addresses carry the device name in their text, so without this step they would
                // go on naming a device that no longer exists.
                if (edited.sDeviceName != old.sDeviceName)
                    renameDeviceInAddresses(old.sDeviceName, edited.sDeviceName);
            }
        }
    }
    setModified();
}

void LinkActions::openCurProtocol()
{
    const PlcHost::TreeEntry node = host.currentTreeEntry();
    if (!node.exists || !node.hasParent || node.parentText.isEmpty())
        return;
    openProtocol(node.parentText, node.text);
}

void LinkActions::delProtocol()
{
    const PlcHost::TreeEntry node = host.currentTreeEntry();
    if (!node.exists || !node.hasParent || !project.systemParams)
        return;
    QWidget *parent = host.dialogParent();
    // The sibling count includes the entry itself, so 1 means that deleting it would leave the
    // link without a device.
    if (node.siblingCount == 1) {
        warnLinkactions(parent, englishUi ? tr("The only protocol cannot be deleted") : tr("唯一一条协议不能删除"));
        return;
    }
    if (node.parentText.isEmpty())
        return;
    // On COM1 the first device is kept even when others follow; on other links it may go as long
    // as another remains.
    if (node.row == 0 && node.parentText == QLatin1String("COM1")) {
        warnLinkactions(parent, englishUi ? tr("Can't delete the first Protocol") : tr("第一条协议不能删除"));
        return;
    }
    QMessageBox box(QMessageBox::Information, englishUi ? tr("Warning") : tr("提示"),
                    englishUi ? tr("Whether or not sure delete the Protocol") : tr("是否确定删除协议"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(englishUi ? tr("Yes") : tr("是"));
    box.button(QMessageBox::No)->setText(englishUi ? tr("No") : tr("否"));
    box.setEscapeButton(QMessageBox::No);
    // Closing the box counts as no.
    if (VtlDialogs::execBox(box) == QMessageBox::No)
        return;

    QVector<PlcLink> &links = project.systemParams->plcLinks;
    const int l = PlcLinks::findLink(links, node.parentText);
    const int d = l >= 0 ? PlcLinks::findDevice(links.at(l), node.text) : -1;
    // Checked before the tree is touched, so an entry that matches no device leaves both tree and
    // data unchanged.
    if (d < 0)
        return;
    host.removeCurrentTreeEntry();
    links[l].protocols.removeAt(d);
    // The next device has moved up to position 0, so the defaults now have to follow that one.
    if (d == 0)
        PlcLinks::applyDriverDefaults(links, l);
    setModified();
}

void LinkActions::renameDeviceInAddresses(const QString &oldName, const QString &newName)
{
    // The index holds pointers to the project's own addresses, so the writes below change the
    // project directly.
    AddressUsage usage(project);
    usage.buildAddresses();
    for (AddressUseRecord *record : std::as_const(usage.records)) {
        for (AddressRef &use : record->uses) {
            PlcAddress *a = use.pAddress;
            // Only an address that starts with a bracket names its device; the others are left
            // alone.
            if (!a || !a->sShowAddr.startsWith(QLatin1Char('[')))
                continue;
            // The last bracket is taken, so a name may contain one itself: in "[a]b]D10" close is
            // 4 and the name is "a]b".
            const int close = int(a->sShowAddr.lastIndexOf(QLatin1Char(']')));
            if (close <= 0 || a->sShowAddr.mid(1, close - 1) != oldName)
                continue;
            // mid(close) keeps the closing bracket: "[PLC]D10" renamed to "PLC2" is "[" + "PLC2" +
            // "]D10". sConnectName holds the same name and must change with it.
            a->sShowAddr = QStringLiteral("[") + newName + a->sShowAddr.mid(close);
            a->sConnectName = newName;
        }
    }
}
