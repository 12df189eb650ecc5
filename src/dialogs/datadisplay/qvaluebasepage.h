#pragma once
#include <QWidget>

#include "controls/datadisplay/datadisplayitem.h"

class Project;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QValueShowDlg;

// The base page of the data display dialog: display mode, addresses, data type, input and
// its limits, scaling, macro and the parts of a date/time display. It keeps the format page
// in step with the data type (digit limits, range validators and defaults).
class QValueBaseDlg : public QWidget
{
    Q_OBJECT
public:
    QValueBaseDlg(Project &project, QValueShowDlg *format, QWidget *parent = nullptr);

    // Fills the page from the control, or with a new control's defaults when there is none.
    void loadFromItem(const DataDisplayItem *item);
    // Each checks its addresses (the message shown, focus on the bad field) and fills the record.
    bool saveNumericPage(NumericParams &p);
    bool saveAsciiPage(AsciiParams &p);
    bool saveDateTimePage(DateTimeParams &p);

    // The current mode: 0 number, 1 ASCII, 2 date/time (its radio button is disabled).
    int mode() const { return m_mode; }
    // What a click on the mode's radio button does.
    void setMode(int mode);
    bool isAllowInput() const;
    bool isShowAddr() const;
    bool isShowInputFlag() const;
    // The monitor address as typed when it parses, else empty; never shows a message, so
    // the preview can follow every keystroke.
    QString monitorAddressText() const;
    QString sampleText() const;

    // One row of the data type list: the range, digits and number base it gives.
    struct DataType
    {
        double minimum, maximum;
        int digits;
        int base;
        bool decimals;
    };
    static const DataType &dataType(int index);

    QRadioButton *numberModeBtn = nullptr;       // m_dateInputBtn
    QRadioButton *asciiModeBtn = nullptr;        // m_asciiInputBtn
    QRadioButton *timeModeBtn = nullptr;         // m_timeInputBtn
    QLabel *monitorLabel = nullptr;
    QLineEdit *monitorEdit = nullptr;            // Monitor_Address
    QPushButton *monitorAddrBtn = nullptr;
    QLabel *dataTypeLabel = nullptr;
    QComboBox *dataTypeCombo = nullptr;          // m_DataTypefontCmbBox
    QCheckBox *allowInputCheck = nullptr;        // m_AllowInputckBox
    QCheckBox *sameAsMonitorCheck = nullptr;     // checkBox_2
    QLabel *inputAddrLabel = nullptr;
    QLineEdit *inputAddrEdit = nullptr;          // m_offsetAddress_2
    QPushButton *inputAddrBtn = nullptr;
    QCheckBox *passwordCheck = nullptr;          // m_secretCkBox
    QCheckBox *autoWrapCheck = nullptr;          // check_cloud
    QCheckBox *byteSwapCheck = nullptr;          // m_HtoLCkBox
    QCheckBox *showAddrCheck = nullptr;          // showAddrBox
    QCheckBox *showInputFlagCheck = nullptr;     // showInputFlag: the input mark is shown
    QCheckBox *gb2312Check = nullptr;            // ShowGB2312
    QGroupBox *inputRangeGroup = nullptr;        // m_AllowInputgroupBox
    QComboBox *inputLimitSourceCombo = nullptr;  // m_LimitSourcecbBox: constants or addresses
    QLineEdit *inputMaxEdit = nullptr;           // m_MaxLimitspBox
    QLineEdit *inputMinEdit = nullptr;           // m_MinLimitspBox
    QLineEdit *inputMaxAddrEdit = nullptr;       // m_MaxLimitlineEdit
    QLineEdit *inputMinAddrEdit = nullptr;       // m_MinLimitlineEdit
    QPushButton *inputMaxAddrBtn = nullptr, *inputMinAddrBtn = nullptr;
    QGroupBox *scaleGroup = nullptr;             // m_scalGroupBox
    QLineEdit *gainEdit = nullptr, *offsetEdit = nullptr;
    QGroupBox *macroGroup = nullptr;             // m_UseMacroCkkgroupBox
    QComboBox *macroCombo = nullptr;             // m_MacroCmBox
    QPushButton *newMacroBtn = nullptr;          // btn_new
    QGroupBox *dateTimeGroup = nullptr;          // m_DateTimegroupBox
    QCheckBox *dateCheck = nullptr, *weekCheck = nullptr, *timeCheck = nullptr;
    QComboBox *dateFormatCombo = nullptr, *timeFormatCombo = nullptr;
    QLineEdit *sampleEdit = nullptr;             // m_ShowlineEdit

public slots:
    // The default constant input maximum: the largest number of so many digits in the data
    // type's base, capped at the type's maximum when clamp is set.
    void setDatadefault(int digits, bool clamp);

signals:
    void onTabWightSwitch(int mode);
    void onDrawSence(const QString &key);
    void setRange(double maximum, double minimum, int integer, int base);
    void setDataLength(int minimum, int maximum, bool loaded, bool decimals);
    void getDataLength(int &digits);
    void getInputState(bool allowInput, bool showInputFlag);
    void setTimePara(bool libraryFont);

private:
    Project &m_project;
    QValueShowDlg *m_format = nullptr;
    int m_mode = 0;
    bool m_loaded = false;
    // A stored macro name the list no longer offers: kept, not replaced by another macro.
    QString m_unlistedMacro;
    PlcAddress m_scratch;

    void showForMode(int mode);
    void allowInputRule(bool checked, bool startSameAsMonitor);
    void showAddrRule();
    void inputMarkRule(bool checked);
    void dataTypeChanged(int index);
    void applyDataRange(const DataType &type, bool isFloat);
    void limitSourceChanged(int index);
    void writeMacro();
    void updateSample();
    void dateTimePartClicked(QCheckBox *box, bool checked);
    void loadMacro(bool use, const QString &name);
    void loadInput(bool allow, bool same, const PlcAddress &input);
    bool saveInput(PlcAddress &input, bool &same, const PlcAddress &monitor);
    QString macroName() const;
};
