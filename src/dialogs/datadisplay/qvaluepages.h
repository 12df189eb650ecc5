#pragma once
#include <QWidget>

#include "controls/datadisplay/datadisplayitem.h"

class Project;
class QCheckBox;
class QComboBox;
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

signals:
    void onTabWightSwitch(int mode);
    void onDrawSence(const QString &key);

private:
    Project &m_project;
    bool m_loading = false;
    void refreshEnabled();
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

signals:
    void onDrawSence(const QString &key);

private:
    QColor m_valueColor = Qt::black;
    QColor m_backColor = Qt::white;
};
