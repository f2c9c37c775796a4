/*
 * Assembles five configuration panels as the tabs of one frameless dialog and draws the title and
 * outline that a window frame would otherwise give. The dialog keeps no device data itself:
 * initData passes the device and channel on to the panels. Call initData before the dialog is
 * shown, since the entry-exit and LED panels request their records in their own show events,
 * through the client that initData binds.
 */
#include "deviceconfig/plate/clprconfigdialog.h"
#include "ui_clprconfigdialog.h"

#include "core/cstylemanager.h"
#include "deviceconfig/plate/clprautoconrolgatewidget.h"
#include "deviceconfig/plate/clprblackwhitelistconfigwidget.h"
#include "deviceconfig/plate/clprblackwhitelistimportorexportwidget.h"
#include "deviceconfig/plate/clprentryexitsetwidget.h"
#include "deviceconfig/plate/clprledshowconfigwidget.h"
#include "widgets/cboxdialoglook.h"

#include <QIcon>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolButton>

CLprConfigDialog::CLprConfigDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::CLprConfigDialog)
{
    ui->setupUi(this);
    m_pTabs = ui->tabWidgetLPRConfig;

    setWindowTitle(tr("Plate Config"));
    setObjectName(QStringLiteral("BoxDialog_CLprConfigDialog"));
    setMaximumSize(750, 520);
    // Removes any pages the form brought along, so that the tabs are just the five added below.
    m_pTabs->clear();
    m_pEntryExit = new CLPREntryExitSetWidget(this);
    m_pGate = new CLPRAutoConrolGateWidget(this);
    m_pLed = new CLPRLedShowConfigWidget(this);
    m_pListMode = new CLprBlackWhiteListConfigWidget(this);
    m_pImportExport = new CLPRBlackWhiteListImportOrExportWidget(this);
    m_pTabs->addTab(m_pEntryExit, tr("Entry Exit Set"));
    m_pTabs->addTab(m_pGate, tr("Auto Control Gate"));
    m_pTabs->addTab(m_pLed, tr("Led Config"));
    m_pTabs->addTab(m_pListMode, tr("Black and White List Mode"));
    m_pTabs->addTab(m_pImportExport, tr("Import and Export"));

    auto* close = new QToolButton(this);
    close->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    close->setFixedSize(25, 25);
    close->setObjectName(QStringLiteral("SysClose"));
    close->setToolTip(tr("Close"));
    // The button is in no layout: 725 + 25 = 750, so it ends at the right edge when the dialog has
    // its maximum width. A change of that width needs a new position here.
    close->move(725, 0);
    close->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/buttons/sys_cls.png")));
    connect(close, &QToolButton::clicked, this, &CLprConfigDialog::close);
}

CLprConfigDialog::~CLprConfigDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void CLprConfigDialog::initData(long lDeviceID, int nChannel)
{
    m_pEntryExit->initData(lDeviceID, nChannel);
    m_pGate->initData(lDeviceID, nChannel);
    m_pLed->initData(lDeviceID, nChannel);
    m_pListMode->initData(lDeviceID, nChannel);
    m_pImportExport->initData(lDeviceID, nChannel);
}

void CLprConfigDialog::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CLprConfigDialog::resizeEvent(QResizeEvent* event)
{
    CBoxDialogLook::applyMask(this, event->size());
    QDialog::resizeEvent(event);
}

void CLprConfigDialog::showEvent(QShowEvent*)
{
    // Shown where it was: the dialog is not moved over its parent.
}
