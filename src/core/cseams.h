#pragma once

#include "TavuClient.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QAction;
class QDialog;
class QDrag;
class QMenu;
class QWidget;

// A question put to the operator in a message box: the buttons in order; the answer is the index of
// the chosen button, or the escape button's index when the box is closed.
struct CQuestion
{
    QWidget* pParent = nullptr;
    int nKind = 0; // the box's icon kind
    QString strTitle;
    QString strText;
    QStringList buttons;
    int nDefaultButton = 0;
    int nEscapeButton = -1;
    bool bOwnBox = false;  // the client's own framed box rather than the platform's
    bool bCentred = false; // the own box centred on its parent
};

// A mounted file system as the system lists it.
struct CMountedVolume
{
    QString strRoot;       // the folder it is mounted on
    QString strName;       // its label; empty when it has none
    QByteArray fileSystem; // its type ("ext4", "vfat", "proc", ...)
    bool bReadOnly = false;
    bool bReady = true;
};

// Every outside effect of the program that tests replace, in one object: the modal loops, the
// operator's choices, the desktop, new processes, the clock, the screen, the alarm sound and the
// library's look-ups that tests answer themselves. The program calls the members; a test assigns
// its own and calls reset() when it is done. The core library installs the defaults that need no
// widgets; the UI library installs the rest when it is loaded (the core does not link widgets).
// GUI thread only, except the look-ups, which the program does not replace while it runs.
class CSeams
{
public:
    // The one object of the process.
    static CSeams& get();
    // Every member back to its default.
    static void reset();
    // One member back to its default: CSeams::restore(&CSeams::ask).
    template <typename Member>
    static void restore(Member CSeams::*member)
    {
        get().*member = defaults().*member;
    }
    // A separate object holding the defaults.
    static CSeams defaults();
    // Adds a step that installs defaults; it runs now and on every reset(). The UI library adds its
    // widget defaults this way.
    static void addDefaults(const std::function<void(CSeams&)>& install);

    // The runtime folder (settings, skins, sounds, translations, per-user data), as CAppFolder::path()
    // gives it; unset: the executable's folder. CAppFolder::setPath() sets it.
    std::function<QString()> runtimeFolder;
    // The clock of time stamps (local time).
    std::function<QDateTime()> now;
    // Starts a program detached with an argument list.
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    // Opens an address or a folder with the desktop.
    std::function<bool(const QUrl& url)> openUrl;
    // Plays the alarm sound of a kind from a file; unset: the bridge keeps one player per kind.
    std::function<void(int nKind, const QString& strPath)> playSound;
    // Whether the alarm sound of a kind that playSound started still plays; the bridge does not start
    // it again while it does. Unset: every sound has finished.
    std::function<bool(int nKind)> soundPlaying;
    // Measures a process's CPU share and memory (MB); false when it cannot.
    std::function<bool(float& cpu, unsigned long& mb, int pid)> measureProcess;
    // Reads a file of the system's process information (/proc) into a buffer, at most nCapacity
    // bytes, without allocating; the bytes read, -1 when it cannot. The process measurement reads
    // through it.
    std::function<long(const char* szPath, char* pBuffer, long nCapacity)> readProcessFile;
    // Asks the allocator to give the memory freed so far back to the system.
    std::function<void()> trimAllocator;
    // Maps nBytes of fresh pages (zeros) for the process (released with munmap); nullptr when the
    // system refuses. Called on the library's threads as well, so it is replaced only while no
    // video plays.
    std::function<void*(size_t nBytes)> mapPages;
    // The mounted file systems.
    std::function<QList<CMountedVolume>()> mountedVolumes;
    // The user's folder for videos (it need not exist yet).
    std::function<QString()> videoFolder;
    // Bytes available to this user on the file system holding a path; -1 when it cannot be queried.
    std::function<qint64(const QString& strPath)> freeBytes;

    // Library look-ups.
    std::function<int(tagTavu_AppUpdateInfo* pInfo)> checkAppUpdate;
    std::function<int(long lDeviceID, Tavu_DeviceInfo* pInfo)> deviceInfo;
    std::function<int(long lGroupID, Tavu_DeviceGroupInfo* pInfo)> groupInfo;
    std::function<int(Tavu_UserInfo* pInfo)> currentUser;
    // The library's picture cache folder; unset: the bridge's capture folder.
    std::function<QString()> pictureCacheFolder;
    // Whether a channel of a device, whose record the caller has read, can be shown; set by the
    // device models while they exist (unset: every channel can). Production wiring, not a default:
    // reset() leaves it alone.
    std::function<bool(const Tavu_DeviceInfo& info, int nChannel)> channelAvailable;

    // Widgets (defaults from the UI library).
    // Runs a dialog modally; its result code.
    std::function<int(QDialog* dialog)> runDialog;
    // Asks a question in a message box; the chosen button's index.
    std::function<int(const CQuestion& question)> ask;
    // Chooses a file: caption, proposed path or folder, name filter, and whether it is to be saved
    // (true) or opened. Empty when the operator cancels.
    std::function<QString(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                          bool save)>
        chooseFile;
    // Chooses a folder; empty when the operator cancels.
    std::function<QString(QWidget* parent, const QString& caption, const QString& dir)> chooseFolder;
    // Runs a context menu at a screen position; the chosen action or none.
    std::function<QAction*(QMenu* menu, const QPoint& pos)> runMenu;
    // Runs a drag that a widget started.
    std::function<void(QDrag* drag)> runDrag;
    // The available area of the screen that holds a widget.
    std::function<QRect(const QWidget* widget)> availableGeometry;
};
