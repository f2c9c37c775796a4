#pragma once

#include <QDateTime>
#include <QStringList>
#include <QWidget>

class CDeviceTreeWidget;
class QButtonGroup;
class QComboBox;
class QDateTimeEdit;
class QIcon;
class QLabel;
class QTime;
class QRadioButton;
class QToolButton;

// The "Device" tab of the playback page's search column: the operator ticks channels, picks the
// stream, video or picture records, a record type and a time span, and presses "Search". The panel
// refuses a search that cannot run with a toast, and otherwise announces the search and emits one
// query per ticked online channel (after a start marker query of device -101). It never calls the
// device library itself: the page turns every query into a device record query.
class CPlaybackSearchDevice : public QWidget
{
    Q_OBJECT

public:
    // The most channels one search may query.
    static constexpr int MaxSearchChannels = 9;
    // The device id of the query that marks the start of a search.
    static constexpr long SearchStartMarker = -101;
    // The code of every query made for the picture tiles.
    static constexpr int PictureTileCode = 16;

    explicit CPlaybackSearchDevice(QWidget* parent);

    // The texts of the record type codes 0 to 14, in code order.
    static QStringList recordTypeNames();
    // A solid swatch of a skin colour (-1: fully transparent) in the size of the skin's swatch
    // picture; no icon when the picture is missing.
    static QIcon typeSwatch(int nSkinColor);
    // The search panels' form parts: a date editor set to today at the time, a field label and the
    // "Search" button.
    static void setUpDateEdit(QDateTimeEdit* edit, const QTime& time);
    static QLabel* makeFormLabel(const QString& text, QWidget* parent);
    static QToolButton* makeSearchButton(QWidget* parent);

    CDeviceTreeWidget* deviceTree() const { return m_pDeviceTree; }
    QComboBox* typeList() const { return m_pTypeList; }
    QDateTimeEdit* beginEdit() const { return m_pBeginEdit; }
    QDateTimeEdit* endEdit() const { return m_pEndEdit; }
    QRadioButton* mainButton() const { return m_pMain; }
    QRadioButton* extraButton() const { return m_pExtra; }
    QRadioButton* videoButton() const { return m_pVideo; }
    QRadioButton* pictureButton() const { return m_pPicture; }
    QToolButton* searchButton() const { return m_pSearch; }
    int queryCounter() const { return m_nQueryCounter; }
    int recordPanelType() const { return m_nRecordPanelType; }

signals:
    void isDownloading(bool& bDownloading);
    void preSearchRecord();
    void noticeHasSelectedChannels(bool bHas);
    void recordTypeSearch(int nCode);
    void queryRecord(long lDeviceID, int nChannel, const QDateTime& begin, const QDateTime& end, int nType,
                     int nCounter, int nStream);
    void isSearching(bool& bSearching);

public slots:
    void onSearch();
    void onGetedSearchedChannel(long lDevID, int nChannel);
    void onChangeRecordPannelType(int nType);
    void onRadioVideoClicked();
    void onRadioPictureClicked();

private:
    bool pictureMode() const;

    CDeviceTreeWidget* m_pDeviceTree = nullptr;
    QComboBox* m_pTypeList = nullptr;
    QDateTimeEdit* m_pBeginEdit = nullptr;
    QDateTimeEdit* m_pEndEdit = nullptr;
    QButtonGroup* m_pStreamGroup = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QRadioButton* m_pMain = nullptr;
    QRadioButton* m_pExtra = nullptr;
    QRadioButton* m_pVideo = nullptr;
    QRadioButton* m_pPicture = nullptr;
    QToolButton* m_pSearch = nullptr;
    QStringList m_typeNames;
    int m_nQueryCounter = -1;
    int m_nRecordPanelType = 0;
};
