#pragma once
#include <QDialog>

class QButtonGroup;
namespace Ui { class FindAddrDlg; }

// What to find (an address or a text) or which text to replace, and how to match it.
class FindAddrDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FindAddrDlg(QWidget *parent = nullptr);
    ~FindAddrDlg() override;

    QString findText;
    bool matchCase = false;
    bool wholeText = false;
    int findType = 0;        // 0 find an address, 1 find a text, 2 replace a text
    QString replacement;

    Ui::FindAddrDlg *ui = nullptr;

public slots:
    void selectType(int id);

private slots:
    void on_m_ok_clicked();
    void on_m_cancel_clicked();

private:
    QButtonGroup *typeGroup = nullptr;
};
