#pragma once
#include "core/macrotrigger.h"

#include <QColor>
#include <QDialog>
#include <QGraphicsScene>

class Ui_QCopyScreenDlg;
class Ui_QCopyWindowDlg;
class MainWindow;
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

// The widgets and steps that the screen and the window dialog share: name, number,
// background and the macro table. The subclasses lay the widgets out and name them.
class SceneDialogBase : public QDialog
{
    Q_OBJECT
public:
    explicit SceneDialogBase(QWidget *parent);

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

public slots:
    void setCurrentBKColor(const QColor &colour);
    void setCurrentFrontColor(const QColor &colour);

protected:
    MainWindow *mainWindow() const;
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
    void writeFields(VtlDrawScene *scene) const;
    // A copy of the source's items in the new current scene, with fresh IDs and tree entries.
    void copyItems(VtlDrawScene *source, VtlDrawScene *copy);
    // Takes the current scene out of the list and the tree; true when it was removed.
    bool removeCurrent(const QString &question);
    void buildBackground(QWidget *box);
    void buildMacroTable(QWidget *parent, const QRect &geometry);
    // Connects Add, Delete, Change and the table's double click; the buttons must exist.
    void connectMacroButtons();
    void fillMacroTable();
    void addMacroCall();
    void changeMacroCall();
    void deleteMacroCall();
    QString prefixed(const QString &prefix) const;
};

// The screen dialog the main window keeps: new mode and property mode.
class QTreeCtrlNewScreenDlg : public SceneDialogBase
{
    Q_OBJECT
public:
    explicit QTreeCtrlNewScreenDlg(QWidget *parent = nullptr);
    // The texts of the dialog's form in the language in force.
    void retranslateUi();
public slots:
    void InitScreenDlg();
    void InitScreenPropertyDlg();
    void newscreen_Assign();
    void screenProperty_assign();
    void copyScreen();
    void deleteScreen();
    void DrawStaticTexts();
private slots:
    void on_pushButton_sure_clicked();
};

// The window dialog the main window keeps.
class QNewWindowDlg : public SceneDialogBase
{
    Q_OBJECT
public:
    explicit QNewWindowDlg(QWidget *parent = nullptr);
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
    void newwindow_Assign();
    void windowProperty_assign();
    void copyWindow();
    void deleteWindow();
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
    explicit QCopyScreenDlg(QWidget *parent = nullptr);
    ~QCopyScreenDlg() override;
    Ui_QCopyScreenDlg *ui;
private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancle_clicked() { reject(); }
};

// Name dialog for copying a window.
class QCopyWindowDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QCopyWindowDlg(QWidget *parent = nullptr);
    ~QCopyWindowDlg() override;
    Ui_QCopyWindowDlg *ui;
private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancle_clicked() { reject(); }
};
