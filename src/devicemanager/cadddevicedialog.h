#pragma once

#include "widgets/cdialogwidget.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// Adds one device by IP address or domain name, or by cloud ID, or edits an added device. The
// dialog makes the library call itself and stays open with a message when the call fails, so that
// nothing the operator typed is lost.
class CAddDeviceDialog : public CDialogWidget
{
    Q_OBJECT

public:
    // Login types the dialog offers.
    enum AddMode { Mode_Address = 0, Mode_CloudID = 2 };

    // lDeviceID 0 adds a device; another id edits that device (its record is read at once).
    explicit CAddDeviceDialog(QWidget* parent = nullptr, long lDeviceID = 0);

    long deviceID() const { return m_lDeviceID; }
    bool isEditing() const { return m_bEdit; }

    // The form, for the page and for tests.
    QComboBox* modeCombo() const { return m_pModeCombo; }
    QLineEdit* nameEdit() const { return m_pNameEdit; }
    QLineEdit* addressEdit() const { return m_pAddressEdit; }
    QSpinBox* portSpin() const { return m_pPortSpin; }
    QLineEdit* cloudIDEdit() const { return m_pCloudIDEdit; }
    QLineEdit* userEdit() const { return m_pUserEdit; }
    QLineEdit* passwordEdit() const { return m_pPasswordEdit; }
    QComboBox* groupCombo() const { return m_pGroupCombo; }

    // Checks the form and adds or edits the device. True on success (the id is then deviceID());
    // false with the reason shown as a toast and the form left as it is.
    bool commit();

public slots:
    void onBtnOK();
    void onModeChanged(int nIndex);

private:
    void fillGroups(long lSelectedGroup);
    bool checkText(const QString& strText, const QString& strField, bool bRequired);

    long m_lDeviceID = 0;
    bool m_bEdit = false;
    QComboBox* m_pModeCombo = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QLabel* m_pAddressLabel = nullptr;
    QLineEdit* m_pAddressEdit = nullptr;
    QLabel* m_pPortLabel = nullptr;
    QSpinBox* m_pPortSpin = nullptr;
    QLabel* m_pCloudIDLabel = nullptr;
    QLineEdit* m_pCloudIDEdit = nullptr;
    QLineEdit* m_pUserEdit = nullptr;
    QLineEdit* m_pPasswordEdit = nullptr;
    QComboBox* m_pGroupCombo = nullptr;
};
