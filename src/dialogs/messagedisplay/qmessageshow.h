#pragma once
// The message display's property dialog: the general page, the permission page and a live
// preview of the state and language being edited. It never changes the display it was
// opened on: OK builds a new display from the pages.
#include <QDialog>

class Project;
class QGraphicsItem;
class QGraphicsScene;
class QItemGroup;
class QMessageShowAttr;
class SecurityWidget;
class qMessageShowOne;
namespace Ui {
class qMessageShow;
}

class qMessageShow : public QDialog
{
    Q_OBJECT
public:
    // item: the display to edit, or null for a new one; shownLanguage: the language the
    // screens show.
    qMessageShow(QGraphicsItem *item, Project &project, int shownLanguage, QWidget *parent);
    ~qMessageShow() override;

    // The display built by OK, owned by the caller from here on; null before.
    QGraphicsItem *takeResult();
    qMessageShowOne *generalPage() const { return general; }
    SecurityWidget *security() const { return securityPage; }
    QItemGroup *preview() const { return previewGroup; }

    // Registers the dialog for the message display kind.
    static void registerDialogs();

public slots:
    void redraw();

private slots:
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

private:
    void loadFromItem(QMessageShowAttr *item);

    Ui::qMessageShow *ui;
    Project &project;
    QMessageShowAttr *m_pCopyItem = nullptr;
    QGraphicsScene *previewScene = nullptr;
    QItemGroup *previewGroup = nullptr;
    qMessageShowOne *general = nullptr;
    SecurityWidget *securityPage = nullptr;
};
