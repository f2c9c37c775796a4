// Texts an operator met cut off, checked under the shipped skin's style sheet and font as the
// client applies them at start-up: the About box, the wizard's countdown, the main window's tabs at
// the two common screen sizes (and in Simplified Chinese), the network tab strip with its e-mail
// page, the video analysis page's kind list, and in English and Simplified Chinese the lost-connection
// detail's buttons, the client log's type, the tab bar's alarm tip, the batch upgrade table's header,
// a live video window's title bar in a split of 25 and, on every page with the alarm linkage panel,
// the label column and the switch texts.
#include "clientsite.h"
#include "guiscale.h"
#include "testpaths.h"
#include "testlanguage.h"
#include "testregistry.h"
#include "textfit.h"

#include "core/cappversioninfo.h"
#include "core/cfunctionpages.h"
#include "core/cmainini.h"
#include "core/cseams.h"
#include "deviceconfig/alarm/calarminputconfig.h"
#include "deviceconfig/alarm/calarmlinkagepanel.h"
#include "deviceconfig/alarm/cvdblinddetect.h"
#include "deviceconfig/alarm/cvdmotiondetect.h"
#include "deviceconfig/alarm/cvdvideoloss.h"
#include "deviceconfig/analysis/cvideoanalyseconfig.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/intelligent/cblurcheckalarmconfig.h"
#include "deviceconfig/intelligent/cdvrhumandetect.h"
#include "deviceconfig/intelligent/cfacedetectconfig.h"
#include "deviceconfig/intelligent/cfacemotiondetectconfig.h"
#include "deviceconfig/intelligent/clprdetectconfig.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "shell/caboutdialog.h"
#include "shell/ckestomainwidget.h"
#include "shell/cmaintab.h"
#include "shell/cmaintabbar.h"
#include "shell/cwizarddlg.h"
#include "widgets/cdesktopinfotipwidget.h"
#include "widgets/cwaitingwidget.h"
#include "NetDetect/cnetlostconetlogdetail.h"
#include "VideoWnd/cdisplaywidget.h"
#include "VideoWnd/cmonitorwidget.h"
#include "VideoWnd/crealplaywidget.h"
#include "VideoWnd/cvideownd.h"
#include "devicemanager/cbatchupgradewidget.h"
#include "log/cloginfoclient.h"
#include "shell/cfuncwidgetmanager.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTableView>
#include <QFile>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace KestoTest;

