#pragma once

#include <QWidget>

// Common base of the playback page's result panels (record list, time line, picture tiles). It keeps
// the library window number of the page's first playback window and declares the playback
// operations through which the page drives whichever panel is current, so that the page never needs
// to know which kind of panel it talks to.
//
// Arguments: an operation that takes an "index" gets the window number minus the base (0 for the
// page's first window) and adds GetWindowBaseIndex() itself; an operation that takes a window number
// uses it unchanged. Every operation does nothing here.
//
// Besides these, the page connects every panel by name, so each panel class also declares the slots
// onClearRecordList(), onRecordSearched(long, long, Tavu_RecordInfo, int) and onPlayRecord(int).
//
// The base has no meta-object of its own: each panel brings its own signals and slots.
class CPlaybackRecordBase : public QWidget
{
public:
    CPlaybackRecordBase(int baseIndex, QWidget* parent);

    int GetWindowBaseIndex() const;

    // Play or pause the playback of the window at the index.
    virtual void onPlayOrPause(int nIndex);
    // Stop the playback of the window number.
    virtual void StopPlayback(int nWndNo);
    // One frame back in the window number.
    virtual void onPreFrame(int nWndNo);
    // One frame on in the window number.
    virtual void onNextFrame(int nWndNo);
    // Start the panel's selected records in the window at the index.
    virtual void onPlayRecord(int nIndex);
    // Faster or slower playback in the window at the index.
    virtual void onPlaybackFasted(int nIndex);
    virtual void onPlaybackSlowed(int nIndex);

private:
    const int m_nWindowBaseIndex;
};
