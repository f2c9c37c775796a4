#include "log/clogstorage.h"

#include "widgets/cboxdialoglook.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "widgets/cfixedsize.h"
#include "widgets/crightcheck.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSpacerItem>
#include <QToolButton>

CLogStorage::CLogStorage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName("BoxDialog_LogStorageDlg");
    setWindowTitle(tr("Log Storage Ctrl"));
    setFixedSize(scaled(340, 200));

    auto* grid = new QGridLayout(this);
    CFixedSize::margins(grid, 20, 40, 20, 10);
    m_pMemory = new QCheckBox(tr("Memory"), this);
    m_pFlash = new QCheckBox(tr("Flash"), this);
    CFixedSize::height({m_pMemory}, 30);
    m_pSave = new QToolButton(this);
    m_pSave->setText(tr("Save"));
    m_pCancel = new QToolButton(this);
    m_pCancel->setText(tr("Cancel"));
    for (QToolButton* b : {m_pSave, m_pCancel})
        b->setObjectName("CommonToolButton");
    CFixedSize::size({m_pSave, m_pCancel}, 100, 30);
    grid->addWidget(m_pMemory, 0, 0, 1, 3);
    grid->addWidget(m_pFlash, 1, 0, 1, 3);
    grid->addWidget(m_pSave, 2, 0);
    // Between the buttons a gap that takes the row's spare width and paints nothing.
    grid->addItem(new QSpacerItem(0, scaled(30), QSizePolicy::Expanding, QSizePolicy::Fixed), 2, 1);
    grid->addWidget(m_pCancel, 2, 2);

    connect(m_pSave, &QToolButton::clicked, this, &CLogStorage::onSave);
    connect(m_pCancel, &QToolButton::clicked, this, &CLogStorage::close);
    connect(m_pMemory, &QCheckBox::clicked, this, &CLogStorage::onCheckBoxMemoryClicked);
}

void CLogStorage::initLogStorageSet(long lDeviceID, const Tavu_LogStorage* pStorage)
{
    const bool bMemory = pStorage && (pStorage->bMemory & 1);
    m_pMemory->setChecked(bMemory);
    m_pFlash->setEnabled(bMemory);
    m_pFlash->setChecked(pStorage && (pStorage->bFlash & 1));
    m_lDeviceID = lDeviceID;
}

void CLogStorage::onCheckBoxMemoryClicked()
{
    if (m_pMemory->isChecked()) {
        m_pFlash->setEnabled(true);
    } else {
        m_pFlash->setEnabled(false);
        m_pFlash->setChecked(false);
    }
}

void CLogStorage::onSave()
{
    // The storage is the device's configuration: a user who may not save it is told so, and the
    // dialog stays open as it is.
    if (!CRightCheck::allows(CRightsTable::DeviceConfig))
        return;
    // Each byte is the box's check mark: a record loaded with memory off and flash on, saved
    // without a click, goes back as it came.
    m_storage.bMemory = m_pMemory->isChecked() ? 1 : 0;
    m_storage.bFlash = m_pFlash->isChecked() ? 1 : 0;
    if (CRightCheck::refused(CGlobalLogic::Instance()->saveDeviceConfig(
            m_lDeviceID, -1, Tavu_Cfg_LogStorage, reinterpret_cast<char*>(&m_storage), sizeof m_storage)))
        return;
    accept();
}

void CLogStorage::mousePressEvent(QMouseEvent* event)
{
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
}

void CLogStorage::mouseMoveEvent(QMouseEvent* event)
{
    CBoxDialogLook::moved(this, event, m_dragOffset);
}

void CLogStorage::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CLogStorage::resizeEvent(QResizeEvent* event)
{
    CBoxDialogLook::applyMask(this, size());
    QDialog::resizeEvent(event);
}
