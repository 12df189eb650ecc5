#pragma once
#include <QWidget>

#include "core/plcaddress.h"
#include "items/securityinfo.h"

class Project;
class QGraphicsItem;
namespace Ui { class SecurityWidget; }

// The permission page that nearly every property dialog embeds: when a touch on the control
// counts (by a bit, by the user level, both or always), the unlock-notice bit, and when the
// control is shown. It edits its own SecurityInfo; the host copies it into the item after a
// successful savePage.
class SecurityWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SecurityWidget(Project &project, QWidget *parent = nullptr);
    ~SecurityWidget() override;

    // Shows the access settings of a panel control; a null item or one that is no control
    // leaves the page as it is (a new control starts with every group off).
    void loadFromItem(QGraphicsItem *item);
    // Shows a record; the dialogs of stand-alone shapes call it with their own block.
    void showSecurityInfo(const SecurityInfo &info);
    // Checks the touch, show and notice addresses in this order; on the first bad one the
    // message has been shown, the field has the focus and the answer is false with the record
    // unchanged. Otherwise the record holds the page.
    bool savePage();
    // The record of the last successful savePage.
    const SecurityInfo &securityInfo() const { return info; }
    QGraphicsItem *shownItem() const { return item; }

    // Display-only controls hide the touch group, its by-bit group and the notice group.
    void setTouchGroupsVisible(bool visible);
    void setTouchVisible(bool visible);
    void setNoticeVisible(bool visible);
    // False unchecks and disables the touch and notice groups; true enables them again.
    void setTouchEnabled(bool enabled);
    // Disables or enables the touch and notice groups, their checks kept.
    void setTouchDisabled(bool disabled);

private slots:
    void on_btn_ctlAddrT_clicked();
    void on_btn_noticeAddr_clicked();
    void on_btn_ctlAddrV_clicked();
    void on_groupBox_TouchByBit_clicked(bool on);
    void on_groupBox_Notice_clicked(bool on);
    void on_groupBox_ShowByBit_clicked(bool on);
    void on_groupBox_touchlevel_clicked(bool) {}
    void on_groupBox_showlevel_clicked(bool) {}

private:
    Project &project;
    Ui::SecurityWidget *ui = nullptr;
    PlcAddress touchAddress;
    PlcAddress showAddress;
    PlcAddress noticeAddress;
    SecurityInfo info;
    QGraphicsItem *item = nullptr;
};
