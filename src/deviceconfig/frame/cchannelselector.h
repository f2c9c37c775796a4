#pragma once

#include <QObject>

class CConfigPageBase;
class QComboBox;

// The channel combo of a configuration page. It fills the combo from the bound device (channels 1
// to n with their index as item data, and "ALL" with -1 where the page offers it), selects the
// bound channel without reporting a change, and turns the operator's pick into the page's
// updateConfigByChannelChanged, on which the frame binds that channel and reloads the page.
class CChannelSelector : public QObject
{
    Q_OBJECT

public:
    enum AllEntry {
        NoAll,   // channels only; the device entry (-1) shows channel 1
        WithAll, // "ALL" (-1) after the channels when the device has more than one
    };

    enum Unmatched {
        SelectFirst,   // a bound channel the combo does not list selects its first item
        KeepUnmatched, // ... leaves the current item
    };

    CChannelSelector(QComboBox* box, CConfigPageBase* page, AllEntry all);

    // Refills the combo when the bound device changed since the last fill, then selects the bound
    // channel under a signal blocker. Call it from the page's accepted update.
    void update() { update(channelCount(), SelectFirst, true); }
    // The same for a page whose record counts the channels itself (nCount of them); bRead tells
    // whether that record was read for the bound device. A failed read draws the buffer as it
    // stands (zeros, or another device's record): the combo filled from it is filled again by the
    // next update, so that the device's own count replaces it.
    void update(int nCount, Unmatched unmatched, bool bRead);

    // The channel the page shows: the bound one, or 0 for the device entry when there is no "ALL".
    int shownChannel() const;
    // Channels of the bound device: own plus digital.
    static int channelCount();
    QComboBox* comboBox() const { return m_pBox; }

public slots:
    // The operator picked item nIndex: the page asks the frame for that channel (only while the
    // page is shown and a device is bound).
    void pick(int nIndex);

private:
    QComboBox* m_pBox;
    CConfigPageBase* m_pPage;
    AllEntry m_all;
    long m_lDeviceID = -1; // the device the combo was filled for
    bool m_bRead = false;  // ... from a record read for it
};
