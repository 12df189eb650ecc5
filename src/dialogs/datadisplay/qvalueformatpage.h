#pragma once
#include <QColor>
#include <QWidget>

#include "controls/datadisplay/datadisplayitem.h"

class Project;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QPushButton;

// The format page: font, digits, decimals, alignment, colours, range display and picture.
class QValueShowDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QValueShowDlg(QWidget *parent = nullptr);

    // Fills the page from the control, or with a new control's defaults when there is none.
    void loadFromItem(const DataDisplayItem *item);
    bool saveNumericPage(NumericParams &p);
    bool saveAsciiPage(AsciiParams &p);
    bool saveDateTimePage(DateTimeParams &p);

    int totalDigits() const;
    int decimals() const;
    // The pixel size of the size entry in force, and the face of the font entry.
    int fontSize() const;
    QString fontFamily() const;
    QColor valueColor() const { return m_valueColor; }
    QColor valueBackColor() const { return m_backColor; }
    int alpha() const;
    bool isCustom() const;
    QString customText() const;
    // The alignment code of the text: 4 left, 5 centre, 6 right.
    int alignmentCode() const;
    bool inputAllowed() const { return m_inputAllowed; }
    bool inputMarked() const { return m_inputMarked; }
    void setProject(Project *project) { m_project = project; }

    QLabel *colorLabel = nullptr;                // m_DataColorlabel
    QPushButton *colorBtn = nullptr;             // m_DataColorBtn
    QLabel *backColorLabel = nullptr;            // m_DataBackColorlabel
    QPushButton *backColorBtn = nullptr;         // m_DataBackColorBtn
    QLabel *lowColorLabel = nullptr, *highColorLabel = nullptr;
    QPushButton *lowColorBtn = nullptr, *highColorBtn = nullptr;
    QSpinBox *alphaSpin = nullptr;               // spin_Trans
    QGroupBox *showGroup = nullptr;              // groupBox_show
    QLabel *totalLabel = nullptr;                // m_totallabel
    QSpinBox *digitsSpin = nullptr;              // m_totalspBox: digits, or characters of a text
    QLabel *decimalsLabel = nullptr;             // m_sDecimalTypelabel
    QSpinBox *decimalsSpin = nullptr;            // m_DecimalspBox
    QComboBox *alignCombo = nullptr;             // m_AligentCbBox: centre, left, right
    QComboBox *adjustCombo = nullptr;            // m_adjust: leading-digit style
    QCheckBox *customCheck = nullptr;            // m_customBox
    QLineEdit *customEdit = nullptr;             // CustomLineEdit
    QComboBox *fontCombo = nullptr;              // m_fontCbBox
    QComboBox *fontSizeCombo = nullptr;          // m_fontSizecbBox
    QGroupBox *rangeGroup = nullptr;             // groupBox_Range
    QComboBox *rangeSourceCombo = nullptr;       // m_LimitSourcecbBox
    QLineEdit *highLimitEdit = nullptr, *lowLimitEdit = nullptr;          // constants
    QLineEdit *highAddrEdit = nullptr, *lowAddrEdit = nullptr;            // addresses
    QPushButton *highAddrBtn = nullptr, *lowAddrBtn = nullptr;
    QCheckBox *threeDCheck = nullptr;            // checkBox_3D
    QPushButton *pictureLibBtn = nullptr;        // m_SelectLibpushBtn
    QPushButton *pictureFileBtn = nullptr;       // m_SelectPicpushBtn
    QPushButton *pictureDeleteBtn = nullptr;     // m_deletepicbtn

public slots:
    void onTabWightSwitch(int mode);
    void setDataLength(int minimum, int maximum, bool loaded, bool decimalsAllowed);
    void getDataLength(int &digits);
    // The font and size lists: the panel's Chinese character library font, or the general ones.
    void setTimePara(bool libraryFont);
    void receiveState(bool allowInput, bool inputMarked);
    void onSetValueColor(const QColor &colour);
    void onSetValueBackColor(const QColor &colour);
    void onSetLowColor(const QColor &colour);
    void onSetHightColor(const QColor &colour);

signals:
    void onDrawSence(const QString &key);
    void setDatadefault(int digits, bool clamp);
    // A picture for the control's background: kind 0 bitmap, 1 vector picture, 3 none.
    void pictureChosen(int kind, const QString &path);

private:
    void limitSourceChanged(int index);
    void saveFont(qint16 &type, QString &name, qint16 &size);
    void loadFont(const QString &name, int size);
    QString inputKey() const;
    QColor m_valueColor = Qt::black;
    QColor m_backColor = QColor(160, 160, 255);
    QColor m_lowColor = QColor(255, 0, 0);
    QColor m_highColor = QColor(0, 255, 255);
    PlcAddress m_lowAddress, m_highAddress;
    Project *m_project = nullptr;
    bool m_loaded = false;
    bool m_libraryFont = false;
    bool m_inputAllowed = false, m_inputMarked = false;
};
