/*
 * Registers itself as the page for the cloud account function and shows three client settings in
 * read-only fields. refresh() copies the values from CMainIni into the fields, once at the end of
 * construction and again on each show event. Data flows one way: nothing here writes a setting
 * back.
 */
#include "devicemanager/cmycloudwidget.h"

#include "shell/cfuncwidgetmanager.h"
#include "core/cmainini.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The registry makes this page for function 16.
const bool cMyCloudWidgetRegistered = [] {
    // Runs during static initialisation, so the page is registered without a call from elsewhere.
    // The page is made without a parent, so its receiver takes ownership.
    CFuncWidgetManager::setPageFactory(FunctionWidget_CloudAccount,
                                       [](int) -> QWidget* { return new CMyCloudWidget(nullptr); });
    return true;
}();

QLineEdit* readOnlyEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

CMyCloudWidget::CMyCloudWidget(QWidget* parent)
    : QWidget(parent)
{
    Q_UNUSED(cMyCloudWidgetRegistered);
    setObjectName("MainWidget_CMyCloudWidget");
    auto* layout = new QVBoxLayout(this);
    // The cast truncates: a scale of 1.25 gives a margin of 12, not 12.5.
    const int margin = int(10 * CMainIni::GetGuiScale());
    layout->setContentsMargins(margin, margin, margin, margin);
    auto* title = new QLabel(tr("Cloud"), this);
    title->setObjectName("TitleLabel");
    layout->addWidget(title);

    auto* form = new QFormLayout;
    m_pNameEdit = readOnlyEdit(this);
    m_pUrlEdit = readOnlyEdit(this);
    m_pRegisterEdit = readOnlyEdit(this);
    form->addRow(tr("Cloud ID Name"), m_pNameEdit);
    form->addRow(tr("Cloud Address"), m_pUrlEdit);
    form->addRow(tr("Register Address"), m_pRegisterEdit);
    layout->addLayout(form);
    layout->addStretch();
    refresh();
}

void CMyCloudWidget::refresh()
{
    m_pUrlEdit->setText(CMainIni::CloudUrl());
    m_pRegisterEdit->setText(CMainIni::CloudRegisterUrl());
    m_pNameEdit->setText(CMainIni::_CloudName);
}

void CMyCloudWidget::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}
