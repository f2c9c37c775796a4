#pragma once

#include "core/globaldata.h"

#include <QList>
#include <QMap>
#include <QString>

class CKestoMainWidget;

// Saving and reopening the live video of a run through the user's "preview.xml" (CPreviewFile).

// Groups the playing windows by live-view page (window number / 64). The lists of the map are new
// and belong to the caller; the entries are not copied.
void splitRealPlayInfoByPage(QList<REAL_PLAY_INFO*> list, QMap<int, QList<REAL_PLAY_INFO*>*>& pages);

// Writes the open live-view pages of CGlobalData and their playing windows to the user's folder.
// False when the file could not be written.
bool save_resume_preview(QString strUserFolder);

// Reopens the saved live-view pages through the main window (which applies the user's rights), gives
// each its window count and queues its windows to start again when their devices come online.
// Nothing happens for a user without the Monitor right or for a missing or malformed file.
void parse_resume_preview(QString strUserFolder, CKestoMainWidget* pMainWidget);

// Opens live-view page 0 and starts its tour, for a user with the Monitor right.
void parse_preview_start_tour(CKestoMainWidget* pMainWidget);

// Opens system configuration, device configuration, device manager and live view 0, in this order.
void parse_show_functon_widget(CKestoMainWidget* pMainWidget);
