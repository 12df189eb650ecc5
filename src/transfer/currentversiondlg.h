#pragma once
#include "transfer/downloadproject.h"

#include <QDialog>

#include <memory>

class downloadTrd;
namespace Ui { class CurrentVersionDlg; }

// Asks a panel on USB for its firmware version and shows the answer as plain text.
class CurrentVersionDlg : public QDialog
{
    Q_OBJECT
public:
    // hooks: where the query takes the open project's model from.
    explicit CurrentVersionDlg(const TransferHooks &hooks, QWidget *parent = nullptr);
    ~CurrentVersionDlg() override;

    // The version text of a reply: the bytes up to the first zero, as Latin-1.
    static QString versionText(const char *reply, int length);

private slots:
    void on_ok_Btn_clicked();

private:
    const TransferHooks hooks;
    std::unique_ptr<Ui::CurrentVersionDlg> ui;
    // The USB line the query goes over; the dialog's own, freed from the event loop as it goes.
    downloadTrd *link = nullptr;
};
