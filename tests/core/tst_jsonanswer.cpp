#include "testregistry.h"

#include "core/cjsonanswer.h"

#include <QTest>

#include <limits>

namespace {

// Values nested nDepth deep: arrays around a number, the number itself at depth nDepth.
QByteArray nestedArrays(int nDepth)
{
    return QByteArray(nDepth - 1, '[') + '1' + QByteArray(nDepth - 1, ']');
}

// The same with objects: {"a":{"a":...{"a":1}}}.
QByteArray nestedObjects(int nDepth)
{
    QByteArray text = "1";
    for (int i = 1; i < nDepth; ++i)
        text = "{\"a\":" + text + '}';
    return text;
}

// A JSON string answer of exactly nBytes bytes.
QByteArray stringOfSize(qint64 nBytes)
{
    return '"' + QByteArray(int(nBytes - 2), 'x') + '"';
}

} // namespace

// Device JSON answers are read with bounds: what is too deep, too big or malformed is a failed read
// with a null value, and never an exception out of the parser.
class TstJsonAnswer : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");

        QTest::newRow("answer") << QByteArray("{\"Ret\":100,\"SystemInfo\":{\"DigChannel\":8}}") << true;
        QTest::newRow("arrays at the depth limit") << nestedArrays(CJsonAnswer::kMaxDepth) << true;
        QTest::newRow("arrays one deeper") << nestedArrays(CJsonAnswer::kMaxDepth + 1) << false;
        QTest::newRow("objects at the depth limit") << nestedObjects(CJsonAnswer::kMaxDepth) << true;
        QTest::newRow("objects one deeper") << nestedObjects(CJsonAnswer::kMaxDepth + 1) << false;
        // What once ended the client: 2 KB of openings, far beyond the parser's own stack limit.
        QTest::newRow("2 KB of open arrays") << QByteArray(2048, '[') << false;
        QTest::newRow("deep inside an answer")
            << "{\"Ret\":100,\"SystemInfo\":" + nestedObjects(1500) + "}" << false;
        QTest::newRow("size at the limit") << stringOfSize(CJsonAnswer::kMaxBytes) << true;
        QTest::newRow("size one above") << stringOfSize(CJsonAnswer::kMaxBytes + 1) << false;
        QTest::newRow("cut short") << QByteArray("{\"Ret\":100,\"SystemInfo\":{\"DigCh") << false;
        QTest::newRow("no JSON") << QByteArray("Ret=100") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void reads()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        KestoJson::Value value(KestoJson::objectValue);
        value["stale"] = 1;
        QCOMPARE(CJsonAnswer::read(text, &value), ok);
        // A failed read leaves nothing of an earlier value behind.
        QCOMPARE(value.isNull(), !ok);
    }

    void readsFieldsOfAGoodAnswer()
    {
        KestoJson::Value value;
        QVERIFY(CJsonAnswer::read(QByteArray("{\"Ret\":100,\"List\":[{\"IP\":\"10.0.0.1\"}]}"), &value));
        QCOMPARE(value["Ret"].asInt(), 100);
        QCOMPARE(QByteArray::fromStdString(value["List"][0]["IP"].asString()), QByteArray("10.0.0.1"));
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("member"); // the member "n" of an answer, as JSON text; empty: missing
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("number");
        QTest::newRow("missing") << QByteArray() << qint64(0) << true;
        QTest::newRow("null") << QByteArray("null") << qint64(0) << true;
        QTest::newRow("integer") << QByteArray("-42") << qint64(-42) << true;
        QTest::newRow("beyond 32 bits") << QByteArray("1099511627776") << qint64(1099511627776LL) << true;
        QTest::newRow("the largest") << QByteArray("9223372036854775807") << std::numeric_limits<qint64>::max() << true;
        QTest::newRow("the smallest") << QByteArray("-9223372036854775808") << std::numeric_limits<qint64>::min()
                                      << true;
        QTest::newRow("one past the largest") << QByteArray("9223372036854775808")
                                              << std::numeric_limits<qint64>::max() << true;
        QTest::newRow("fraction cut toward zero") << QByteArray("-7.9") << qint64(-7) << true;
        QTest::newRow("far beyond the range") << QByteArray("-1e300") << std::numeric_limits<qint64>::min() << true;
        QTest::newRow("boolean") << QByteArray("true") << qint64(0) << true;
        QTest::newRow("text") << QByteArray("\"5\"") << qint64(0) << false;
        QTest::newRow("array") << QByteArray("[5]") << qint64(0) << false;
        QTest::newRow("object") << QByteArray("{\"n\":5}") << qint64(0) << false;
    }

    // A number of an answer in 64 bits, never throwing; whether the member can be read as one.
    void numbers()
    {
        QFETCH(QByteArray, member);
        QFETCH(qint64, value);
        QFETCH(bool, number);
        KestoJson::Value answer;
        QVERIFY(CJsonAnswer::read(member.isEmpty() ? QByteArray("{}") : "{\"n\":" + member + "}", &answer));
        QCOMPARE(CJsonAnswer::toInt64(answer["n"]), value);
        QCOMPARE(CJsonAnswer::readsAsNumber(answer["n"]), number);
    }

    // The length bounds the text: nothing after it is read, and a buffer needs no terminating zero.
    void lengthBoundsTheText()
    {
        const char buffer[] = {'{', '"', 'a', '"', ':', '1', '2', '}', '!', '!'};
        KestoJson::Value value;
        QVERIFY(CJsonAnswer::read(buffer, 8, &value));
        QCOMPARE(value["a"].asInt(), 12);
        QVERIFY(!CJsonAnswer::read(buffer, 7, &value));
        QVERIFY(!CJsonAnswer::read(nullptr, 8, &value));
        QVERIFY(!CJsonAnswer::read(buffer, -1, &value));
        QVERIFY(!CJsonAnswer::read(buffer, 8, nullptr));
    }
};

KESTO_TEST(TstJsonAnswer)
#include "tst_jsonanswer.moc"
