#pragma once
#include "macro/macrorecord.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for the name of a new macro or function library, or a new name of one: checked
// against the name pattern, the names in use (letter case ignored) and the reserved words.
// The caller sets the title, runs it and reads mName after Accepted.
class AddLib : public QDialog
{
    Q_OBJECT
public:
    AddLib(const QVector<MacroRecord> &macros, QWidget *parent = nullptr);

    QString mName;
    QLabel *mPromptLabel = nullptr;
    QLabel *mMsgLabel = nullptr;
    QLineEdit *mNameEdit = nullptr;
    QDialogButtonBox *mButtonBox = nullptr;

public slots:
    void accepted();
    void onTextChanged(const QString &text);

private:
    QVector<MacroRecord> mMacroList;
    QStringList mReservedWords;
};
