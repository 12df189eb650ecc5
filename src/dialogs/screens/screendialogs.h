#pragma once
#include "core/macrotrigger.h"

#include <QColor>
#include <QDialog>
#include <QGraphicsScene>

class Ui_QCopyScreenDlg;
class Ui_QCopyWindowDlg;
class PlcAddress;
class Project;
class QCheckBox;
class QComboBox;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class VtlDrawScene;

// What the screen and window dialogs need of whoever keeps them: the scene they edit, the
// names in use, and the steps that say why a name or an address is refused.
class SceneDialogHost
{
public:
    virtual ~SceneDialogHost() = default;
    virtual VtlDrawScene *currentScene() const = 0;
    // The texts of the screen and window entries ("number:name").
    virtual QStringList sceneEntryTexts() const = 0;
    // True, after saying so, when a screen or window carries the name.
    virtual bool isSceneNameTaken(const QString &name) = 0;
    // Reads a PLC address from the field; false, after saying why, when it is none.
    virtual bool checkAddressEdit(PlcAddress *address, const QString &label, QLineEdit *edit, int kind) = 0;
};

// The widgets and steps that the screen and the window dialog share: name, number,
// background and the macro table. The subclasses lay the widgets out and name them; the
// dialogs only edit their fields, whoever keeps them applies them to a scene.
class SceneDialogBase : public QDialog
{
    Q_OBJECT
public:
    SceneDialogBase(Project &project, SceneDialogHost &host, QWidget *parent);

    bool newMode = true;
    QGraphicsScene previewScene;

    QLineEdit *nameEdit = nullptr;
    QSpinBox *numberSpin = nullptr;
    QRadioButton *colorRadio = nullptr;
    QRadioButton *pictureRadio = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *frontButton = nullptr;
    QComboBox *styleCombo = nullptr;
    QLineEdit *pictureEdit = nullptr;
    QPushButton *pictureButton = nullptr;
    QGraphicsView *previewView = nullptr;
    QTableWidget *macroTable = nullptr;
    QList<QWidget *> colorWidgets;
    // The macro calls the table shows: those of the new scene, or in property mode a copy
    // of the scene's own; the scene takes them only when OK applies the dialog.
    QList<MacroTrigger> pendingMacros;

    void appendMacroRow(int index);
    void updateMacroRow(int row);

    // True when an entry under the screens or windows branch carries the name.
    bool nameExists(const QString &name) const;
    // The smallest of 0..999 that no screen or window entry uses; 0 when all are used.
    int freeNumber() const;
    static QString numberText(int n);
    static QColor buttonColor(const QPushButton *button);
    // Name, number, background and macro calls of the fields into the scene.
    void writeFields(VtlDrawScene *scene) const;

public slots:
    void setCurrentBKColor(const QColor &colour);
    void setCurrentFrontColor(const QColor &colour);

protected:
    VtlDrawScene *currentScene() const;
    void refillStyles();
    void showColorSet(bool colour);
    void chooseColor(QPushButton *button);
    void choosePicture();
    void showPicture(const QString &path);
    // Number in use by another screen or window (custom keyboards do not count).
    bool numberTaken(int number) const;
    // Empty, a colon, a name in use: the message is shown, false returned.
    bool checkName(const QString &name, const QString &ownName);
    void buildBackground(QWidget *box);
    void buildMacroTable(QWidget *parent, const QRect &geometry);
    // Connects Add, Delete, Change and the table's double click; the buttons must exist.
    void connectMacroButtons();
    // Cancel, Help, the macro buttons, the fixed size and the name check, once the widgets
    // and their texts are in.
    void finishSetUp(QPushButton *cancel, QPushButton *help, int helpTopic, const QSize &size);
    // Name, number and background of the scene into the fields (property mode).
    void readFields(const VtlDrawScene *scene);
    void acceptWhenNameIsFree();
    // The text of a named label or button, the title of a named group box.
    void setTextOf(const char *name, const QString &text);
    void fillMacroTable();
    void addMacroCall();
    void changeMacroCall();
    void deleteMacroCall();
    QString prefixed(const QString &prefix) const;

    Project &project;
    SceneDialogHost &host;
};

// The screen dialog the screen actions keep: new mode and property mode.
class QTreeCtrlNewScreenDlg : public SceneDialogBase
{
    Q_OBJECT
public:
    QTreeCtrlNewScreenDlg(Project &project, SceneDialogHost &host, QWidget *parent = nullptr);
    // The texts of the dialog's form in the language in force.
    void retranslateUi();
public slots:
    void InitScreenDlg();
    void InitScreenPropertyDlg();
    void DrawStaticTexts();
private slots:
    void on_pushButton_sure_clicked();
};

// The window dialog the screen actions keep.
class QNewWindowDlg : public SceneDialogBase
{
    Q_OBJECT
public:
    QNewWindowDlg(Project &project, SceneDialogHost &host, QWidget *parent = nullptr);
    // The texts of the dialog's form in the language in force.
    void retranslateUi();

    QSpinBox *widthSpin = nullptr;
    QSpinBox *heightSpin = nullptr;
    QSpinBox *xSpin = nullptr;
    QSpinBox *ySpin = nullptr;
    QRadioButton *centerRadio = nullptr;
    QRadioButton *posRadio = nullptr;
    QCheckBox *closeCheck = nullptr;

public slots:
    void InitWindowDlg();
    void InitWindowPropertyDlg();
private slots:
    void on_pushButton_ok_clicked();
private:
    void showPositionSet(bool shown);
    void setSizeRanges();
    QSize panelSize() const;
};

// Name dialog for copying a screen.
class QCopyScreenDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QCopyScreenDlg(SceneDialogHost &host, QWidget *parent = nullptr);
    ~QCopyScreenDlg() override;
    Ui_QCopyScreenDlg *ui;
private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancle_clicked() { reject(); }
private:
    SceneDialogHost &host;
};

// Name dialog for copying a window.
class QCopyWindowDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QCopyWindowDlg(SceneDialogHost &host, QWidget *parent = nullptr);
    ~QCopyWindowDlg() override;
    Ui_QCopyWindowDlg *ui;
private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancle_clicked() { reject(); }
private:
    SceneDialogHost &host;
};
