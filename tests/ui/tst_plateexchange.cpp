#include "testregistry.h"

#include "clientsite.h"
#include "core/csqllogmanager.h"
#include "deviceconfig/plate/cplatefunctionclient.h"
#include "deviceconfig/plate/clprautoconrolgatewidget.h"

#include <QCheckBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QToolButton>

#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

// The answer signals of the bridge by function code, get and set ("" where there is none).
struct DispatchRow {
    int code;
    const char* get;
    const char* set;
};
const DispatchRow kDispatch[] = {
    {0, SIGNAL(updateGetDeviceConfigByFunction_LPRLightControl(long, int, int, int)),
     SIGNAL(updateSetDeviceConfigByFunction_LPRLightControl(long, int, int, int))},
    {1, nullptr, nullptr},
    {2, nullptr, nullptr},
    {3, SIGNAL(updateGetDeviceConfigByFunction_LPRLedSetConfig(long, int, int, int)),
     SIGNAL(updateSetDeviceConfigByFunction_LPRLedSetConfig(long, int, int, int))},
    {4, SIGNAL(updateGetDeviceConfigByFunction_LPRRecognizeMode(long, int, int, int)),
     SIGNAL(updateSetDeviceConfigByFunction_LPRRecognizeMode(long, int, int, int))},
    {5, SIGNAL(updateGetDeviceConfigByFunction_LPRBlackWhiteListMode(long, int, int, int)),
     SIGNAL(updateSetDeviceConfigByFunction_LPRBlackWhiteListMode(long, int, int, int))},
    {6, SIGNAL(updateGetDeviceConfigByFunction_LPRAutoControlGateConfig(long, int, int, int)),
     SIGNAL(updateSetDeviceConfigByFunction_LPRAutoControlGateConfig(long, int, int, int))},
    {7, SIGNAL(updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig(long, int, int, int)), nullptr},
    {8, SIGNAL(updateGetDeviceConfigByFunction_LPRLedShowConfig(long, int, int, int)),
     SIGNAL(updateSetDeviceConfigByFunction_LPRLedShowConfig(long, int, int, int))},
    {9, nullptr, nullptr},
    {10, SIGNAL(updateGetDeviceConfigByFunction_LPREntryExitSetConfig(long, int, int, int)),
     SIGNAL(updateSetDeviceConfigByFunction_LPREntryExitSetConfig(long, int, int, int))},
    {11, nullptr, SIGNAL(updateSetDeviceConfigByFunction_LPROpenGateConfig(long, int, int, int))},
    {12, SIGNAL(updateGetDeviceConfigByFunction_LPRAreaSetConfig(long, int, int, int)),
     SIGNAL(updateSetDeviceConfigByFunction_LPRAreaSetConfig(long, int, int, int))},
};

// Client log rows of one kind.
int logRows(int subType)
{
    const QString path = CSqlLogManager::Instance()->databasePath();
    if (path.isEmpty())
        return -1;
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plate-log-reader");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare("select count(*) from operateLogInfo where SubLogType = ?");
            query.addBindValue(subType);
            if (query.exec() && query.next())
                rows = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase("plate-log-reader");
    return rows;
}

} // namespace

// The plate function exchange: the dispatch of answers to one signal per code and direction, the
// matching of answers to the requests that asked, the buffers the bridge keeps, the simulated
// camera's records and the opening of the gate.
class TestPlateExchange : public QObject
{
    Q_OBJECT

    ClientSite m_site;

    // Every answer signal of the bridge, recorded as "get 3" or "set 11".
    struct Spies {
        std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
        explicit Spies(CGlobalLogic* logic)
        {
            for (const DispatchRow& row : kDispatch) {
                if (row.get)
                    spies.emplace_back(QStringLiteral("get %1").arg(row.code), std::make_unique<QSignalSpy>(logic, row.get));
                if (row.set)
                    spies.emplace_back(QStringLiteral("set %1").arg(row.code), std::make_unique<QSignalSpy>(logic, row.set));
            }
        }
        QStringList take()
        {
            QStringList out;
            for (auto& s : spies) {
                for (const QList<QVariant>& args : *s.second)
                    out << QStringLiteral("%1(%2,%3,%4,%5)")
                               .arg(s.first)
                               .arg(args.at(0).toLongLong())
                               .arg(args.at(1).toInt())
                               .arg(args.at(2).toInt())
                               .arg(args.at(3).toInt());
                s.second->clear();
            }
            return out;
        }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        m_site.ipc = m_site.addDevice("192.168.1.21", "parking camera", 1, 2);
        m_site.dvr = m_site.addDevice("192.168.1.10", "Front DVR", 8, 0);
        QVERIFY(m_site.ipc > 0);
        QVERIFY(m_site.dvr > 0);
    }

    void cleanupTestCase() { m_site.stop(); }

    void init() { clearToast(); }

