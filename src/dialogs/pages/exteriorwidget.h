#pragma once
#include <QVector>
#include <QWidget>

#include "controls/switch/switchitem.h"

class Project;
class QGraphicsItem;
class QItemGroup;
namespace Ui { class ExteriorWidget; }

// The appearance page of the switch and multi-function button dialogs: for every state a
// picture (file, gallery or none, with the fill colour and transparency of "none") and for
// every state and project language a text with its font, size, style, colour and alignment,
// plus the 3D button effect. Every edit goes at once into the dialog's preview control. The
// number of states is driven from outside (the indicator and multi-state pages).
class ExteriorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ExteriorWidget(Project &project, QWidget *parent = nullptr);
    ~ExteriorWidget() override;

    // Binds the preview control; unless previewOnly (a new control), takes its appearance.
    void loadFromItem(QGraphicsItem *item, bool previewOnly);
    // The page checks nothing: always true.
    bool savePage() { return true; }
    // The state shown; 0 when the spin box points past the states.
    int statusIndex() const;
    int languageCount() const;
    int currentLanguage() const;
    // Takes effect at the next change of the state count.
    void setOperationType(int type) { nOperationType = type; }

    // What the dialog copies into its control on accept.
    bool b3D = false;
    QVector<QVector<StateText>> stateTexts;
    QVector<StatePicture> statePictures;

    const StateText &defaultTextRecord() const { return defaultText; }
    const StatePicture &defaultPictureRecord() const { return defaultPicture; }
    int stateCount() const { return nStateCount; }

public slots:
    void slotStatusCountChanged(int count);
    // Two states "OFF" and "ON" with the grey and the default lamp pictures.
    void slotBitLamp();
    void resizeStatusText();
    void pictureChanged();
    void setTextColor(const QColor &colour);
    void setBackColor(const QColor &colour);

private slots:
    void on_textChanged();
    void textSizeChange(int size);
    void on_combo_Font_currentTextChanged(const QString &family);
    void on_btn_bold_clicked(bool on);
    void on_btn_Italic_clicked(bool on);
    void on_btn_underline_clicked(bool on);
    void on_combo_Alignment_currentIndexChanged(int index);
    void on_btn_color_clicked();
    void on_btn_backcolor_clicked();
    void on_spin_Trans_valueChanged(int alpha);
    void on_check_Flick_clicked(bool on);
    void on_checkBox_3D_clicked();
    void on_btn_no_clicked();
    void on_btn_picture_clicked();
    void on_btn_lib_clicked();
    void on_btn_copyText_clicked();
    void on_btn_copyPic_clicked();
    void on_spin_StatusIndex_valueChanged(int state);
    void on_lanCombox_currentIndexChanged(int language);

private:
    void setStateCount(int count);
    void showPicture(int state);
    void enablePictureFields(bool noPicture);
    void showText(int state, int language);
    void storeTextStyle();
    // The record being edited, or null when the state or language names none.
    StateText *currentText();
    StatePicture *currentPicture();
    bool validState(int state) const { return state >= 0 && state < statePictures.size(); }
    // A picture of the current state from a source, shown at once.
    void takePicture(int kind, const QString &path);

    Project &project;
    int nOperationType = 0;
    StateText defaultText;
    StatePicture defaultPicture;
    int nLanguageCount = 0;
    bool bReady = false;
    int nStateCount = 1;
    Ui::ExteriorWidget *ui = nullptr;
    QItemGroup *previewItem = nullptr;
};
