#pragma once

#include "TavuClient.h"
#include "core/cfunctionpages.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class CKestoMainWidget;
class CSearchDeviceThread;
class QAction;
class QMenu;
class QWidget;

// The process-wide registry of the function pages. It makes the page of a function id on first
// request and hands the same object out for the rest of the run, so that a page keeps its state when
// its tab closes or when it moves between main windows. It also owns what exists once per process:
// the tray icon and its menu, the snapshot review, the main windows made from torn-off tabs, the
// open flags of the four live views, the right test per function and the LAN search thread.
// GUI thread only; the LAN search runs on its own thread.
class CFuncWidgetManager : public QObject
{
    Q_OBJECT

public:
    // Makes the page of a function (made with no parent).
    using PageFactory = CFunctionPages::PageFactory;

    // What the registry knows of a function id: the class of its page and the right it needs.
    struct FunctionEntry {
        int id;
        const char* className; // null: the registry makes no page for the id
        int right;             // -1: no right is needed
    };

    static CFuncWidgetManager* Instance();
    static void Uninstance();

    // ---- the function table ----
    static const QList<FunctionEntry>& functionTable();
    // The right function id needs, or -1.
    static int requiredRight(int functionId);
    // The class name of the page made for the id, or an empty text.
    static QString pageClassName(int functionId);
    // The first play-window number of a page that plays video: (id - 2) x 64 for the live views,
    // 256 for playback, -1 for every other id.
    static int firstPlayWindow(int functionId);
    // Replaces (or, with an empty factory, removes) the maker of a page, in CFunctionPages; an id
    // the table has no page class for is refused. The pages of the subsystems that are built are
    // registered by default; tests stand in pages of their own.
    static void setPageFactory(int functionId, PageFactory factory);
    static bool hasPageFactory(int functionId);
    static PageFactory pageFactory(int functionId);

    // ---- pages ----
    QWidget* getFuncWidget(FunctionWidget functionId);
    QWidget* getFuncWidget(int functionId) { return getFuncWidget(FunctionWidget(functionId)); }
    // The page of an id if it was made and still exists, without making it.
    QWidget* existingFuncWidget(int functionId) const;
    void resetFuncWidget(FunctionWidget functionId);
    void resetFuncWidget(int functionId) { resetFuncWidget(FunctionWidget(functionId)); }
    int getUserfulFuncWidget(FunctionWidget functionId);
    int getUserfulFuncWidget(int functionId) { return getUserfulFuncWidget(FunctionWidget(functionId)); }
    void SetRealPlayWidgetShowed(int index, bool bShowed);
    bool IsRealPlayWidgetShowed(int index) const;
    bool GetUserPower(FunctionWidget functionId);
    bool GetUserPower(int functionId) { return GetUserPower(FunctionWidget(functionId)); }

    // ---- main windows made from torn-off tabs ----
    int addKestoMainWidget(CKestoMainWidget* window);
    int closeAllSubKestoMainWidget();
    int subKestoMainWidgetCount() const { return m_subWindows.size(); }

    // ---- LAN search ----
    CSearchDeviceThread* getSearchThread();
    int startSearchDevicesThread(int nTimeoutMs, tagTavu_SearchDeviceType nType);

    // ---- tray ----
    QSystemTrayIcon* trayIcon() const { return m_pTrayIcon; }
    QMenu* trayMenu() const { return m_pTrayMenu.get(); }

    // Snapshots waiting for review behind the one being reviewed.
    int pendingCaptureCount() const { return m_captureQueue.size(); }

signals:
    void setAlarmTipWidget();
    void closeAllWidget();
    void activated(QSystemTrayIcon::ActivationReason reason);

public slots:
    void onPictureCaptured(long lDeviceID, int nChannel, int nResult, const QString& strPath);
    void onShowVideoPicture(int nID, QByteArray data, unsigned long nLength, int a, int nValue, int b);
    void onSetActionText(const QString& strText);

public:
    // Deletes a snapshot the client took and no longer needs; only files inside the capture folder.
    static void removeSnapshot(const QString& strPath);

private:
    explicit CFuncWidgetManager(QObject* parent = nullptr);
    ~CFuncWidgetManager() override;

    struct Capture {
        long lDeviceID;
        int nChannel;
        int nResult;
        QString strPath;
    };
    void reviewCapture(const Capture& capture);
    QWidget* makePage(int functionId);

    QList<QPointer<CKestoMainWidget>> m_subWindows;
    // The pages made so far; a page destroyed with a window that adopted it reads null here and is
    // made again on the next request.
    QMap<int, QPointer<QWidget>> m_pages;
    bool m_realPlayShowed[4] = {false, false, false, false};
    CSearchDeviceThread* m_pSearchThread = nullptr;
    QAction* m_pAlarmTipAction = nullptr;
    QSystemTrayIcon* m_pTrayIcon = nullptr;
    std::unique_ptr<QMenu> m_pTrayMenu;
    QList<Capture> m_captureQueue;
    bool m_bReviewing = false;

    static CFuncWidgetManager* s_this;
};
