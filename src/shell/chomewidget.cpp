/*
 * Lays out three button panels from top to bottom and joins their clicks into one signal.
 * appendButton chooses the panel and the button size and leaves the rest to CButtonPanel; a press
 * returns through btnClicked to onFuctionSelected, which emits selectedFuction.
 */
#include "shell/chomewidget.h"

#include "widgets/cbuttonpanel.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QVBoxLayout>

CHomeWidget::CHomeWidget(QWidget* parent) : CDropWidget(parent)
{
    setObjectName(QStringLiteral("HomeWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pConfigPanel = new CButtonPanel(this);
    m_pGeneralPanel = new CButtonPanel(this);
    m_pExtensionsPanel = new CButtonPanel(this);
    for (CButtonPanel* panel : {m_pConfigPanel, m_pGeneralPanel, m_pExtensionsPanel})
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pGeneralPanel->setTitle(tr("General Functions"));
    m_pConfigPanel->setTitle(tr("Config Manager"));
    m_pExtensionsPanel->setTitle(tr("Extensions"));

    // The order of these calls, not that of creation, puts the general functions on top.
    layout->addWidget(m_pGeneralPanel);
    layout->addWidget(m_pConfigPanel);
    layout->addWidget(m_pExtensionsPanel);

    for (CButtonPanel* panel : {m_pConfigPanel, m_pGeneralPanel, m_pExtensionsPanel})
        connect(panel, &CButtonPanel::btnClicked, this, &CHomeWidget::onFuctionSelected);
}

CButtonPanel* CHomeWidget::panel(int panel) const
{
    switch (panel) {
    case PanelType_General:
        return m_pGeneralPanel;
    case PanelType_Config:
        return m_pConfigPanel;
    case PanelType_Extensions:
        return m_pExtensionsPanel;
    default:
        return nullptr;
    }
}

int CHomeWidget::appendButton(PanelType panel, const QString& strText, const QString& strWhatsThis, QIcon icon,
                              int nId, QString strName)
{
    // The parameter hides the member function of the same name, hence this->.
    CButtonPanel* target = this->panel(panel);
    if (!target)
        return -1;
    // At a GUI scale of 1.5 the default is 210 x 150. A size reported by the normal picture
    // replaces it and is not scaled; a picture that cannot be read reports none, so the default
    // stays.
    const float scale = CMainIni::GetGuiScale();
    QSize size(int(140 * scale), int(100 * scale));
    const QIcon picture(CStyleManager::styleDir() + QStringLiteral("/buttons/") + strName
                        + QStringLiteral("_normal.png"));
    const QList<QSize> sizes = picture.availableSizes();
    if (!sizes.isEmpty())
        size = sizes.first();
    return target->appendButton(strText, strWhatsThis, icon, nId, size, strName);
}

void CHomeWidget::onFuctionSelected(int nId)
{
    emit selectedFuction(nId == 1 ? 2 : nId);
}
