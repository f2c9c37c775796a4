#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include "TavuClient.h"

#include <QPoint>
#include <QRect>
#include <QString>

class CChannelSelector;
class COsdInfoWidget;
class COverplayOSDWidget;
class COverlayDragLabel;
class CRegionalCoverageWidget;
class QToolButton;

namespace Ui {
class CEncodeOverlayConfig;
}

// The overlay page (configuration type 42): per channel the name, whether the channel title, the
// time and the OSD text lines are drawn on the video and where, and up to four region masks; for the
// device the record and alarm status display, anti-shake and the output resolution. The channel's
// snapshot is the background of a fixed picture area over which the operator drags the title, the
// time, the OSD text and the masks; positions go to the device in picture coordinates (0..8192).
// A save also renders the title and the OSD lines into the record's one-bit bitmaps.
class COutputModeConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { Channels = 64, Masks = 4, OsdLines = 4, NameBytes = 42 };

    explicit COutputModeConfig(QWidget* parent = nullptr);
    ~COutputModeConfig() override;

    Ui::CEncodeOverlayConfig* form() const { return ui; }
    tagTavu_ChannelTitleConfig* record() const { return m_pRecord; }
    // The picture area in the page's coordinates.
    QRect getVideoArea() const;
    COverplayOSDWidget* titleLabel() const { return m_pTitle; }
    COverplayOSDWidget* timeLabel() const { return m_pTime; }
    COsdInfoWidget* osdPreview() const { return m_pOsd; }
    CRegionalCoverageWidget* mask(int nIndex) const;
    QString pictureFile() const { return m_strPicture; }

    // The date and time text of the device clock the record carries, in its date order, separator
    // and time format.
    static QString timeText(const tagTavu_ChannelTitleConfig& record);
    // The output resolution text "width*height" split at the first "*" (a text without one gives
    // its number for both; no number gives 0).
    static void splitResolution(const QString& strText, int* pWidth, int* pHeight);

signals:
    void saveBuf(int nType, char* pConfig, int nLen);
    void capture();

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onSliderValueChanged(int nValue);
    void onAddReginMask();
    void onUpdateCapturePic(QString strPath);
    void onReginMaskStateChanged(int nState);
    void onChannelStateChanegd(int nState);
    void onTimeStateChanged(int nState);
    void onOsdStateChanged(int nState);
    void onChannelNameChanged(const QString& strText);
    void onDeviceChanged(long lDeviceID, int nChannel);
    void onChannelNameSetting();
    void onOsdInfoSetting();
    void onCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void limitUi();
    void onEnableAllControl(bool bEnable);
    void applyVisibility(int nChannel);
    void onShowTimeChannel(int nWhich);
    void onShowRegionMask();
    void onSaveTimeChannel(int nWhich);
    void onSaveRegionMask();
    void onSaveBuf();
    void onSaveOsdBuf();
    void loadResolutions();
    // Moves a label of nWidth x dHeight pixels to a stored top-left corner, kept on the picture.
    void placeLabel(COverlayDragLabel* label, int nLeft, int nTop, int nWidth, double dHeight);
    // The title label (when it exists) takes an accepted channel name, keeping its place.
    void retitle(const QString& strName);
    COverplayOSDWidget* ensureLabel(int nKind);
    COsdInfoWidget* ensureOsd();
    bool shown(const QWidget* widget) const;
    // The record's channels (analog plus digital), kept within the record's entries.
    int channelTotal() const;
    void dropPicture();

    Ui::CEncodeOverlayConfig* ui;
    QWidget* m_pContainer = nullptr;
    QToolButton* m_pApply = nullptr;
    QToolButton* m_pOk = nullptr;
    QToolButton* m_pCancel = nullptr;
    CChannelSelector* m_pChannels = nullptr;
    tagTavu_ChannelTitleConfig* m_pRecord = nullptr;
    CRegionalCoverageWidget* m_pMask[Masks] = {};
    QRect m_maskPlaced[Masks];
    bool m_maskFromRecord[Masks] = {}; // placed from a shown rectangle of the record
    COverplayOSDWidget* m_pTitle = nullptr;
    COverplayOSDWidget* m_pTime = nullptr;
    COsdInfoWidget* m_pOsd = nullptr;
    // Where each label was put from the record; a label not moved since keeps its stored position.
    QPoint m_titlePlaced;
    QPoint m_timePlaced;
    QPoint m_osdPlaced;
    QString m_strLastName;
    bool m_bLoadingName = false;
    bool m_bNameEdited = false;
    long m_lDeviceID = 0;
    long m_nChannel = 0;
    int m_nShownChannel = -1; // the record entry the form shows, -1 when none
    QString m_strPicture; // the snapshot shown, a file of the client's capture folder
};
