/*
 * Wraps one ping page in a dialog: the constructor puts the page in a frame without margins, and
 * initDlg and clearData hand their work on to it.
 */
#include "NetDetect/cnetworktoolsdlg.h"

#include "NetDetect/cnetworktools.h"

#include <QFrame>
#include <QHBoxLayout>

CNetworkToolsDlg::CNetworkToolsDlg(QWidget* parent)
    : CDialogWidget(parent, tr("Network Tools"))
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("MainFrame"));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // The frame is the page's Qt parent and deletes it.
    m_pPage = new CNetworkTools(frame);
    layout->addWidget(m_pPage);
    addMainWidget(frame);
}

void CNetworkToolsDlg::initDlg(long lDeviceID, const QString& strAddress, const QString& strGateway)
{
    m_pPage->updateDevID(lDeviceID);
    m_pPage->setPingInfo(strAddress, strGateway);
}

void CNetworkToolsDlg::clearData()
{
    m_pPage->clearData();
}
