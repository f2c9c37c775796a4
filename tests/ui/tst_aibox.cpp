// The AI box source page on the simulated AI box: its JSON exchange (answers taken and released
// only by their own request), the slot list, adding, editing and deleting sources through the
// source dialog, the searches, and the dialog's checks.
#include "testregistry.h"

#include "configtestpage.h"
#include "refusalprobe.h"

#include "core/cmainini.h"
#include "core/cseams.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/channels/caibox.h"
#include "deviceconfig/channels/caiboxconfigdlg.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QHeaderView>
#include <QTest>

#include <cstring>
#include <functional>

using namespace KestoTest;

namespace {

template <typename T>
T* aiboxChild(QObject* form, const char* name)
{
    return form->findChild<T*>(QLatin1String(name));
}

} // namespace

class TestAIBox : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    CDeviceConfigWidget* m_frame = nullptr;
    CAIBox* m_page = nullptr;
    long m_box = 0;
    // What the operator does in the source dialog; null: Cancel.
    std::function<void(CAIBoxConfigDlg*)> m_fnDialog;
    QStringList m_dialogTitles;

    QTableWidget* slotTable() { return aiboxChild<QTableWidget>(m_page, "tableWidget_Dest"); }
    QTableWidget* found() { return aiboxChild<QTableWidget>(m_page, "tableWidget_Source"); }
    QString slotText(int row, int column)
    {
        QTableWidgetItem* item = slotTable()->item(row, column);
        return item ? item->text() : QString();
    }
    QPushButton* button(const char* text)
    {
        for (QPushButton* b : m_page->findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String(text))
                return b;
        }
        return nullptr;
    }
    // Waits until every request the page sent has its answer. The page polls the slots' states every
    // 5 s, so that after any turn of the event loop a poll may be on its way.
    bool requestsAnswered()
    {
        return QTest::qWaitFor([this] { return m_page->outstandingRequests() == 0; }, kWaitMs);
    }
    void search(const QString& protocol)
    {
        aiboxChild<QComboBox>(m_page, "comboBox_Protocol")->setCurrentText(protocol);
        button("Filter")->click();
        settle();
    }
    // Writes a source into a slot through "Add", with the operator's channel and password.
    void addToSlot(int slot, int searchRow)
    {
        slotTable()->setCurrentCell(slot, 1);
        found()->setCurrentCell(searchRow, 1);
        m_fnDialog = [](CAIBoxConfigDlg* d) {
            aiboxChild<QLineEdit>(d, "lineEdit_ChannelNo")->setText("2");
            aiboxChild<QLineEdit>(d, "lineEdit_Password")->setText("cam#pass");
            d->OnOK();
        };
        button("Add")->click();
        settle();
        settle();
    }

    // Slot n's source as the box keeps it, read by another client (secrets and all).
    QJsonObject slotInfo(int nSlot)
    {
        const QByteArray name = "NetWork.AIBoxDeviceConnInfo.[" + QByteArray::number(nSlot) + ']';
        QByteArray answer(CAIBox::AnswerSize, '\0');
        tagTavu_JsonConfigRequest request{};
        request.pOutJson = answer.data();
        request.nOutSize = answer.size();
        request.nMsgCode = CAIBox::MsgConfigGet;
        std::strcpy(request.szName, name.constData());
        if (Tavu_Client_GetDeviceConfig_V2(m_box, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&request),
                                           int(sizeof request), -1) <= 0)
            return QJsonObject();
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(answer.constData()));
        return doc.object().value(QString::fromLatin1(name)).toObject().value("DevInfo").toObject();
    }
    // The address slot n shows on the box; empty for a free slot.
    QString boxAddress(int nSlot)
    {
        const QJsonObject info = slotInfo(nSlot);
        return info.value("Enable").toBool() ? info.value("IPAddress").toString() : QString();
    }
    // The address of the source digital channel n has in use, as the box's digital channel page
    // reads it; empty when it has none.
    QByteArray boundAddress(int nChannel)
    {
        QByteArray data(int(sizeof(tagTavu_NetDecorderConfigAll_V3)), '\0');
        if (Tavu_Client_GetDeviceConfig_V2(m_box, -1, Tavu_Cfg_DigitalChannels, data.data(), data.size(), -1) <= 0)
            return "unread";
        const tagTavu_DigitalChannelBlock& block =
            reinterpret_cast<const tagTavu_NetDecorderConfigAll_V3*>(data.constData())->stChannel[nChannel];
        return block.nConnected > 0 ? QByteArray(block.stConfig[block.nConnected - 1].szDevIP) : QByteArray();
    }
    // Another client (the administrator's) sets slot n's source.
    bool setSlotInfo(int nSlot, const QJsonObject& info)
    {
        const QByteArray name = "NetWork.AIBoxDeviceConnInfo.[" + QByteArray::number(nSlot) + ']';
        QByteArray text = QJsonDocument(QJsonObject{{"DevInfo", info}}).toJson(QJsonDocument::Compact);
        QByteArray answer(CAIBox::AnswerSize, '\0');
        tagTavu_JsonConfigRequest request{};
        request.pInJson = text.data();
        request.nInLen = text.size() + 1;
        request.pOutJson = answer.data();
        request.nOutSize = answer.size();
        request.nMsgCode = CAIBox::MsgConfigSet;
        std::strcpy(request.szName, name.constData());
        return Tavu_Client_SetDeviceConfig_V2(m_box, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&request),
                                              int(sizeof request)) > 0;
    }

