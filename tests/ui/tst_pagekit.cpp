// The shared parts of configuration pages: record field helpers, the channel selector and the
// button wiring of the page base.
#include "TavuTestControl.h"
#include "testregistry.h"

#include "configtestpage.h"

#include <QTemporaryDir>

#include "deviceconfig/frame/cchannelselector.h"
#include "deviceconfig/frame/crecordfields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cstring>

using namespace KestoTest;

// Exercises the helpers that configuration pages share, mostly with tables of input and expected
// result. Plain conversions are called directly; the selector and button tests build a page, bind
// it to device 41 and watch its signals with spies. Results also travel through shared state: the
// toast text, emptied before each row, and the static channel counts in CConfigPageBase, which
// have to be set before a selector is updated. The page tests depend on order, since hidden and
// shown pages, and pages with and without a record, must react differently.
class TestPageKit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Qt Test runs no test function when initTestCase fails, so nothing runs without a usable
        // directory.
        QVERIFY(m_dir.isValid());
        useEmptyFrame(m_dir);
    }

    void cleanupTestCase()
    {
        restoreFrame();
    }

    // Qt Test calls this before every data row too. An accepted row expects an empty toast, so a
    // message left by a refused row would fail it.
    void init() { clearToast(); }

    // All rows use the range 0 to 120, both ends included. An emptyValue of -1 means empty text is
    // refused; with 0, empty text is accepted and gives 0. The value column counts only where ok
    // is true.
    void rangedValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("emptyValue");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("inside") << " 30 " << -1 << true << 30;
        QTest::newRow("lower bound") << "0" << -1 << true << 0;
        QTest::newRow("upper bound") << "120" << -1 << true << 120;
        QTest::newRow("above") << "121" << -1 << false << 0;
        QTest::newRow("below") << "-1" << -1 << false << 0;
        QTest::newRow("letters") << "1x" << -1 << false << 0;
        QTest::newRow("empty refused") << "" << -1 << false << 0;
        QTest::newRow("empty as 0") << "" << 0 << true << 0;
        // Too large for a 32-bit int, so it has to be refused rather than wrapped into some number
        // that might fall in range.
        QTest::newRow("beyond int") << "99999999999" << -1 << false << 0;
    }
    void rangedValue()
    {
        QFETCH(QString, text);
        QFETCH(int, emptyValue);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // No row expects 77, so finding it afterwards proves that a refused text left the output
        // alone.
        int out = 77;
        QCOMPARE(CRecordFields::rangedValue(text, 0, 120, "refused", &out, emptyValue), ok);
        QCOMPARE(out, ok ? value : 77);
        QCOMPARE(toast(), ok ? QString() : QString("refused"));
    }

    // An unedited text keeps its bytes (an unterminated field, garbage after the terminator); an
    // edited one is cut at width - 1 and terminated.
    void textKeepsUneditedBytes()
    {
        char field[8];
        // Exactly 8 bytes are copied, without the literal's own terminator. The field then holds
        // abc, a zero and four leftover bytes.
        std::memcpy(field, "abc\0xyzw", 8);
        QCOMPARE(CRecordFields::text(field), QString("abc"));
        QVERIFY(!CRecordFields::setText(field, "abc"));
        // The explicit length makes the comparison run past the zero, so the leftover xyzw is
        // checked as well.
        QCOMPARE(QByteArray(field, 8), QByteArray("abc\0xyzw", 8));
        std::memcpy(field, "abcdefgh", 8);
        // With no zero in the field, reading must stop at the array's width of 8.
        QCOMPARE(CRecordFields::text(field), QString("abcdefgh"));
        QVERIFY(!CRecordFields::setText(field, "abcdefgh"));
        QCOMPARE(QByteArray(field, 8), QByteArray("abcdefgh"));
        // Ten characters go into 8 bytes: 0123456 fills the first seven and the last becomes the
        // zero. The result is true because the field changed.
        QVERIFY(CRecordFields::setText(field, "0123456789"));
        QCOMPARE(QByteArray(field, 8), QByteArray("0123456\0", 8));
    }

    void clampedSection_data()
    {
        QTest::addColumn<QVector<int>>("in");  // start h m s, end h m s
        QTest::addColumn<QVector<int>>("out");
        QTest::newRow("valid") << QVector<int>{8, 30, 0, 18, 45, 59} << QVector<int>{8, 30, 0, 18, 45, 59};
        QTest::newRow("end of day") << QVector<int>{0, 0, 0, 24, 0, 0} << QVector<int>{0, 0, 0, 24, 0, 0};
        // Hour 24 stands only for the exact end of the day, so 24:30:09 becomes 24:00:00.
        QTest::newRow("past the day") << QVector<int>{0, 0, 0, 24, 30, 9} << QVector<int>{0, 0, 0, 24, 0, 0};
        // Each number is limited on its own: -5 becomes 0, minute 60 becomes 59, and the end hour
        // -681077292 becomes 0, not 24.
        QTest::newRow("huge and negative") << QVector<int>{-5, 60, -1, -681077292, 953366015, 100}
                                           << QVector<int>{0, 59, 0, 0, 59, 59};
    }
    void clampedSection()
    {
        QFETCH(QVector<int>, in);
        QFETCH(QVector<int>, out);
        const tagTavu_TimeSection s{1, in[0], in[1], in[2], in[3], in[4], in[5]};
        const tagTavu_TimeSection c = CRecordFields::clampedSection(s);
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        QCOMPARE((QVector<int>{c.nStartHour, c.nStartMinute, c.nStartSecond, c.nEndHour, c.nEndMinute, c.nEndSecond}),
                 out);
        QCOMPARE(c.bEnable, 1);
    }

    void comboValueNeedsSelection()
    {
        QComboBox box;
        int out = 5;
        QVERIFY(!CRecordFields::comboValue(&box, &out));
        // The first item added to an empty combo box becomes the current one, so the next call
        // finds 3 without an explicit selection.
        box.addItem("a", 3);
        box.addItem("b"); // no value
        QVERIFY(CRecordFields::comboValue(&box, &out));
        QCOMPARE(out, 3);
        box.setCurrentIndex(1);
        QVERIFY(!CRecordFields::comboValue(&box, &out));
        box.setCurrentIndex(-1);
        QVERIFY(!CRecordFields::comboValue(&box, &out));
        // Still 3 after two refusals: a refused call does not write to its output.
        QCOMPARE(out, 3);
    }

    // Fills from the bound device, "ALL" only where offered and useful, reselects without
    // reporting, and reports the operator's pick only while the page is shown.
    void channelSelector_data()
    {
        QTest::addColumn<int>("all");
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("digital");
        QTest::addColumn<int>("bound");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("current");
        // Own and digital channels are numbered through, 2 + 1 giving 1 to 3. A bound channel of
        // -1 selects ALL here, but the first channel where ALL is not offered.
        QTest::newRow("with all") << int(CChannelSelector::WithAll) << 2 << 1 << -1 << "1,2,3,ALL" << "ALL";
        QTest::newRow("single channel") << int(CChannelSelector::WithAll) << 1 << 0 << 0 << "1" << "1";
        QTest::newRow("no all, device bound") << int(CChannelSelector::NoAll) << 4 << 0 << -1 << "1,2,3,4" << "1";
        // The bound channel counts from 0 and the shown text from 1, so 3 selects "4".
        QTest::newRow("digital channel") << int(CChannelSelector::NoAll) << 2 << 2 << 3 << "1,2,3,4" << "4";
        QTest::newRow("negative counts") << int(CChannelSelector::WithAll) << -3 << -1 << 0 << "" << "";
    }
    void channelSelector()
    {
        QFETCH(int, all);
        QFETCH(int, own);
        QFETCH(int, digital);
        QFETCH(int, bound);
        QFETCH(QString, items);
        QFETCH(QString, current);
        TestPage page(Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)));
        // The page owns the box. The selector is declared later and so destroyed first, while its
        // box still exists.
        auto* box = new QComboBox(&page);
        CChannelSelector selector(box, &page, CChannelSelector::AllEntry(all));
        CConfigPageBase::_commonInfo.nChannelNum = own;
        CConfigPageBase::_commonInfo.nExtChannelNum = digital;
        bind(41, bound);
        QSignalSpy picked(&page, &CConfigPageBase::updateConfigByChannelChanged);
        selector.update();
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        QCOMPARE(texts.join(','), items);
        QCOMPARE(box->currentText(), current);
        QCOMPARE(picked.count(), 0);
        // With fewer than two entries there is no other one to switch to.
        if (box->count() < 2)
            return;
        box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0); // page hidden: nothing asked
        QCOMPARE(picked.count(), 0);
        page.show();
        // The rows that get here have four entries, and the hidden change left index 0 or 1. Index
        // 3 is therefore a real change, without which the combo box would signal nothing.
        box->setCurrentIndex(box->count() - 1);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).value<long>(), 41L);
        QCOMPARE(picked.at(0).at(1).toInt(), box->itemData(box->count() - 1).toInt());
        // The counts are static and outlive this page, so they are cleared for whatever runs next.
        CConfigPageBase::_commonInfo.nChannelNum = 0;
        CConfigPageBase::_commonInfo.nExtChannelNum = 0;
    }

    // The buttons get the style sheet's name; OK leaves only once the save was sent.
    void wiredButtons()
    {
        TestPage page(Tavu_Cfg_NetUPnP, 16);
        auto* apply = new QToolButton(&page);
        auto* ok = new QToolButton(&page);
        auto* cancel = new QToolButton(&page);
        page.wireButtons(apply, ok, cancel);
        for (QToolButton* b : {apply, ok, cancel})
            QCOMPARE(b->objectName(), QString("CommonToolButton"));
        QSignalSpy sent(&page, &CConfigPageBase::saveConfig);
        QSignalSpy left(&page, &CConfigPageBase::returnToMainPanel);
        bind(41, 0);
        page.show();
        ok->click(); // nothing read yet
        QCOMPARE(sent.count(), 0);
        QCOMPARE(left.count(), 0);
        // Plays the device's answer by handing the page its own record buffer, for the same device
        // and channel as bound above. Only after this does a button send anything.
        page.onUpdateConfig(Tavu_Cfg_NetUPnP, 41, 0, page.m_pRecord, 1);
        apply->click();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(left.count(), 0);
        page.onUpdateConfig(Tavu_Cfg_NetUPnP, 41, 0, page.m_pRecord, 1);
        ok->click();
        QCOMPARE(sent.count(), 2);
        QCOMPARE(left.count(), 1);
        page.onNotifySavedResult(Tavu_Cfg_NetUPnP, Tavu_Result_Success); // the page waits for it
        // Cancel raises only the count of leaving; the number of saves stays at 2.
        cancel->click();
        QCOMPARE(left.count(), 2);
        QCOMPARE(sent.count(), 2);
    }

    // Record sizes of the type table are those of the library's records and of the answers.
    void typeTable()
    {
        QCOMPARE(CConfigTypes::recordSize(Tavu_Cfg_Record), int(sizeof(tagTavu_RecordConfig)));
        QCOMPARE(CConfigTypes::answerLength(Tavu_Cfg_Storage), 5608);
        QCOMPARE(CConfigTypes::answerLength(Tavu_Cfg_NetSerialTrans), 0);
        // An unknown type gives size 0.
        QCOMPARE(CConfigTypes::recordSize(12345), 0);
        // Channel 2 counts from 0 and is shown to the operator as 3.
        QCOMPARE(CConfigTypes::readKindText(Tavu_Cfg_Encode, 2), QString("Channel 3 Encode"));
        QCOMPARE(CConfigTypes::saveKindText(Tavu_Cfg_Record), QString("Record Config"));
        QSet<int> seen;
        for (const ConfigTypeInfo* row = CConfigTypes::begin(); row != CConfigTypes::end(); ++row) {
            QVERIFY2(!seen.contains(row->nType), qPrintable(QString::number(row->nType)));
            seen << row->nType;
            // An answer length is either 0 or the full record size, never a part of it.
            QVERIFY(row->nAnswerLength == 0 || row->nAnswerLength == row->nRecordSize);
            // The device library answers every record the client keeps, at the client's size (a
            // request of variable size at any).
            if (row->nRecordSize > 0) {
                const int size = TavuTest_CommandSize(row->nType);
                QVERIFY2(size == row->nRecordSize || size == 0, qPrintable(QString::number(row->nType)));
            }
        }
    }
};

KESTO_TEST(TestPageKit)
#include "tst_pagekit.moc"
