// Rules every configuration page keeps, checked once for every page of the table below on the
// simulated recorder, through the frame's own buttons. A new page adds one row.
#include "testregistry.h"

#include "configtestpage.h"

#include "core/cappfolder.h"
#include "core/cseams.h"
#include "core/cgloballogic.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"
#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cmessagebox.h"

#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstddef>
#include <functional>

using namespace KestoTest;

namespace {

using Ranges = QVector<QPair<int, int>>; // [begin, end) byte ranges

// One configuration page as the contract sees it.
struct PageRow {
    const char* name;
    int nFunction; // the panel button that opens the page or its container
    int nTab;      // tab number in the container; -1: the function opens the page itself
    int nType;
    int nRecordSize;
    int nChannel; // channel bound while the page is checked (-1: the device)
    // Bytes an unedited save may change: the fields the page normalises (flags written as 0/1,
    // values brought into range). Everything else must come back as it came.
    Ranges normalised;
    // Makes a pattern record one the page accepts unedited (values its validation checks); may be
    // null.
    std::function<void(QByteArray&)> prepare;
    // Puts the loaded form into a state its validation refuses; null for a page without OK or
    // without a check that can refuse.
    std::function<void(QWidget*)> refuse;
};

QLineEdit* edit(QWidget* page, const char* name)
{
    return page->findChild<QLineEdit*>(QLatin1String(name));
}

// The table. Storage pages first.
const QVector<PageRow>& pageRows()
{
    static const QVector<PageRow> rows = {
        {"record", ConfigFunction_RecordConfig, -1, Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)), 2,
         {{int(offsetof(tagTavu_RecordConfig, bRedundancy)), int(offsetof(tagTavu_RecordConfig, bRedundancy)) + 1},
          {int(offsetof(tagTavu_RecordConfig, stSection)), int(offsetof(tagTavu_RecordConfig, byReserved1368))},
          {int(offsetof(tagTavu_RecordConfig, bRecordToUSB)), int(offsetof(tagTavu_RecordConfig, byReserved1371))}},
         [](QByteArray& data) {
             as<tagTavu_RecordConfig>(data)->nRecordLength = 45;
             as<tagTavu_RecordConfig>(data)->nPreRecordTime = 5;
         },
         [](QWidget* page) { edit(page, "lineEditRecordLen")->setText(QStringLiteral("121")); }},
        {"snapshot", ConfigFunction_SnapConfig, -1, Tavu_Cfg_Snap, int(sizeof(tagTavu_SnapConfig)), 2,
         {{int(offsetof(tagTavu_SnapConfig, stSection)), int(sizeof(tagTavu_SnapConfig))}},
         [](QByteArray& data) { as<tagTavu_SnapConfig>(data)->nPreSnap = 2; }, nullptr},
        {"disk", ConfigFunction_DiskManager, -1, Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo)), 2, {}, nullptr,
         nullptr},
        {"timed snapshot", ConfigFunction_SnapSchedule, -1, Tavu_Cfg_SnapSchedule, int(sizeof(tagTavu_SnapSchedule)),
         2,
         {{2 * int(sizeof(tagTavu_SnapScheduleChannel)), 3 * int(sizeof(tagTavu_SnapScheduleChannel))}},
         nullptr, nullptr},
        // The mode in force is brought into the table; the custom module is written from the tiles.
        {"channel mode", ConfigFunction_ChannelMode, -1, Tavu_Cfg_ChannelMode, int(sizeof(tagTavu_ChannelModeInfo)),
         -1,
         {{int(offsetof(tagTavu_ChannelModeInfo, nCurMode)), int(offsetof(tagTavu_ChannelModeInfo, nCurMode)) + 4},
          {int(offsetof(tagTavu_ChannelModeInfo, bModuleCustom)),
           int(offsetof(tagTavu_ChannelModeInfo, bModuleCustom)) + 1}},
         [](QByteArray& data) {
             auto* r = as<tagTavu_ChannelModeInfo>(data);
             r->nModeNum = 3;
             r->nCurMode = 1;
             r->bModuleCustom = 1;
             r->nModuleNum = 3;
             r->nModuleChnNum = 8;
             for (int i = 0; i < 64; ++i)
                 r->byChnAnalog[i] = i < 4 ? 1 : 0;
             for (tagTavu_ChannelModuleItem& m : r->stModules) {
                 m.nChannelNum = 8;
                 m.nMaxAnalog = 8;
                 m.nMaxDigital = 8;
                 for (int k = 0; k < 64; ++k)
                     m.byModuleEnable[k] = k == 7 ? 1 : 0;
             }
         },
         nullptr},
    };
    return rows;
}

