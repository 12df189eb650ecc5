#pragma once
#include "macro/macrorecord.h"

#include <QComboBox>
#include <QDialog>
#include <QVector>

class Project;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Defines one macro variable, or a numbered batch of them: name, data type, access and a
// checked address. It writes nothing into the project; the caller takes mVarInfo (and
// mBatchVars for a batch) after Accepted.
class varSettingWidget : public QDialog
{
    Q_OBJECT
public:
    varSettingWidget(Project &project, QWidget *parent, bool batch);

    // The names already taken (the macro's and the project's variables) and the variable shown.
    void setVarInfo(const QVector<MacroVariable> &macroVars, const MacroVariable &var);

    // The name of batch entry i: the trailing number of the name counted on by i.
    static QString batchVarName(const QString &name, int i);
    static int addressWords(int dataType);

    MacroVariable mVarInfo;
    MacroVariable mOldVarInfo;
    QVector<MacroVariable> mBatchVars;
    QVector<QString> mVarNames;
    PlcAddress mAddr;
    bool bBatch = false;

    QLineEdit *mNameEdit = nullptr;
    QComboBox *mTypeCombo = nullptr;
    QLineEdit *mLengthEdit = nullptr;
    QComboBox *mAccessCombo = nullptr;
    QLineEdit *mAddrEdit = nullptr;
    QPushButton *mAddrButton = nullptr;
    QLabel *mCountLabel = nullptr;
    QSpinBox *mCountSpin = nullptr;
    QPushButton *mOkButton = nullptr;
    QPushButton *mCancelButton = nullptr;

public slots:
    void setDataTypeIndex(int index);
    void addrInput();
    void saveVarInfo();
    void noSaveRecord();

private:
    int addressKind() const { return mTypeCombo->currentIndex() == 0 ? 0 : 1; }
    QVector<PlcAddress> batchAddresses(const PlcAddress &base) const;
    void refuseName(const QString &name);

    Project &project;
};
