#pragma once
#include "core/plcaddress.h"
#include "core/plclink.h"

#include <QDialog>
#include <QVector>

namespace Ui { class AddressInputDialog; }

// The keypad through which every address field is entered: storage (internal memory or a
// PLC link), device, register and number. The caller's record is written only when the
// entry passes the check; leaving the dialog changes nothing.
class AddressInputDialog : public QDialog
{
    Q_OBJECT
public:
    // Kind: 0 bit, 1 word. The first opens on a typed text, the second on the target's record.
    AddressInputDialog(PlcAddress *target, const QString &text, int kind, QWidget *parent = nullptr);
    AddressInputDialog(PlcAddress *target, int kind, QWidget *parent = nullptr);
    ~AddressInputDialog() override;

    int kind() const { return m_kind; }
    const PlcAddress &workingRecord() const { return m_work; }
    // The check of the present entry as the input button runs it (1 accepted, else a refusal code).
    int checkInputAddress();
    // The warning text of a refusal code.
    static QString messageOf(int code);

private slots:
    void on_comboBox_storage_currentIndexChanged(int index);
    void on_comboBox_protocol_currentIndexChanged(int index);
    void on_comboBox_register_currentIndexChanged(int index);
    void on_addressinputdialog_address_lineedit_textChanged(const QString &text);
    void on_pushbtnintput_clicked();
    void on_pushbtnquit_clicked();
    void on_pushbtnback_clicked();
    void on_pushbtnclear_clicked();
    void on_pushbtn1_clicked() { insertKey(QStringLiteral("1")); }
    void on_pushbtn2_clicked() { insertKey(QStringLiteral("2")); }
    void on_pushbtn3_clicked() { insertKey(QStringLiteral("3")); }
    void on_pushbtn4_clicked() { insertKey(QStringLiteral("4")); }
    void on_pushbtn5_clicked() { insertKey(QStringLiteral("5")); }
    void on_pushbtn6_clicked() { insertKey(QStringLiteral("6")); }
    void on_pushButton7_clicked() { insertKey(QStringLiteral("7")); }
    void on_pushButton8_clicked() { insertKey(QStringLiteral("8")); }
    void on_pushButton9_clicked() { insertKey(QStringLiteral("9")); }
    void on_pushButton0_clicked() { insertKey(QStringLiteral("0")); }
    void on_pushbtna_clicked() { insertKey(QStringLiteral("A")); }
    void on_pushbtnb_clicked() { insertKey(QStringLiteral("B")); }
    void on_pushbtnc_clicked() { insertKey(QStringLiteral("C")); }
    void on_pushbtnd_clicked() { insertKey(QStringLiteral("D")); }
    void on_pushbtne_clicked() { insertKey(QStringLiteral("E")); }
    void on_pushbtnf_clicked() { insertKey(QStringLiteral("F")); }
    void on_pushbtndot_clicked() { insertKey(QStringLiteral(".")); }
    void on_pushbtnslash_clicked() { insertKey(QStringLiteral("/")); }
    void on_pushbtncolon_clicked() { insertKey(QStringLiteral(":")); }

private:
    void setupForm();
    void fillStorageCombo();
    int storageIndexOfConnection(int connection) const;
    void updateRadixAndRange();
    void setAddressText(const QString &text, int kind);
    static bool isDigitsOnly(const QString &text);
    int checkAddrFromLib(int link, int device, int reg);
    const PlcProtocol *deviceAt(int link, int device) const;
    void insertKey(const QString &key);
    void focusEdit();

    Ui::AddressInputDialog *ui = nullptr;
    PlcAddress *m_target = nullptr;
    PlcAddress m_work;
    int m_kind = 0;
    QVector<PlcLink> m_links;
};
