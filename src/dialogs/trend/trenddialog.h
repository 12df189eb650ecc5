#pragma once
#include <QDialog>
#include <memory>

#include "controls/controlpicturefactory.h"

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QItemGroup;
class QTabWidget;
class SecurityWidget;

// What the trend chart, X-Y trend and data group dialogs share: their channel, axis and
// permission tabs (the show permission only), the fixed preview picture, and the control of
// the last accept, built anew each time and handed to the caller.
class TrendDialog : public QDialog
{
    Q_OBJECT
public:
    ~TrendDialog() override;

    SecurityWidget *securityPage() const { return m_SecurityPage; }

public slots:
    void on_cancel_clicked();
    void on_help_clicked();

protected:
    // helpTopic: the help page of the control's kind.
    TrendDialog(QWidget *parent, int helpTopic);

    void addPages(QTabWidget *tabs, QWidget *channels, QWidget *axes, SecurityWidget *security);
    void showPreview(QGraphicsView *view, const QString &picture);
    // The pages in their tabs, the title and the preview; the permission page loads the item
    // when it is a Control.
    template <typename Control>
    const Control *setUp(QTabWidget *tabs, QWidget *channels, QWidget *axes, SecurityWidget *security,
                         const QString &title, QGraphicsView *preview, const QString &picture, QGraphicsItem *item)
    {
        addPages(tabs, channels, axes, security);
        setWindowTitle(title);
        showPreview(preview, picture);
        const auto *control = dynamic_cast<const Control *>(item);
        loadPermission(control ? item : nullptr);
        return control;
    }
    // The control of the last accept, owned by the caller from here on.
    QGraphicsItem *takeItem();
    QGraphicsItem *builtItem() const { return m_NewItem; }
    // An accept starts by dropping what an earlier one built.
    void dropItem();
    // False, with the message shown, when the permission page refuses.
    bool savePermission(QItemGroup *control);
    // Keeps the built control with its grid picture and closes the dialog accepted.
    template <typename Control> void finish(std::unique_ptr<Control> control)
    {
        ControlPictureFactory().drawTrendGrid(control.get(), control->gridLook());
        m_NewItem = control.release();
        done(QDialog::Accepted);
    }

private:
    void loadPermission(QGraphicsItem *item);

    QGraphicsScene *m_PreviewScene;
    int m_HelpTopic;
    SecurityWidget *m_SecurityPage = nullptr;
    QGraphicsItem *m_NewItem = nullptr;
};

// The dialog with its channel and axis pages, as the tabs show them, and the Control it builds.
template <typename ChannelPage, typename AxisPage, typename Control> class TrendDialogPages : public TrendDialog
{
public:
    ChannelPage *channelPage() const { return m_GenPage; }
    AxisPage *axisPage() const { return m_XYPage; }
    // The control of the last accept, owned by the caller from here on.
    Control *takeResult() { return static_cast<Control *>(takeItem()); }
    Control *newItem() const { return static_cast<Control *>(builtItem()); }

protected:
    TrendDialogPages(QWidget *parent, int helpTopic) : TrendDialog(parent, helpTopic) {}

    ChannelPage *m_GenPage = nullptr;
    AxisPage *m_XYPage = nullptr;
};