// What the operator sees of a form: texts, ticks, selections and list sizes.
QString formState(QWidget* page)
{
    QStringList state;
    for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QSpinBox*>(e->parentWidget()))
            state << e->objectName() + '=' + e->text();
    }
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
        if (b->isCheckable())
            state << b->objectName() + '=' + QString::number(b->isChecked());
    }
    for (QComboBox* c : page->findChildren<QComboBox*>())
        state << c->objectName() + '=' + QString::number(c->currentIndex()) + '/' + QString::number(c->count());
    for (QSpinBox* s : page->findChildren<QSpinBox*>())
        state << s->objectName() + '=' + QString::number(s->value());
    for (QAbstractItemView* v : page->findChildren<QAbstractItemView*>()) {
        if (v->model() && !qobject_cast<QComboBox*>(v->parentWidget()))
            state << v->objectName() + '#' + QString::number(v->model()->rowCount());
    }
    return state.join(';');
}

// The operator's edits that any page shows as they are: every shown check box toggled.
void touchForm(QWidget* page)
{
    for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
        if (box->isVisibleTo(page) && box->isEnabled())
            box->setChecked(!box->isChecked());
    }
}

} // namespace

class TestPageContract : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    CGlobalLogic* m_logic = nullptr;
    CDeviceConfigWidget* m_frame = nullptr;
    long m_dvr = 0;

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QVERIFY(TavuTest_WaitIdle(5000));
            QCoreApplication::processEvents();
        }
    }

    const PageRow& row()
    {
        QFETCH(int, index);
        return pageRows().at(index);
    }

    void addRows()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < pageRows().size(); ++i)
            QTest::newRow(pageRows().at(i).name) << i;
    }

    void store(const PageRow& r, QByteArray data)
    {
        QCOMPARE(data.size(), r.nRecordSize);
        QVERIFY(m_logic->saveDeviceConfig(m_dvr, r.nChannel, r.nType, data.data(), data.size()) > 0);
        settle();
    }

    // The container a tab page sits in, or null for a page of its own.
    static CConfigTabContainer* containerOf(QWidget* page)
    {
        for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
            if (auto* c = qobject_cast<CConfigTabContainer*>(w))
                return c;
        }
        return nullptr;
    }

    // The OK and Apply the operator has for the page: the container's for a tab, else its own.
    static QAbstractButton* okOf(CConfigPageBase* page)
    {
        CConfigTabContainer* c = containerOf(page);
        return c ? static_cast<QAbstractButton*>(c->okButton()) : page->okButton();
    }
    static QAbstractButton* applyOf(CConfigPageBase* page)
    {
        CConfigTabContainer* c = containerOf(page);
        return c ? static_cast<QAbstractButton*>(c->applyButton()) : page->applyButton();
    }

    // Binds the row's channel and opens its page through the panel (and the container's tab).
    CConfigPageBase* open(const PageRow& r)
    {
        m_frame->onReturnMainPanel();
        m_frame->onBindDeviceChannel(m_dvr, r.nChannel);
        settle();
        bind(m_dvr, r.nChannel);
        m_frame->onFunctionSelected(r.nFunction);
        QWidget* shown = m_frame->page(r.nFunction);
        if (r.nTab >= 0) {
            auto* container = qobject_cast<CConfigTabContainer*>(shown);
            shown = container ? container->page(r.nTab) : nullptr;
            if (shown)
                container->tabWidget()->setCurrentWidget(shown);
        }
        settle();
        return qobject_cast<CConfigPageBase*>(shown);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetAlarmInterval(0);
        CStyleManager::_styleDir = QStringLiteral(KESTO_RUNTIME_DIR) + "/skin/default";
        CSeams::get().playSound = [](int, const QString&) {};
        CModelManager::Instance();
        m_logic = CGlobalLogic::Instance();
        QCOMPARE(m_logic->userLogin("admin", "admin", 0, nullptr), 1);
        CGlobalData::_User = "admin";
        m_logic->updateDeviceList();
        m_dvr = m_logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "DVR", 0, 8, 0, 0);
        QVERIFY(m_dvr > 0);
        QElapsedTimer timer;
        timer.start();
        Tavu_DeviceInfo info;
        while (timer.elapsed() < 5000 && (m_logic->getDeviceInfo(m_dvr, &info) <= 0 || info.lOnline <= 0))
            QTest::qWait(20);
        settle();

        CFuncWidgetManager::Uninstance();
        CDeviceConfigWidget::registerFunctionPage();
        m_frame = qobject_cast<CDeviceConfigWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(13));
        QVERIFY(m_frame);
        m_frame->resize(1400, 900);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        CSeams::get().ask = [](const CQuestion&) { return 1; };
    }

    void cleanupTestCase()
    {
        settle();
        CFuncWidgetManager::Uninstance();
        CModelManager::Uninstance();
        CGlobalLogic::Uninstance();
        FancyMessageBox::UnInstance();
        CSeams::get().reset();
        CAppFolder::setPath(QString());
    }

    void init()
    {
        clearToast();
    }

    // The row's numbers agree with the page and with the type table.
    void registration_data() { addRows(); }
    void registration()
    {
        const PageRow& r = row();
        CConfigPageBase* page = open(r);
        QVERIFY2(page, "the function does not open a configuration page");
        QCOMPARE(page->configType(), r.nType);
        QCOMPARE(page->configLength(), r.nRecordSize);
        QCOMPARE(CConfigTypes::recordSize(r.nType), r.nRecordSize);
        QVERIFY(page->isConfigLoaded());

        // With KESTO_SCREENSHOT_DIR set, the frame showing the page is saved as config-<row>.png.
        const QString folder = qEnvironmentVariable("KESTO_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QTest::qWait(300);
            QVERIFY(QDir().mkpath(folder));
            const QString name = QString::fromLatin1(r.name).replace(' ', '-');
            QVERIFY(m_frame->grab().save(folder + "/config-" + name + ".png"));
        }
    }

    // A pattern record saved unedited comes back byte-identical outside the page's normalised fields.
    void unchangedBytesComeBack_data() { addRows(); }
    void unchangedBytesComeBack()
    {
        const PageRow& r = row();
        QByteArray stored = pattern(r.nRecordSize);
        if (r.prepare)
            r.prepare(stored);
        store(r, stored);
        CConfigPageBase* page = open(r);
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), stored);
        SentRecords sent(page);
        QVERIFY2(page->applyConfig(), qPrintable(toast()));
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(sent.records[0].first, r.nType);
        QCOMPARE(diffOutside(sent.records[0].second, stored, r.normalised), QString());
        settle();
    }

    // Any bytes from a device load and save without a sanitizer report (counts, indexes and texts
    // bounded); whether the page then refuses or sends is its own matter.
    void randomBytesAreSafe_data() { addRows(); }
    void randomBytesAreSafe()
    {
        const PageRow& r = row();
        QRandomGenerator random(uint(r.nType) * 7919u);
        for (int round = 0; round < 3; ++round) {
            QByteArray data(r.nRecordSize, '\0');
            for (int i = 0; i < data.size(); ++i)
                data[i] = char(random.bounded(256));
            store(r, data);
            CConfigPageBase* page = open(r);
            QVERIFY(page && page->isConfigLoaded());
            page->applyConfig();
            settle();
        }
    }

    // After a failed read nothing can be sent, neither by the page nor by its buttons.
    void failedReadSendsNothing_data() { addRows(); }
    void failedReadSendsNothing()
    {
        const PageRow& r = row();
        CConfigPageBase* page = open(r);
        QVERIFY(page && page->isConfigLoaded());
        page->hide();
        page->show();
        m_frame->onDeviceConfigUpdate(m_dvr, r.nChannel, r.nType, nullptr, 0, Tavu_Result_Offline);
        QVERIFY(!page->isConfigLoaded());
        QSignalSpy sent(page, &CConfigPageBase::saveConfig);
        QVERIFY(!page->applyConfig());
        if (QAbstractButton* ok = okOf(page))
            ok->click();
        if (QAbstractButton* apply = applyOf(page))
            apply->click();
        QCOMPARE(sent.count(), 0);
        settle();
    }

    // Answers for another device, channel or type change neither the record nor the form.
    void foreignAnswersChangeNothing_data() { addRows(); }
    void foreignAnswersChangeNothing()
    {
        const PageRow& r = row();
        CConfigPageBase* page = open(r);
        QVERIFY(page && page->isConfigLoaded());
        touchForm(page);
        const QString shown = formState(page);
        const QByteArray record(page->configBuffer(), page->configLength());
        QByteArray other(r.nRecordSize, '\x5a');
        const int otherType = r.nType == Tavu_Cfg_Record ? Tavu_Cfg_Snap : Tavu_Cfg_Record;
        // Through the frame, as the library would answer ...
        m_frame->onDeviceConfigUpdate(m_dvr + 1000, r.nChannel, r.nType, other.data(), other.size(), 1);
        m_frame->onDeviceConfigUpdate(m_dvr, r.nChannel + 1, r.nType, other.data(), other.size(), 1);
        // ... and straight to the page, past the frame's filters.
        page->onUpdateConfig(r.nType, m_dvr + 1000, r.nChannel, other.data(), 1);
        page->onUpdateConfig(r.nType, m_dvr, r.nChannel + 1, other.data(), 1);
        page->onUpdateConfig(otherType, m_dvr, r.nChannel, other.data(), 1);
        page->onUpdateConfig(r.nType, m_dvr + 1000, r.nChannel, other.data(), 0);
        QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), record);
        QCOMPARE(formState(page), shown);
        QVERIFY(page->isConfigLoaded());
        QVERIFY(page->isEnabled());
    }

    // OK after a refused validation stays on the page with the operator's edits and sends nothing.
    void okAfterRefusalStays_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < pageRows().size(); ++i) {
            if (pageRows().at(i).refuse)
                QTest::newRow(pageRows().at(i).name) << i;
        }
    }
    void okAfterRefusalStays()
    {
        const PageRow& r = row();
        CConfigPageBase* page = open(r);
        QVERIFY(page && page->isConfigLoaded());
        r.refuse(page);
        const QString shown = formState(page);
        QSignalSpy sent(page, &CConfigPageBase::saveConfig);
        CConfigTabContainer* container = containerOf(page);
        QSignalSpy left(container ? static_cast<QObject*>(container) : page, SIGNAL(returnToMainPanel()));
        clearToast();
        if (QAbstractButton* ok = okOf(page))
            ok->click();
        else
            page->okConfig();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(left.count(), 0);
        QVERIFY(!toast().isEmpty());
        QCOMPARE(formState(page), shown);
        QVERIFY(page->isVisible());
    }
};

KESTO_TEST(TestPageContract)
#include "tst_pagecontract.moc"
