/*
 * Drives CPlaybackRecordList, the table of found recordings, by calling its slots in place of the
 * user and of the client library's reports. panelWith() brings a panel to the state after a
 * search, and the tests then read back the model, buttons, labels, toasts and signals. A file
 * download gets a handle from its start call, position reports count up to 1000, and a state
 * report ends the transfer and lets the next queued row start. Reports find their row by channel
 * and file name. Dialogs and opened folders are caught through CSeams hooks, which have to be set
 * before the slot that needs them is called.
 */
#include "testregistry.h"
#include "clientsite.h"
#include "testlanguage.h"

#include "core/cseams.h"
#include "playback/cdownloadbytimedialog.h"
#include "playback/cdownloadbytimefinisheddialog.h"
#include "widgets/cloadingtableview.h"
#include "playback/cplaybacklistbutton.h"
#include "playback/cplaybackrecordlist.h"
#include "playback/crecordtimes.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QToolButton>

#include <cstring>
#include <limits>
#include <memory>

using namespace KestoTest;

namespace {

const qint64 kDay = 1700000000; // 2023-11-14

// The end time is derived from the length in seconds: kDay with 3600 ends one hour later. Remote 1
// marks a record found on the device and 0 a local one, and the tests pair it with the source
// given to panelWith(). Zeroing first keeps the fields not set here at 0.
tagTavu_RecordInfo makeRecord(long dev, int channel, qint64 begin, qint64 seconds, int type, int sizeKb,
                              const QByteArray& name, int remote = 1)
{
    tagTavu_RecordInfo r;
    std::memset(&r, 0, sizeof r);
    r.lDeviceID = dev;
    r.nChannel = channel;
    r.nRemote = remote;
    r.nRecordType = type;
    r.nFileSize = sizeKb;
    r.nBeginTime = time_t(begin);
    r.nEndTime = time_t(begin + seconds);
    qstrncpy(r.szFileName, name.constData(), sizeof r.szFileName);
    return r;
}

} // namespace

