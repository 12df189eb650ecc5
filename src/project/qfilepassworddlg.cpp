/*
 * Asks for a file's password and ends as accepted only when the entry equals the text given at
 * construction. The constructor builds the fixed layout by hand and wires the buttons to their
 * slots by object name; the caller learns the outcome from the dialog's result alone.
 */
#include "project/qfilepassworddlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "core/globals.h"
#include "core/vtldialogs.h"

QFilePassWordDlg::QFilePassWordDlg(const QString &expected, QWidget *parent) : QDialog(parent), password(expected)
{
    setObjectName(QStringLiteral("QFilePassWordDlg"));
    resize(288, 100);
    setFixedSize(288, 100);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 237, 254));
    setPalette(p);
    auto *title = new QLabel(tr("该文件有密码保护"), this);
    title->setObjectName(QStringLiteral("labelfileprotection"));
    title->setGeometry(80, 15, 201, 21);
    auto *prompt = new QLabel(tr("请输入密码："), this);
    prompt->setObjectName(QStringLiteral("label_2"));
    prompt->setGeometry(82, 41, 81, 20);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("label"));
    picture->setGeometry(10, 10, 61, 61);
    picture->setFrameShape(QFrame::Box);
    picture->setFrameShadow(QFrame::Raised);
    picture->setPixmap(QPixmap(QStringLiteral(":/btn/images/FileProtect.ico")));
    entry = new QLineEdit(this);
    entry->setObjectName(QStringLiteral("FilePassWordEntry"));
    entry->setGeometry(170, 40, 113, 20);
    entry->setEchoMode(QLineEdit::Password);
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setGeometry(133, 70, 75, 23);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setGeometry(210, 70, 75, 23);
    // Connects on_OKBtn_clicked and on_CancelBtn_clicked by matching "OKBtn" and "CancelBtn", so
    // it must run after the buttons exist and are named. Renaming a button or its slot breaks the
    // link without a compile error.
    QMetaObject::connectSlotsByName(this);
    setWindowTitle(englishUi ? QStringLiteral("Password") : tr("密码"));
    // Enter in the password field presses this button.
    ok->setDefault(true);
    entry->setFocus();
}

// A mismatch only shows the box and returns: the dialog stays open with the entry unchanged, and
// the user may try again any number of times or cancel.
void QFilePassWordDlg::on_OKBtn_clicked()
{
    if (entry->text() == password) {
        accept();
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    englishUi ? tr("Please enter the correct file password!") : tr("请输入正确的文件密码！"),
                    QMessageBox::NoButton, this);
    box.addButton(englishUi ? tr("Ok") : tr("确定"), QMessageBox::AcceptRole);
    VtlDialogs::execBox(box);
}

void QFilePassWordDlg::on_CancelBtn_clicked() { reject(); }
