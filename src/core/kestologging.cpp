/*
 * Gives the declared categories their single definitions: logging rules match the quoted name, and
 * QtInfoMsg is the lowest level enabled by default.
 */
#include "core/kestologging.h"

Q_LOGGING_CATEGORY(lcApp, "kesto.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLibrary, "kesto.library", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModels, "kesto.models", QtInfoMsg)
Q_LOGGING_CATEGORY(lcVideo, "kesto.video", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlayback, "kesto.playback", QtInfoMsg)
Q_LOGGING_CATEGORY(lcConfig, "kesto.config", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLog, "kesto.log", QtInfoMsg)
