#pragma once

#include <QMap>
#include <QScrollArea>
#include <QString>

class CAlarmChnlDefinedUint;
class CAlarmDefineDrawer;
class CAlarmLinkPanel;

// The arming list of one device: a row per video channel and per alarm input, each with its arm
// switches, and the link panel below the row pressed last. Nothing reaches the device before
// SaveConfig().
class CAlarmDefinedPanel : public QScrollArea
{
    Q_OBJECT

public:
    explicit CAlarmDefinedPanel(QWidget* parent = nullptr);

    // Shows the rows of a device; the device shown now keeps its rows and edits.
    void setDevice(long lDeviceID);
    void clear();
    void addChannelDefined(int nKind, int nChannel);
    // Writes the link panel into its row's record and every row that was read to the device, in
    // the text order of the row keys; true when every write succeeded.
    bool SaveConfig();

    long currentDevice() const { return m_lDeviceID; }
    CAlarmDefineDrawer* drawer() const { return m_pDrawer; }
    CAlarmLinkPanel* linkPanel() const { return m_pLinkPanel; }
    const QMap<QString, CAlarmChnlDefinedUint*>& rows() const { return m_rows; }
    // The key of a row: kind and channel, as "0-3".
    static QString rowKey(int nKind, int nChannel);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CAlarmDefineDrawer* m_pDrawer = nullptr;
    CAlarmLinkPanel* m_pLinkPanel = nullptr;
    QMap<QString, CAlarmChnlDefinedUint*> m_rows;
    long m_lDeviceID = 0;
};
