#pragma once

#include "deviceconfig/channels/cjsonrequestset.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractItemModel;

namespace Ui {
class CAIBox;
}

// The source slots of an AI box (configuration function 43). The upper list holds cameras found on
// the box's network (the box's own search as the JSON configuration "NetLocalSearch", or an ONVIF
// search of configuration type 65); the lower list holds the box's slots. A camera is added to a
// free slot, and slots are edited or cleared, by writing the slot's JSON configuration; after each
// write the slot list is read again. While the page is shown the slots' connection states are read
// every 5 seconds.
//
// Every request owns its buffers until its own answer comes back (matched by the buffer's address,
// never by name or tag); answers that come while the page is hidden are released without effect.
class CAIBox : public QWidget
{
    Q_OBJECT

public:
    enum {
        MsgSystemInfo = 1020,
        MsgConfigSet = 1040,
        MsgConfigGet = 1042,
        MsgAbility = 1360,
        AnswerSize = 10240,
        SearchAnswerSize = 131072,
        OnvifSearchTag = 0xfffe,
        MaxSlots = 64,
        StatusIntervalMs = 5000,
    };
    // Item data of the slot list's column 1.
    enum { RoleSerial = Qt::UserRole, RoleMac, RoleChannel, RoleUser, RolePassword };

    explicit CAIBox(QWidget* parent = nullptr);
    ~CAIBox() override;

    void limitUi();
    // Asks the device whether it supports AI box sources; the answer comes as sigIsAIBoxEnable.
    void requestAIBoxSupport();
    void AddSourceToDest(int row);
    // True when no slot but skipRow holds the address and port.
    bool CheckDevHaved(const QString& address, int port, int skipRow = -1) const;

    int GetDevConfig(int nOutSize, int nInLen, char* pIn, int nMsgCode, const QString& strName);
    int SetDevConfig(const QByteArray& text, int nMsgCode, const QString& strName);

    // "0x0101A8C0" -> "192.168.1.1"; empty for a text of another form.
    static QString hostIPText(const QString& strHex);
    // The text shown for a slot's connection state.
    static QString statusText(const QString& strStatus);
    // The JSON text written to a slot: "DevInfo" with every key; enable false gives the clearing text.
    struct SlotSource {
        bool bEnable = false;
        QString strIP, strProtocol, strUser, strPassword, strName, strSerial, strMac;
        int nPort = 0;
        int nChannel = 0;
    };
    static QByteArray slotText(const SlotSource& source);

    Ui::CAIBox* form() const { return ui; }
    int outstandingRequests() const;
    int pendingSearches() const;

signals:
    void returnToMainPanel();
    void sigIsAIBoxEnable(bool bEnable);

public slots:
    void slotGetResult(long lDeviceID, int nChannel, int nCommand, const char* pData, int nTag, int nResult);
    void slotSetResult(long lDeviceID, int nChannel, int nCommand, QByteArray record, int nLength, int nResult);
    void Filter();
    void Add();
    void Delete();
    void EditDevice();
    void SourceCellDoubleClick(int row, int column);

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Searches;

    void endWait();
    void searchAnswer(const char* pData, int nResult);
    void jsonAnswer(const CJsonRequestSet::Request& request, int nResult);
    void fillLocalSearch(int nRet, const QByteArray& text);
    void rebuildSlots(int nRet, const QByteArray& text);
    void fillSlot(const QString& strName, int nRet, const QByteArray& text);
    void showStates(const QByteArray& text);
    void writeSlot(int nSlot, const SlotSource& source);
    void setCell(QAbstractItemModel* model, int row, int column, const QVariant& value, int role = Qt::EditRole);
    QString cell(QAbstractItemModel* model, int row, int column, int role = Qt::DisplayRole) const;
    bool slotFree(int row) const;
    long device() const;

    Ui::CAIBox* ui;
    QAbstractItemModel* m_pSourceModel = nullptr;
    QAbstractItemModel* m_pDestModel = nullptr;
    int m_nTimerId = -1;
    bool m_bWaiting = false; // the search's waiting cursor is up
    CJsonRequestSet m_requests;
    std::shared_ptr<Searches> m_pSearches; // ONVIF searches under way, by buffer
    // The page's reads are kept under the page itself (its saves are judged by them): they go with it.
    CConfigReads m_reads{this};
};
