/*
 * Connects a device tree to the panel that edits arming settings. A press on a tree node hands a
 * device id to that panel through updateDefindInfo(), and Apply has the panel save and reports the
 * result.
 */
#include "alarm/calarmconfigpanel.h"

#include "ui_calarmconfigpanel.h"

#include "alarm/calarmdefinedpanel.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "widgets/fancymessagebox.h"

#include <QHeaderView>
#include <QTreeView>

CAlarmConfigPanel::CAlarmConfigPanel(QWidget* parent)
    : QFrame(parent), m_ui(new Ui::CAlarmConfigPanel)
{
    m_ui->setupUi(this);
    m_ui->verticalLayout->setAlignment(Qt::AlignTop);

    // Created without a parent; adding it to the layout below makes it a child of this widget's
    // hierarchy, which then deletes it.
    m_pTree = new QTreeView(nullptr);
    m_pTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pTree->setStyleSheet("QTreeView{background:transparent;}");
    m_pTree->header()->hide();
    // The view does not take ownership of the model, which comes from the model manager.
    m_pTree->setModel(CModelManager::Instance()->getModel(ModelType_AlarmConfigTree));
    m_pTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTree->setFixedWidth(180);
    m_ui->m_layLeft->addWidget(m_pTree);

    m_ui->m_btnApply->setObjectName("CommonToolButton");
    initSignals();
    m_ui->m_lbDefinCfg->hide();
}

CAlarmConfigPanel::~CAlarmConfigPanel() = default;

CAlarmDefinedPanel* CAlarmConfigPanel::definedPanel() const
{
    return m_ui->m_definedTable;
}

void CAlarmConfigPanel::initSignals()
{
    // pressed() comes from the mouse only, so moving through the tree with the keys does not
    // change the device.
    connect(m_pTree, &QTreeView::pressed, this, &CAlarmConfigPanel::onTreePressed);
    connect(m_ui->m_btnApply, &QToolButton::clicked, this, &CAlarmConfigPanel::onApply);
}

void CAlarmConfigPanel::onTreePressed(const QModelIndex& index)
{
    // A node without this role also yields 0 and is ignored. Kind 1 passes its own id, other kinds
    // pass 0.
    const int kind = index.data(CModelManager::Role_Kind).toInt();
    if (kind == 0)
        return;
    // Device ids are kept whole: the tree may hand out any 64-bit id.
    const long lDeviceID = kind == 1 ? long(index.data(CModelManager::Role_ID).toLongLong()) : 0;
    updateDefindInfo(lDeviceID);
}

void CAlarmConfigPanel::updateDefindInfo(long lDeviceID)
{
    m_ui->m_definedTable->setDevice(lDeviceID);
}

void CAlarmConfigPanel::onApply()
{
    // With no device chosen there is nothing to write, and the save counts as done.
    CAlarmDefinedPanel* panel = m_ui->m_definedTable;
    if (panel->SaveConfig())
        FancyMessageBox::showMessage(tr("Success!"));
    else
        FancyMessageBox::showMessage(tr("Save Failed!"));
}
