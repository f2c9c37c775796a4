/*
 * Common part of the account dialogs: it holds the request buffer, a copy of the account data and
 * the two-column table of rights. prepare has to come before sendRequest, which sends nothing
 * while the buffer is empty. Showing the dialog runs iniDlg, and sendRequest passes the buffer to
 * CGlobalLogic. Rejecting the dialog, preparing it again and destroying it all go through release,
 * which zeroes and frees the request.
 */
#include "deviceconfig/accounts/caccountdialog.h"

#include "widgets/cboxdialoglook.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <cstring>

CAccountDialog::CAccountDialog(QWidget* parent, const QString& className)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BoxDialog_") + className);
    m_pRights = new QStandardItemModel(0, 2, this);
    m_pRights->setHorizontalHeaderLabels({tr("No."), tr("Authority")});
}

CAccountDialog::~CAccountDialog()
{
    release();
}

// The request and the secrets are cleared before the base class hides the dialog and emits its
// signals.
void CAccountDialog::reject()
{
    release();
    clearSecrets();
    QDialog::reject();
}

void CAccountDialog::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CAccountDialog::resizeEvent(QResizeEvent* event)
{
    CBoxDialogLook::applyMask(this, size());
    QDialog::resizeEvent(event);
}

void CAccountDialog::mousePressEvent(QMouseEvent* event)
{
    // The press fills m_dragOffset, which mouseMoveEvent then passes on to place the dialog.
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
}

void CAccountDialog::mouseMoveEvent(QMouseEvent* event)
{
    CBoxDialogLook::moved(this, event, m_dragOffset);
}

void CAccountDialog::showEvent(QShowEvent* event)
{
    if (event->type() == QEvent::Show)
        iniDlg();
}

void CAccountDialog::centre()
{
    CBoxDialogLook::centreOnScreen(this);
}

void CAccountDialog::styleButton(QToolButton* button)
{
    button->setObjectName(QStringLiteral("CommonToolButton"));
    // The style sheet picks the look by this name: a button already polished is polished again.
    button->style()->unpolish(button);
    button->style()->polish(button);
}

// Starts a new request of nRequestSize zero bytes, dropping the previous one. info must not be
// null, and nRequestSize must not be negative because the cast to size_t would turn it into a huge
// size. A null language keeps the names loaded earlier.
void CAccountDialog::prepare(long lDevice, int nChannel, int nCommand, const tagTavu_UserManageInfo* info,
                             int nRequestSize, const STR_RIGHT_LANGUAGE* language)
{
    release();
    m_lDevice = lDevice;
    m_nChannel = nChannel;
    m_nCommand = nCommand;
    m_request.assign(size_t(nRequestSize), '\0');
    m_pCopy.reset(new tagTavu_UserManageInfo);
    std::memcpy(m_pCopy.get(), info, sizeof(tagTavu_UserManageInfo));
    if (language) {
        m_language.strRightNameList.clear();
        m_language.strRightLanguageList.clear();
        // Both lists are cut to the shorter length so that they stay paired by index: five names
        // with three texts give three pairs.
        const int n = qMin(language->strRightNameList.size(), language->strRightLanguageList.size());
        for (int i = 0; i < n; ++i) {
            m_language.strRightNameList << language->strRightNameList.at(i);
            m_language.strRightLanguageList << language->strRightLanguageList.at(i);
        }
    }
}

void CAccountDialog::release()
{
    if (!m_request.empty()) {
        // Writing through a volatile pointer keeps the compiler from dropping the zeroing of
        // memory that is about to be freed.
        volatile char* p = m_request.data();
        for (size_t i = 0; i < m_request.size(); ++i)
            p[i] = 0;
    }
    // Swapping with an empty vector gives the storage back, whereas clear() would keep the
    // capacity. A repeated release finds the buffer empty and does nothing more.
    std::vector<char>().swap(m_request);
    m_pCopy.reset();
}

