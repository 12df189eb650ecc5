#pragma once
#include <QDialog>
#include <QGraphicsScene>
#include <functional>

class SystemParams;

namespace Ui {
class MidifyLogo;
}

// The start-screen dialog of an open project: on or off, its picture and its time. It
// edits only the three start-screen fields of the parameters; the caller makes or removes
// the start screen after an accept. The main window keeps one for its whole life, so every
// use begins with ModifyLogoScreenDlg().
class MidifyLogo : public QDialog
{
    Q_OBJECT
public:
    explicit MidifyLogo(QWidget *parent = nullptr);
    ~MidifyLogo() override;

    // Where the open project's parameters are (they are replaced at every new and open).
    void setParamsSource(std::function<SystemParams *()> source) { mParams = std::move(source); }
    // The texts of the dialog's form in the language in force.
    void retranslateUi();

    Ui::MidifyLogo *ui;
    QGraphicsScene mScene;

signals:
    void helpRequested(QWidget *parent, int topic);

public slots:
    void ModifyLogoScreenDlg();

private slots:
    void on_radioButton_clicked();
    void on_radioButton_2_clicked();
    void on_newscreen_picture_pushButton_clicked();
    void on_pushButton_sure_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_help_clicked();

private:
    SystemParams *params() const { return mParams ? mParams() : nullptr; }
    void showPreview(const QString &file);
    void setPictureWidgetsEnabled(bool on);

    std::function<SystemParams *()> mParams;
};
