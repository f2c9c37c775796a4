#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QPoint>

class QCheckBox;
class QToolButton;

// The small frameless dialog in which the operator chooses where a device keeps its own log: in
// memory, and additionally in flash. The device log page loads the device's record into it and
// runs it; "Save" sends the record to the device (configuration 340) and closes at once, the page
// shows the device's answer.
class CLogStorage : public QDialog
{
    Q_OBJECT
public:
    explicit CLogStorage(QWidget* parent = nullptr);

    // Loads a device's record: "Memory" from bit 0 of the memory byte, "Flash" checked from bit 0
    // of the flash byte and enabled only while memory is on.
    void initLogStorageSet(long lDeviceID, const Tavu_LogStorage* pStorage);

    long deviceId() const { return m_lDeviceID; }
    // The record that "Save" sent last.
    const Tavu_LogStorage& storage() const { return m_storage; }
    QCheckBox* memoryBox() const { return m_pMemory; }
    QCheckBox* flashBox() const { return m_pFlash; }
    QToolButton* saveButton() const { return m_pSave; }
    QToolButton* cancelButton() const { return m_pCancel; }

public slots:
    void onSave();
    void onCheckBoxMemoryClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint m_dragOffset;
    QCheckBox* m_pMemory = nullptr;
    QCheckBox* m_pFlash = nullptr;
    QToolButton* m_pSave = nullptr;
    QToolButton* m_pCancel = nullptr;
    Tavu_LogStorage m_storage{0, 0};
    long m_lDeviceID = -1;
};