// False means that there was no request or that the right was refused. Any other result gives
// true, so true alone does not tell that the device has applied the change.
bool CAccountDialog::sendRequest(int nCommand)
{
    if (m_request.empty())
        return false;
    const int result = CGlobalLogic::Instance()->saveDeviceConfig(m_lDevice, m_nChannel, nCommand, m_request.data(),
                                                                  int(m_request.size()));
    // Refused for a missing right: the operator is told, and no answer will come.
    return !CRightCheck::refused(result);
}

// An ampersand is refused only at the front, the other characters anywhere: "a&b" passes, "&ab"
// and "a.b" do not. Trimming serves the test alone, so the caller still holds the untrimmed name.
bool CAccountDialog::isTrueName(const QString& name, const QString& notice)
{
    const QByteArray bytes = name.trimmed().toLocal8Bit();
    bool refused = bytes.isEmpty() || bytes.at(0) == '&';
    for (char c : bytes)
        if (c == '.' || c == '[' || c == ']' || c == '%' || c == '"' || c == '\\')
            refused = true;
    if (refused)
        FancyMessageBox::showMessage(notice);
    return !refused;
}

QString CAccountDialog::resultText(int result, const QString& failText)
{
    switch (result) {
    case Tavu_Account_UnknownError: return tr("Unknown Error!");
    case Tavu_Account_UserExists: return tr("The User is Existing!");
    case Tavu_Account_GroupExists: return tr("This Group is Existing!");
    case Tavu_Account_UserNotExist: return tr("The User is not Existing!");
    case Tavu_Account_PasswordError: return tr("The Password is Error!");
    case Tavu_Account_UserReserved: return tr("The User is Reserved!");
    default: return failText;
    }
}

int CAccountDialog::rightCount(const tagTavu_UserManageInfo* info)
{
    return info ? rightCount(info->nRightNum) : 0;
}

// Clamped to 0..50 for use as a loop bound: 70 gives 50, and -1 or a null info gives 0.
int CAccountDialog::groupCount(const tagTavu_UserManageInfo* info)
{
    return info ? qBound(0, info->nGroupNum, 50) : 0;
}

int CAccountDialog::userCount(const tagTavu_UserManageInfo* info)
{
    return info ? qBound(0, info->nUserNum, 60) : 0;
}

void CAccountDialog::setupRightsView(QTableView* view)
{
    // The model comes first because the header has no columns to size until it is set.
    view->setModel(m_pRights);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setColumnWidth(0, scaled(70));
    view->setColumnWidth(1, scaled(300));
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSortIndicatorShown(true);
    view->verticalHeader()->hide();
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    view->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
}

void CAccountDialog::setRightRows(const QStringList& names)
{
    // Removing the rows keeps the column headers, which the model's clear() would drop too.
    m_pRights->removeRows(0, m_pRights->rowCount());
    // Row k stands for names.at(k) and shows k + 1, so tick states are read back by the index in
    // the same list.
    for (int k = 0; k < names.size(); ++k) {
        auto* number = new QStandardItem(QString::number(k + 1));
        number->setTextAlignment(Qt::AlignCenter);
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        auto* text = new QStandardItem(m_language.displayText(names.at(k)));
        text->setTextAlignment(Qt::AlignCenter);
        m_pRights->insertRow(k, {number, text});
    }
}

// A row outside the table is ignored here, and rowChecked reports it as unticked.
void CAccountDialog::setRowChecked(int row, bool checked)
{
    if (QStandardItem* item = m_pRights->item(row, 0))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool CAccountDialog::rowChecked(int row) const
{
    const QStandardItem* item = m_pRights->item(row, 0);
    return item && item->checkState() == Qt::Checked;
}

void CAccountDialog::onIsSelectAll(int state)
{
    // Only the fully checked state ticks the rows; a partially checked box unticks them as well.
    for (int row = 0; row < m_pRights->rowCount(); ++row)
        setRowChecked(row, state == Qt::Checked);
}

void CAccountDialog::updateOk(bool valid)
{
    if (m_pOk)
        m_pOk->setEnabled(valid);
}
