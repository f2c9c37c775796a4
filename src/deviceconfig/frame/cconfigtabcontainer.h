#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QToolButton>
#include <QWidget>

#include <functional>

class CConfigPageBase;
class QTabWidget;

// A configuration function whose pages are tabs (Network, Video Detect, ...): a tab widget over a
// row of "Apply", "OK" and "Cancel". A container class derives from this one, gives its object name
// and its policies, and declares the relay signals it carries between the frame and its pages. Its
// tabs are registered by the pages' own sources under the container's class name:
//
//     static const bool tab = CConfigTabContainer::registerTab("CNetworkConfig", 9,
//         QT_TRANSLATE_NOOP("CNetworkConfig", "RTSP"), Tavu_Ability_NetRTSP,
//         [](QWidget* parent) { return new CNetRTSPConfig(parent); });
//
// Tabs keep the order of their numbers. A tab with a gate byte is offered only when bit 0 of that
// byte of the bound device's ability record is set (a gate of -1: always). A page is created the
// first time its tab is offered, with the container as parent, and then reused for every device.
//
// Relays: when a page is created, every signal declared by the container class (not by this base)
// is connected by signature: a page signal of the same signature feeds the container's signal
// (page to frame); otherwise a page slot "on" + the signal's name (first letter as it is, or
// capitalised) of the same signature receives it (frame to page). A container that carries its
// pages' channel changes to the frame declares updateConfigByChannelChanged(long, int) itself; one
// that declares no signal connects none of its pages' signals. getConfig and saveConfig of the
// common page protocol are never relayed to tabs: a tab page reaches the frame with them itself.
// Irregular relays go into pageCreated().
//
// Apply and OK act on the page of the current tab only, through its own save; OK leaves only when
// that save was sent (with no tab it just leaves). Cancel leaves.
class CConfigTabContainer : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget*(QWidget* parent)>;
    enum Rebuild {
        RebuildEveryShow,      // tabs rebuilt and the first selected on every show
        RebuildOnDeviceChange, // only when shown for another device than at the last build
    };
    struct Tab {
        int nOrder;
        const char* text; // translated in the container's class context
        int nGate;        // ability byte, -1: always
        Factory create;
    };

    static bool registerTab(const char* container, int nOrder, const char* text, int nGate, Factory create);
    static QList<Tab> registeredTabs(const char* container);

    // buttonSize is the buttons' fixed size, already scaled where the container scales it.
    CConfigTabContainer(QWidget* parent, Rebuild rebuild, const QSize& buttonSize);

    QTabWidget* tabWidget() const { return m_pTabs; }
    QToolButton* applyButton() const { return m_pApply; }
    QToolButton* okButton() const { return m_pOk; }
    QToolButton* cancelButton() const { return m_pCancel; }
    // The page of a tab number once created, else null.
    QWidget* page(int nOrder) const { return m_pages.value(nOrder).data(); }
    QWidget* currentPage() const;

signals:
    void returnToMainPanel();

public slots:
    // Saves the current tab's page; true when its record was sent.
    bool onApply();
    void onOk();

protected:
    void showEvent(QShowEvent* event) override;
    // Called once for every page right after it was created and its regular relays were made.
    virtual void pageCreated(int nOrder, QWidget* page);
    // Offers the tabs for the bound device (creating pages not made yet) and selects the first.
    void rebuild();

private:
    void connectRelays(QWidget* page);

    QTabWidget* m_pTabs = nullptr;
    QToolButton* m_pApply = nullptr;
    QToolButton* m_pOk = nullptr;
    QToolButton* m_pCancel = nullptr;
    Rebuild m_rebuild;
    long m_lBuiltDevice = -1;
    QMap<int, QPointer<QWidget>> m_pages;
};
