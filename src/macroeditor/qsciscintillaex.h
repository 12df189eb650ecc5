#pragma once
#include <Qsci/qsciscintilla.h>

class QMenu;

// The macro source editor: QScintilla with a Chinese context menu of its own, whose last
// entry asks for the find dialog.
class QsciScintillaEx : public QsciScintilla
{
    Q_OBJECT
public:
    explicit QsciScintillaEx(QWidget *parent = nullptr);

signals:
    void findAction();

protected:
    // Escape belongs to the window (its close question), unless a list or tip is up.
    void keyPressEvent(QKeyEvent *e) override;

protected slots:
    void mousePressEvent(QMouseEvent *e) override;
    virtual QMenu *createStandardContextMenu();

private:
    // Gives the action the key the editor's own command set binds to the command, if any.
    void setShortcutFromCommand(QAction *action, int command);
};
