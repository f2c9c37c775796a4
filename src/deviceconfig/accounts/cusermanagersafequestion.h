#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QPoint>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The security questions of a device's administrator (configuration type 75), shown as a frameless
// window of its own: two questions with their answers and, where the device offers password reset
// by a verification code, how the code is delivered and the contact it goes to. Answers travel only
// as their 8-character code; a stored code that is not retyped goes back unchanged.
// A user who may not manage devices gets the answers and the contact empty (withheld by the
// bridge): an answer such a user leaves empty under its stored question, and a contact left empty
// under the stored delivery, count as unchanged, go back empty and the bridge puts the device's
// value back, so that the window can be left with OK without typing over what the device holds.
class CUserManagerSafeQuestion : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CUserManagerSafeQuestion(QWidget* parent = nullptr);

    const tagTavu_SafeQuestionInfo* record() const { return m_pSafeQuestionInfo; }
    bool supportContact() const { return m_bSupportContact; }

    // True when the text holds a character other than the digits 0 to 9.
    static bool CheckPhoneNum(const QString& text);
    // True when the text is not accepted as an e-mail address.
    static bool CheckEmail(const QString& text);

    QComboBox* comboBoxQuestion1 = nullptr;
    QLineEdit* lineEditAnswer1 = nullptr;
    QLineEdit* lineEditConfirm1 = nullptr;
    QComboBox* comboBoxQuestion2 = nullptr;
    QLineEdit* lineEditAnswer2 = nullptr;
    QLineEdit* lineEditConfirm2 = nullptr;
    QGroupBox* groupBoxContact = nullptr;
    QComboBox* comboBoxContact = nullptr;
    QLineEdit* lineEditContent = nullptr;
    QGroupBox* groupBoxVerify = nullptr;
    QRadioButton* radioButtonApp = nullptr;
    QRadioButton* radioButtonContact = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_comboBoxQuestion1_currentIndexChanged(int index);
    void on_comboBoxQuestion2_currentIndexChanged(int index);
    void on_comboBoxContact_currentIndexChanged(int index);
    void onRadioButtonClicked(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void limitUi();
    void ShowContactInfoContent(bool show);
    void questionChanged(int entry, int index, QLineEdit* answer, QLineEdit* confirm);
    // Writes an answer into its entry: unchanged when it equals the stored code, else its code.
    void storeAnswer(int entry, int questionIndex, const QString& answer);
    QString storedPhone() const;
    QString storedEmail() const;
    // True when an empty answer of entry stands for the one withheld from this user: its question,
    // questionIndex, is the stored one.
    bool answerKept(int entry, int questionIndex) const;
    // True when the contact stands for the one withheld from this user: it is empty and the
    // delivery is the stored one.
    bool contactKept() const;

    tagTavu_SafeQuestionInfo* m_pSafeQuestionInfo = nullptr;
    bool m_bSupportContact = false;
    bool m_bChinese = false;
    // The last record arrived with its answers and contact withheld from this user.
    bool m_bWithheld = false;
    QButtonGroup* m_pRadioGroup = nullptr;
    QPoint m_dragOffset;
};
