#pragma once
// The general page of the message display dialog: a working copy of the display's states,
// texts and looks. A font size, pattern or colour set here goes to the chosen language of
// every state, so only the texts differ between states.
#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

#include "controls/messagedisplay/messageshowattr.h"
#include "core/plcaddress.h"

class Project;
namespace Ui {
class qMessageShowOne;
}

class qMessageShowOne : public QWidget
{
    Q_OBJECT
public:
    // shownLanguage: the language the screens show, where a new display starts.
    qMessageShowOne(Project &project, int shownLanguage, QWidget *parent = nullptr);
    ~qMessageShowOne() override;

    // Fills the page from the display, or with a new display's defaults when null.
    void loadFromItem(QMessageShowAttr *control);

    // The text record of the current state in the current language; null when there is none.
    const MessageTextRecord *currentRecord() const;
    // The number of project languages, at least one.
    int languageCount() const;
    Ui::qMessageShowOne *form() const { return ui; }

    int nCurrentState = 0;
    QString sSpare;
    bool b32Bit = false;
    PlcAddress monitorAddress;
    qint16 nStateCount = 0;
    qint16 nMoveDirection = 0;
    qint16 nMoveSpeed = 5;
    qint16 nCurrentLanguage = 0;
    QVector<MessageStateRecord> states;

signals:
    void changeCondition();

public slots:
    void set_pushButton_fontColor(const QColor &colour);
    void set_pushButton_foreColor(const QColor &colour);
    void set_pushButton_bkColor(const QColor &colour);
    void set_pushButton_frameColor(const QColor &colour);

private slots:
    void on_comboBox_dataType_currentIndexChanged(int index);
    void on_spinBox_total_valueChanged(int count);
    void on_comboBox_move_currentIndexChanged(int index);
    void on_spinBox_valueChanged(int speed);
    void on_pushButton_addr_clicked();
    void on_lanCombox_currentIndexChanged(int index);
    void on_tableWidget_cellClicked(int row, int column);
    void on_plainTextEdit_textChanged();
    void on_fontSize_currentIndexChanged(int index);
    void on_comboBox_style_currentIndexChanged(int index);
    void on_pushButton_fontColor_clicked();
    void on_pushButton_foreColor_clicked();
    void on_pushButton_bkColor_clicked();
    void on_pushButton_frameColor_clicked();

private:
    enum ColourRole { FontColour, ForeColour, BackColour, FrameColour };

    void initWidgets();
    void translate();
    MessageTextRecord *record(int state, int language);
    MessageTextRecord modelRecord() const;
    MessageStateRecord newState(int value) const;
    void showStyle(const MessageTextRecord &r);
    void showMove();
    void setRowText(int row);
    // A click on a state moves the focus to its text; a typed state count keeps it.
    void selectState(int state, bool focusText = true);
    void setColour(ColourRole role, const QColor &colour);
    void pickColour(ColourRole role);
    // Copies the current state's record field of the current language into every state.
    template <typename F> void spread(F copy);

    Ui::qMessageShowOne *ui;
    Project &project;
    int shownLanguage = 0;
    bool bReady = false;
    QColor shownColours[4];
};
