/*
 * Renders the schedule editors and small input widgets with sample data and saves each as a PNG.
 * The slots build their widgets on the stack and pass them to save(), which needs the folder set
 * by initTestCase(). runGalleryEditors() runs them through Qt Test.
 */
#include "shotrun.h"

#include "widgets/calarmperiodweekdaywidget.h"
#include "core/cappfolder.h"
#include "widgets/ccapslocktipslineedit.h"
#include "widgets/ccheckcombox.h"
#include "widgets/ccheckgroupwidget.h"
#include "widgets/cmyipaddredit.h"
#include "widgets/csliderwithlabel.h"
#include "core/cstylemanager.h"
#include "widgets/ctimeperiodtextwidget.h"
#include "widgets/ctimeperiodweekdaywidget.h"
#include "widgets/ctimeperiodwidget.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstring>

// Renders the schedule editors, the channel check group, the check combo, the slider, the caps-lock
// edit and the IP address edit offscreen into PNGs named after their classes.
class GalleryEditors : public QObject
{
    Q_OBJECT

    QString m_strDir;

    // Shows the widget and waits until it is exposed before grabbing it, then hides it so that it
    // does not stay up beside the next one. The size must be set by the caller beforehand.
    void save(QWidget* widget, const QString& name)
    {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        const QPixmap picture = widget->grab();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(m_strDir + QLatin1Char('/') + name + QStringLiteral(".png")));
        widget->hide();
    }

    // Fills one period from h0:m0 to h1:m1. The leading 1 sets it apart from the zeroed sections
    // that the callers leave unused; an end of 24:00 stands for the end of the day.
    static void section(tagTavu_TimeSection& s, int h0, int m0, int h1, int m1)
    {
        s = {1, h0, m0, 0, h1, m1, 0};
    }

private slots:
    // The program applied the skin's style sheet at start.
    void initTestCase()
    {
        ShotRun::watchStyleSheets();
        m_strDir = ShotRun::galleryFolder();
        QVERIFY(QDir().mkpath(m_strDir));
    }

    void weekEditor()
    {
        tagTavu_WorkSheet week;
        unsigned int masks[7][6];
        // Each day fills only its first three sections, so the others must be zero.
        std::memset(&week, 0, sizeof(week));
        std::memset(masks, 0, sizeof(masks));
        for (int d = 0; d < 7; ++d) {
            section(week.stSection[d][0], 0, 0, 24, 0);
            masks[d][0] = 1;
            // The times shift with the day to make the rows differ. Day 5 gets 10:00 to 12:30 here
            // and 18:00 to 21:00 below, both lying over the section that spans the whole day.
            section(week.stSection[d][1], 8 + d % 3, 0, 12, 30);
            masks[d][1] = 4;
            section(week.stSection[d][2], 18, 0, 20 + d % 2, 0);
            masks[d][2] = 2;
        }
        CTimePeriodWidget editor;
        editor.resize(900, 330);
        editor.initData(week.stSection, masks);
        save(&editor, QStringLiteral("CTimePeriodWidget"));

        CTimePeriodWeekDayWidget day(0);
        day.resize(600, 42);
        // Reuses day 2 of the week: 00:00 to 24:00, 10:00 to 12:30 and 18:00 to 20:00.
        day.SetPlanTime(week.stSection[2], masks[2]);
        save(&day, QStringLiteral("CTimePeriodWeekDayWidget"));

        CTimePeriodTextWidget scale;
        scale.resize(600, 24);
        save(&scale, QStringLiteral("CTimePeriodTextWidget"));
    }

    void alarmBar()
    {
        tagTavu_TimeSection sec[6];
        std::memset(sec, 0, sizeof(sec));
        section(sec[0], 0, 0, 7, 30);
        section(sec[1], 12, 0, 13, 30);
        section(sec[2], 19, 0, 24, 0);
        CAlarmPeriodWeekDayWidget bar(0);
        // Takes the height from the widget's own row height plus 8 pixels, so it follows a change
        // of that height.
        bar.resize(600, bar.rowHeight() + 8);
        bar.SetPlanTime(sec);
        save(&bar, QStringLiteral("CAlarmPeriodWeekDayWidget"));
    }

    void checkGroup()
    {
        CCheckGroupWidget group;
        // Nine of the sixteen channels shown are checked; the rest of the 128 entries are zero by
        // initialisation.
        char mask[128] = {1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 1};
        group.initData(16, mask);
        group.resize(520, group.height());
        save(&group, QStringLiteral("CCheckGroupWidget"));
    }

    void checkCombo()
    {
        CCheckCombox box;
        // Stays unchecked because only one of the two cameras below is checked.
        box.appendItem(QStringLiteral("All"), false, -100, -100);
        box.appendItem(QStringLiteral("Camera 01"), true, 1, 0);
        box.appendItem(QStringLiteral("Camera 02"), false, 1, 1);
        box.resize(180, 26);
        save(&box, QStringLiteral("CCheckCombox"));
    }

    void smallEdits()
    {
        CSliderWithLabel slider;
        slider.setRange(0, 100);
        slider.setValue(64);
        slider.resize(260, 30);
        save(&slider, QStringLiteral("CSliderWithLabel"));

        CCapsLockTipsLineEdit caps;
        caps.setEchoMode(QLineEdit::Password);
        caps.setText(QStringLiteral("password"));
        caps.resize(200, 26);
        save(&caps, QStringLiteral("CCapsLockTipsLineEdit"));

        CMyIpAddrEdit ip;
        ip.setText(QStringLiteral("192.168.1.108"));
        ip.resize(200, 24);
        save(&ip, QStringLiteral("CMyIpAddrEdit"));
    }
};

int runGalleryEditors()
{
    GalleryEditors gallery;
    // The result is 0 when all tests passed, so a caller can use it as a status.
    return QTest::qExec(&gallery, QStringList{QStringLiteral("kestoshot")});
}

#include "galleryeditors.moc"
