#pragma once
#include <QDialog>

#include "controls/statictext/statictextitem.h"

namespace Ui { class StaticTexts; }
class Project;
class QGraphicsScene;
class SecurityWidget;
class StaticTextDlg;

// The static text dialog: the appearance page, the permission page (show permission only: a
// static text cannot be touched) and a preview. It reads a working copy of the item it is
// given and hands out a new static text on OK.
class StaticTexts : public QDialog
{
    Q_OBJECT
public:
    StaticTexts(QGraphicsItem *item, Project &project, int shownLanguage, QWidget *parent);
    ~StaticTexts() override;

    StaticTextDlg *page() const { return m_page; }
    SecurityWidget *securityPage() const { return m_security; }
    StaticTextItem *newItem() const { return m_newItem; }
    // The accepted text, out of the dialog: the caller owns it. Null before OK.
    QGraphicsItem *takeResult();

public slots:
    void DrawStaticTexts();

private slots:
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

private:
    Ui::StaticTexts *ui = nullptr;
    QGraphicsScene *m_scene = nullptr;
    StaticTextDlg *m_page = nullptr;
    SecurityWidget *m_security = nullptr;
    QString m_itemName;
    StaticTextItem *m_workCopy = nullptr;
    StaticTextParams m_params;
    StaticTextItem *m_newItem = nullptr;
    bool m_bAccepted = false;
};
