#pragma once

#include "TavuClient.h"

#include <QWidget>

class QLabel;
class QToolButton;

// One channel of the record-plan channel list: a picture, the text "<device>:Ch<n>-<Main|Sub>" and a
// close button that asks the list to remove the channel.
class CRecordPlanDeviceSetItem : public QWidget
{
    Q_OBJECT

public:
    CRecordPlanDeviceSetItem(int nKind, QWidget* parent = nullptr);
    ~CRecordPlanDeviceSetItem() override;

    int setItemDeviceInfo(tagTavu_RecordPlanDevice* pDevice);
    tagTavu_RecordPlanDevice* getItemDeviceInfo() { return &m_device; }
    // The tile's text for a record.
    static QString itemText(const tagTavu_RecordPlanDevice& device);

    QLabel* label() const { return m_pLabel; }
    QToolButton* closeButton() const { return m_pCloseButton; }

signals:
    void setText(const QString& text);
    void removeDevice(long lDeviceID, int nChannel, long lTile);

public slots:
    void onBtnDelete();
    void onBtnMainShow();

private:
    tagTavu_RecordPlanDevice m_device;
    int m_nKind;
    QLabel* m_pLabel = nullptr;
    QToolButton* m_pCloseButton = nullptr;
};
