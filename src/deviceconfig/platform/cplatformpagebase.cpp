#include "deviceconfig/platform/cplatformpagebase.h"

#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>

#include <cstring>

CPlatformPageBase::CPlatformPageBase(QWidget* parent) : CConfigPageBase(parent) {}

void CPlatformPageBase::onEnableAllControl(bool bEnable)
{
    // Every direct child widget, the loading overlay among them; grandchildren follow their parent.
    for (QObject* child : children()) {
        if (auto* w = qobject_cast<QWidget*>(child))
            w->setEnabled(bEnable);
    }
}

void CPlatformPageBase::limitGrid(QGridLayout* grid)
{
    CFixedSize::margins(grid, 40, 40, 20, 20);
    CFixedSize::spacing(grid, 10, 10);
}

bool CPlatformPageBase::beginFill(int nType, long lDeviceID, int nChannel, int nResult, const char* debugText)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return false;
    if (debugText)
        qCDebug(lcConfig) << debugText;
    if (nResult != 0) {
        m_bRecordKnown = true;
        m_lRecordDevice = lDeviceID;
        m_nRecordChannel = nChannel;
    } else if (!m_bRecordKnown || m_lRecordDevice != lDeviceID || m_nRecordChannel != nChannel) {
        // A failed read for another device: what the buffer holds is not this device's.
        if (m_pConfigBuf && m_nConfigLen > 0)
            std::memset(m_pConfigBuf, 0, size_t(m_nConfigLen));
        m_bRecordKnown = false;
    }
    onEnableAllControl(nResult != 0);
    return true;
}

void CPlatformPageBase::endFill(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CPlatformPageBase::applyEnableRule(int nState, const QList<QWidget*>& dependents)
{
    // The rule follows the box alone; after a failed read the box itself stays disabled, and the
    // page refuses to save a record it could not read.
    const bool on = nState == Qt::Checked;
    for (QWidget* w : dependents) {
        if (w)
            w->setEnabled(on);
    }
}

void CPlatformPageBase::showText(QLineEdit* edit, const QString& text, int nMaxLength)
{
    edit->setMaxLength(qMax(nMaxLength, text.size()));
    edit->setText(text);
}

QString CPlatformPageBase::fieldName(const QWidget* label)
{
    if (const auto* l = qobject_cast<const QLabel*>(label))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(label))
        return b->text();
    return QString();
}
