#pragma once

#include "shell/stabinfo.h"

#include <QPointer>
#include <QWidget>

class QToolButton;

// One tab of the main tab bar: a checkable tool button with icon and text, and a small close button
// shown while the pointer is over a closable tab.
class CMainTab : public QWidget
{
    Q_OBJECT

public:
    explicit CMainTab(QWidget* parent = nullptr);

    void setTabInfo(const sTabInfo& info, int wrapped);
    // A copy; its page reads null once the page has been destroyed.
    sTabInfo tabInfo() const;
    QToolButton* button() const { return m_pTabButton; }
    QToolButton* closeButton() const { return m_pCloseButton; }
    void setChecked(bool bChecked);

public slots:
    void onClosed();
    void onToggled(bool bChecked);

signals:
    void clicked(bool bChecked);
    // Carries the tab button, not the close button.
    void closed(QToolButton* button);
    void dropWidget(sTabInfo info, int type);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_pTabButton = nullptr;
    QToolButton* m_pCloseButton = nullptr;
    sTabInfo m_tabInfo;
    QPointer<QWidget> m_pWidget;
};
