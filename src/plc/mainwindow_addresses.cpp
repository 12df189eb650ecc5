// Address text checks of the main window: the parser and the check of an address line edit.
#include "mainwindow/mainwindow.h"

#include "core/addresscontext.h"
#include "plc/addresstext.h"
#include "core/vtldialogs.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

int MainWindow::parseAddressText(PlcAddress *address, QString text, int kind)
{
    return AddressText::parse(address, text, kind, AddressCompileContext::current().plcLinks());
}

int MainWindow::parsePlcAddressText(PlcAddress *address, QString text, int kind)
{
    return AddressText::parsePlc(address, text, kind, AddressCompileContext::current().plcLinks());
}

bool MainWindow::checkAddressEdit(PlcAddress *address, const QString &label, QLineEdit *edit, int kind)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"), QString(), QMessageBox::NoButton, this);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);

    const int code = parseAddressText(address, edit->text(), kind);
    if (code == 1) {
        address->bWordAddr = qint8(kind);
        edit->setText(address->sShowAddr);
        return true;
    }
    box.setText(label + AddressText::message(code));
    VtlDialogs::execBox(box);
    edit->setFocus();
    edit->selectAll();
    return false;
}

PlcAddress MainWindow::defaultAddress(bool bit) { return AddressText::defaultAddress(bit); }

QString MainWindow::defaultAddressText(int kind) { return AddressText::defaultAddressText(kind); }