class TestPlaybackRecordList : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    // Filled by the openUrl hook in place of opening a folder, and emptied before each test, so a
    // test can compare it with exactly the folders it caused to open.
    QList<QUrl> m_opened;
    int m_nAnswer = 0;
    QTemporaryDir m_downloads;

    // A panel holding the records, the search finished and the page filled.
    std::unique_ptr<CPlaybackRecordList> panelWith(const QList<tagTavu_RecordInfo>& records, int source = 0)
    {
        auto panel = std::make_unique<CPlaybackRecordList>(256, nullptr);
        // Source 0 is the device tab and 1 the local tab. It is set before the rows are built,
        // because the name shown for type 2 depends on it.
        panel->onGetRecordSource(source);
        panel->onClearRecordList();
        panel->onSearchStateChanged(true);
        for (const tagTavu_RecordInfo& r : records)
            panel->onRecordSearched(r.lDeviceID, r.nChannel, r, 1);
        panel->onSearchStateChanged(false);
        return panel;
    }

    // Records start 1800 seconds apart and last 1700, so they do not overlap. Row 1 is rec1.h264
    // on channel 1, and a report meant for it has to carry both; channels repeat from row 8 on.
    QList<tagTavu_RecordInfo> deviceRecords(int count)
    {
        QList<tagTavu_RecordInfo> out;
        for (int i = 0; i < count; ++i)
            out << makeRecord(m_site.dvr, i % 8, kDay + i * 1800, 1700, 3, 4096,
                              QString("/idea0/rec%1.h264").arg(i).toLocal8Bit());
        return out;
    }

    // State 1 covers a waiting row as well as a running one, 0 is a finished row, and -1 one that
    // failed, was refused or was cancelled. The value sits on the first item of the row.
    static int fileState(CPlaybackRecordList* p, int row)
    {
        return p->model()->item(row, 0)->data(CPlaybackRecordList::RoleFileState).toInt();
    }

    // Fixes what the next start call returns, for one call. A positive number becomes the handle
    // that the tests repeat in their position reports; a negative one makes the start fail.
    static void fixNextStart(int result) { TavuTest_FixNextResult("Tavu_Client_StartDownloadRecordFile", result); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start() && m_site.addSiteDevices());
        QVERIFY(m_downloads.isValid());
        QVERIFY(CGlobalLogic::Instance()->setDownloadPath(m_downloads.path()) > 0);
        CSeams::get().ask = [this](const CQuestion&) { return m_nAnswer; };
        CSeams::get().openUrl = [this](const QUrl& url) {
            m_opened << url;
            return true;
        };
    }

    void cleanupTestCase()
    {
        CSeams::restore(&CSeams::openUrl);
        CSeams::restore(&CSeams::runDialog);
        m_site.stop();
    }

    void init()
    {
        clearToast();
        m_opened.clear();
        m_nAnswer = 0;
    }

    void paging()
    {
        // 41 records at 20 a page make three pages, the last with a single row. The test relies on
        // 20 being the page size of a new panel.
        auto panel = panelWith(deviceRecords(41));
        QCOMPARE(panel->totalLabel()->text(), QString("Total 41Records"));
        QCOMPARE(panel->pageLabel()->text(), QString("1/3"));
        QCOMPARE(panel->model()->rowCount(), 20);
        QVERIFY(panel->nextButton()->isEnabled());
        QVERIFY(!panel->previousButton()->isEnabled());

        // A number past the end goes to the last page, and the field is emptied afterwards. Zero,
        // a negative number and text that is no number lead to page 1.
        panel->pageEdit()->setText("7");
        panel->onBtnGotoClicked();
        QCOMPARE(panel->pageLabel()->text(), QString("3/3"));
        QCOMPARE(panel->model()->rowCount(), 1);
        QVERIFY(!panel->nextButton()->isEnabled());
        QVERIFY(panel->pageEdit()->text().isEmpty());
        for (const QString& text : {QString("0"), QString("-2"), QString("abc")}) {
            panel->pageEdit()->setText(text);
            panel->onBtnGotoClicked();
            QCOMPARE(panel->pageLabel()->text(), QString("1/3"));
        }
        panel->onBtnNextClicked();
        QCOMPARE(panel->pageLabel()->text(), QString("2/3"));
        QCOMPARE(panel->model()->item(0, 0)->data(CPlaybackRecordList::RoleFileName).toString(),
                 QString("/idea0/rec20.h264"));

        // A new page size also goes back to the first page: the panel stood on 2/3 and now shows
        // 1/5, as 41 records need five pages of ten.
        panel->perPageBox()->setCurrentIndex(0); // 10 per page
        QCOMPARE(panel->pageLabel()->text(), QString("1/5"));
        QCOMPARE(panel->model()->rowCount(), 10);

        // A cleared list reads 0/0, but choosing a page size counts the pages again and gives the
        // empty list one page, 1/1, with both buttons off.
        panel->onClearRecordList();
        QCOMPARE(panel->totalLabel()->text(), QString("Total 0Records"));
        QCOMPARE(panel->pageLabel()->text(), QString("0/0"));
        panel->perPageBox()->setCurrentIndex(2);
        QCOMPARE(panel->pageLabel()->text(), QString("1/1"));
        QVERIFY(!panel->nextButton()->isEnabled() && !panel->previousButton()->isEnabled());
    }

    void rowTexts_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("sizeKb");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("length");
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds; from a minute up, the odd seconds are
        // dropped. 2048 KB divided by 1024 gives 2.0MB.
        QTest::newRow("hours and minutes") << qint64(3725) << 2048 << 3 << "1Hours2Minutes 2.0MB";
        // Without a size the text ends after the length, and the space that separates the two
        // stays.
        QTest::newRow("no size") << qint64(45) << 0 << 3 << "45Seconds ";
        // The larger unit begins above 1024 of the smaller, not at it: 1048576 KB is exactly 1024
        // MB and stays MB, one KB more turns into 1.0GB, and 1024 KB stays KB. Zero minutes are
        // left out.
        QTest::newRow("whole hour") << qint64(3600) << 1048576 << 3 << "1Hours 1024.0MB";
        QTest::newRow("just under an hour") << qint64(3599) << 1048577 << 3 << "59Minutes 1.0GB";
        QTest::newRow("seconds") << qint64(59) << 1024 << 1 << "59Seconds 1024KB";
        // A picture has no length, so its size stands alone, without a leading space.
        QTest::newRow("picture") << qint64(0) << 100 << 9 << "100KB";
    }

    void rowTexts()
    {
        QFETCH(qint64, seconds);
        QFETCH(int, sizeKb);
        QFETCH(int, type);
        QFETCH(QString, length);
        auto panel = panelWith({makeRecord(m_site.dvr, 1, kDay, seconds, type, sizeKb, "/idea0/a.h264")});
        QCOMPARE(panel->model()->item(0, CPlaybackRecordList::ColLength)->data(Qt::EditRole).toString(), length);
        QCOMPARE(panel->model()->item(0, 0)->text(), QString("Front DVR"));
        QCOMPARE(panel->model()->item(0, CPlaybackRecordList::ColBegin)->text(),
                 QDateTime::fromSecsSinceEpoch(kDay).toString("yyyy-MM-dd,hh:mm:ss"));
        // Texts centred; the length only horizontally (its delegate paints it), not editable.
        for (int c = 0; c < CPlaybackRecordList::ColLength; ++c)
            QCOMPARE(panel->model()->item(0, c)->textAlignment(), Qt::Alignment(Qt::AlignCenter));
        QStandardItem* lengthCell = panel->model()->item(0, CPlaybackRecordList::ColLength);
        QCOMPARE(lengthCell->textAlignment(), Qt::Alignment(Qt::AlignHCenter));
        QVERIFY(!lengthCell->isEditable());
    }

    // A device may report any time: the times are held to 1970..9999 when received, the length is
    // computed on them without overflow, and a time download starts from the held times.
    void extremeTimes_data()
    {
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QString>("length");
        const qint64 lo = std::numeric_limits<qint64>::min();
        const qint64 hi = std::numeric_limits<qint64>::max();
        const qint64 latest = CRecordTimes::kLatest;
        // Both ends are held, so the length is kLatest - 0 seconds. Subtracting the raw values, hi
        // - lo, would overflow a qint64.
        QTest::newRow("widest") << lo << hi << QString("%1Hours59Minutes 2.0MB").arg(latest / 3600);
        // Here begin is held to kLatest and end to 0. A negative length is not split into hours
        // but shown in seconds with its sign.
        QTest::newRow("reversed") << hi << lo << "-" + QString::number(latest) + "Seconds 2.0MB";
        // Begin stays as it is. 1700000000 lies 800 seconds past a whole hour, so with an end at
        // 59 minutes 59 seconds past the hour, 3599 - 800 = 2799 seconds remain beside the whole
        // hours, shown as 46 minutes.
        QTest::newRow("end far away") << kDay << hi << QString("%1Hours").arg((latest - kDay) / 3600) + "46Minutes 2.0MB";
        // Begin is held from -86400 to 0 and end stays, so the length is 30 seconds and not 86430.
        QTest::newRow("before 1970") << qint64(-86400) << qint64(30) << "30Seconds 2.0MB";
    }
    void extremeTimes()
    {
        QFETCH(qint64, begin);
        QFETCH(qint64, end);
        QFETCH(QString, length);
        // The times are written straight into the record afterwards, because makeRecord() adds
        // begin and seconds, and that sum could overflow for the extreme values.
        tagTavu_RecordInfo record = makeRecord(m_site.dvr, 1, 0, 0, 3, 2048, "/idea0/far.h264");
        record.nBeginTime = time_t(begin);
        record.nEndTime = time_t(end);
        auto panel = panelWith({record});
        QStandardItem* first = panel->model()->item(0, 0);
        QCOMPARE(first->data(CPlaybackRecordList::RoleBeginTime).toLongLong(), CRecordTimes::clamp(begin));
        QCOMPARE(first->data(CPlaybackRecordList::RoleEndTime).toLongLong(), CRecordTimes::clamp(end));
        QCOMPARE(panel->model()->item(0, CPlaybackRecordList::ColLength)->text(), length);
        QCOMPARE(panel->model()->item(0, CPlaybackRecordList::ColEnd)->text(),
                 QDateTime::fromSecsSinceEpoch(CRecordTimes::clamp(end)).toString("yyyy-MM-dd,hh:mm:ss"));

        // The span dialog opens on the held times.
        QDateTime askedBegin;
        QDateTime askedEnd;
        // The hook notes the times the span dialog opened with and answers Rejected, so no
        // download starts and the panel is not busy at the end.
        CSeams::get().runDialog = [&](QDialog* dialog) {
            if (auto* span = qobject_cast<CDownloadByTimeDialog*>(dialog)) {
                askedBegin = span->beginEdit()->dateTime();
                askedEnd = span->endEdit()->dateTime();
            }
            return int(QDialog::Rejected);
        };
        panel->onTimeDownloadBtnClicked(0);
        // The hook holds references to the two local variables, so it is taken out before they go
        // out of scope.
        CSeams::restore(&CSeams::runDialog);
        QCOMPARE(askedBegin.toSecsSinceEpoch(), CRecordTimes::clamp(begin));
        QCOMPARE(askedEnd.toSecsSinceEpoch(), CRecordTimes::clamp(end));
        QVERIFY(!panel->isBusy());
    }

    void typeNamesAndButtons()
    {
        // The three records differ in type and size: the name of type 2 depends on the tab, 42 is
        // an unknown code and reads "All", and size 0 takes away the button for a download by
        // time.
        const QList<tagTavu_RecordInfo> records = {
            makeRecord(m_site.dvr, 0, kDay, 60, 2, 100, "motion"),
            makeRecord(m_site.dvr, 0, kDay + 100, 60, 3, 0, "empty"),
            makeRecord(m_site.dvr, 0, kDay + 200, 60, 42, 10, "odd"),
        };
        auto device = panelWith(records, 0);
        QCOMPARE(device->model()->item(0, 2)->text(), QString("MotionAlarm"));
        QCOMPARE(device->model()->item(2, 2)->text(), QString("All"));
        QVERIFY(device->fileButton(0) && device->timeButton(0));
        QVERIFY(device->fileButton(1) && !device->timeButton(1)); // size 0: no download by time
        QCOMPARE(device->fileButton(0)->iconPath(), QString("/icons/download.png"));

        // The same records as local ones. Type 2 now reads "Smart alert", and the file button of
        // the regular row goes to the file instead of downloading it.
        QList<tagTavu_RecordInfo> local = records;
        for (tagTavu_RecordInfo& r : local)
            r.nRemote = 0;
        auto panel = panelWith(local, 1);
        QCOMPARE(panel->model()->item(0, 2)->text(), QString("Smart alert"));
        QVERIFY(!panel->fileButton(0) && !panel->timeButton(0)); // local motion record: no button
        QCOMPARE(panel->fileButton(1)->toolTip(), QString("Go to File"));
    }

    // In Chinese the list names each record type in the words the search panels use for it; code 2
    // reads as the tab the results came from, a code outside the table as "All".
    void typeNamesInChinese_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::newRow("All") << 0 << 0 << QString::fromUtf8("全部");
        QTest::newRow("IOAlarm") << 1 << 0 << QString::fromUtf8("IO 报警");
        QTest::newRow("MotionAlarm, device tab") << 2 << 0 << QString::fromUtf8("移动报警");
        QTest::newRow("Smart alert, local tab") << 2 << 1 << QString::fromUtf8("智能警戒");
        QTest::newRow("Regular") << 3 << 0 << QString::fromUtf8("常规");
        QTest::newRow("Manual") << 4 << 0 << QString::fromUtf8("手动");
        QTest::newRow("Key") << 5 << 0 << QString::fromUtf8("关键");
        QTest::newRow("Video Analyse") << 6 << 0 << QString::fromUtf8("视频分析");
        QTest::newRow("AllPic") << 7 << 0 << QString::fromUtf8("所有图片");
        QTest::newRow("IOAlarmPic") << 8 << 0 << QString::fromUtf8("IO 报警图片");
        QTest::newRow("MotionAlarmPic") << 9 << 0 << QString::fromUtf8("移动报警图片");
        QTest::newRow("RegularPic") << 10 << 0 << QString::fromUtf8("常规图片");
        QTest::newRow("ManualPic") << 11 << 0 << QString::fromUtf8("手动图片");
        QTest::newRow("IdximgPic") << 12 << 0 << QString::fromUtf8("索引图片");
        QTest::newRow("CarNoPic") << 13 << 0 << QString::fromUtf8("车牌图片");
        QTest::newRow("VideoAnalysePic") << 14 << 0 << QString::fromUtf8("视频分析图片");
        QTest::newRow("unknown code") << 15 << 0 << QString::fromUtf8("全部");
    }
    void typeNamesInChinese()
    {
        QFETCH(int, type);
        QFETCH(int, tab);
        QFETCH(QString, text);
        // The language is in place before panelWith() fills the rows, because the type text is
        // read from the finished row.
        TestLanguage chinese(QStringLiteral("SimpChinese"));
        QVERIFY(chinese.installed);
        tagTavu_RecordInfo record = makeRecord(m_site.dvr, 0, kDay, 60, type, 100, "/idea0/typed.h264");
        // The source flag goes with the tab: device results carry 1, local ones 0.
        record.nRemote = tab == 0 ? 1 : 0;
        auto panel = panelWith({record}, tab);
        QCOMPARE(panel->model()->item(0, CPlaybackRecordList::ColType)->text(), text);
    }

    // A negative result carries no record. The message for -1 depends on the kind searched for, a
    // file by default and a picture after type 9. Channel 1 is shown as 2, since channels count
    // from 0 and the text from 1.
    void searchFailures()
    {
        auto panel = panelWith({});
        tagTavu_RecordInfo none;
        std::memset(&none, 0, sizeof none);
        panel->onRecordSearched(m_site.dvr, 1, none, -1);
        QCOMPARE(toast(), QString("Front DVRchannel:2no record file"));
        panel->onRecordTypeSearch(9);
        panel->onRecordSearched(m_site.dvr, 1, none, -1);
        QCOMPARE(toast(), QString("Front DVRchannel:2no record picture"));
        panel->onRecordSearched(m_site.dvr, 1, none, -3);
        QCOMPARE(toast(), QString("Hard disk sleep and wake up, please try again later"));
        panel->onRecordSearched(m_site.dvr, 1, none, -25);
        QCOMPARE(toast(), QString("Function does not support"));
        // The end of a channel's results shows nothing; an unknown code shows an empty toast.
        panel->onRecordSearched(m_site.dvr, 1, none, -2);
        QCOMPARE(toast(), QString("Function does not support"));
        panel->onRecordSearched(m_site.dvr, 1, none, -7);
        QCOMPARE(toast(), QString());
        QCOMPARE(panel->recordCount(), 0);
        // A result of 0 is a record like any other.
        panel->onSearchStateChanged(true);
        panel->onRecordSearched(m_site.dvr, 1, makeRecord(m_site.dvr, 1, kDay, 60, 3, 10, "zero"), 0);
        panel->onSearchStateChanged(false);
        QCOMPARE(panel->recordCount(), 1);
        QCOMPARE(panel->model()->rowCount(), 1);
    }

    void playing()
    {
        // One row for each way a double click can go: type 2 is sent out as an alarm record, type
        // 3 as a file, and type 9 is refused with a toast.
        auto panel = panelWith({makeRecord(m_site.dvr, 0, kDay, 60, 2, 10, "alarm"),
                                makeRecord(m_site.dvr, 1, kDay, 60, 3, 10, "regular"),
                                makeRecord(m_site.dvr, 1, kDay, 0, 9, 10, "picture")});
        QSignalSpy alarm(panel.get(), &CPlaybackRecordList::playAlarmRecord);
        QSignalSpy files(panel.get(), &CPlaybackRecordList::playRecords);
        QSignalSpy stopped(panel.get(), &CPlaybackRecordList::playbackStoped);
        panel->onDoubleClickedRow(panel->model()->index(0, 3));
        QCOMPARE(alarm.count(), 1);
        panel->onDoubleClickedRow(panel->model()->index(2, 3));
        QCOMPARE(toast(), QString("Picture Type Not Support"));
        // No row is selected yet, since the double clicks above were plain calls and not mouse
        // events. Play then shows the toast and also reports a stop.
        panel->onPlayRecord(0);
        QCOMPARE(toast(), QString("Please select a record file!"));
        QCOMPARE(stopped.count(), 1);
        panel->table()->selectRow(1);
        panel->onPlayRecord(0);
        QCOMPARE(files.count(), 1);
        const auto record = files.first().first().value<QList<Tavu_RecordInfo>>().first();
        QCOMPARE(QByteArray(record.szFileName), QByteArray("regular"));
        QCOMPARE(record.nRemote, 1); // the source flag of the row

        // Picture mode: play and next frame go through the double-click rules, row by row, and
        // nothing is played after the last row.
        panel->onRecordTypeSearch(7);
        clearToast();
        // Row 1 is still selected and is a regular file, so play sends it out a second time even
        // in picture mode.
        panel->onPlayRecord(0);
        QCOMPARE(files.count(), 2);
        // Recording is switched on and the log is emptied, so the lists taken below hold just the
        // calls made after this point.
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        // From row 1 the step goes to row 2, a picture, which is refused with a toast. Row 2 has
        // no next row, so the second step leaves the selection and shows nothing.
        panel->onNextFrame(256);
        QCOMPARE(panel->table()->currentIndex().row(), 2);
        QCOMPARE(toast(), QString("Picture Type Not Support"));
        clearToast();
        panel->onNextFrame(256);
        QCOMPARE(panel->table()->currentIndex().row(), 2);
        QCOMPARE(toast(), QString());
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_PlaybackNextFrame"), QStringList());
        // Type 6 ends picture mode, and the next frame is again a single call to the client
        // library.
        panel->onRecordTypeSearch(6);
        panel->onNextFrame(257);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_PlaybackNextFrame").size(), 1);
        TavuTest_RecordCalls(false);
        QCOMPARE(alarm.count(), 1);
        QCOMPARE(files.count(), 2);
    }

    void downloadQueue()
    {
        auto panel = panelWith(deviceRecords(3));
        for (int row = 0; row < 3; ++row)
            panel->model()->item(row, 0)->setCheckState(Qt::Checked);
        // Row 0 starts with handle 11, and rows 1 and 2 wait. The queue holds row numbers of the
        // page shown, which would point at other records on another page, so changing the page is
        // refused while the panel is busy.
        fixNextStart(11);
        panel->onDownloadBySelect();
        QVERIFY(panel->isBusy());
        QCOMPARE(panel->downloadQueue(), QList<int>({1, 2}));
        // A waiting row already shows the delete icon: pressing its button takes it out of the
        // queue.
        QCOMPARE(panel->fileButton(1)->iconPath(), QString("/icons/delete.png"));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(fileState(panel.get(), row), 1);
        panel->onBtnNextClicked();
        QCOMPARE(toast(), QString("the record is downloading, please wait a moment"));

        // Progress, then the end: the second row starts and no "Download Finished" is told.
        const long dev = m_site.dvr;
        // Progress counts in thousandths, so 400 is 40 percent. It is kept on the length cell
        // under role 256, which is Qt::UserRole. The local path in these reports gives the folder
        // that is opened at the end of the test.
        panel->onUpdateDownloadFilesPos(dev, 0, 11, "/idea0/rec0.h264", m_downloads.path().toLocal8Bit() + "/a.h264",
                                        400);
        QCOMPARE(panel->model()->item(0, CPlaybackRecordList::ColLength)->data(256).toInt(), 400);
        // An end report of the same name on another channel is not this row's.
        panel->onUpdateDownloadFileState(dev, 5, "/idea0/rec0.h264", -2);
        QCOMPARE(fileState(panel.get(), 0), 1);
        // Reaching 1000 finishes the row, with state 0 and the flag icon, before its end report
        // has come.
        panel->onUpdateDownloadFilesPos(dev, 0, 11, "/idea0/rec0.h264", m_downloads.path().toLocal8Bit() + "/a.h264",
                                        1000);
        QCOMPARE(fileState(panel.get(), 0), 0);
        QCOMPARE(panel->fileButton(0)->iconPath(), QString("/icons/flag.png"));
        clearToast();
        fixNextStart(12);
        // The same -2 ends a good and a bad transfer, and the row's state tells them apart. Row 0
        // is already at 0, so it ended well, and nothing is told while rows wait. Row 1 below is
        // still at 1 when its report comes, so it failed.
        panel->onUpdateDownloadFileState(dev, 0, "/idea0/rec0.h264", -2);
        QVERIFY(toast().isEmpty());
        QCOMPARE(panel->downloadQueue(), QList<int>({2}));
        QVERIFY(panel->isBusy());

        // The running second row fails early: "Download Failed"; the third starts.
        fixNextStart(13);
        panel->onUpdateDownloadFileState(dev, 1, "/idea0/rec1.h264", -2);
        QCOMPARE(toast(), QString("Download Failed"));
        QCOMPARE(fileState(panel.get(), 1), -1);
        QVERIFY(panel->downloadQueue().isEmpty());
        // A completion past 1000 is kept as reported.
        panel->onUpdateDownloadFilesPos(dev, 2, 13, "/idea0/rec2.h264", "x", 1004);
        QCOMPARE(panel->model()->item(2, CPlaybackRecordList::ColLength)->data(256).toInt(), 1004);
        QCOMPARE(fileState(panel.get(), 2), 0);
        // The queue is empty and the last row ended well, so the finish is told now, although row
        // 1 failed before.
        panel->onUpdateDownloadFileState(dev, 2, "/idea0/rec2.h264", -2);
        QCOMPARE(toast(), QString("Download Finished"));
        QVERIFY(!panel->isBusy());

        // A finished row's button opens the folder of its file.
        panel->onOpenFile(0);
        QCOMPARE(m_opened, QList<QUrl>({QUrl::fromLocalFile(m_downloads.path())}));
    }

    void queuedStartFailsAndCancel()
    {
        auto panel = panelWith(deviceRecords(4));
        fixNextStart(21);
        // One slot serves the presses of a file button. An idle row starts, or is queued while
        // another runs; a queued row is taken out; a running one is stopped.
        panel->onOpenFile(0);
        panel->onOpenFile(1);
        panel->onOpenFile(2);
        panel->onOpenFile(3);
        QCOMPARE(panel->downloadQueue(), QList<int>({1, 2, 3}));

        // Cancelling a queued row takes only that row out.
        panel->onOpenFile(2);
        QCOMPARE(panel->downloadQueue(), QList<int>({1, 3}));
        QCOMPARE(fileState(panel.get(), 2), -1);
        QCOMPARE(panel->fileButton(2)->iconPath(), QString("/icons/download.png"));

        // The first queued row cannot start: it stays queued and the next one is tried.
        TavuTest_FixNextResult("Tavu_Client_StartDownloadRecordFile", -3);
        // Row 0 ends short of 1000 and so has failed, yet its end report still moves the queue on.
        panel->onUpdateDownloadFileState(m_site.dvr, 0, "/idea0/rec0.h264", -2);
        // -3 was consumed by row 1; row 3 went to the simulator, which refuses nothing here.
        QCOMPARE(panel->downloadQueue(), QList<int>({1}));
        QCOMPARE(fileState(panel.get(), 1), 1);
        // The simulator chose this handle itself, so the test reads it from the row in order to
        // hold the transfer and to find the stop call in the log.
        const int handle = panel->model()->item(3, 0)->data(CPlaybackRecordList::RoleHandle).toInt();
        QVERIFY(handle > 0);
        TavuTest_SetDownloadProgress(handle, 0); // hold the transfer where it is

        // Cancelling the running row before any progress stops the transfer; busy until its end.
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        panel->onOpenFile(3);
        QVERIFY(TavuTest_TakeCalls().join(';').contains(QString("Tavu_Client_StopDownloadRecordFile(%1)").arg(handle)));
        TavuTest_RecordCalls(false);
        QVERIFY(panel->isBusy());
        fixNextStart(-1); // the queued row 1 cannot start at the end report either
        // The end report comes some time after the stop call, so the test waits up to five seconds
        // for it. The stop call alone does not release the panel.
        QTRY_COMPARE_WITH_TIMEOUT(fileState(panel.get(), 3), -1, 5000);
        QVERIFY(!panel->isBusy()); // nothing runs: the page is not locked by the queue
        // A failed start does not drop a row: row 1 has been refused twice by now and still waits.
        QCOMPARE(panel->downloadQueue(), QList<int>({1}));
    }

    void refusedChannel()
    {
        auto panel = panelWith(deviceRecords(2));
        fixNextStart(31);
        panel->onOpenFile(0);
        // A report of -1 means that the channel is taken, unlike the -2 of a plain end. The row
        // goes back to -1 and the panel is free at once.
        panel->onUpdateDownloadFileState(m_site.dvr, 0, "/idea0/rec0.h264", -1);
        QCOMPARE(toast(), QString("The current channel is being downloaded, please waiting!"));
        QCOMPARE(fileState(panel.get(), 0), -1);
        QVERIFY(!panel->isBusy());
        // It starts as true, so a false afterwards proves that the slot wrote its answer through
        // the reference.
        bool downloading = true;
        panel->onIsDownloading(downloading);
        QVERIFY(!downloading);
    }

    void timeDownloadIcon_data()
    {
        QTest::addColumn<qint64>("chosen");
        QTest::addColumn<qint64>("record");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("icon");
        // Sixteen icons cover 1000 thousandths in steps of 62.5, so 62 still gives icon 1 and 63
        // gives icon 2.
        QTest::newRow("start") << qint64(100) << qint64(100) << 1 << 1;
        QTest::newRow("first step") << qint64(100) << qint64(100) << 62 << 1;
        QTest::newRow("second step") << qint64(100) << qint64(100) << 63 << 2;
        // The progress is weighed by the record's length over the chosen span: 501 * 100 / 50 =
        // 1002 is past the full 1000, and the number is held at 16.
        QTest::newRow("half span past half") << qint64(50) << qint64(100) << 501 << 16;
        // 250 * 100 / 50 = 500, and 500 / 62.5 is exactly 8, which still belongs to icon 8 and not
        // to 9.
        QTest::newRow("half span at 250") << qint64(50) << qint64(100) << 250 << 8;
    }

    void timeDownloadIcon()
    {
        QFETCH(qint64, chosen);
        QFETCH(qint64, record);
        QFETCH(int, progress);
        QFETCH(int, icon);
        QCOMPARE(CPlaybackRecordList::timeDownloadIconNumber(chosen, record, progress), icon);
    }

    void timeDownloadStatesAndRename()
    {
        auto panel = panelWith(deviceRecords(2));
        const QDateTime begin = QDateTime::fromSecsSinceEpoch(kDay);
        // The span dialog takes half the record; the dialog of a finished row is answered with the
        // button the test names.
        QToolButton* (CDownloadByTimeFinishedDialog::*finishedChoice)() const = nullptr;
        // One hook serves both dialogs and tells them apart by the cast. It captures by reference,
        // so a later change of finishedChoice counts without setting the hook again.
        CSeams::get().runDialog = [&](QDialog* dialog) {
            if (auto* finished = qobject_cast<CDownloadByTimeFinishedDialog*>(dialog)) {
                (finished->*finishedChoice)()->click();
                return finished->result();
            }
            auto* span = qobject_cast<CDownloadByTimeDialog*>(dialog);
            span->beginEdit()->setDateTime(begin);
            span->endEdit()->setDateTime(begin.addSecs(850)); // half the record
            return int(QDialog::Accepted);
        };
        // Row 0 starts with handle 41. A download by time does not queue: the press on row 1
        // meanwhile is refused with a toast.
        TavuTest_FixNextResult("Tavu_Client_DownloadByTime", 41);
        panel->onTimeDownloadBtnClicked(0);
        QVERIFY(panel->isBusy());
        panel->onTimeDownloadBtnClicked(1);
        QCOMPARE(toast(), QString("the record is downloading, please wait a moment"));
        // The span is half the record, so 600 counts as 600 * 1700 / 850 = 1200, which is held to
        // the full icon, 16.
        panel->onDownloadByTimePosChanged(m_site.dvr, 0, 41, "x.h264", "/idea0/rec0.h264", 600);
        QCOMPARE(panel->timeButton(0)->iconPath(), QString("/icons/TimeDownload16.png"));

        // The finished file keeps its name but for the suffix, and stays in the download folder.
        QFile file(m_downloads.path() + "/3_0_clip.h264.h264");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The reported path leads out of the folder. The panel takes the file name from it and
        // looks for that name in the download folder.
        panel->onDownloadByTimePosChanged(m_site.dvr, 0, 41, "../../elsewhere/3_0_clip.h264.h264",
                                          "/idea0/rec0.h264", 1000);
        QVERIFY(QFile::exists(m_downloads.path() + "/3_0_clip.h264.h265x"));
        QVERIFY(!QFile::exists(m_downloads.path() + "/3_0_clip.h264.h264"));
        QVERIFY(!panel->isBusy());
        QCOMPARE(panel->timeButton(0)->iconPath(), QString("/icons/flag.png"));
        // A later state report leaves the finished row alone.
        panel->onDownloadByTimeState(m_site.dvr, 0, "/idea0/rec0.h264", -1);
        QCOMPARE(panel->model()->item(0, 0)->data(CPlaybackRecordList::RoleTimeState).toInt(), 2);

        // Pressing the finished row offers the folder.
        finishedChoice = &CDownloadByTimeFinishedDialog::openButton;
        panel->onTimeDownloadBtnClicked(0);
        QCOMPARE(m_opened, QList<QUrl>({QUrl::fromLocalFile(m_downloads.path())}));

        // A rename that fails is told.
        TavuTest_FixNextResult("Tavu_Client_DownloadByTime", 42);
        panel->onTimeDownloadBtnClicked(1);
        clearToast();
        // No such file exists in the download folder, so the rename fails and the toast names the
        // file.
        panel->onDownloadByTimePosChanged(m_site.dvr, 1, 42, "missing.h264", "/idea0/rec1.h264", 1000);
        QVERIFY(toast().contains("missing.h264"));

        // A refusal returns the row to idle with the "Download" tool tip.
        TavuTest_FixNextResult("Tavu_Client_DownloadByTime", 43);
        // The press below has to end in a new start with handle 43, so a finished dialog is
        // answered with Continue here.
        finishedChoice = &CDownloadByTimeFinishedDialog::continueButton;
        panel->onTimeDownloadBtnClicked(1);
        QVERIFY(panel->isBusy());
        panel->onDownloadByTimeState(m_site.dvr, 1, "/idea0/rec1.h264", -1);
        QVERIFY(!panel->isBusy());
        QCOMPARE(panel->timeButton(1)->toolTip(), QString("Download"));
        CSeams::restore(&CSeams::runDialog);
    }

    void timeDialog()
    {
        tagTavu_RecordInfo record = makeRecord(m_site.dvr, 0, kDay, 600, 3, 10, "r");
        // The dialog is not shown; the test sets its edits and calls onOK() directly. A time
        // outside the record's 600 seconds is brought back to the nearer end.
        CDownloadByTimeDialog dialog(&record);
        QCOMPARE(dialog.GetBeginTime(), QDateTime::fromSecsSinceEpoch(kDay));
        dialog.beginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kDay - 100));
        QCOMPARE(dialog.GetBeginTime(), QDateTime::fromSecsSinceEpoch(kDay)); // not below the record
        QCOMPARE(dialog.GetEndTime(), QDateTime::fromSecsSinceEpoch(kDay + 600));
        dialog.endEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kDay + 700));
        QCOMPARE(dialog.GetEndTime(), QDateTime::fromSecsSinceEpoch(kDay + 600)); // not beyond it
        // Begin and end are now equal, an empty span, which onOK() refuses.
        dialog.endEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kDay));
        dialog.onOK();
        QCOMPARE(toast(), QString("Begin time must be earlier end time."));
        // A QDialog starts with the result 0, which is Rejected, so this shows that onOK() did not
        // accept.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.endEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kDay + 60));
        dialog.onOK();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Against the simulator: a download by time writes a file with progress to 1000.
    void downloadByTimeWithSimulator()
    {
        auto panel = panelWith(deviceRecords(1));
        // The spy watches the global object and not the panel, to learn the name of the file being
        // written: argument 3 holds the name and argument 5 the progress.
        QSignalSpy progress(CGlobalLogic::Instance(), &CGlobalLogic::downloadByTimePosChanged);
        CSeams::get().runDialog = [](QDialog* dialog) {
            auto* span = qobject_cast<CDownloadByTimeDialog*>(dialog);
            // The span is one minute inside the 1700 second record, so the limits of the edits
            // leave it unchanged.
            span->beginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kDay + 60));
            span->endEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kDay + 120));
            return int(QDialog::Accepted);
        };
        panel->onTimeDownloadBtnClicked(0);
        // The dialog runs within the press above, so the hook can go before the transfer is over.
        CSeams::restore(&CSeams::runDialog);
        QVERIFY(panel->isBusy());
        // The simulator needs time for the transfer, so the finished state is waited for, up to
        // ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(panel->model()->item(0, 0)->data(CPlaybackRecordList::RoleTimeState).toInt(), 2,
                                  10000);
        QVERIFY(!panel->isBusy());
        QVERIFY(progress.count() >= 2);
        QCOMPARE(progress.last().at(5).value<long>(), 1000L);
        const QString local = progress.last().at(3).toString();
        QVERIFY(local.endsWith(".h264"));
        // The signal still names the file with .h264, while the panel has renamed it. Cutting the
        // 5 characters of that suffix and adding .h265x gives the present name.
        const QFileInfo renamed(m_downloads.path() + "/" + local.left(local.size() - 5) + ".h265x");
        QVERIFY(renamed.exists());
        QVERIFY(renamed.size() > 0);
    }
};

KESTO_TEST(TestPlaybackRecordList)
#include "tst_playbackrecordlist.moc"
