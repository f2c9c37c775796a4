// The OSD text dialog: which lines it shows, what it writes back and what it leaves alone; the
// corners of the overlay and encoding pages' editing dialogs.
#include "testregistry.h"

#include "deviceconfig/media/cchannelnameset.h"
#include "deviceconfig/media/cmultichannelconfig.h"
#include "deviceconfig/media/cosdinfodlg.h"
#include "deviceconfig/media/cosdinfolineedit.h"

#include <QRegion>
#include <QTest>

#include <cstring>
#include <memory>

class TestOsdInfoDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<tagTavu_OSDInfoConfigAll> m_info;

private slots:
    void init()
    {
        m_info.reset(new tagTavu_OSDInfoConfigAll);
        std::memset(m_info.get(), 0x5a, sizeof *m_info); // no line has a terminator
        for (int c : {0, 3})
            for (int i = 0; i < 4; ++i)
                std::snprintf(m_info->stOSDInfo[c].szLines[i], 64, "ch%d line%d", c, i);
    }

    // The editing dialogs of the overlay and encoding pages are cut to corners of 15 pixels,
    // whatever radius the skin's box dialogs use: the pixel 3 in from each corner is outside (it is
    // inside with the skin's 10).
    void editingDialogCorners_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("OSD text") << 0;
        QTest::newRow("channel names") << 1;
        QTest::newRow("batch encoding") << 2;
    }
    void editingDialogCorners()
    {
        QFETCH(int, kind);
        std::unique_ptr<QDialog> dialog;
        if (kind == 0)
            dialog.reset(new COsdInfoDlg);
        else if (kind == 1)
            dialog.reset(new CChannelNameSet);
        else
            dialog.reset(new CMultiChannelConfig);
        dialog->setFixedSize(300, 200);
        dialog->show();
        QTRY_VERIFY(!dialog->mask().isEmpty());
        const QRegion mask = dialog->mask();
        const int w = dialog->width();
        const int h = dialog->height();
        QVERIFY(w >= 40 && h >= 40);
        for (const QPoint& corner : {QPoint(3, 3), QPoint(w - 4, 3), QPoint(3, h - 4), QPoint(w - 4, h - 4)})
            QVERIFY2(!mask.contains(corner), qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
        for (const QPoint& inside : {QPoint(9, 9), QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 10, h - 10)})
            QVERIFY2(mask.contains(inside), qPrintable(QString("%1,%2").arg(inside.x()).arg(inside.y())));
    }

    // The dialog keeps the size its form was adjusted to when it was built, grown only as far as
    // the lines need: they take the room of the form's stretching spacer (no taller dialog), and
    // every one lies inside.
    void sizeOfTheForm()
    {
        COsdInfoDlg dlg;
        const QSize form = dlg.size();
        dlg.initData(4, 3, m_info.get());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg, kWaitMs));
        QCOMPARE(dlg.height(), form.height());
        QCOMPARE(dlg.size(), form.expandedTo(dlg.minimumSizeHint()));
        for (int i = 0; i < 4; ++i)
            QVERIFY(dlg.rect().contains(dlg.lineEdit(i)->geometry()));
    }

    void editsAndWritesOnlyItsLines()
    {
        COsdInfoDlg dlg;
        dlg.initData(4, 3, m_info.get());
        QCOMPARE(dlg.lineEdit(0)->text(), QString("ch3 line0"));
        QCOMPARE(dlg.lineEdit(3)->text(), QString("ch3 line3"));
        QVERIFY(!dlg.lineEdit(4));
        const QByteArray before(reinterpret_cast<const char*>(m_info.get()), int(sizeof *m_info));

        dlg.getOsdInfo(m_info.get()); // unedited: nothing changes
        QVERIFY(QByteArray(reinterpret_cast<const char*>(m_info.get()), int(sizeof *m_info)) == before);

        dlg.lineEdit(1)->setText("Gate");
        dlg.getOsdInfo(m_info.get());
        QCOMPARE(QByteArray(m_info->stOSDInfo[3].szLines[1]), QByteArray("Gate"));
        QCOMPARE(QByteArray(m_info->stOSDInfo[3].szLines[2]), QByteArray("ch3 line2"));
        QCOMPARE(QByteArray(m_info->stOSDInfo[0].szLines[1]), QByteArray("ch0 line1"));
        QCOMPARE(int(quint8(m_info->stOSDInfo[3].szLines[4][0])), 0x5a);
    }

    // A line without its terminator is read within its 64 bytes and cut by the weight rule; 16
    // ideographs of three UTF-8 bytes each are written within 63 bytes and terminated.
    void boundsAndByteCut()
    {
        COsdInfoDlg dlg;
        dlg.initData(4, 5, m_info.get()); // channel 5: all 0x5a, no terminator
        QCOMPARE(dlg.lineEdit(0)->text().size(), 32);
        dlg.lineEdit(0)->setText(QString(16, QChar(0x4E2D)));
        QCOMPARE(dlg.lineEdit(0)->text().size(), 16);
        dlg.getOsdInfo(m_info.get());
        const char* line = m_info->stOSDInfo[5].szLines[0];
        QVERIFY(std::memchr(line, 0, 64));
        QVERIFY(std::strlen(line) <= 63);

        COsdInfoDlg outside;
        outside.initData(40, 64, m_info.get()); // channel beyond the block: empty edits, nothing written
        QVERIFY(outside.lineEdit(11));
        QVERIFY(!outside.lineEdit(12));
        outside.lineEdit(0)->setText("x");
        outside.getOsdInfo(m_info.get());
    }
};

KESTO_TEST(TestOsdInfoDlg)
#include "tst_osdinfodlg.moc"
