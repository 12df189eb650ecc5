#pragma once
// The general page of the alarm bar dialog: colours, fill pattern, text size, scrolling speed,
// direction and alarm order. It holds its own copy of the edited bar (or a new bar), shows
// every change on it at once for the preview, and writes the settings into it on OK.
#include <QColor>
#include <QStringList>
#include <QWidget>

class AlarmBar;
class QButtonGroup;
class QGraphicsItem;
class QPushButton;
struct SecurityInfo;
namespace Ui {
class QDynAlarmBarGenDlg;
}

class QDynAlarmBarGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QDynAlarmBarGenDlg(QWidget *parent = nullptr);
    ~QDynAlarmBarGenDlg() override;

    // From a bar (copied), or a new bar when item is null. Called once.
    void loadFromItem(QGraphicsItem *item);
    // The widgets into the bar's settings, and the access settings; cannot fail.
    void applyToItem(const SecurityInfo &access);

    // The result; the dialog's preview scene owns it.
    AlarmBar *bar = nullptr;

    // Kept here rather than read back from the buttons' palettes, which a style sheet makes
    // unreliable.
    QColor frameColor() const { return colours[Frame]; }
    QColor backColor() const { return colours[Back]; }
    QColor foreColor() const { return colours[Fore]; }
    QColor textColor() const { return colours[Text]; }

public slots:
    void setFrameColor(const QColor &colour);
    void setBGColor(const QColor &colour);
    void setFGColor(const QColor &colour);
    void setTextColor(const QColor &colour);

private slots:
    void on_Frame_Color_clicked();
    void on_BG_Color_clicked();
    void on_FG_Color_clicked();
    void on_Text_Color_clicked();
    void on_FontSize_currentIndexChanged(int index);
    void on_Pattern_currentIndexChanged(int index);

private:
    enum Colour { Frame, Back, Fore, Text, ColourCount };
    void showColour(Colour which, const QColor &colour);
    QPushButton *colourButton(Colour which) const;
    void setBarProperty(const QString &path, const QVariant &value);

    Ui::QDynAlarmBarGenDlg *ui;
    QButtonGroup *directionGroup = nullptr;
    QButtonGroup *orderGroup = nullptr;
    bool ready = false;
    QColor colours[ColourCount];
    // Fields the page does not edit, carried over from the loaded bar.
    qint32 reserved1 = 0;
    qint32 reserved9 = 0;
    qint32 reserved10 = 0;
    bool allGroups = true;
    QStringList groupNames;
};
