#pragma once

#include <QLoggingCategory>

// Diagnostic categories of the client. Routine events are debug messages, off unless switched on,
// for example QT_LOGGING_RULES="kesto.*.debug=true"; warnings and errors are always written.
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // start-up, shutdown, saved state
Q_DECLARE_LOGGING_CATEGORY(lcLibrary)  // calls into the device library and its messages
Q_DECLARE_LOGGING_CATEGORY(lcModels)   // device models and status polling
Q_DECLARE_LOGGING_CATEGORY(lcVideo)    // video windows, frames and live view
Q_DECLARE_LOGGING_CATEGORY(lcPlayback) // record search, playback and downloads
Q_DECLARE_LOGGING_CATEGORY(lcConfig)   // device configuration pages
Q_DECLARE_LOGGING_CATEGORY(lcLog)      // the client log database
