#pragma once
#include <QWidget>

#include "controls/switch/switchitem.h"

class Project;
namespace Ui { class BitWidget; }

// The bit switch's operation page: the bit written and whether a touch sets, resets,
// pulses or toggles it. It reports every change of the address text, so that the switch
// dialog can offer the same address to its indicator page.
class BitWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BitWidget(Project &project, QWidget *parent = nullptr);
    ~BitWidget() override;

    void loadInfo(const BitOperation &operation);
    // Checks the address; false (message shown, focus on the field) leaves the record as it was.
    bool savePage();
    const BitOperation &operation() const { return op; }
    QString addressText() const;

signals:
    void AddrChanged(const QString &text);

private slots:
    void on_edit_operatingAddr_textChanged(const QString &text) { emit AddrChanged(text); }
    void on_btn_bitAddr_clicked();

private:
    Project &project;
    PlcAddress writeAddress;
    BitOperation op;
    Ui::BitWidget *ui = nullptr;
};