private slots:
    // The source dialog is placed once, when built, at the middle of its screen's size counted from
    // the origin; showing it does not move it again.
    void dialogPlacedOnce()
    {
        CAIBoxConfigDlg dialog;
        QCOMPARE(dialog.size(), QSize(513, 427)); // the form's size, not scaled
        QCOMPARE(dialog.objectName(), QStringLiteral("CAIBoxConfigDlg"));
        const QRect screen = dialog.screen()->geometry();
        QCOMPARE(dialog.pos(), QPoint((screen.width() - dialog.width()) / 2, (screen.height() - dialog.height()) / 2));
        dialog.move(7, 9);
        dialog.show();
        QCOMPARE(dialog.pos(), QPoint(7, 9));
        dialog.hide();
    }

    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_box = m_site.addDevice("192.168.1.40", "Analytics Box", 8, Tavu_DevType_AIBox, 0, "admin");
        QVERIFY(m_box > 0);
        CSeams::get().runDialog = [this](QDialog* dialog) {
            m_dialogTitles << dialog->windowTitle();
            auto* d = qobject_cast<CAIBoxConfigDlg*>(dialog);
            if (d && m_fnDialog)
                m_fnDialog(d);
            return dialog->result();
        };
        m_frame = ClientSite::showConfigFrame();
        QVERIFY(m_frame);
        m_frame->onBindDeviceChannel(m_box, -1);
        settle();
        bind(m_box, -1);
        m_page = ClientSite::openConfigPage<CAIBox>(m_frame, ConfigFunction_AIBox);
        QVERIFY(m_page);
        settle();
    }

    void cleanupTestCase()
    {
        m_site.stop();
        CSeams::get().reset();
    }

    void init()
    {
        clearToast();
        m_dialogTitles.clear();
    }

    void slotsReadOnShow()
    {
        // A slot per digital channel of the box; its channels come bound to the four cameras of its
        // network, one each.
        QCOMPARE(slotTable()->rowCount(), 8);
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(slotText(r, 0), QString::number(r + 1));
            QCOMPARE(slotText(r, 1), r < 4 ? QStringLiteral("192.168.1.%1").arg(101 + r) : QString());
            // The states come with the list, before the first poll of the timer.
            QCOMPARE(slotText(r, 4), r < 4 ? QStringLiteral("connected") : QString());
        }
        QCOMPARE(slotText(0, 3), QStringLiteral("IPC_Lobby"));
        QCOMPARE(slotText(2, 2), QStringLiteral("8000"));
        QCOMPARE(slotText(2, 5), QStringLiteral("ONVIF"));
        QVERIFY2(requestsAnswered(), "did not come: the answers to the page's requests");
        // Both lists keep their row headers beside the number column.
        QVERIFY(slotTable()->verticalHeader()->isVisibleTo(m_page));
        // The protocol choice and every button keep their designed 75 x 25.
        QCOMPARE(m_page->findChild<QComboBox*>("comboBox_Protocol")->size(), scaled(75, 25));
        for (const char* text : {"Filter", "Add", "EditDevice", "Delete", "Cancel"})
            QCOMPARE(button(text)->size(), scaled(75, 25));
    }

    void localSearchLists_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::newRow("all networks") << "All Networks";
        QTest::newRow("private") << "PRIVATE";
    }
    void localSearchLists()
    {
        QFETCH(QString, protocol);
        search(protocol);
        // The cameras of the site's network, as the recorders' searches find them.
        QCOMPARE(found()->rowCount(), 4);
        QCOMPARE(found()->item(0, 1)->text(), QStringLiteral("IPC_Lobby"));
        QCOMPARE(found()->item(0, 2)->text(), QStringLiteral("192.168.1.101"));
        QCOMPARE(found()->item(0, 3)->text(), QStringLiteral("34567"));
        QCOMPARE(found()->item(0, 1)->data(Qt::UserRole + 1).toString(), QStringLiteral("PRIVATE"));
        QCOMPARE(found()->item(2, 1)->data(Qt::UserRole + 1).toString(), QStringLiteral("ONVIF")); // "UDP"
        QVERIFY(button("Filter")->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY2(requestsAnswered(), "did not come: the answers to the page's requests");
    }

    // The ONVIF search reads its own buffer: entries up to the count, addresses with the first octet
    // lowest; the buffer is the page's until the answer.
    void onvifSearch()
    {
        QMetaObject::Connection fill = connect(
            CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated, this,
            [](long, int, int nCommand, const char* pData, int nTag, int) {
                if (nCommand != Tavu_Cfg_RemoteSearch || nTag != CAIBox::OnvifSearchTag || !pData)
                    return;
                auto* answer = reinterpret_cast<tagTavu_RemoteSearchTyped*>(const_cast<char*>(pData));
                std::memset(answer, 0, sizeof *answer);
                answer->nCount = 2;
                for (int i = 0; i < 2; ++i) {
                    tagTavu_NetworkCommon_V2& d = answer->stDevice[i];
                    std::strcpy(d.szDevName, i == 0 ? "Dome" : "Bullet");
                    const unsigned char ip[4] = {10, 0, 0, uchar(10 + i)};
                    std::memcpy(&d.ipAddress, ip, 4);
                    d.nTcpPort = 80;
                    std::strcpy(d.szMacAddress, "00:12:31:aa:bb:cc");
                    std::strcpy(d.szSerialNo, "SN-ONVIF");
                }
            },
            Qt::DirectConnection);
        search("ONVIF");
        disconnect(fill);
        QCOMPARE(found()->rowCount(), 2);
        QCOMPARE(found()->item(1, 2)->text(), QStringLiteral("10.0.0.11"));
        QCOMPARE(found()->item(0, 1)->data(Qt::UserRole).toString(), QStringLiteral("SN-ONVIF"));
        QCOMPARE(found()->item(0, 1)->data(Qt::UserRole + 1).toString(), QStringLiteral("ONVIF"));
        QCOMPARE(m_page->pendingSearches(), 0);
        QVERIFY(!QApplication::overrideCursor());
    }

    void operatorErrors_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("searchRow");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::newRow("add without a camera") << "Add" << -1 << 0 << "Please Choose data First";
        QTest::newRow("add without a slot") << "Add" << 0 << -1 << "Please Choose the Place of adding";
        QTest::newRow("add to a taken slot") << "Add" << 0 << 0 << "Please Choose Empty Item";
        QTest::newRow("edit without a slot") << "EditDevice" << -1 << -1 << "Please Choose Edit Item First";
        QTest::newRow("edit a free slot") << "EditDevice" << -1 << 5 << "Please Choose Not Empty Item";
        QTest::newRow("delete without a slot") << "Delete" << -1 << -1 << "Please Choose Delete Item First";
        QTest::newRow("delete a free slot") << "Delete" << -1 << 5 << "This Item Is Empty,don't need to delete";
    }
    void operatorErrors()
    {
        QFETCH(QString, action);
        QFETCH(int, searchRow);
        QFETCH(int, slot);
        QFETCH(QString, text);
        search("All Networks");
        found()->setCurrentCell(searchRow, searchRow < 0 ? -1 : 1);
        slotTable()->setCurrentCell(slot, slot < 0 ? -1 : 1);
        m_fnDialog = nullptr;
        // The click alone: the status poll the search may have let through is answered first.
        QVERIFY2(requestsAnswered(), "did not come: the answer to the status poll");
        button(action.toLatin1().constData())->click();
        QCOMPARE(toast(), text);
        QVERIFY(m_dialogTitles.isEmpty());
        QCOMPARE(m_page->outstandingRequests(), 0);
    }

    // Delete, add, a refused duplicate, an edit that keeps its own address, and delete again, each
    // read back from the box, whose digital channel of the slot's number takes the same source; the
    // state polled is that channel's, which answers only with the camera's own password.
    void addEditDelete()
    {
        search("All Networks");
        // The stairs camera leaves slot 2: its channel has no source any more.
        slotTable()->setCurrentCell(1, 1);
        button("Delete")->click();
        settle();
        settle();
        QCOMPARE(slotText(1, 1), QString());
        QCOMPARE(boundAddress(1), QByteArray());

        // Into slot 6 with another password than the camera's.
        addToSlot(5, 1);
        QCOMPARE(m_dialogTitles, QStringList{"Add Device"});
        QCOMPARE(slotText(5, 1), QStringLiteral("192.168.1.102"));
        QCOMPARE(slotText(5, 2), QStringLiteral("80"));
        QCOMPARE(slotText(5, 3), QStringLiteral("IPC_Stairs"));
        QCOMPARE(slotText(5, 5), QStringLiteral("ONVIF"));
        QCOMPARE(slotTable()->item(5, 1)->data(CAIBox::RoleChannel).toInt(), 1);
        QCOMPARE(slotTable()->item(5, 1)->data(CAIBox::RolePassword).toString(), QStringLiteral("cam#pass"));
        QCOMPARE(boundAddress(5), QByteArray("192.168.1.102"));
        QVERIFY2(requestsAnswered(), "did not come: the answers to the page's requests");
        m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgConfigGet, "NetWork.AIBoxDeviceStatus");
        settle();
        QCOMPARE(slotText(5, 4), QStringLiteral("Incorrect user name or password"));

        // The same camera again, into another slot.
        addToSlot(6, 1);
        QCOMPARE(toast(), QStringLiteral("Device had been existed"));
        QCOMPARE(slotText(6, 1), QString());
        QCOMPARE(boundAddress(6), QByteArray());

        // An edit of the slot that keeps its address and port is its own, not a duplicate: the
        // camera's own (empty) password connects it.
        clearToast();
        slotTable()->setCurrentCell(5, 1);
        m_fnDialog = [](CAIBoxConfigDlg* d) {
            QCOMPARE(aiboxChild<QLineEdit>(d, "lineEdit_ChannelNo")->text(), QStringLiteral("2"));
            QCOMPARE(aiboxChild<QLineEdit>(d, "lineEdit_Password")->echoMode(), QLineEdit::Password);
            aiboxChild<QLineEdit>(d, "lineEdit_Password")->clear();
            d->OnOK();
        };
        button("EditDevice")->click();
        settle();
        settle();
        QCOMPARE(toast(), QString());
        QCOMPARE(slotTable()->item(5, 1)->data(CAIBox::RolePassword).toString(), QString());
        QCOMPARE(slotText(5, 3), QStringLiteral("IPC_Stairs"));

        // The status poll shows the state of taken slots only.
        m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgConfigGet, "NetWork.AIBoxDeviceStatus");
        settle();
        QCOMPARE(slotText(5, 4), QStringLiteral("connected"));
        QCOMPARE(slotText(1, 4), QString());

        slotTable()->setCurrentCell(5, 1);
        button("Delete")->click();
        settle();
        settle();
        QCOMPARE(slotText(5, 1), QString());
        QCOMPARE(slotText(5, 0), QStringLiteral("6"));
        QCOMPARE(boundAddress(5), QByteArray());
        QVERIFY2(requestsAnswered(), "did not come: the answers to the page's requests");
    }

    void editWithoutSeeingPasswords_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("sent");
        QTest::newRow("nothing changed since the page read it") << "" << true;
        QTest::newRow("the slot's account changed at another client since the page read it") << "account" << false;
        QTest::newRow("the slot's account changed, then the page's slots read elsewhere")
            << "account, read elsewhere" << false;
    }

    // An operator who may configure the box but not manage devices (the sources' passwords are
    // withheld) edits slot 1's channel and leaves the empty password alone: the box keeps the
    // source's password. When the administrator pointed the slot at another account after the
    // page read it, nothing is sent and the page says the box changed since (another read of the
    // slot elsewhere makes no difference); the box keeps the administrator's account.
    void editWithoutSeeingPasswords()
    {
        QFETCH(QString, change);
        QFETCH(bool, sent);
        CGlobalLogic* logic = CGlobalLogic::Instance();
        QJsonObject info = slotInfo(0);
        QVERIFY(!info.isEmpty());
        info.insert("UserName", "admin");
        info.insert("PassWord", "pw-slot");
        QVERIFY(setSlotInfo(0, info));
        // A user who may configure devices but not manage them.
        QVERIFY(KestoTest::loginLacking(logic, Tavu_Right_DeviceManager));
        struct AdminAgain {
            CGlobalLogic* logic;
            ~AdminAgain() { logic->userLogin("admin", "admin", 0, nullptr); }
        } adminAgain{logic};
        m_page = ClientSite::openConfigPage<CAIBox>(m_frame, ConfigFunction_AIBox);
        QVERIFY(m_page);
        settle();
        QCOMPARE(slotTable()->item(0, 1)->data(CAIBox::RoleUser).toString(), QStringLiteral("admin"));
        QCOMPARE(slotTable()->item(0, 1)->data(CAIBox::RolePassword).toString(), QString());

        QString user = "admin";
        QString password = "pw-slot";
        if (change.startsWith("account")) {
            user = "operator";
            password = "pw-operator";
            info.insert("UserName", user);
            info.insert("PassWord", password);
            QVERIFY(setSlotInfo(0, info));
            if (change.endsWith("read elsewhere")) {
                // Another page of this client reads the slot through the bridge.
                QByteArray answer(CAIBox::AnswerSize, '\0');
                tagTavu_JsonConfigRequest other{};
                other.pOutJson = answer.data();
                other.nOutSize = answer.size();
                other.nMsgCode = CAIBox::MsgConfigGet;
                std::strcpy(other.szName, "NetWork.AIBoxDeviceConnInfo.[0]");
                QVERIFY(logic->getDeviceConfig_By_Sync(m_box, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&other),
                                                       int(sizeof other), -1) > 0);
                QVERIFY(answer.contains("operator"));
            }
        }
        slotTable()->setCurrentCell(0, 1);
        m_fnDialog = [](CAIBoxConfigDlg* d) {
            QCOMPARE(aiboxChild<QLineEdit>(d, "lineEdit_Password")->text(), QString());
            aiboxChild<QLineEdit>(d, "lineEdit_ChannelNo")->setText("3");
            d->OnOK();
        };
        clearToast();
        button("EditDevice")->click();
        settle();
        settle();
        m_fnDialog = nullptr;
        QCOMPARE(toast(), sent ? QString()
                               : QStringLiteral("The config has been changed on the device since it was read"));
        const QJsonObject after = slotInfo(0);
        QCOMPARE(after.value("UserName").toString(), user);
        QCOMPARE(after.value("PassWord").toString(), password);
        QCOMPARE(after.value("Channel").toInt(), sent ? 2 : info.value("Channel").toInt());
    }

    // A cancelled dialog sends nothing.
    void cancelledDialog()
    {
        search("All Networks");
        slotTable()->setCurrentCell(0, 1);
        found()->setCurrentCell(0, 1);
        m_fnDialog = [](CAIBoxConfigDlg* d) { d->OnCancel(); };
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        button("Add")->click();
        settle();
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfig"), QStringList());
        TavuTest_RecordCalls(false);
    }

    // Answers are taken by their request alone: a foreign record, a repeated answer or one that
    // comes while the page is hidden changes nothing, and every request is released once.
    void answerOwnership()
    {
        const int rows = slotTable()->rowCount();
        // A record the page never sent, named like its own request.
        tagTavu_JsonConfigRequest foreign{};
        char answer[128] = "{\"Ret\":100,\"SystemInfo\":{\"DigChannel\":2}}";
        std::strcpy(foreign.szName, "SystemInfo");
        foreign.pOutJson = answer;
        foreign.nOutSize = sizeof answer;
        m_page->slotGetResult(m_box, -1, Tavu_Cfg_Json, reinterpret_cast<const char*>(&foreign), 96, 1);
        m_page->slotSetResult(m_box, -1, Tavu_Cfg_Json,
                              QByteArray(reinterpret_cast<const char*>(&foreign), int(sizeof foreign)), 96, 1);
        QCOMPARE(slotTable()->rowCount(), rows);

        // A real answer delivered twice: the second finds no request (its record is gone).
        const char* seen = nullptr;
        QMetaObject::Connection watch = connect(
            CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated, this,
            [&seen](long, int, int nCommand, const char* pData, int, int) {
                if (nCommand == Tavu_Cfg_Json && !seen)
                    seen = pData;
            },
            Qt::DirectConnection);
        m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgSystemInfo, "SystemInfo");
        settle();
        settle();
        disconnect(watch);
        QVERIFY(seen);
        QVERIFY2(requestsAnswered(), "did not come: the answers to the page's requests");
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_page->slotGetResult(m_box, -1, Tavu_Cfg_Json, seen, 96, 1);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_GetDeviceConfig").size(), 0);
        TavuTest_RecordCalls(false);

        // Answers that come while the page is hidden are released without effect.
        m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgSystemInfo, "SystemInfo");
        QCOMPARE(m_page->outstandingRequests(), 1);
        m_frame->onReturnMainPanel();
        settle();
        QCOMPARE(m_page->outstandingRequests(), 0);
        QCOMPARE(slotTable()->rowCount(), rows);
        m_frame->onFunctionSelected(ConfigFunction_AIBox);
        settle();
        settle();
    }

    // An answer that cannot be read (nested far beyond the parser's limit, cut short) is a failed
    // read, and a slot set the box answers with a "Ret" other than 100 a failed save: the page says
    // so and keeps its slots, and the client goes on.
    void unreadableAnswers_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("text");
        const QByteArray deep(2048, '[');
        QTest::newRow("slot count nested deep") << "SystemInfo" << "{\"Ret\":100,\"SystemInfo\":" + deep + "}"
                                                << "Get DigChannel Number Failed,Fail number:0";
        QTest::newRow("slot count cut short") << "SystemInfo" << QByteArray("{\"Ret\":100,\"SystemInfo\":{\"Dig")
                                              << "Get DigChannel Number Failed,Fail number:0";
        QTest::newRow("search nested deep") << "NetLocalSearch" << "{\"Ret\":100,\"NetLocalSearch\":" + deep + "}"
                                            << "Search Device Failed,Fail number:0";
        QTest::newRow("support nested deep") << "SystemFunction" << "{\"Ret\":100,\"SystemFunction\":" + deep + "}"
                                             << "Get AIBox Enable Failed,Fail number:0";
        QTest::newRow("slot status nested deep") << "NetWork.AIBoxDeviceStatus"
                                                 << "{\"NetWork.AIBoxDeviceStatus\":" + deep + "}" << QString();
        QTest::newRow("slot set refused") << "NetWork.AIBoxDeviceConnInfo.[1]" << QByteArray("{\"Ret\":103}")
                                          << "Save AIBox DeviceConnInfo Failed,Fail number:103";
    }

    void unreadableAnswers()
    {
        QFETCH(QString, request);
        QFETCH(QByteArray, answer);
        QFETCH(QString, text);
        const int rows = slotTable()->rowCount();
        const QString firstSlot = slotText(0, 1);
        // The device's answer is replaced in the request's own buffer before the page reads it.
        const QByteArray name = request.toLatin1();
        const auto replace = [name, answer](int nCommand, const char* pData) {
            if (nCommand != Tavu_Cfg_Json || !pData)
                return;
            const auto* record = reinterpret_cast<const tagTavu_JsonConfigRequest*>(pData);
            if (name == record->szName && record->pOutJson && record->nOutSize > answer.size())
                std::memcpy(record->pOutJson, answer.constData(), size_t(answer.size()) + 1);
        };
        QMetaObject::Connection spoil = connect(
            CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated, this,
            [replace](long, int, int nCommand, const char* pData, int, int) { replace(nCommand, pData); },
            Qt::DirectConnection);
        QMetaObject::Connection spoilSet = connect(
            CGlobalLogic::Instance(), &CGlobalLogic::deviceJsonConfigSaved, this,
            [replace](long, int, int nCommand, const QByteArray& record, int, int) {
                if (record.size() >= int(sizeof(tagTavu_JsonConfigRequest)))
                    replace(nCommand, record.constData());
            },
            Qt::DirectConnection);
        QSignalSpy support(m_page, &CAIBox::sigIsAIBoxEnable);
        if (request.startsWith(QLatin1String("NetWork.AIBoxDeviceConnInfo.[")))
            m_page->SetDevConfig(CAIBox::slotText(CAIBox::SlotSource()), CAIBox::MsgConfigSet, request);
        else if (request == QLatin1String("NetLocalSearch"))
            search("All Networks");
        else if (request == QLatin1String("SystemFunction"))
            m_page->requestAIBoxSupport();
        else if (request == QLatin1String("SystemInfo"))
            m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgSystemInfo, request);
        else
            m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgConfigGet, request);
        settle();
        settle();
        disconnect(spoil);
        disconnect(spoilSet);
        QCOMPARE(toast(), text);
        QVERIFY2(requestsAnswered(), "did not come: the answers to the page's requests");
        QCOMPARE(slotTable()->rowCount(), rows);
        QCOMPARE(slotText(0, 1), firstSlot);
        if (request == QLatin1String("SystemFunction")) {
            QCOMPARE(support.count(), 1);
            QCOMPARE(support.first().first().toBool(), false);
        }
    }

    // The slot count the box gives is taken up to 64 slots: a count past it would build a row and
    // a request for each.
    void slotCountBounded_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("at the bound") << 64 << 64;
        QTest::newRow("one past") << 65 << 64;
        QTest::newRow("far past") << 100000000 << 64;
        QTest::newRow("negative") << -3 << 0;
    }
    void slotCountBounded()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        const QByteArray answer = "{\"Ret\":100,\"SystemInfo\":{\"DigChannel\":" + QByteArray::number(count) + "}}";
        QMetaObject::Connection spoil = connect(
            CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated, this,
            [answer](long, int, int nCommand, const char* pData, int, int) {
                if (nCommand != Tavu_Cfg_Json || !pData)
                    return;
                const auto* record = reinterpret_cast<const tagTavu_JsonConfigRequest*>(pData);
                if (QByteArray("SystemInfo") == record->szName && record->pOutJson
                    && record->nOutSize > answer.size())
                    std::memcpy(record->pOutJson, answer.constData(), size_t(answer.size()) + 1);
            },
            Qt::DirectConnection);
        m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgSystemInfo, "SystemInfo");
        settle();
        disconnect(spoil);
        QCOMPARE(slotTable()->rowCount(), rows);
        settle();
        settle();
        QVERIFY2(requestsAnswered(), "did not come: the answers to the page's requests");
        // The box's own list again for the tests that follow.
        m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgSystemInfo, "SystemInfo");
        settle();
        settle();
        QCOMPARE(slotTable()->rowCount(), 8);
        clearToast();
    }

    // A slot is named by its number between the brackets, in decimal without leading zeros: a box
    // of 64 slots is asked for "...[0]" to "...[63]", and the answers of slot 10 and of the last slot
    // fill their own rows (the eleventh, the sixty-fourth), not the row of a first digit. A slot
    // answer the box fails ("Ret" other than 100) is told with its number and leaves its row empty.
    void slotAnswersByNumber_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("ret");
        QTest::addColumn<QString>("told");
        QTest::newRow("slot 9") << 9 << 100 << QString();
        QTest::newRow("slot 10") << 10 << 100 << QString();
        QTest::newRow("last slot") << 63 << 100 << QString();
        QTest::newRow("first slot failed") << 0 << 103 << "Get AIBox DeviceConnInfo,Fail number:103";
        QTest::newRow("slot 10 failed") << 10 << 107 << "Get AIBox DeviceConnInfo,Fail number:107";
        QTest::newRow("last slot failed") << 63 << 0 << "Get AIBox DeviceConnInfo,Fail number:0";
    }
    void slotAnswersByNumber()
    {
        QFETCH(int, slot);
        QFETCH(int, ret);
        QFETCH(QString, told);
        const QByteArray name = "NetWork.AIBoxDeviceConnInfo.[" + QByteArray::number(slot) + ']';
        const QByteArray system = "{\"Ret\":100,\"SystemInfo\":{\"DigChannel\":64}}";
        const QByteArray answer = "{\"Ret\":" + QByteArray::number(ret) + ",\"" + name
                                  + "\":{\"DevInfo\":{\"Enable\":true,\"IPAddress\":\"10.9.8.7\",\"Port\":37777,"
                                    "\"ConfName\":\"far\",\"Protocol\":\"ONVIF\"}}}";
        // The box answers with 64 slots, and the slot chosen with a source at 10.9.8.7; every slot
        // answer's name is noted as it comes (the answers come in the order asked).
        QStringList asked;
        QMetaObject::Connection spoil = connect(
            CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated, this,
            [&](long, int, int nCommand, const char* pData, int, int) {
                if (nCommand != Tavu_Cfg_Json || !pData)
                    return;
                const auto* record = reinterpret_cast<const tagTavu_JsonConfigRequest*>(pData);
                const QByteArray given = record->szName;
                const QByteArray text = given == "SystemInfo" ? system : given == name ? answer : QByteArray();
                if (given.startsWith("NetWork.AIBoxDeviceConnInfo."))
                    asked << QString::fromLatin1(given);
                if (!text.isEmpty() && record->pOutJson && record->nOutSize > text.size())
                    std::memcpy(record->pOutJson, text.constData(), size_t(text.size()) + 1);
            },
            Qt::DirectConnection);
        m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgSystemInfo, "SystemInfo");
        settle();
        settle();
        disconnect(spoil);
        QStringList expected;
        for (int n = 0; n < 64; ++n)
            expected << QStringLiteral("NetWork.AIBoxDeviceConnInfo.[%1]").arg(n);
        QCOMPARE(asked, expected);
        QCOMPARE(slotTable()->rowCount(), 64);
        QCOMPARE(toast(), told);
        for (int r = 0; r < 64; ++r) {
            QString address;
            if (r == slot)
                address = ret == 100 ? QStringLiteral("10.9.8.7") : QString();
            else
                address = boxAddress(r); // the box's own source
            QCOMPARE(slotText(r, 1), address);
        }
        if (ret == 100) {
            QCOMPARE(slotText(slot, 0), QString::number(slot + 1));
            QCOMPARE(slotText(slot, 2), QStringLiteral("37777"));
            QCOMPARE(slotText(slot, 3), QStringLiteral("far"));
        } else {
            QCOMPARE(slotText(slot, 0), QString());
        }
        QVERIFY2(requestsAnswered(), "did not come: the answers to the page's requests");
        // The box's own list again for the tests that follow.
        m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgSystemInfo, "SystemInfo");
        settle();
        settle();
        QCOMPARE(slotTable()->rowCount(), 8);
        clearToast();
    }

    void failuresAreTold()
    {
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig", Tavu_Result_Timeout);
        m_page->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgSystemInfo, "SystemInfo");
        settle();
        QCOMPARE(toast(), "SystemInfo " + CGlobalLogic::parseError(Tavu_Result_Timeout));
        QVERIFY2(requestsAnswered(), "did not come: the answers to the page's requests");
        clearToast();
        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_Timeout);
        m_page->SetDevConfig(CAIBox::slotText(CAIBox::SlotSource()), CAIBox::MsgConfigSet,
                             "NetWork.AIBoxDeviceConnInfo.[0]");
        settle();
        QCOMPARE(toast(), CGlobalLogic::parseError(Tavu_Result_Timeout));
        QVERIFY2(requestsAnswered(), "did not come: the answers to the page's requests");
    }

    // Hiding the page during a search puts the cursor back.
    void hideEndsTheWait()
    {
        aiboxChild<QComboBox>(m_page, "comboBox_Protocol")->setCurrentText("All Networks");
        button("Filter")->click();
        QVERIFY(QApplication::overrideCursor());
        m_frame->onReturnMainPanel();
        QVERIFY(!QApplication::overrideCursor());
        settle();
        m_frame->onFunctionSelected(ConfigFunction_AIBox);
        settle();
        settle();
        QVERIFY(button("Filter")->isEnabled());
    }

    // The panel offers the AI box page on an AI box only, and the channel mode page on recorders.
    void offeredByDeviceKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("aiBox");
        QTest::addColumn<bool>("channelMode");
        QTest::newRow("AI box") << "box" << true << true;
        QTest::newRow("recorder") << "dvr" << false << true;
        QTest::newRow("camera") << "ipc" << false << false;
    }
    void offeredByDeviceKind()
    {
        QFETCH(QString, kind);
        QFETCH(bool, aiBox);
        QFETCH(bool, channelMode);
        long id = m_box;
        if (kind == "dvr")
            id = m_site.dvr > 0 ? m_site.dvr : m_site.addRecorder();
        else if (kind == "ipc")
            id = m_site.ipc > 0 ? m_site.ipc : (m_site.ipc = m_site.addDevice("192.168.1.21", "Parking", 1, 2));
        QVERIFY(id > 0);
        emit m_frame->bindDeviceChannel(id, -1); // as a click on the device's row
        settle();
        settle();
        QCOMPARE(!m_frame->panel()->isButtonHidden(ConfigFunction_AIBox), aiBox);
        QCOMPARE(!m_frame->panel()->isButtonHidden(ConfigFunction_ChannelMode), channelMode);
        emit m_frame->bindDeviceChannel(m_box, -1);
        settle();
        bind(m_box, -1);
    }

    void hostAddresses_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("address");
        QTest::newRow("192.168.1.1") << "0x0101A8C0" << "192.168.1.1";
        QTest::newRow("10.0.0.10") << "0x0A00000A" << "10.0.0.10";
        QTest::newRow("lower case") << "0x0a00000a" << "10.0.0.10";
        QTest::newRow("short") << "0x0A0000" << "";
        QTest::newRow("not hex") << "0x0A0000ZZ" << "";
        QTest::newRow("no prefix") << "0A00000A00" << "";
        QTest::newRow("empty") << "" << "";
    }
    void hostAddresses()
    {
        QFETCH(QString, hex);
        QFETCH(QString, address);
        QCOMPARE(CAIBox::hostIPText(hex), address);
    }

    void statusTexts_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("NoLogin") << "NoLogin" << "Not log in";
        QTest::newRow("NoConnect") << "NoConnect" << "Ununited";
        QTest::newRow("Connected") << "Connected" << "connected";
        QTest::newRow("LoginFailed") << "LoginFailed" << "Incorrect user name or password";
        QTest::newRow("Offline") << "Offline" << "Offline";
        QTest::newRow("other") << "Sleeping" << "";
    }
    void statusTexts()
    {
        QFETCH(QString, status);
        QFETCH(QString, shown);
        QCOMPARE(CAIBox::statusText(status), shown);
    }

    void slotTexts()
    {
        CAIBox::SlotSource s;
        s.bEnable = true;
        s.strIP = "192.168.1.101";
        s.nPort = 34567;
        s.nChannel = 1;
        s.strProtocol = "ONVIF";
        s.strUser = "admin";
        s.strPassword = "pw";
        s.strName = "IPC1";
        const QJsonObject add = QJsonDocument::fromJson(CAIBox::slotText(s)).object()["DevInfo"].toObject();
        QCOMPARE(add.size(), 15);
        QCOMPARE(add["Enable"].toBool(), true);
        QCOMPARE(add["StreamType"].toString(), QStringLiteral("MAIN"));
        QCOMPARE(add["DevType"].toString(), QStringLiteral("IPC"));
        QCOMPARE(add["MainRtspUrl"].toString(), QString());
        QCOMPARE(add["Interval"].toInt(), 10);
        QCOMPARE(add["Channel"].toInt(), 1);
        const QJsonObject del =
            QJsonDocument::fromJson(CAIBox::slotText(CAIBox::SlotSource())).object()["DevInfo"].toObject();
        QCOMPARE(del.size(), 15);
        for (auto it = del.begin(); it != del.end(); ++it) {
            if (it.value().isString())
                QCOMPARE(it.value().toString(), QString());
            else if (it.value().isDouble())
                QCOMPARE(it.value().toInt(), 0);
            else
                QCOMPARE(it.value().toBool(), false);
        }
    }

    // The dialog: what it hands back, and what it refuses with its text.
    void dialogInput_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("accepted") << "192.168.1.5" << "80" << "1" << "";
        QTest::newRow("address with blanks around it") << " 192.168.1.5  " << "80" << "1" << "";
        QTest::newRow("bad address") << "192.168.1" << "80" << "1" << "Please input a valid IP address";
        QTest::newRow("address with a name") << "camera.local" << "80" << "1" << "Please input a valid IP address";
        QTest::newRow("empty port") << "192.168.1.5" << "" << "1" << "The port must be between 1 and 65535";
        QTest::newRow("port too big") << "192.168.1.5" << "65536" << "1" << "The port must be between 1 and 65535";
        QTest::newRow("port beyond int") << "192.168.1.5" << "99999999999" << "1"
                                         << "The port must be between 1 and 65535";
        QTest::newRow("channel 0") << "192.168.1.5" << "80" << "0" << "The remote channel must be 1 or more";
        QTest::newRow("empty channel") << "192.168.1.5" << "80" << "" << "The remote channel must be 1 or more";
    }
    void dialogInput()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, channel);
        QFETCH(QString, refusal);
        CAIBoxConfigDlg dialog(nullptr);
        dialog.InitAddDevInfo("10.0.0.1", "ONVIF", 8899);
        QCOMPARE(aiboxChild<QLineEdit>(&dialog, "lineEdit_ChannelNo")->text(), QStringLiteral("1"));
        QCOMPARE(aiboxChild<QComboBox>(&dialog, "comboBox_Protocol")->currentText(), QStringLiteral("ONVIF"));
        aiboxChild<QLineEdit>(&dialog, "lineEdit_DeviceIP")->setText(ip);
        aiboxChild<QLineEdit>(&dialog, "lineEdit_Port")->setText(port);
        aiboxChild<QLineEdit>(&dialog, "lineEdit_ChannelNo")->setText(channel);
        dialog.OnOK();
        if (refusal.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.GetIP(), ip.trimmed());
            QCOMPARE(dialog.GetPort(), port.toInt());
            QCOMPARE(dialog.GetChannelNo(), channel.toInt() - 1);
            QCOMPARE(dialog.GetProtocol(), QStringLiteral("ONVIF"));
            QCOMPARE(dialog.GetUserName(), QStringLiteral("admin"));
        } else {
            QCOMPARE(toast(), refusal);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(dialog.GetIP(), QStringLiteral("10.0.0.1"));
            QCOMPARE(dialog.GetPort(), 8899);
        }
        // Letters cannot be typed into the number fields; the analysis controls stay disabled.
        QLineEdit* portEdit = aiboxChild<QLineEdit>(&dialog, "lineEdit_Port");
        portEdit->clear();
        QTest::keyClicks(portEdit, "8a0 ");
        QCOMPARE(portEdit->text(), QStringLiteral("80"));
        QVERIFY(!aiboxChild<QWidget>(&dialog, "comboBox_Algorithm")->isEnabled());
        QVERIFY(!aiboxChild<QWidget>(&dialog, "pushButton_Setting")->isEnabled());
    }

    void dialogProtocolFallback()
    {
        CAIBoxConfigDlg dialog(nullptr);
        dialog.InitEditDevInfo("10.0.0.1", "onvif", 80, 3, "u", "p");
        QCOMPARE(aiboxChild<QComboBox>(&dialog, "comboBox_Protocol")->currentText(), QStringLiteral("PRIVATE"));
        QCOMPARE(aiboxChild<QLineEdit>(&dialog, "lineEdit_ChannelNo")->text(), QStringLiteral("4"));
        dialog.OnCancel();
        QCOMPARE(dialog.GetChannelNo(), 3);
        QCOMPARE(dialog.GetProtocol(), QStringLiteral("onvif"));
    }
};

KESTO_TEST(TestAIBox)
#include "tst_aibox.moc"