class TestTextFit : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    ClientLook m_look;

    void writeVersionFile(const QString& strEmail, const QString& strHomePage)
    {
        QFile file(m_site.dir.path() + "/version.txt");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QString("[info]\nappname=KestoClient\nversion=V1.0.0.0.1\nreleasedate=20261212\n"
                           "email=%1\nhomepage=%2\nupdatable=false\n")
                       .arg(strEmail, strHomePage)
                       .toUtf8());
        file.close();
        CAppVersionInfo::Uninstance();
        CAppVersionInfo::setCheckCounter(0);
        CAppVersionInfo::Instance();
    }

    static void showAndCheck(QWidget* widget)
    {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget, kWaitMs));
        QCoreApplication::processEvents();
        const QStringList cut = clippedTexts(widget);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // A video detection record whose device offers every row of the linkage: 8 channels, 2 outputs.
    template <typename Record>
    static void everyLinkageRow(char* buffer)
    {
        auto* r = reinterpret_cast<Record*>(buffer);
        r->bPhoneReportSupport = r->bRecordSupport = r->bSnapshotSupport = r->bFtpSupport = r->bPtzSupport =
            r->bWriteLogSupport = 1;
        r->nChannelNum = 8;
        r->nAlarmOutNum = 2;
    }

    // The main window at 1600 x 900 with the page of a function in front.
    static QWidget* openPage(CKestoMainWidget& window, int id)
    {
        window.setGeometry(QRect(QPoint(0, 0), QSize(1600, 900)));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, kWaitMs))
            return nullptr;
        window.onSelectedFuction(id);
        settle();
        return CFuncWidgetManager::Instance()->getFuncWidget(id);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        // The runtime folder's skins, applied with the client's font as at start-up.
        QVERIFY(QFile::link(KestoTest::runtimeDir() + "/skin", m_site.dir.path() + "/skin"));
        CAppStartup::prepareApplication();
        QVERIFY(qApp->styleSheet().size() > 1000);
    }

    void cleanupTestCase() { m_site.stop(); }

    void aboutBox_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("homePage");
        QTest::newRow("as shipped") << "support@kesto.example" << "https://www.kesto.example";
        QTest::newRow("long") << "customer.operations@surveillance.kesto.example"
                              << "https://support.surveillance.kesto.example/desktop-client";
    }
    // Every row of the About box fits; the box keeps its width when the rows allow it.
    void aboutBox()
    {
        QFETCH(QString, email);
        QFETCH(QString, homePage);
        writeVersionFile(email, homePage);
        CAboutDialog about(nullptr);
        showAndCheck(&about);
        QVERIFY(about.width() >= 316);
        QCOMPARE(about.height(), 299);
    }

    void wizardCountdown()
    {
        CWizardDlg wizard(nullptr);
        CWaitingWidget* countdown = wizard.countdown();
        countdown->start();
        showAndCheck(countdown);
        countdown->stop();
    }

    void mainTabs_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("language");
        QTest::newRow("1600 x 900") << QSize(1600, 900) << QString();
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QString();
        QTest::newRow("1600 x 900, Chinese") << QSize(1600, 900) << "SimpChinese";
    }
    // Ten function pages opened one after another: every tab's name fits, and at these sizes none
    // of the tabs goes into the hidden-tabs menu. Under another language the names are that
    // language's, from the catalogue the build stages.
    void mainTabs()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, language);
        TestLanguage use(language);
        QCOMPARE(use.installed, !language.isEmpty());
        CKestoMainWidget window(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
        window.setGeometry(QRect(QPoint(0, 0), screen));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitMs));
        for (int id : {FunctionWidget_RealPlay1, FunctionWidget_DeviceManager, FunctionWidget_Playback,
                       FunctionWidget_Log, FunctionWidget_TourConfig, FunctionWidget_SystemConfig,
                       FunctionWidget_AlarmInfo, FunctionWidget_DeviceConfig, FunctionWidget_AlarmConfig,
                       FunctionWidget_UserManager})
            window.onSelectedFuction(id);
        QCoreApplication::processEvents();
        CMainTabBar* bar = window.tabBar();
        QCOMPARE(bar->hiddenTabIds(), QList<int>());
        for (int id : bar->visibleTabIds()) {
            const QStringList cut = clippedTexts(bar->tab(id));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }
        if (!language.isEmpty()) {
            const QString name = bar->tab(FunctionWidget_DeviceManager)->button()->text();
            QVERIFY2(hasHan(name), qPrintable(name));
        }
    }

    // The network container on the recorder: the tab strip shows whole names, and so does the
    // e-mail page.
    void networkTabs()
    {
        CDeviceConfigWidget* frame = ClientSite::openConfigFrame();
        QVERIFY(frame);
        frame->resize(1400, 860);
        frame->show();
        emit frame->bindDeviceChannel(m_site.dvr, -1);
        settle();
        auto* network = ClientSite::openConfigPage<CNetworkConfig>(frame, ConfigFunction_Network);
        QVERIFY(network);
        QWidget* email = network->page(5);
        QVERIFY(email);
        network->tabWidget()->setCurrentWidget(email);
        settle();
        QVERIFY(QTest::qWaitForWindowExposed(frame, kWaitMs));
        QStringList cut = clippedTexts(network->tabWidget()->tabBar());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        cut = clippedTexts(email);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("SimpChinese") << "SimpChinese";
    }

    // Every page with the alarm linkage panel shows its first-column labels and its switch texts
    // whole, "Show Message" among them. Where the page lines them up (all but the plate page, whose
    // form sizes its own), the column stands in two grids, the page's and the panel's, and reads as
    // one: the page's first control stands in line with the panel's, and "Period" is 90 x 22. The
    // switch rows start in that column: the first box shown in each row stands in line with the
    // controls above. The record offers every row of the page, or every row but "Write Log", so that
    // the next switch opens the video loss page's first row.
    void alarmPageLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("writeLog");
        QTest::addColumn<bool>("aligned");
        QTest::addColumn<QStringList>("firsts"); // the first label shown in each switch row
        const QStringList logFirst{"labelWriteLog", "labelBuzzer"};
        const QStringList messageFirst{"labelShowMessage", "labelBuzzer"};
        const QStringList buzzerFirst{"labelBuzzer", "labelShowMessage"};
        for (const char* language : {"", "SimpChinese"}) {
            const char* name = *language ? language : "English";
            QTest::addRow("video loss, %s", name) << language << "video loss" << true << true << logFirst;
            QTest::addRow("masking, %s", name) << language << "masking" << true << true << messageFirst;
            QTest::addRow("motion, %s", name) << language << "motion" << true << true << messageFirst;
            QTest::addRow("alarm input, %s", name)
                << language << "alarm input" << true << true << (logFirst + QStringList{"labelPMS"});
            QTest::addRow("video loss without Write Log, %s", name)
                << language << "video loss" << false << true << messageFirst;
            QTest::addRow("video analysis, %s", name) << language << "video analysis" << true << true << messageFirst;
            QTest::addRow("blur, %s", name) << language << "blur" << true << true << logFirst;
            QTest::addRow("face detection, %s", name) << language << "face detection" << true << true << buzzerFirst;
            QTest::addRow("face motion, %s", name) << language << "face motion" << true << true << buzzerFirst;
            QTest::addRow("plate, %s", name) << language << "plate" << true << false << messageFirst;
            QTest::addRow("human detection, %s", name) << language << "human detection" << true << true << messageFirst;
        }
    }
    void alarmPageLabels()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(bool, writeLog);
        QFETCH(bool, aligned);
        QFETCH(QStringList, firsts);
        TestLanguage use(language);
        QCOMPARE(use.installed, !language.isEmpty());
        const sCommonInfo bound = CConfigPageBase::_commonInfo;
        const auto unbind = qScopeGuard([bound] { CConfigPageBase::_commonInfo = bound; });
        // A recorder that sounds alarms itself: the alarm sound switch shows where a page offers it.
        unsigned char ability[Tavu_Ability_Length] = {};
        ability[Tavu_Ability_AlarmSound] = 1;
        CConfigPageBase::_commonInfo.lDeviceID = m_site.dvr;
        CConfigPageBase::_commonInfo.nDevType = Tavu_DevType_DVR;
        CConfigPageBase::_commonInfo.nChannel = 0;
        CConfigPageBase::_commonInfo.pAbility = ability;
        std::unique_ptr<CConfigPageBase> shown;
        if (page == "video loss")
            shown.reset(new CVDVideoLoss(nullptr));
        else if (page == "masking")
            shown.reset(new CVDBlindDetect(nullptr));
        else if (page == "motion")
            shown.reset(new CVDMotionDetect(nullptr));
        else if (page == "alarm input")
            shown.reset(new CAlarmInputConfig(nullptr));
        else if (page == "video analysis")
            shown.reset(new CVideoAnalyseConfig(nullptr));
        else if (page == "blur")
            shown.reset(new CBlurCheckAlarmConfig(nullptr));
        else if (page == "face detection")
            shown.reset(new CFaceDetectConfig(nullptr));
        else if (page == "face motion")
            shown.reset(new CFaceMotionDetectConfig(nullptr));
        else if (page == "plate")
            shown.reset(new CLPRDetectConfig(nullptr));
        else
            shown.reset(new CDVRHumanDetect(nullptr));
        shown->resize(1400, 860);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get(), kWaitMs));
        // Shown, the page reads its record from the bound recorder: that answer comes first, then
        // the test's record is drawn.
        settle();
        char* record = shown->configBuffer();
        if (page == "video loss") {
            everyLinkageRow<tagTavu_VideoLossConfig>(record);
            reinterpret_cast<tagTavu_VideoLossConfig*>(record)->bWriteLogSupport = writeLog ? 1 : 0;
        } else if (page == "masking") {
            everyLinkageRow<tagTavu_BlindDetectConfig>(record);
        } else if (page == "motion") {
            everyLinkageRow<tagTavu_MotionDetectConfig>(record);
            reinterpret_cast<tagTavu_MotionDetectConfig*>(record)->bSoundPlayTypeSupport = 1;
        } else if (page == "alarm input") {
            auto* r = reinterpret_cast<tagTavu_AlarmInConfig*>(record);
            r->bPhoneReportSupport = r->bAlarmTypeSupport = r->bBuzzerSupport = r->bFtpSupport = r->bWriteLogSupport =
                r->bPtzSupport = r->bRecordSupport = r->bSnapshotSupport = 1;
            r->nLocalAlarmInNum = 4;
            r->nAnalogChannelNum = 4;
            r->nDigitalChannelNum = 4;
            r->nAlarmOutNum = 2;
        } else if (page == "video analysis") {
            auto* r = reinterpret_cast<tagTavu_VideoAnalyseCfg*>(record);
            r->bShowPhoneReport = r->bShowSnapshot = r->bShowPtz = r->bShowWriteLog = 1;
            r->nChannelCount1 = 8;
            r->nChannelCount2 = 0;
            r->nAlarmOutCount = 2;
            r->byPeaSupport[0] = 1;
        } else {
            // The offer header of the intelligent pages' records: support bytes 0 to 5, then the
            // channel counts and the alarm outputs.
            for (int b = 0; b < 6; ++b)
                record[b] = 1;
            const int counts[3] = {8, 0, 2};
            std::memcpy(record + 8, counts, sizeof counts);
        }
        shown->onUpdateConfig(shown->configType(), m_site.dvr, 0, record, 1);
        QCoreApplication::processEvents();
        QVERIFY(shown->isConfigLoaded());
        auto* panel = shown->findChild<CAlarmLinkagePanel*>();
        QVERIFY(panel);
        auto* period = panel->findChild<QLabel*>(QStringLiteral("label_2"));
        QCOMPARE(hasHan(period->text()), !language.isEmpty());
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("labelPTZLink"))->isVisible());
        auto* pageGrid = qobject_cast<QGridLayout*>(shown->layout());
        auto* panelGrid = qobject_cast<QGridLayout*>(panel->layout());
        QVERIFY(pageGrid && panelGrid);
        // The labels of the column, and the switch labels, which take its width.
        QList<QLabel*> labels;
        for (QGridLayout* grid : {pageGrid, panelGrid})
            for (int row = 0; row < grid->rowCount(); ++row) {
                QLayoutItem* item = grid->itemAtPosition(row, 0);
                if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr)
                    labels << label;
            }
        // The switch rows: the panel's rows of labels, top down.
        QList<QHBoxLayout*> switchRows;
        for (QHBoxLayout* row : panel->findChildren<QHBoxLayout*>()) {
            QList<QLabel*> inRow;
            for (int i = 0; i < row->count(); ++i)
                if (auto* label = qobject_cast<QLabel*>(row->itemAt(i)->widget()))
                    inRow << label;
            if (inRow.isEmpty())
                continue;
            switchRows << row;
            labels << inRow;
        }
        std::sort(switchRows.begin(), switchRows.end(),
                  [](QHBoxLayout* a, QHBoxLayout* b) { return a->geometry().y() < b->geometry().y(); });
        QCOMPARE(switchRows.size(), firsts.size());
        // Every one of them shows whole, and the column is no wider than that asks: 90, or the
        // widest text's own width (measured on a label of its own) where that is more.
        QStringList cut;
        int needed = scaled(90);
        for (QLabel* label : qAsConst(labels)) {
            if (!label->isVisible())
                continue;
            QLabel alone(label->text());
            alone.setFont(label->font());
            needed = qMax(needed, alone.sizeHint().width());
            if (alone.minimumSizeHint().width() > label->width())
                cut << QStringLiteral("%1 \"%2\" (%3 wide)").arg(label->objectName(), label->text()).arg(label->width());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        auto* showMessage = panel->findChild<QLabel*>(QStringLiteral("labelShowMessage"));
        QVERIFY(showMessage->isVisible());
        QCOMPARE(hasHan(showMessage->text()), !language.isEmpty());
        if (!aligned)
            return;
        QCOMPARE(period->size(), scaled(90, 22));
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("labelPTZLink"))->width(), needed);
        QCOMPARE(showMessage->width(), needed);
        // The controls beside the column start at one x in both grids: the first shown control of
        // each grid's second column.
        const auto firstControl = [](QGridLayout* grid) -> QWidget* {
            for (int row = 0; row < grid->rowCount(); ++row) {
                QLayoutItem* item = grid->itemAtPosition(row, 1);
                int at = 0, column = 0, rows = 0, columns = 0;
                if (item)
                    grid->getItemPosition(grid->indexOf(item), &at, &column, &rows, &columns);
                if (item && item->widget() && item->widget()->isVisible() && column == 1)
                    return item->widget();
            }
            return nullptr;
        };
        QWidget* pageControl = firstControl(pageGrid);
        QWidget* panelControl = firstControl(panelGrid);
        QVERIFY(panelControl);
        const int column = panelControl->mapTo(shown.get(), QPoint()).x();
        // A page with labels of its own in the column has a control beside them (the face motion
        // page has neither).
        const bool pageLabels = std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->isVisible() && pageGrid->indexOf(label) >= 0;
        });
        QCOMPARE(pageControl != nullptr, pageLabels);
        if (pageControl)
            QCOMPARE(pageControl->mapTo(shown.get(), QPoint()).x(), column);
        // Each switch row: its first shown box at the column's x.
        for (QHBoxLayout* row : qAsConst(switchRows)) {
            QWidget* box = nullptr;
            QLabel* label = nullptr;
            for (int i = 0; i < row->count() && !box; ++i) {
                QWidget* w = row->itemAt(i)->widget();
                if (!w || !w->isVisible())
                    continue;
                if (!label)
                    label = qobject_cast<QLabel*>(w);
                else
                    box = qobject_cast<QComboBox*>(w);
            }
            QVERIFY2(label && box, qPrintable(row->objectName()));
            QCOMPARE(label->objectName(), firsts.at(switchRows.indexOf(row)));
            QCOMPARE(box->mapTo(shown.get(), QPoint()).x(), column);
        }
    }

    // The lost-connection detail: "Network tools" and the other buttons show their whole names.
    void netLostDetail_data() { languages_data(); }
    void netLostDetail()
    {
        QFETCH(QString, language);
        TestLanguage use(language);
        QCOMPARE(use.installed, !language.isEmpty());
        CNetLostConetLogDetail detail(nullptr);
        QCOMPARE(hasHan(detail.networkToolsButton()->text()), !language.isEmpty());
        showAndCheck(&detail);
        QCOMPARE(detail.networkToolsButton()->height(), 25);
        QVERIFY(detail.networkToolsButton()->width() >= 90);
    }

    // The client log's search row: the log type and the sub-types show whole.
    void clientLogSearch_data() { languages_data(); }
    void clientLogSearch()
    {
        QFETCH(QString, language);
        TestLanguage use(language);
        QCOMPARE(use.installed, !language.isEmpty());
        CLogInfoClient tab(nullptr);
        tab.resize(1400, 700);
        QCOMPARE(hasHan(tab.typeCombo()->currentText()), !language.isEmpty());
        showAndCheck(&tab);
        QCOMPARE(tab.typeCombo()->height(), 25);
        QVERIFY(tab.typeCombo()->width() >= 100);
    }

    // The tab bar's alarm tip shows its whole picture, quiet and with alarms waiting.
    void alarmTip_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("waiting");
        QTest::newRow("English, quiet") << QString() << 0;
        QTest::newRow("English, 3 waiting") << QString() << 3;
        QTest::newRow("SimpChinese, 128 waiting") << "SimpChinese" << 128;
    }
    void alarmTip()
    {
        QFETCH(QString, language);
        QFETCH(int, waiting);
        TestLanguage use(language);
        CKestoMainWidget window(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
        window.setGeometry(QRect(QPoint(0, 0), QSize(1600, 900)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitMs));
        auto* tip = window.tabBar()->findChild<CDesktopInfoTipWidget*>();
        QVERIFY(tip && tip->isVisible());
        tip->onUpdateUnprocessedInfoNum(waiting, waiting);
        QCoreApplication::processEvents();
        const QStringList cut = clippedTexts(window.tabBar());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // The batch upgrade table names every column whole.
    void batchUpgradeHeader_data() { languages_data(); }
    void batchUpgradeHeader()
    {
        QFETCH(QString, language);
        TestLanguage use(language);
        // The model keeper named the columns when it was made, in this test before any language
        // was installed: name them in the language as the client's start-up would have.
        QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_BatchUpgrade);
        const char* const titles[] = {"Device Name", "Device Status", "Device Type", "Group", "Upgrade Progress", "Result"};
        for (int column = 1; column <= 6; ++column)
            model->setHeaderData(column, Qt::Horizontal, QCoreApplication::translate("CModelManager", titles[column - 1]));
        const auto english = qScopeGuard([model, &titles] {
            for (int column = 1; column <= 6; ++column)
                model->setHeaderData(column, Qt::Horizontal, QString::fromLatin1(titles[column - 1]));
        });
        CKestoMainWidget window(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
        auto* page = qobject_cast<CBatchUpgradeWidget*>(openPage(window, FunctionWidget_BatchUpgrade));
        QVERIFY(page && page->isVisible());
        auto* view = page->findChild<QTableView*>();
        QVERIFY(view);
        QCOMPARE(hasHan(model->headerData(CBatchUpgradeWidget::Column_Progress, Qt::Horizontal).toString()),
                 !language.isEmpty());
        const QStringList cut = clippedTexts(page);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // A playing live video window in a split of 25: its title bar shows the proportion choice whole.
    void liveWindowTitle_data() { languages_data(); }
    void liveWindowTitle()
    {
        QFETCH(QString, language);
        TestLanguage use(language);
        // The client opens no video while its process holds more than its memory limit, and this
        // process, with the sanitizer's bookkeeping and the pages the class built before, may: the
        // row looks at the title bar, so the measure reports a client well under the limit.
        CSeams::get().measureProcess = [](float& cpu, unsigned long& mb, int) {
            cpu = 1.0f;
            mb = 100;
            return true;
        };
        const auto measured = qScopeGuard([] { CSeams::restore(&CSeams::measureProcess); });
        CKestoMainWidget window(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
        auto* page = qobject_cast<CRealPlayWidget*>(openPage(window, FunctionWidget_RealPlay1));
        QVERIFY(page);
        page->SetRealPreviewWndCount(25);
        page->SetActiveWndNo(page->GetBaseWndID());
        page->onRealPlay(m_site.dvr, 0, 0, 0);
        settle();
        page->SetActiveWndNo(page->GetBaseWndID());
        QCoreApplication::processEvents();
        CVideoWnd* grid = page->displayWidget()->videoWnd();
        auto* cell = qobject_cast<CMonitorWidget*>(grid->GetVideoWidget(grid->HandleFromeIndex(0)));
        QVERIFY(cell);
        // The bar shows once the window plays, which a loaded machine may report late.
        QTRY_VERIFY2_WITH_TIMEOUT(cell->titleWidget()->isVisible(), "the playing active window shows its title bar",
                                  10000);
        QVERIFY(cell->proportionCombo()->isVisible());
        QCOMPARE(hasHan(cell->proportionCombo()->currentText()), !language.isEmpty());
        const QStringList cut = clippedTexts(cell->titleWidget());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        // Nothing of the bar is pushed past its end: the close button stays in reach.
        for (QWidget* child : cell->titleWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                QVERIFY2(child->x() >= 0 && child->geometry().right() < cell->titleWidget()->width(),
                         qPrintable(QStringLiteral("%1 %2 at %3,%4 %5x%6 in %7x%8")
                                        .arg(child->metaObject()->className(), child->objectName())
                                        .arg(child->x()).arg(child->y()).arg(child->width()).arg(child->height())
                                        .arg(cell->titleWidget()->width()).arg(cell->titleWidget()->height())));
        page->closeAllVideo(page->GetBaseWndID());
        settle();
    }

    // The kind list offers every kind with its whole name.
    void analysisKinds()
    {
        const long camera = m_site.addDevice("192.168.1.21", "Gate Camera", 1, Tavu_DevType_IPC);
        QVERIFY(camera > 0);
        CDeviceConfigWidget* frame = ClientSite::openConfigFrame();
        QVERIFY(frame);
        frame->resize(1400, 860);
        frame->show();
        emit frame->bindDeviceChannel(camera, 0);
        settle();
        auto* page = ClientSite::openConfigPage<CVideoAnalyseConfig>(frame, ConfigFunction_VideoAnalysis);
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(frame, kWaitMs));
        auto* kinds = page->findChild<QComboBox*>("comboBoxArithmetic");
        QVERIFY(kinds);
        QVERIFY(kinds->count() > 0);
        const QStringList cut = clippedTexts(page);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

KESTO_TEST(TestTextFit)
#include "tst_textfit.moc"
