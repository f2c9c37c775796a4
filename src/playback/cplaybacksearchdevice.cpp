/*
 * Builds a search form and turns a press of "Search" into a series of queryRecord signals.
 * onSearch first asks listeners whether a download or search is running, then checks the time span
 * against the panel type, announces the search and checks the channels. The start marker and the
 * channel queries both go through onGetedSearchedChannel, which reads the form again for type and
 * stream. The panel type, set by onChangeRecordPannelType, decides which checks and codes apply: 1
 * is the time line and 2 the picture tiles.
 */
#include "playback/cplaybacksearchdevice.h"

#include "models/cdevicetreewidget.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>

// The position of a text is its code. Codes 0 to 5 have their picture counterparts seven higher,
// such as 1 and 8, while 6 pairs with 14. Moving a text breaks the mapping in onSearch and
// onGetedSearchedChannel.
QStringList CPlaybackSearchDevice::recordTypeNames()
{
    return {tr("All"),        tr("IOAlarm"),     tr("MotionAlarm"),    tr("Regular"),    tr("Manual"),
            tr("Key"),        tr("Video Analyse"), tr("AllPic"),       tr("IOAlarmPic"), tr("MotionAlarmPic"),
            tr("RegularPic"), tr("ManualPic"),   tr("IdximgPic"),      tr("CarNoPic"),   tr("VideoAnalysePic")};
}

QIcon CPlaybackSearchDevice::typeSwatch(int nSkinColor)
{
    // The skin's swatch picture gives the size; it is painted over in the type's colour.
    QPixmap pixmap(CStyleManager::styleDir() + QStringLiteral("/buttons/skin.png"));
    if (pixmap.isNull())
        return QIcon();
    pixmap.fill(nSkinColor < 0 ? QColor(Qt::transparent) : CStyleManager::color(nSkinColor));
    return QIcon(pixmap);
}

void CPlaybackSearchDevice::setUpDateEdit(QDateTimeEdit* edit, const QTime& time)
{
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Stepping the editor with the arrows starts on the day instead of the year.
    edit->setCurrentSection(QDateTimeEdit::DaySection);
    edit->setCalendarPopup(true);
    // Qt gives a calendar widget only when the popup is on and the format shows a date, so both
    // must be set before this line.
    if (edit->calendarWidget())
        edit->calendarWidget()->setLocale(CMainIni::currentLocal());
    edit->setFixedHeight(scaled(25));
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    edit->setDateTime(QDateTime(QDate::currentDate(), time));
}

