#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The macro editor's find and replace: a non-modal dialog that turns its fields into
// signals; the editor window searches and reports back through bNewSearch and bMatched.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FindDialog(QWidget *parent = nullptr);

    QLineEdit *mFindEdit = nullptr;
    QLineEdit *mReplaceEdit = nullptr;
    QCheckBox *mCaseCheck = nullptr;
    QCheckBox *mBackwardCheck = nullptr;
    QCheckBox *mWholeWordCheck = nullptr;
    QCheckBox *mRegExpCheck = nullptr;
    QPushButton *mFindButton = nullptr;
    QPushButton *mReplaceButton = nullptr;
    QPushButton *mCloseButton = nullptr;
    bool bNewSearch = true;
    bool bMatched = false;

signals:
    void findFirst(QString expr, bool regExp, bool caseSensitive, bool wholeWord, bool wrap, bool forward);
    void findNext();
    void replace(QString replacement);

private slots:
    void enableFindButton(const QString &text);
    void ReplaceButton(const QString &text);
    void onCheckBoxChanged(bool);
    void findClicked();
    void replaceClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void emitFindFirst();
};
