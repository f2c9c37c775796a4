#pragma once

#include "deviceconfig/accounts/strrightlanguage.h"

#include "TavuClient.h"

#include <QDialog>
#include <QPoint>

#include <memory>
#include <vector>

class QCheckBox;
class QStandardItemModel;
class QTableView;
class QToolButton;

// Base of the dialogs that change a device's accounts. It carries:
// - the frameless look: painted title band, rounded mask, dragging by the body;
// - one opening's state: device, channel and command, a private copy of the accounts record and a
//   zero-filled request buffer, both released (the request wiped first, it may hold a password)
//   when the dialog ends;
// - the rights list most dialogs show (a checkable row per right, display texts from the right-name
//   table), the name check and the texts of the device's answers.
// Counts read from the copy are cut to the record's arrays.
class CAccountDialog : public QDialog
{
    Q_OBJECT

public:
    CAccountDialog(QWidget* parent, const QString& className);
    ~CAccountDialog() override;

    long device() const { return m_lDevice; }
    int channel() const { return m_nChannel; }
    int command() const { return m_nCommand; }
    // The copy of the accounts record this opening works on; null once released.
    const tagTavu_UserManageInfo* copy() const { return m_pCopy.get(); }
    // The request buffer of this opening; empty once released.
    const std::vector<char>& request() const { return m_request; }
    QStandardItemModel* rightsModel() const { return m_pRights; }

    // Position of name in the dialog's copy of the right-name table, or -1.
    int getNumByRightLanguage(const QString& name) const { return m_language.getNumByRightLanguage(name); }

    // The name check shared by user and group names: the trimmed local 8-bit text must not be empty,
    // must not begin with '&' and must hold none of . [ ] % " and backslash. A refused name shows the
    // notice and gives false.
    static bool isTrueName(const QString& name, const QString& notice);
    // The notice for a device's answer that is neither success nor in the table of the account
    // codes; failText for any code the table lacks.
    static QString resultText(int result, const QString& failText);

    // Counts of the record, cut to its arrays.
    static int rightCount(const tagTavu_UserManageInfo* info);
    static int groupCount(const tagTavu_UserManageInfo* info);
    static int userCount(const tagTavu_UserManageInfo* info);
    static int rightCount(int nCount) { return nCount < 0 ? 0 : (nCount > 200 ? 200 : nCount); }

public slots:
    // Escape, Cancel or closing the window: the opening's state and any typed secret are dropped.
    void reject() override;
    // Ticks every row of the rights list (state 2) or none (0).
    void onIsSelectAll(int state);

protected:
    // Empties the password fields of the dialog; nothing by default.
    virtual void clearSecrets() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    virtual void iniDlg() {}

    // Starts an opening: stores device, channel and command, copies the record and the right-name
    // table (when given), makes a zero-filled request of nRequestSize bytes.
    void prepare(long lDevice, int nChannel, int nCommand, const tagTavu_UserManageInfo* info, int nRequestSize,
                 const STR_RIGHT_LANGUAGE* language = nullptr);
    // Ends the opening's state: the request is wiped and freed, the copy freed.
    void release();
    char* requestData() { return m_request.empty() ? nullptr : m_request.data(); }
    tagTavu_UserManageInfo* mutableCopy() { return m_pCopy.get(); }
    // Sends the request with the given command; false when no request is held or the client user may
    // not change the device's configuration (the operator is told; no answer will come).
    bool sendRequest(int nCommand);

    // The rights table: two columns "No." and "Authority" on the view.
    void setupRightsView(QTableView* view);
    // Rebuilds the rows from right names (each shown through the right-name table), all unticked.
    void setRightRows(const QStringList& names);
    void setRowChecked(int row, bool checked);
    bool rowChecked(int row) const;
    // The OK button is usable only while the dialog holds a valid choice.
    void setOkButton(QToolButton* button) { m_pOk = button; }
    void updateOk(bool valid);

    // Gives the standard buttons the style sheet's name.
    static void styleButton(QToolButton* button);
    // Centres the dialog on its screen (screen origin not added).
    void centre();

    STR_RIGHT_LANGUAGE m_language;

private:
    long m_lDevice = -1;
    int m_nChannel = -1;
    int m_nCommand = -1;
    std::unique_ptr<tagTavu_UserManageInfo> m_pCopy;
    std::vector<char> m_request;
    QStandardItemModel* m_pRights = nullptr;
    QToolButton* m_pOk = nullptr;
    QPoint m_dragOffset;
};
