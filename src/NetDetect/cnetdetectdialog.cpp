/*
 * Builds a dialog that stacks three network pages below a row of three buttons and keeps the two
 * in step. A page and its button share one index from 0 to 2, which is the key in both maps and
 * the number passed to onButtonClicked. initDlg hands the device to the pages and opens page 0,
 * and setCurrentIndex lets a page prepare itself before the stack shows it.
 */
#include "NetDetect/cnetdetectdialog.h"

#include "NetDetect/cnetlostconetloginfo.h"
#include "NetDetect/cnettrafficdetection.h"
#include "NetDetect/cnetworktools.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "models/cdevicetree.h"
#include "widgets/cvcenterbutton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// The device tree offers "Net Detect" and "Stream Statistics" now that the pages exist.
const bool kNetDiagnosticsOffered = (CDeviceTree::s_bNetDiagnostics = true);

// Text and pictures of one button. The text is only marked for translation here; tr() looks it up
// when the button is built.
struct PageRow {
    const char* text;
    const char* picture;
    const char* hoverPicture;
};

// The position is the page index, so the order must match the page list in the constructor.
const PageRow kPages[3] = {
    {QT_TRANSLATE_NOOP("CNetDetectDialog", "Local Net Detect"), "/buttons/NetLostInfo.png",
     "/buttons/NetLostInfo_hover.png"},
    {QT_TRANSLATE_NOOP("CNetDetectDialog", "Remote Net Detect"), "/buttons/RemoteNet.png",
     "/buttons/RemoteNet_hover.png"},
    {QT_TRANSLATE_NOOP("CNetDetectDialog", "Net Traffic Detect"), "/buttons/NetTraffic.png",
     "/buttons/NetTraffic_hover.png"},
};

} // namespace

CNetDetectDialog::CNetDetectDialog(QWidget* parent)
    : CDialogWidget(parent, tr("Net Detect"))
{
    Q_UNUSED(kNetDiagnosticsOffered);
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("BoxDialog"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(0, scaled(5), 0, 0);
    addMainWidget(box);

    auto* pageFrame = new QFrame(box);
    m_pStack = new QStackedLayout(pageFrame);
    pageFrame->setFixedHeight(scaled(500));
    pageFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    const QList<CNetDetectBaseWidget*> pages{new CNetLostConetLogInfo(pageFrame), new CNetworkTools(pageFrame),
                                             new CNetTrafficDetection(pageFrame)};
    for (int i = 0; i < pages.size(); ++i) {
        m_pStack->addWidget(pages.at(i));
        m_pages.insert(i, pages.at(i));
    }

    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignCenter);
    const QString skin = CStyleManager::styleDir();
    for (int i = 0; i < 3; ++i) {
        auto* button = new CVCenterButton(box, i, tr(kPages[i].text), scaled(80, 80), skin + kPages[i].picture,
                                          skin + kPages[i].hoverPicture, false);
        button->setFixedSize(scaled(160, 100));
        connect(button, &CVCenterButton::clicked, this, &CNetDetectDialog::onButtonClicked);
        row->addWidget(button);
        m_buttons.insert(i, button);
    }
    boxLayout->addLayout(row);
    boxLayout->addWidget(pageFrame);
}

void CNetDetectDialog::initDlg(long lDeviceID)
{
    // The device must reach the pages before page 0 opens, since opening a page can start a read
    // for its stored device.
    for (CNetDetectBaseWidget* page : qAsConst(m_pages))
        page->updateDevID(lDeviceID);
    setCurrentIndex(0);
}

void CNetDetectDialog::setCurrentIndex(int nIndex)
{
    // An unknown index finds no page, so the stack stays as it is, but the loop below then
    // unchecks the buttons.
    if (CNetDetectBaseWidget* page = m_pages.value(nIndex)) {
        // Runs even when the page is already current, so pressing its button again lets it reload.
        page->onCurrentIndex();
        m_pStack->setCurrentWidget(page);
    }
    for (CVCenterButton* button : qAsConst(m_buttons))
        button->setChecked(button->getCurrentIndex() == nIndex);
}

void CNetDetectDialog::onButtonClicked(int nIndex)
{
    setCurrentIndex(nIndex);
}

void CNetDetectDialog::clearData()
{
    // Hidden pages are cleared too, as one may still have work running.
    for (CNetDetectBaseWidget* page : qAsConst(m_pages))
        page->clearData();
}
