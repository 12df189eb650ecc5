#pragma once
#include <QDialog>
#include <QStringList>
#include <QVector>

class Project;
class QGraphicsItem;
class Ui_TextViewer;

// A control's texts as the text list reads them: for every entry its language index,
// its state index and its text, entries ordered by language first, then by state.
struct ControlTexts
{
    QString name;
    QVector<int> languageIndex;
    QVector<int> stateIndex;
    QVector<QString> texts;
};

// What the text list needs of a panel control. The default answers as a control without
// texts; the window lends the one that reaches the controls' own text operations.
class TextControlAccess
{
public:
    virtual ~TextControlAccess() = default;
    virtual int itemId(QGraphicsItem *control) const;
    virtual ControlTexts textList(QGraphicsItem *control) const;
    virtual QString typeName(QGraphicsItem *control) const;
    virtual void setTextEntry(QGraphicsItem *control, int language, int state, const QString &text) const;
    virtual void changeLanguage(QGraphicsItem *control, int language) const;
};

// One row of the text list: one state of one control, its texts by language.
struct TextRow
{
    int itemId = 0;
    int state = 0;
    QString name;
    QStringList texts;
    QGraphicsItem *control = nullptr;
};

// The modal list of every text of every panel control of the project, one column per
// project language, edited in place and exported to or imported from a CSV file.
class TextViewer : public QDialog
{
    Q_OBJECT
public:
    // access: how the controls' texts are reached (not owned); null answers as controls
    // without texts.
    explicit TextViewer(Project &project, QWidget *parent = nullptr, const TextControlAccess *access = nullptr);
    ~TextViewer() override;

    Ui_TextViewer *ui;
    QVector<TextRow> rows;

    // Writes the table as the text list's CSV file; false when the file cannot be written.
    bool exportTo(const QString &fileName, QString *errorText = nullptr) const;
    // Reads a CSV file into the rows, refills the table and writes every text back to
    // its control; false when the file cannot be read.
    bool importFrom(const QString &fileName);

private slots:
    void on_btn_Export_clicked();
    void on_btn_Import_clicked();
    void on_buttonBox_accepted();

public:
    // Writes one edited cell back to its control.
    void on_itemchanged(int row, int column);

private:
    Project &project;
    const TextControlAccess &access;
    void collectRows();
    bool writeBack(int row, int column);
    void fillTable();
    int languageCount() const;
    QStringList languageNames() const;
    void rememberFolder(const QString &path);
};
