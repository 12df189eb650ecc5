#pragma once
#include "core/plclink.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QSpinBox;

// The settings of one PLC link: number, name, port, panel station and the serial line.
class NewPLCCtrl : public QDialog
{
    Q_OBJECT
public:
    NewPLCCtrl(int number, QWidget *parent = nullptr);
    // Shows the link; its devices are carried through unchanged.
    void setLink(const PlcLink &link);
    // Ports that other links use; the dialog refuses them.
    void setUsedPorts(const QList<int> &ports) { m_usedPorts = ports; }
    PlcLink link() const { return m_link; }

    QLineEdit *nameEdit = nullptr;
    QComboBox *portCombo = nullptr;
    QSpinBox *stationSpin = nullptr;
    QComboBox *baudCombo = nullptr;
    QComboBox *dataBitsCombo = nullptr;
    QComboBox *parityCombo = nullptr;
    QComboBox *stopBitsCombo = nullptr;
    QComboBox *modeCombo = nullptr;

    void accept() override;

private:
    PlcLink m_link;
    QList<int> m_usedPorts;
    QSpinBox *numberSpin = nullptr;
};

// The settings of one device (PLC protocol) of a link. Mode -1 starts a new device from the
// catalogue's defaults; any other mode shows the given record.
class ProtocolDlg : public QDialog
{
    Q_OBJECT
public:
    ProtocolDlg(const PlcProtocol &device, int mode, int linkKind, QWidget *parent = nullptr);
    // Names of the project's other devices; the dialog refuses them (ignoring case, as the
    // address texts find devices).
    void setUsedNames(const QStringList &names) { m_usedNames = names; }
    PlcProtocol protocol() const { return m_device; }

    QLineEdit *nameEdit = nullptr;
    QComboBox *makerCombo = nullptr;
    QComboBox *protocolCombo = nullptr;
    QSpinBox *stationSpin = nullptr;
    QSpinBox *timeoutSpin = nullptr;
    QSpinBox *maxLengthSpin = nullptr;
    QSpinBox *retrySpin = nullptr;
    QSpinBox *intervalSpin = nullptr;
    QSpinBox *cycleSpin = nullptr;

    void accept() override;

private:
    void fillProtocols();
    PlcDriverInfo chosenDriver() const;

    PlcProtocol m_device;
    int m_mode = -1;
    int m_linkKind = 1;
    bool m_filling = false;
    QStringList m_usedNames;
};
