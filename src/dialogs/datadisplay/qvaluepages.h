#pragma once
#include <QWidget>

#include "controls/datadisplay/datadisplayitem.h"

class Project;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QPushButton;

// The base page of the data display dialog: display mode, addresses, input and its limits.
class QValueBaseDlg : public QWidget
{
    Q_OBJECT
public:
    QValueBaseDlg(Project &project, QWidget *parent = nullptr);

    void loadFromItem(const DataDisplayItem *item);
    // Each checks its addresses (the message shown, focus on the bad field) and fills the record.
    bool saveNumericPage(NumericParams &p);
    bool saveAsciiPage(AsciiParams &p);
    bool saveDateTimePage(DateTimeParams &p);

    int mode() const;
    bool isAllowInput() const;
    bool isShowAddr() const;
    // The monitor address as typed when it parses, else empty; never shows a message, so
    // the preview can follow every keystroke.
    QString monitorAddressText() const;

    QComboBox *modeCombo = nullptr;
    QLineEdit *monitorEdit = nullptr;
    QComboBox *dataTypeCombo = nullptr;
    QCheckBox *allowInputCheck = nullptr;
    QCheckBox *showAddrCheck = nullptr;
    QLineEdit *inputMinEdit = nullptr;
    QLineEdit *inputMaxEdit = nullptr;
    QSpinBox *charCountSpin = nullptr;
    QComboBox *inputLimitSourceCombo = nullptr;  // m_LimitSourcecbBox: constants or addresses
    QLineEdit *inputMaxAddrEdit = nullptr;       // m_MaxLimitlineEdit
    QLineEdit *inputMinAddrEdit = nullptr;       // m_MinLimitlineEdit
    QCheckBox *sameAsMonitorCheck = nullptr;     // checkBox_2
    QLineEdit *inputAddrEdit = nullptr;          // m_offsetAddress_2
    QCheckBox *passwordCheck = nullptr;          // m_secretCkBox
    QCheckBox *showInputFlagCheck = nullptr;     // showInputFlag: the input mark is shown
    QGroupBox *scaleGroup = nullptr;             // m_scalGroupBox
    QLineEdit *gainEdit = nullptr, *offsetEdit = nullptr;
    QGroupBox *macroGroup = nullptr;             // m_UseMacroCkkgroupBox
    QComboBox *macroCombo = nullptr;             // m_MacroCmBox
    QGroupBox *dateTimeGroup = nullptr;          // m_DateTimegroupBox
    QCheckBox *dateCheck = nullptr, *weekCheck = nullptr, *timeCheck = nullptr;
    QComboBox *dateFormatCombo = nullptr, *timeFormatCombo = nullptr;
    QLineEdit *sampleEdit = nullptr;             // m_ShowlineEdit

    // The compiled macros of the project, as the macro list offers them.
    static QStringList macroNames(const Project &project);

signals:
    void onTabWightSwitch(int mode);
    void onDrawSence(const QString &key);

private:
    Project &m_project;
    bool m_loading = false;
    // A stored macro name the list no longer offers: kept, not replaced by another macro.
    QString m_unlistedMacro;
    void refreshEnabled();
    void updateSample();
    void dateTimePartClicked(QCheckBox *box, bool checked);
    void loadMacro(bool use, const QString &name);
    bool saveInput(PlcAddress &input, bool &same, const PlcAddress &monitor);
    QString macroName() const;
};

// The format page: digits, decimals, font size and colours.
class QValueShowDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QValueShowDlg(QWidget *parent = nullptr);

    void loadFromItem(const DataDisplayItem *item);
    bool saveNumericPage(NumericParams &p);
    bool saveAsciiPage(AsciiParams &p);
    bool saveDateTimePage(DateTimeParams &p);

    int totalDigits() const;
    int decimals() const;
    int fontSizeIndex() const;
    QColor valueColor() const { return m_valueColor; }
    QColor valueBackColor() const { return m_backColor; }
    void setMode(int mode);

    QSpinBox *digitsSpin = nullptr;
    QSpinBox *decimalsSpin = nullptr;
    QComboBox *fontSizeCombo = nullptr;
    QPushButton *colorBtn = nullptr;
    QPushButton *backColorBtn = nullptr;
    QSpinBox *alphaSpin = nullptr;               // spin_Trans
    QComboBox *alignCombo = nullptr;             // m_AligentCbBox: centre, left, right
    QComboBox *adjustCombo = nullptr;            // m_adjust: leading-digit style
    QCheckBox *customCheck = nullptr;            // m_customBox
    QLineEdit *customEdit = nullptr;             // CustomLineEdit
    QGroupBox *rangeGroup = nullptr;             // groupBox_Range
    QComboBox *rangeSourceCombo = nullptr;       // m_LimitSourcecbBox
    QLineEdit *highLimitEdit = nullptr, *lowLimitEdit = nullptr;          // constants
    QLineEdit *highAddrEdit = nullptr, *lowAddrEdit = nullptr;            // addresses
    QPushButton *lowColorBtn = nullptr, *highColorBtn = nullptr;
    QCheckBox *threeDCheck = nullptr;            // checkBox_3D
    QPushButton *pictureLibBtn = nullptr;        // m_SelectLibpushBtn
    QPushButton *pictureFileBtn = nullptr;       // m_SelectPicpushBtn
    QPushButton *pictureDeleteBtn = nullptr;     // m_deletepicbtn

    int alpha() const;
    bool isCustom() const;
    QString customText() const;
    // The alignment code of the text: 4 left, 5 centre, 6 right.
    int alignmentCode() const;
    void setProject(Project *project) { m_project = project; }

signals:
    void onDrawSence(const QString &key);
    // A picture for the control's background: kind 0 bitmap, 1 vector picture, 3 none.
    void pictureChosen(int kind, const QString &path);

private:
    void refreshRangeSource();
    QColor m_valueColor = Qt::black;
    QColor m_backColor = Qt::white;
    QColor m_lowColor = QColor(255, 0, 0);
    QColor m_highColor = QColor(0, 255, 255);
    Project *m_project = nullptr;
    bool m_loaded = false;
};
