/*
 * Drives CPlaybackRecordFace, which shows found pictures as pages of tiles, by calling its slots
 * directly and reading back tiles, page state, toasts and signals. A test calls query() for
 * channel 2 and a one hour window, then feeds records with result 1 and may close the batch with
 * result -1. The site and the temporary folder live for the whole class. initTestCase() points the
 * picture cache at a folder inside that one, which decides what files a panel deletes with its
 * pages.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "playback/cplaybackrecordface.h"
#include "playback/cplaybcakrecordfacebtn.h"

#include <QDir>
#include <QFile>

#include <cstring>

using namespace KestoTest;

namespace {

const qint64 kBegin = 1700000000;
const qint64 kEnd = kBegin + 3600;

// A picture is a moment, so begin and end are the same time. The struct is zeroed first, and
// qstrncpy() cuts a path too long for szFileName but still ends it with a null.
tagTavu_RecordInfo faceRecord(long dev, int channel, qint64 t, const QString& path)
{
    tagTavu_RecordInfo r;
    std::memset(&r, 0, sizeof r);
    r.lDeviceID = dev;
    r.nChannel = channel;
    r.nRemote = 1;
    r.nRecordType = 9;
    r.nBeginTime = time_t(t);
    r.nEndTime = time_t(t);
    qstrncpy(r.szFileName, path.toLocal8Bit().constData(), sizeof r.szFileName);
    return r;
}

} // namespace

class TestPlaybackRecordFace : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    QTemporaryDir m_files;

    QString cacheDir() const { return m_files.path() + "/cache"; }

    // The folder is made first, because opening a file for writing does not create missing
    // folders. The path is returned so that the call can sit inside the arguments of faceRecord().
    QString makeFile(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("jpg");
        return path;
    }

    // The trailing 16, 4 and 1 matter later: a next-page request carries them back unchanged, and
    // a play span takes 16 as its record type.
    void query(CPlaybackRecordFace& face)
    {
        face.onClearRecordList();
        face.onQueryDeviceRecord(m_site.dvr, 2, QDateTime::fromSecsSinceEpoch(kBegin),
                                 QDateTime::fromSecsSinceEpoch(kEnd), 16, 4, 1);
    }

    // Feeds count pictures ten seconds apart and then the -1 that ends the batch. Six from kBegin
    // end at kBegin + 50, eight at kBegin + 70.
    void batch(CPlaybackRecordFace& face, int count, qint64 first)
    {
        for (int i = 0; i < count; ++i)
            face.onRecordSearched(m_site.dvr, 2,
                                  faceRecord(m_site.dvr, 2, first + i * 10, cacheDir() + QString("/p%1.jpg").arg(first + i)),
                                  1);
        face.onRecordSearched(m_site.dvr, 2, tagTavu_RecordInfo(), -1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QVERIFY(m_site.start() && m_site.addSiteDevices());
        CSeams::get().pictureCacheFolder = [this] { return cacheDir(); };
    }

    void cleanupTestCase()
    {
        CSeams::restore(&CSeams::pictureCacheFolder);
        m_site.stop();
    }

    void init() { clearToast(); }

    void paging()
    {
        CPlaybackRecordFace face(256, nullptr);
        QSignalSpy next(&face, &CPlaybackRecordFace::searchNextPageRecord);
        query(face);
        face.onUpPageBtnClick();
        QCOMPARE(toast(), QString("First Page"));
        face.onDownPageBtnClick();
        QCOMPARE(toast(), QString("Last Page"));

        batch(face, 6, kBegin);
        QCOMPARE(face.tiles().size(), 6);
        QCOMPARE(face.currentPageIndex(), 0);
        QVERIFY(!face.atLastPage());
        face.onDownPageBtnClick(); // the newest page was full: the next batch is asked for
        QCOMPARE(next.count(), 1);
        // The next search starts one second after the last picture, at kBegin + 50 + 1, so that
        // picture is not found twice. The end of the window stays.
        QCOMPARE(next.first().at(2).toDateTime(), QDateTime::fromSecsSinceEpoch(kBegin + 51));
        QCOMPARE(next.first().at(3).toDateTime(), QDateTime::fromSecsSinceEpoch(kEnd));
        QCOMPARE(next.first().at(4).toInt(), 16);
        QCOMPARE(next.first().at(5).toInt(), 4);
        QCOMPARE(next.first().at(6).toInt(), 1);
        QVERIFY(face.tiles().isEmpty());

        // Five is less than a full page of six, which marks this page as the last without another
        // search.
        batch(face, 5, kBegin + 100);
        QCOMPARE(face.currentPageIndex(), 1);
        QCOMPARE(face.pagesReceived(), 2);
        QVERIFY(face.atLastPage());
        face.onDownPageBtnClick();
        QCOMPARE(toast(), QString("Last Page"));

        face.onUpPageBtnClick();
        QCOMPARE(face.currentPageIndex(), 0);
        QCOMPARE(face.tiles().size(), 6);
        QCOMPARE(face.tiles().first()->getDate(), QDateTime::fromSecsSinceEpoch(kBegin));
        QVERIFY(face.atFirstPage());
        face.onDownPageBtnClick(); // from the cache
        QCOMPARE(face.currentPageIndex(), 1);
        QCOMPARE(face.tiles().size(), 5);
        QVERIFY(face.atLastPage());
        QCOMPARE(next.count(), 1);

        // A batch of eight shows eight tiles as they come; shown again from the cache, six. Back
        // and forward again to a full newest page, "Down Page" only tells "Last Page".
        query(face);
        batch(face, 8, kBegin);
        QCOMPARE(face.tiles().size(), 8);
        face.onDownPageBtnClick();
        QCOMPARE(next.count(), 2);
        // The eighth picture lies at kBegin + 70, so the request starts at + 71. Counting from the
        // sixth, the last one the cached page shows, would bring two pictures again.
        QCOMPARE(next.last().at(2).toDateTime(), QDateTime::fromSecsSinceEpoch(kBegin + 71));
        batch(face, 6, kBegin + 100);
        QVERIFY(!face.atLastPage());
        face.onUpPageBtnClick();
        QCOMPARE(face.tiles().size(), 6);
        QCOMPARE(face.tiles().last()->getDate(), QDateTime::fromSecsSinceEpoch(kBegin + 50));
        face.onDownPageBtnClick();
        QCOMPARE(face.tiles().size(), 6);
        clearToast();
        face.onDownPageBtnClick();
        QCOMPARE(toast(), QString("Last Page"));
        QCOMPARE(next.count(), 2);
        QCOMPARE(face.tiles().size(), 6);

        // An empty batch still counts as a page, and the last one.
        query(face);
        face.onRecordSearched(m_site.dvr, 2, tagTavu_RecordInfo(), -1);
        QCOMPARE(face.pagesReceived(), 1);
        QVERIFY(face.atLastPage());
    }

    void recordsAccepted()
    {
        CPlaybackRecordFace face(256, nullptr);
        query(face);
        const long dvr = m_site.dvr;
        // A record at exactly kEnd is taken, and its backslashes become slashes. One a second
        // later, one with an empty path and one of another channel are refused, which leaves one
        // tile.
        face.onRecordSearched(dvr, 2, faceRecord(dvr, 2, kEnd, "C:\\pics\\at-end.jpg"), 1);
        face.onRecordSearched(dvr, 2, faceRecord(dvr, 2, kEnd + 1, cacheDir() + "/late.jpg"), 1);
        face.onRecordSearched(dvr, 2, faceRecord(dvr, 2, kBegin, ""), 1);
        face.onRecordSearched(dvr, 5, faceRecord(dvr, 5, kBegin, "/other/channel.h264"), 1);
        QCOMPARE(face.tiles().size(), 1);
        QCOMPARE(face.tiles().first()->path(), QString("C:/pics/at-end.jpg"));
        // A picture time before 1970 is held to 1970, not wrapped into a later date.
        face.onRecordSearched(dvr, 2, faceRecord(dvr, 2, -5000000000LL, cacheDir() + "/early.jpg"), 1);
        QCOMPARE(face.tiles().size(), 2);
        QCOMPARE(face.tiles().last()->getDate(), QDateTime::fromSecsSinceEpoch(0));

        QSignalSpy play(&face, &CPlaybackRecordFace::playRecords);
        // Play runs from the clicked time to the end of the query, kBegin + 20 to kEnd, and the
        // span's type is the query's 16, not the record's 9.
        emit face.tiles().first()->btnDBClickSignal(QDateTime::fromSecsSinceEpoch(kBegin + 20));
        QCOMPARE(play.count(), 1);
        const auto spans = play.first().first().value<QList<Tavu_TimeRecordInfo>>();
        QCOMPARE(spans.size(), 1);
        QCOMPARE(qint64(spans.first().lDeviceID), qint64(dvr));
        QCOMPARE(spans.first().nChannel, 2);
        QCOMPARE(spans.first().nRecordType, 16);
        QCOMPARE(qint64(spans.first().nBeginTime), kBegin + 20);
        QCOMPARE(qint64(spans.first().nEndTime), kEnd);
    }

    void pictureFilesDeletedOnlyFromOwnQuery()
    {
        // The first file matches the query and lies in the cache folder, the second matches but
        // lies elsewhere, the third lies in the cache but belongs to channel 3. Just the first may
        // be deleted.
        const QString own = makeFile(cacheDir() + "/own.jpg");
        const QString outside = makeFile(m_files.path() + "/keep/outside.jpg");
        const QString foreign = makeFile(cacheDir() + "/foreign.jpg");
        {
            CPlaybackRecordFace face(256, nullptr);
            query(face);
            face.onRecordSearched(m_site.dvr, 2, faceRecord(m_site.dvr, 2, kBegin, own), 1);
            face.onRecordSearched(m_site.dvr, 2, faceRecord(m_site.dvr, 2, kBegin + 1, outside), 1);
            face.onRecordSearched(m_site.dvr, 3, faceRecord(m_site.dvr, 3, kBegin, foreign), 1);
            face.onRecordSearched(m_site.dvr, 2, tagTavu_RecordInfo(), -1);
            // Leaving the page keeps the files: the cached page shows them again.
            face.onClearRecordList();
            QVERIFY(QFile::exists(own));
            query(face); // the old pages go
            QVERIFY(!QFile::exists(own));
            // The query above removed the file, so it is made again for the destructor to delete.
            // The inner block ends the panel before the checks below.
            face.onRecordSearched(m_site.dvr, 2, faceRecord(m_site.dvr, 2, kBegin, makeFile(own)), 1);
        }
        QVERIFY(!QFile::exists(own)); // the panel's end drops its pages
        QVERIFY(QFile::exists(outside));
        QVERIFY(QFile::exists(foreign));
    }
};

KESTO_TEST(TestPlaybackRecordFace)
#include "tst_playbackrecordface.moc"
