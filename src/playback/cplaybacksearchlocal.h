#pragma once

#include <QDateTime>
#include <QWidget>

class CDeviceTreeWidget;
class QComboBox;
class QDateTimeEdit;
class QToolButton;

// The "Local" tab of the playback page's search column: searches the recordings the client itself
// stored on the local disk for the ticked channels. The tree names the ticked channels one by one
// and each becomes a query of the page. Unlike the device tab there is no stream or picture choice,
// and neither a running download, a pending search nor an offline device blocks a local search.
class CPlaybackSearchLocal : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxSearchChannels = 9;

    explicit CPlaybackSearchLocal(QWidget* parent);

    // Makes current the type item whose data is the code, else item 0.
    void setCurrentRecordType(int nCode);

    CDeviceTreeWidget* deviceTree() const { return m_pDeviceTree; }
    QComboBox* typeList() const { return m_pTypeList; }
    QDateTimeEdit* beginEdit() const { return m_pBeginEdit; }
    QDateTimeEdit* endEdit() const { return m_pEndEdit; }
    QToolButton* searchButton() const { return m_pSearch; }
    int recordPanelType() const { return m_nRecordPanelType; }

signals:
    void getSelectedChannels();
    void preSearchRecord();
    void noticeHasSelectedChannels(bool bHas);
    void queryRecord(long lDeviceID, int nChannel, const QDateTime& begin, const QDateTime& end, int nType);

public slots:
    void onSearch();
    void onGetedSearchedChannel(long lDevID, int nChannel);
    void onChangeRecordPannelType(int nType);

private:
    CDeviceTreeWidget* m_pDeviceTree = nullptr;
    QDateTimeEdit* m_pBeginEdit = nullptr;
    QDateTimeEdit* m_pEndEdit = nullptr;
    QComboBox* m_pTypeList = nullptr;
    QToolButton* m_pSearch = nullptr;
    int m_nRecordPanelType = 0;
};
