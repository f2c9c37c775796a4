/*
 * Builds a frameless dialog from a block of channel names, one line edit per channel, and hands
 * the block back with the operator's changes. setDataInfo has to come first, since it copies the
 * block and creates the edits; getDataInfo then moves changed texts into the copy and the copy to
 * the caller. An edit's position in m_edits is its channel's index in the block, which ties the
 * two calls together. OK and Cancel just end the dialog with their result and write no names.
 * Dragging, title and corners come from the shared box-dialog helpers, as a frameless window gets
 * none from the system.
 */
#include "deviceconfig/media/cchannelnameset.h"

#include "core/crecordtext.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cboxdialoglook.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"

#include <QBitmap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <climits>
#include <cstring>

CChannelNameSet::CChannelNameSet(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Zeroed here so that getDataInfo hands out empty names rather than stray bytes when no name
    // block was given.
    std::memset(&m_names, 0, sizeof m_names);
    setObjectName(QStringLiteral("BoxDialog_CChannelNameSet"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("ChannelName Setting"));
}

// Meant to run once per dialog: it installs the dialog's layout, of which a widget takes one, and
// appends to m_edits without clearing it. A null pNames leaves the names as they are.
int CChannelNameSet::setDataInfo(const tagTavu_ChannelNameConfigAll* pNames, const unsigned char* pDecoder,
                                 const unsigned char* pStatus, int nChannels, int nAnalogCount, int nDigitalCount)
{
    if (pNames)
        std::memcpy(&m_names, pNames, sizeof m_names);
    // A block that is given must hold at least DecoderBytes or StatusBytes, because that many
    // bytes are copied; a null one becomes zeros of the same size.
    m_decoder = pDecoder ? QByteArray(reinterpret_cast<const char*>(pDecoder), DecoderBytes)
                         : QByteArray(DecoderBytes, '\0');
    m_status = pStatus ? QByteArray(reinterpret_cast<const char*>(pStatus), StatusBytes) : QByteArray(StatusBytes, '\0');
    m_nChannels = CRecordFields::clampCount(nChannels, Channels);
    m_nAnalog = nAnalogCount;
    m_nDigital = nDigitalCount;

    auto* grid = new QGridLayout(this);
    CFixedSize::margins(grid, 40, 60, 40, 20);
    grid->setSpacing(scaled(10));
    for (int i = 0; i < m_nChannels; ++i) {
        auto* label = new QLabel(tr("ChannelName") + QString::number(i + 1), this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("lineEditChannelName%1").arg(i));
        CFixedSize::size({label}, 80, 25);
        CFixedSize::size({edit}, 120, 25);
        // Set before the signal is connected, so a stored name raises no length warning. setText
        // also clears the edit's modified mark, on which getDataInfo relies.
        edit->setText(CRecordFields::text(m_names.szName[i]));
        // Channel 5 (i = 4) goes to row 2, columns 0 and 1; channel 6 (i = 5) to the same row,
        // columns 3 and 4, with the gap between them in column 2.
        const int row = i / 2;
        if (i % 2 == 0) {
            grid->addWidget(label, row, 0);
            grid->addWidget(edit, row, 1);
            auto* gap = new QWidget(this);
            CFixedSize::size({gap}, 30, 25);
            grid->addWidget(gap, row, 2);
        } else {
            grid->addWidget(label, row, 3);
            grid->addWidget(edit, row, 4);
        }
        connect(edit, &QLineEdit::textChanged, this, &CChannelNameSet::onChannelNameChanged);
        m_edits << edit;
    }
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(scaled(10));
    auto* left = new QWidget(this);
    left->setFixedHeight(scaled(30));
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* ok = new QToolButton(this);
    ok->setText(tr("OK"));
    auto* cancel = new QToolButton(this);
    cancel->setText(tr("Cancel"));
    for (QToolButton* b : {ok, cancel}) {
        b->setObjectName(QStringLiteral("CommonToolButton"));
        CFixedSize::size({b}, 75, 25);
    }
    auto* right = new QWidget(this);
    right->setFixedHeight(scaled(25));
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttons->addWidget(left);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(right);
    // The row count is rounded up: 5 channels fill rows 0 to 2, so the buttons go to row (5 + 1) /
    // 2 = 3.
    grid->addLayout(buttons, (m_nChannels + 1) / 2, 0, 1, 5);
    connect(ok, &QToolButton::clicked, this, &CChannelNameSet::onBtnOk);
    connect(cancel, &QToolButton::clicked, this, &CChannelNameSet::onBtnCancel);
    return 1;
}

int CChannelNameSet::getDataInfo(tagTavu_ChannelNameConfigAll* pOut)
{
    for (int i = 0; i < m_edits.size(); ++i) {
        // A name the operator did not change keeps its bytes, also one that lacks its terminator.
        QLineEdit* edit = m_edits.at(i);
        if (edit->isModified())
            CRecordFields::setText(m_names.szName[i], edit->text());
    }
    if (pOut)
        std::memcpy(pOut, &m_names, sizeof m_names);
    return 1;
}

// Only warns. The text stays in the edit, and getDataInfo cuts it when the names are collected.
void CChannelNameSet::onChannelNameChanged(const QString& strText)
{
    // Measured without a cut, against the 63 bytes that leave room for the terminator: a size of
    // 63 passes, 64 warns.
    if (CRecordText::cut(strText, INT_MAX).size() > NameBytes - 1)
        FancyMessageBox::showMessage(tr("The channel name is too long!"));
}

void CChannelNameSet::onBtnOk()
{
    accept();
}

void CChannelNameSet::onBtnCancel()
{
    reject();
}

void CChannelNameSet::mousePressEvent(QMouseEvent* event)
{
    // The offset noted here is what mouseMoveEvent uses to move the window.
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
}

void CChannelNameSet::mouseMoveEvent(QMouseEvent* event)
{
    CBoxDialogLook::moved(this, event, m_dragOffset);
}

void CChannelNameSet::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CChannelNameSet::resizeEvent(QResizeEvent* event)
{
    // These editing dialogs keep corners of their own, whatever the skin's box dialogs use.
    setMask(CBoxDialogLook::roundedMask(size(), CornerRadius));
    QDialog::resizeEvent(event);
}

void CChannelNameSet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
