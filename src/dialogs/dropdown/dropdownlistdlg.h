#pragma once
// The drop-down list's property dialog: its states in a table, its word and data type, its
// look, its macro and its permissions. It never changes the list it was opened on: OK
// builds a new list from the widgets.
#include <QColor>
#include <QDialog>
#include <QVector>

#include "controls/dropdown/dropdownlistitem.h"
#include "core/plcaddress.h"

class Project;
class QLineEdit;
class SecurityWidget;
namespace Ui {
class DropDownListDlg;
}

class DropDownListDlg : public QDialog
{
    Q_OBJECT
public:
    DropDownListDlg(QGraphicsItem *item, Project &project, QWidget *parent);
    ~DropDownListDlg() override;

    // The list built by OK, owned by the caller from here on; null before.
    QGraphicsItem *takeResult();
    const QVector<DropDownState> &workStates() const { return states; }
    SecurityWidget *security() const { return securityPage; }
    QLineEdit *editor() const { return cellEditor; }

    // The value range and decimals of a data type's values.
    struct Range
    {
        double bottom;
        double top;
        int decimals;
    };
    static Range rangeOf(int dataType);

    // Registers the dialog for the drop-down list kind.
    static void registerDialogs();

private slots:
    void on_fontSize_spinBox_valueChanged(int size);
    void on_alignment_comboBox_activated(int index);
    void on_direction_comboBox_activated(int index);
    void on_spinBox_valueChanged(int count);
    void on_tableWidget_currentCellChanged(int row, int column, int previousRow, int previousColumn);
    void on_back_color_btn_clicked();
    void on_text_color_btn_clicked();
    void on_comboBox_dataType_currentIndexChanged(int index);
    void on_btn_wordAddr_clicked();
    void on_m_okBtn_clicked();
    void on_m_cancelBtn_clicked();
    void on_m_helpBtn_clicked();
    void on_btn_writeMacro_clicked();
    void on_check_macro_down_clicked(bool on);
    void shit();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadFromItem(DropDownListItem *item);
    void fillTable();
    void translate();
    void say(const QString &title, const QString &text);
    void buildControlPicture(DropDownListItem *item) const;

    Ui::DropDownListDlg *ui;
    Project &project;
    QLineEdit *cellEditor = nullptr;
    int editRow = -1;
    int editColumn = -1;
    bool useMacro = false;
    SecurityWidget *securityPage = nullptr;
    PlcAddress wordAddress;
    DropDownListItem *newItem = nullptr;
    QVector<DropDownState> states;
    QVector<DropDownStyle> styles;
    bool initialised = false;
    QColor backColor;
    QColor textColor;
    qint16 direction = 0;
    qint32 reservedValue = 0;
};
