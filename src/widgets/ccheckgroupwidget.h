#pragma once

#include <QMap>
#include <QWidget>

class QGridLayout;
class QToolButton;

// One small checkable button per channel of a device, numbered from 1, and an "All" button. It is
// loaded from and read back into a channel mask of one byte per channel (at most 128 channels).
class CCheckGroupWidget : public QWidget
{
    Q_OBJECT

public:
    enum { MaxChannel = 128, ButtonsPerRow = 32 };

    explicit CCheckGroupWidget(QWidget* parent = nullptr);

    // Shows nCount channels (clamped to 0 to 128) and ticks those whose mask byte is non-zero.
    void initData(int nCount, char* pMask);
    // Shows nCount channels, enables those whose mask byte is non-zero and clears every tick.
    void initDataEnabled(int nCount, char* pMask);
    // Writes 128 bytes: 1 for each ticked channel, 0 for every other. True when any is ticked.
    bool getPower(char* pMask);

    int channelCount() const { return m_nCount; }
    QToolButton* channelButton(int nIndex) const { return m_mapButtons.value(nIndex, nullptr); }
    QToolButton* allButton() const { return m_pCheckAll; }
    QGridLayout* gridLayout() const { return m_pLayout; }
    QWidget* filler() const { return m_pFiller; }

public slots:
    void on_checkAll_stateChanged(bool bChecked);
    void on_check_stateChanged(bool bChecked);

private:
    void load(int nCount, const char* pMask, bool bEnabling);
    // Puts the channel buttons, then "All", into the focus chain where the row stands.
    void chainButtons();

    QMap<int, QToolButton*> m_mapButtons;
    int m_nCount = 0;
    QGridLayout* m_pLayout = nullptr;
    QWidget* m_pFiller = nullptr;
    QToolButton* m_pCheckAll = nullptr;
};
