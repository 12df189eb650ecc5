#pragma once
#include <QDialog>

#include "controls/datadisplay/datadisplayitem.h"

class Project;
class QGraphicsScene;
class QGraphicsView;
class QTabWidget;
class QValueBaseDlg;
class QValueShowDlg;
class SecurityWidget;

// The property dialog of number, ASCII and date/time displays. It works on a control of
// its own (a clone of the edited one, or a new one) with a live preview; OK writes the pages
// into the current mode's record of that control, which takeResult hands to the caller.
class QValueDlg : public QDialog
{
    Q_OBJECT
public:
    QValueDlg(QGraphicsItem *item, Project &project, QWidget *parent = nullptr);
    ~QValueDlg() override;

    // The accepted control, owned by the caller from here on.
    QGraphicsItem *takeResult();
    DataDisplayItem *previewItem() const { return pNewItem; }

    QValueBaseDlg *basePage() const { return m_base; }
    QValueShowDlg *formatPage() const { return m_show; }
    SecurityWidget *securityPage() const { return m_security; }

public slots:
    void onTabWightSwitch(int mode);
    void onDrawSence(const QString &key);
    void confyButton();
    void loadHelp();
    // Puts the picture behind the dialog's own control, which keeps all its records; a vector
    // picture without width or height is refused with a message.
    void addPicture(int kind, const QString &path);

private:
    void buildDefault();
    QString sampleText() const;

    Project &m_project;
    DataDisplayItem *pNewItem = nullptr;
    QValueBaseDlg *m_base = nullptr;
    QValueShowDlg *m_show = nullptr;
    SecurityWidget *m_security = nullptr;
    QTabWidget *m_tabs = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    bool m_initialised = false;
    QString m_picturePath;
};

namespace DataDisplayDialogs {
// Registers the dialog for the kinds 12, 16 and 17.
void registerDialogs();
}
