#pragma once
#include "dialogs/language/multilanguagesettings.h"

#include <QDialog>

class Project;
class Ui_Vtl_MulLanguageDlg;

// Sets how many languages the project's panel texts come in (up to six), their names and
// the current one. Edits a working copy of the multi-language block; only OK writes it
// back, together with the languages in use for the project's system parameters and the
// toolbar's language list (through the project's services).
class Vtl_MulLanguageDlg : public QDialog
{
    Q_OBJECT
public:
    Vtl_MulLanguageDlg(Project &project, QWidget *parent, MulLanguageBlock *block);
    ~Vtl_MulLanguageDlg() override;

    // The languages in use as the last accept left them (for the system parameters).
    const MultiLanguageSettings &languageSettings() const { return settings; }

    Ui_Vtl_MulLanguageDlg *ui;

public slots:
    void accept() override;
    void done(int result) override;

private slots:
    void on_buttonBox_helpRequested();
    void on_lanComboBox_currentIndexChanged(int index);
    void on_lineEdit_1_textChanged(const QString &text);
    void on_lineEdit_2_textChanged(const QString &text);
    void on_lineEdit_3_textChanged(const QString &text);
    void on_lineEdit_4_textChanged(const QString &text);
    void on_lineEdit_5_textChanged(const QString &text);
    void on_lineEdit_6_textChanged(const QString &text);

private:
    static constexpr int kMaxLanguages = 6;
    void initLanguages(bool initialised);
    void showLanguageRow(int row, bool visible);
    void applyLanguages();
    int languageCount() const;
    void nameEdited(int row);
    void refillCurrentLanguages(int count);
    QStringList defaultNames() const;
    // Brings a block read from a project back within its invariants.
    void normalise(MulLanguageBlock &b) const;

    void setLanguageSwitch(bool on) const;

    Project &project;
    MulLanguageBlock *block;
    MulLanguageBlock working;
    MultiLanguageSettings settings;
    int defaultLanguageCount = 0;
    QStringList defaultLanguageNames;
};