QLabel* CPlaybackSearchDevice::makeFormLabel(const QString& text, QWidget* parent)
{
    QLabel* label = new QLabel(text, parent);
    label->setFixedWidth(scaled(45));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

// The button comes without a connection; the panel that asks for it must connect clicked itself.
QToolButton* CPlaybackSearchDevice::makeSearchButton(QWidget* parent)
{
    QToolButton* button = new QToolButton(parent);
    button->setText(tr("Search"));
    button->setObjectName(QStringLiteral("CommonToolButton"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(scaled(30));
    return button;
}

CPlaybackSearchDevice::CPlaybackSearchDevice(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaybackSearchDevice"));
    m_typeNames = recordTypeNames();

    QGridLayout* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(scaled(5));

    m_pDeviceTree = new CDeviceTreeWidget(this, DeviceTree_PlaybackDevice);
    m_pDeviceTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pDeviceTree->setMinimumWidth(scaled(205));
    layout->addWidget(m_pDeviceTree, 0, 0, 1, 3);

    QGridLayout* radios = new QGridLayout;
    radios->setHorizontalSpacing(scaled(10));
    radios->setVerticalSpacing(scaled(10));
    m_pMain = new QRadioButton(tr("Main"), this);
    m_pExtra = new QRadioButton(tr("Extra"), this);
    m_pVideo = new QRadioButton(tr("Video"), this);
    m_pPicture = new QRadioButton(tr("Picture"), this);
    radios->addWidget(m_pMain, 0, 0);
    radios->addWidget(m_pExtra, 0, 1);
    radios->addWidget(m_pVideo, 1, 0);
    radios->addWidget(m_pPicture, 1, 1);
    layout->addLayout(radios, 1, 1, 2, 2);
    // All four radio buttons share one parent and would otherwise exclude one another. Two groups
    // allow one choice of stream and, apart from it, one of video or picture.
    m_pStreamGroup = new QButtonGroup(this);
    m_pStreamGroup->addButton(m_pMain, 0);
    m_pStreamGroup->addButton(m_pExtra, 1);
    m_pMain->setChecked(true);
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->addButton(m_pVideo, 0);
    m_pModeGroup->addButton(m_pPicture, 1);
    m_pVideo->setChecked(true);

    m_pTypeList = new QComboBox(this);
    m_pTypeList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pTypeList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pTypeList->setIconSize(QSize(20, 20));
    // Colours stand in the order of type codes 0 to 6; -1 gives "All" a transparent swatch.
    static const int kColours[7] = {-1, RecordIOAlarm, RecordMotion, RecordRegular, RecordMannal, RecordKey,
                                    RecordCustom};
    // The code is stored as item data, and the search reads it from there, so changing a caption
    // does not change what is searched.
    for (int i = 0; i < 7; ++i)
        m_pTypeList->addItem(typeSwatch(kColours[i]), m_typeNames.at(i), i);
    m_pTypeList->setCurrentIndex(0);
    layout->addWidget(makeFormLabel(tr("Type"), this), 3, 0);
    layout->addWidget(m_pTypeList, 3, 1, 1, 2);

    // The default span is the whole of today, which also meets the one-day rule of the time line.
    m_pBeginEdit = new QDateTimeEdit(this);
    setUpDateEdit(m_pBeginEdit, QTime(0, 0, 0));
    m_pEndEdit = new QDateTimeEdit(this);
    setUpDateEdit(m_pEndEdit, QTime(23, 59, 59));
    layout->addWidget(makeFormLabel(tr("Begin"), this), 4, 0);
    layout->addWidget(m_pBeginEdit, 4, 1, 1, 2);
    layout->addWidget(makeFormLabel(tr("End"), this), 5, 0);
    layout->addWidget(m_pEndEdit, 5, 1, 1, 2);

    m_pSearch = makeSearchButton(this);
    layout->addWidget(m_pSearch, 6, 0, 1, 3);

    connect(m_pSearch, SIGNAL(clicked()), this, SLOT(onSearch()));
    connect(m_pVideo, SIGNAL(clicked()), this, SLOT(onRadioVideoClicked()));
    connect(m_pPicture, SIGNAL(clicked()), this, SLOT(onRadioPictureClicked()));
}

bool CPlaybackSearchDevice::pictureMode() const
{
    return m_pPicture->isChecked();
}

void CPlaybackSearchDevice::onSearch()
{
    // Listeners write their answer through the reference during the emit, so they must be
    // connected directly. With no listener the value stays false and the search goes on.
    bool downloading = false;
    emit isDownloading(downloading);
    if (downloading) {
        FancyMessageBox::showMessage(tr("Some record is downloading, please wait"));
        return;
    }
    const bool picture = pictureMode();
    bool searching = false;
    emit isSearching(searching);
    if (searching) {
        FancyMessageBox::showMessage(tr("Some record is searching, please wait"));
        return;
    }
    // Equal times are refused too, so a span covers at least one second.
    if (m_pBeginEdit->dateTime().toTime_t() >= m_pEndEdit->dateTime().toTime_t()) {
        FancyMessageBox::showMessage(tr("The begin time should be earlier than the end time!"));
        return;
    }
    if (m_nRecordPanelType == 1 && picture) {
        FancyMessageBox::showMessage(tr("Time mode can only search record!"));
        return;
    }
    if (m_nRecordPanelType == 1 && m_pEndEdit->date() != m_pBeginEdit->date()) {
        FancyMessageBox::showMessage(tr("Time mode can only search a day of record!"));
        // The end date is corrected, but this press still stops, so the operator sees the changed
        // span before searching again.
        m_pEndEdit->setDate(m_pBeginEdit->date());
        return;
    }

    // Starts at -1, so the first search is number 0. The queries of one search carry this number.
    ++m_nQueryCounter;
    const int item = m_pTypeList->currentData().toInt();
    // Picture codes lie seven above the list's own: item 1 gives 8 and item 5 gives 12, but item 6
    // gives 14. onGetedSearchedChannel repeats this mapping, so both must change together.
    const int code = picture ? (item == 6 ? 14 : item + 7) : item;
    // Both signals go out before the channels are checked, so listeners get them even if the
    // search then stops there. A press refused earlier sends neither.
    emit recordTypeSearch(code);
    emit preSearchRecord();

    const QList<SELECT_CHANNEL> channels = m_pDeviceTree->getSelectedChannels();
    // The limit equals the nine rows of CPlaybackRecordTime, so each channel of a full search
    // finds a row.
    if (channels.size() > MaxSearchChannels) {
        FancyMessageBox::showMessage(
            QStringLiteral("%1 %2")
                .arg(tr("the selected channel is too much, the selected channel cann't more the"))
                .arg(MaxSearchChannels));
        return;
    }
    if (channels.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select Some Channels Please!"));
        return;
    }
    if (m_nRecordPanelType == 2 && channels.size() != 1) {
        FancyMessageBox::showMessage(tr("Select One Channel Please!"));
        return;
    }

    // The marker must precede the channel queries, as it tells the receiver that a new search
    // begins. Its channel number 0 is only a filler.
    onGetedSearchedChannel(SearchStartMarker, 0);
    for (const SELECT_CHANNEL& channel : channels) {
        Tavu_DeviceInfo info;
        const int result = CGlobalLogic::Instance()->getDeviceInfo(channel.lDeviceID, &info);
        if (result != 0 && info.lOnline < 1) {
            FancyMessageBox::showMessage(
                QStringLiteral("%1 %2").arg(CRecordText::read(info.szDevName), tr("Off Line")));
            // Only this channel is left out; the loop goes on with the others.
            continue;
        }
        onGetedSearchedChannel(channel.lDeviceID, channel.nChannel);
    }
    emit noticeHasSelectedChannels(true);
}

void CPlaybackSearchDevice::onGetedSearchedChannel(long lDevID, int nChannel)
{
    int stream = m_pExtra->isChecked() ? 1 : 0;
    int code = m_pTypeList->currentData().toInt();
    // The tiles use one fixed code, whatever the type list shows.
    if (m_nRecordPanelType == 2) {
        code = PictureTileCode;
    } else {
        if (pictureMode()) {
            code = code == 6 ? 14 : code + 7;
            // Picture queries go out with stream 0, whichever stream button is checked.
            stream = 0;
        }
        // onSearch sends the marker through here first, so a counter standing at 10 returns to 0
        // before the marker is emitted, and the channel queries after it carry 0 as well.
        if (m_nQueryCounter == 10)
            m_nQueryCounter = 0;
    }
    emit queryRecord(lDevID, nChannel, m_pBeginEdit->dateTime(), m_pEndEdit->dateTime(), code, m_nQueryCounter,
                     stream);
}

void CPlaybackSearchDevice::onChangeRecordPannelType(int nType)
{
    m_nRecordPanelType = nType;
    // Brings the span to one day at once, so that onSearch does not refuse it for its dates.
    if (nType == 1)
        m_pEndEdit->setDate(m_pBeginEdit->date());
    const bool tiles = nType == 2;
    for (QRadioButton* button : {m_pMain, m_pExtra, m_pVideo, m_pPicture})
        button->setVisible(!tiles);
    m_pTypeList->setEnabled(!tiles);
    // The time line takes video records only, so the picture choice is hidden and video is
    // checked. setChecked does not emit clicked, so the slot is called by hand to restore the
    // caption and the stream buttons.
    if (nType == 1) {
        m_pPicture->setVisible(false);
        m_pVideo->setChecked(true);
        onRadioVideoClicked();
    }
}

// Undoes onRadioPictureClicked: entry 5 gets its video caption back and the stream can be chosen
// again.
void CPlaybackSearchDevice::onRadioVideoClicked()
{
    m_pTypeList->setItemText(5, m_typeNames.at(5));
    m_pMain->setVisible(true);
    m_pExtra->setVisible(true);
}

// Entry 5 is searched as code 5 + 7 = 12 in picture mode, so it shows that code's text. Pictures
// offer no stream choice, so the buttons are hidden and Main is checked, which is also what a
// return to video starts from.
void CPlaybackSearchDevice::onRadioPictureClicked()
{
    m_pTypeList->setItemText(5, m_typeNames.at(12));
    m_pMain->setVisible(false);
    m_pExtra->setVisible(false);
    m_pMain->setChecked(true);
}
