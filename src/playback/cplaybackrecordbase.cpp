/*
 * Stores the window base and gives each playback operation an empty default, so that a panel
 * overrides just the ones it supports.
 */
#include "playback/cplaybackrecordbase.h"

CPlaybackRecordBase::CPlaybackRecordBase(int baseIndex, QWidget* parent)
    : QWidget(parent), m_nWindowBaseIndex(baseIndex)
{
}

int CPlaybackRecordBase::GetWindowBaseIndex() const
{
    return m_nWindowBaseIndex;
}

void CPlaybackRecordBase::onPlayOrPause(int) {}

void CPlaybackRecordBase::StopPlayback(int) {}

void CPlaybackRecordBase::onPreFrame(int) {}

void CPlaybackRecordBase::onNextFrame(int) {}

void CPlaybackRecordBase::onPlayRecord(int) {}

void CPlaybackRecordBase::onPlaybackFasted(int) {}

void CPlaybackRecordBase::onPlaybackSlowed(int) {}
