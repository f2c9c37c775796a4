/*
 * Lays out a channel tree, a record type list, two time editors and a Search button, and turns one
 * click into a series of queries. onSearch checks the time range and the number of ticked
 * channels, then emits preSearchRecord before getSelectedChannels, so the owner can drop earlier
 * results before new queries start. The tree answers through channelSelected, and
 * onGetedSearchedChannel turns each answer into a queryRecord with the times and type then in the
 * form. The panel type set by onChangeRecordPannelType decides whether a range may cross midnight.
 */
#include "playback/cplaybacksearchlocal.h"

#include "models/cdevicetreewidget.h"
#include "core/cmainini.h"
#include "playback/cplaybacksearchdevice.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

CPlaybackSearchLocal::CPlaybackSearchLocal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaybackSearchLocal"));

    QGridLayout* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(static_cast<int>(5 * CMainIni::GetGuiScale()));

    m_pDeviceTree = new CDeviceTreeWidget(this, DeviceTree_PlaybackLocal);
    m_pDeviceTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pDeviceTree->setMinimumWidth(static_cast<int>(205 * CMainIni::GetGuiScale()));
    layout->addWidget(m_pDeviceTree, 0, 0, 1, 2);

    m_pTypeList = new QComboBox(this);
    m_pTypeList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pTypeList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pTypeList->setIconSize(QSize(20, 20));
    // The last argument is the item data, the code that queryRecord carries; it is separate from
    // the Record constant that picks the swatch.
    m_pTypeList->addItem(CPlaybackSearchDevice::typeSwatch(-1), tr("All"), 0);
    m_pTypeList->addItem(CPlaybackSearchDevice::typeSwatch(RecordIOAlarm), tr("IOAlarm"), 1);
    m_pTypeList->addItem(CPlaybackSearchDevice::typeSwatch(RecordMotion), tr("Smart alert"), 2);
    m_pTypeList->addItem(CPlaybackSearchDevice::typeSwatch(RecordRegular), tr("Regular"), 3);
    m_pTypeList->addItem(CPlaybackSearchDevice::typeSwatch(RecordMannal), tr("Manual"), 4);
    layout->addWidget(CPlaybackSearchDevice::makeFormLabel(tr("Type"), this), 2, 0);
    layout->addWidget(m_pTypeList, 2, 1);

    m_pBeginEdit = new QDateTimeEdit(this);
    CPlaybackSearchDevice::setUpDateEdit(m_pBeginEdit, QTime(0, 0, 0));
    m_pEndEdit = new QDateTimeEdit(this);
    CPlaybackSearchDevice::setUpDateEdit(m_pEndEdit, QTime(23, 59, 59));
    layout->addWidget(CPlaybackSearchDevice::makeFormLabel(tr("Begin"), this), 3, 0);
    layout->addWidget(m_pBeginEdit, 3, 1);
    layout->addWidget(CPlaybackSearchDevice::makeFormLabel(tr("End"), this), 4, 0);
    layout->addWidget(m_pEndEdit, 4, 1);

    m_pSearch = CPlaybackSearchDevice::makeSearchButton(this);
    layout->addWidget(m_pSearch, 5, 0, 1, 2);

    setCurrentRecordType(0);

    connect(m_pSearch, SIGNAL(clicked()), this, SLOT(onSearch()));
    connect(this, SIGNAL(getSelectedChannels()), m_pDeviceTree, SLOT(onGetSelectedChannels()));
    connect(m_pDeviceTree, SIGNAL(channelSelected(long,int)), this, SLOT(onGetedSearchedChannel(long,int)));
    connect(m_pDeviceTree, SIGNAL(noticeHasSelectedChannels(bool)), this, SIGNAL(noticeHasSelectedChannels(bool)));
}

// findData gives -1 for a code no item carries, so 7 selects item 0, "All".
void CPlaybackSearchLocal::setCurrentRecordType(int nCode)
{
    const int index = m_pTypeList->findData(nCode);
    m_pTypeList->setCurrentIndex(index < 0 ? 0 : index);
}

void CPlaybackSearchLocal::onSearch()
{
    // Equal times are refused too, compared in whole seconds.
    if (m_pBeginEdit->dateTime().toTime_t() >= m_pEndEdit->dateTime().toTime_t()) {
        FancyMessageBox::showMessage(tr("The begin time should be earlier than the end time!"));
        return;
    }
    // Panel type 1 takes a single day: an end on 5 May with a begin on 3 May moves to 3 May, keeps
    // its time of day, and the user must press Search again.
    if (m_nRecordPanelType == 1 && m_pEndEdit->date() != m_pBeginEdit->date()) {
        FancyMessageBox::showMessage(tr("Time mode can only search a day of record!"));
        m_pEndEdit->setDate(m_pBeginEdit->date());
        return;
    }
    // The count is checked before any signal goes out, so a refused search leaves the earlier
    // results alone.
    const int count = m_pDeviceTree->getSelectedChannels().size();
    if (count > MaxSearchChannels) {
        FancyMessageBox::showMessage(QStringLiteral("%1 %2 %3")
                                         .arg(tr("Maximum"))
                                         .arg(MaxSearchChannels)
                                         .arg(tr("channels playback is supported")));
        return;
    }
    if (count == 0) {
        FancyMessageBox::showMessage(tr("Select Some Channels Please!"));
        return;
    }
    emit preSearchRecord();
    emit getSelectedChannels();
}

void CPlaybackSearchLocal::onGetedSearchedChannel(long lDevID, int nChannel)
{
    emit queryRecord(lDevID, nChannel, m_pBeginEdit->dateTime(), m_pEndEdit->dateTime(),
                     m_pTypeList->currentData().toInt());
}

// Pulls the end date to the begin date at once on a switch to type 1; onSearch repeats the check
// because the dates can be edited afterwards.
void CPlaybackSearchLocal::onChangeRecordPannelType(int nType)
{
    m_nRecordPanelType = nType;
    if (nType == 1)
        m_pEndEdit->setDate(m_pBeginEdit->date());
}