    void dispatch_data()
    {
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        for (int sub : {8, 9}) {
            for (const DispatchRow& row : kDispatch) {
                const char* signal = sub == 8 ? row.get : row.set;
                const QString dir = sub == 8 ? QStringLiteral("get") : QStringLiteral("set");
                QTest::addRow("%s %d", qPrintable(dir), row.code)
                    << sub << row.code
                    << (signal ? QStringLiteral("%1 %2(77,3,%2,-4)").arg(dir).arg(row.code) : QString());
            }
            for (int code : {13, 20, -1})
                QTest::addRow("%s %d dropped", sub == 8 ? "get" : "set", code) << sub << code << QString();
        }
    }

    // Each code and direction reaches its own signal with device, channel, code and result; codes
    // without a signal, the decoder's 13 and codes out of range reach none.
    void dispatch()
    {
        QFETCH(int, subType);
        QFETCH(int, code);
        QFETCH(QString, expected);
        Spies spies(m_site.logic);
        TavuTest_PostMessageMixed(Tavu_Msg_Config, subType, 77, 3, code, QVariant(), QVariant(),
                                  static_cast<unsigned long>(-4L));
        settle();
        QCOMPARE(spies.take(), expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    // An answer is taken by the request that asked for it only: an answer of another device, or of
    // a request overtaken by a newer one, leaves the client waiting.
    void foreignAndLateAnswersIgnored()
    {
        CPlateFunctionClient client(Tavu_PlateFn_AutoControlGate, 2, nullptr);
        client.bind(m_site.ipc, 0);
        QVERIFY(client.get());
        // A forged answer of the same function for another device comes first.
        TavuTest_PostMessageMixed(Tavu_Msg_Config, 8, m_site.dvr, 0, 6, QVariant(), QVariant(), 1);
        QVERIFY(client.get()); // the first get is overtaken before its answer came
        settle();
        QCOMPARE(client.takeGet(), CPlateFunctionClient::Succeeded);
        QCOMPARE(client.takeGet(), CPlateFunctionClient::Foreign);
        QVERIFY(client.isLoaded());
        QCOMPARE(client.record(), QByteArray("\x01\x00", 2));

        // The camera has no second channel: a request for one is refused at once and sends nothing,
        // and an answer of that channel is not taken as this channel's.
        CPlateFunctionClient other(Tavu_PlateFn_AutoControlGate, 2, nullptr);
        other.bind(m_site.ipc, 1);
        QVERIFY(!other.get());
        QVERIFY(client.get());
        TavuTest_PostMessageMixed(Tavu_Msg_Config, 8, m_site.ipc, 1, 6, QVariant(), QVariant(), 1);
        TavuTest_WaitIdle(kWaitMs);
        QCoreApplication::processEvents();
        settle();
        QCOMPARE(client.takeGet(), CPlateFunctionClient::Succeeded); // the simulator's own answer, channel 0
        QCOMPARE(client.takeGet(), CPlateFunctionClient::Foreign);
        QCOMPARE(other.takeGet(), CPlateFunctionClient::Foreign);
        QVERIFY(!other.isLoaded());
    }

    // Result 0 in the answer to an accepted request is a failure, for a get (the record is not
    // taken) and for a set.
    void zeroAnswerFails()
    {
        CPlateFunctionClient client(Tavu_PlateFn_AutoControlGate, 2, nullptr);
        client.bind(m_site.ipc, 0);
        TavuTest_FixNextAnswer("Tavu_Client_GetDeviceConfigByFunction", 0);
        QVERIFY(client.get());
        settle();
        QCOMPARE(client.takeGet(), CPlateFunctionClient::Failed);
        QVERIFY(!client.isLoaded());
        QCOMPARE(client.record(), QByteArray(2, '\0'));
        QVERIFY(client.get());
        settle();
        QCOMPARE(client.takeGet(), CPlateFunctionClient::Succeeded);
        TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfigByFunction", 0);
        QVERIFY(client.set());
        settle();
        QCOMPARE(client.takeSet(), CPlateFunctionClient::Failed);
    }

    // A set is sent only once the record came, and a binding to another channel forgets it.
    void setNeedsALoadedRecord()
    {
        CPlateFunctionClient client(Tavu_PlateFn_AutoControlGate, 2, nullptr);
        client.bind(m_site.ipc, 0);
        TavuTest_TakeCalls();
        TavuTest_RecordCalls(true);
        QVERIFY(!client.set());
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfigByFunction").isEmpty());
        QVERIFY(client.get());
        settle();
        QCOMPARE(client.takeGet(), CPlateFunctionClient::Succeeded);
        QVERIFY(client.set());
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfigByFunction").size(), 1);
        settle();
        QCOMPARE(client.takeSet(), CPlateFunctionClient::Succeeded);
        client.bind(m_site.ipc, 1);
        QVERIFY(!client.isLoaded());
        QVERIFY(!client.set());
        TavuTest_RecordCalls(false);
    }

    // A panel that goes while its get is on the way leaves the buffer with the bridge: the answer
    // writes into memory that is still the bridge's (the sanitizer would tell otherwise).
    void panelGoneBeforeItsAnswer()
    {
        for (int i = 0; i < 20; ++i) {
            auto* panel = new CLPRAutoConrolGateWidget;
            panel->initData(m_site.ipc, 0);
            panel->show();
            delete panel;
        }
        settle();
        auto* panel = new CLPRAutoConrolGateWidget;
        panel->initData(m_site.ipc, 0);
        panel->show();
        settle();
        QCOMPARE(toast(), QStringLiteral("Get Auto Control Gate Config Success"));
        QVERIFY(panel->entryBox()->isChecked());
        delete panel;
    }

    void simulatorRecords_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("size");
        QTest::addRow("light") << 0 << 4;
        QTest::addRow("led texts") << 3 << 3972;
        QTest::addRow("recognise mode") << 4 << 4;
        QTest::addRow("list mode") << 5 << 8;
        QTest::addRow("gate") << 6 << 2;
        QTest::addRow("led show") << 8 << 8;
        QTest::addRow("entry exit") << 10 << 25;
        QTest::addRow("area") << 12 << 2740;
    }

    // The camera answers every record with values of its own; the recorder has no plate functions.
    void simulatorRecords()
    {
        QFETCH(int, code);
        QFETCH(int, size);
        CPlateFunctionClient camera(code, size, nullptr);
        camera.bind(m_site.ipc, 0);
        QVERIFY(camera.get());
        CPlateFunctionClient recorder(code, size, nullptr);
        recorder.bind(m_site.dvr, 0);
        QVERIFY(recorder.get());
        settle();
        QCOMPARE(camera.takeGet(), CPlateFunctionClient::Succeeded);
        QVERIFY(camera.record() != QByteArray(size, '\0'));
        QCOMPARE(recorder.takeGet(), CPlateFunctionClient::Failed);
        QVERIFY(!recorder.isLoaded());
    }

    // What a set stores comes back with the next get; a record the camera cannot take is refused
    // and the stored one stays.
    void simulatorStoresSets()
    {
        CPlateFunctionClient led(Tavu_PlateFn_LedShowConfig, 8, nullptr);
        led.bind(m_site.ipc, 0);
        QVERIFY(led.get());
        settle();
        QCOMPARE(led.takeGet(), CPlateFunctionClient::Succeeded);
        auto* r = led.as<tagTavu_LPRLedShowConfig>();
        r->nShowType = 1;
        r->nLineNo = 1;
        r->nInterval = 7;
        r->nData = 4321;
        const QByteArray sent(led.record().constData(), led.record().size()); // a copy of its own
        QVERIFY(led.set());
        settle();
        QCOMPARE(led.takeSet(), CPlateFunctionClient::Succeeded);
        r->nLineNo = 3; // no such line
        QVERIFY(led.set());
        settle();
        QCOMPARE(led.takeSet(), CPlateFunctionClient::Failed);
        QVERIFY(led.get());
        settle();
        QCOMPARE(led.takeGet(), CPlateFunctionClient::Succeeded);
        QCOMPARE(led.record(), sent);
    }

    // Opening the gate needs a known, online device and the right; each opening is logged.
    void openGate()
    {
        int result = 0;
        QCOMPARE(m_site.logic->openGate(0, 0, &result), quint64(0));
        QCOMPARE(result, int(Tavu_Result_DeviceNotExist));
        QCOMPARE(m_site.logic->openGate(987654, 0, &result), quint64(0));
        QCOMPARE(result, int(Tavu_Result_DeviceNotExist));

        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        const quint64 id = m_site.logic->openGate(m_site.ipc, 0, &result);
        QVERIFY(id != 0);
        const QStringList calls = callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfigByFunction");
        QCOMPARE(calls.size(), 1);
        QVERIFY2(calls.first().startsWith(QStringLiteral("%1, 0, 11, ").arg(m_site.ipc)), qPrintable(calls.first()));
        TavuTest_RecordCalls(false);
        settle();
        CGlobalLogic::PlateAnswer answer;
        QVERIFY(m_site.logic->takePlateAnswer(id, &answer));
        QCOMPARE(answer.nResult, 1);
        tagTavu_LPROpenGateConfig gate;
        std::memcpy(&gate, answer.record.constData(), sizeof gate);
        QCOMPARE(int(gate.byOpen), 1);
        QCOMPARE(gate.nParam, 0);
        QTRY_VERIFY_WITH_TIMEOUT(logRows(27) == 1, 5000);

        TavuTest_SetDeviceOnline(m_site.ipc, false);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                Tavu_DeviceInfo info;
                return m_site.logic->getDeviceInfo(m_site.ipc, &info) > 0 && info.lOnline <= 0;
            }(),
            5000);
        QCOMPARE(m_site.logic->openGate(m_site.ipc, 0, &result), quint64(0));
        QCOMPARE(result, int(Tavu_Result_Offline));
    }
};

KESTO_TEST(TestPlateExchange)
#include "tst_plateexchange.moc"
