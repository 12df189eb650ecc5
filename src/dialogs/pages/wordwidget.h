#pragma once
#include <QWidget>

#include "controls/switch/switchitem.h"

class DoubleValidator;
class Project;
namespace Ui { class WordWidget; }

// The word switch's operation page: the word written, its data type, and what a touch does
// (set a constant, enter a value or a password, add, subtract, step with wrap-around) with
// the constant, limits and digit counts the operation uses.
class WordWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WordWidget(Project &project, QWidget *parent = nullptr);
    ~WordWidget() override;

    void loadInfo(const WordOperation &operation);
    // Checks the address; false (message shown, focus on the field) leaves the record as it was.
    bool savePage();
    const WordOperation &operation() const { return op; }
    QString addressText() const;

    // The limits of a data type (0..6; any other value: the widest signed 32-bit range).
    struct Limits
    {
        double minimum;
        double maximum;
        int digits;
    };
    static Limits limitsOf(int dataType);

signals:
    void AddrChanged(const QString &text);

private slots:
    void on_edit_operatingAddr_textChanged(const QString &text) { emit AddrChanged(text); }
    void on_btn_wordAddr_clicked();
    void on_comboBox_dataType_currentIndexChanged(int) { applyDataTypeLimits(); }
    void on_comboBox_operateType_currentIndexChanged(int operation);

private:
    void showOperationFields(int operation);
    // Validators, limit texts and digit ranges of the current data type; the digit counts go
    // back to 4 and 0.
    void applyDataTypeLimits();

    Project &project;
    PlcAddress writeAddress;
    PlcAddress secondAddress;
    WordOperation op;
    Ui::WordWidget *ui = nullptr;
    DoubleValidator *validator = nullptr;
};
