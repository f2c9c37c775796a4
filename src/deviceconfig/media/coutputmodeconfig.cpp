/*
 * A device's answer enters through onUpdateConfig, which fills the form from the shared record and
 * lays the draggable labels and region masks over the picture area; onSaveConfig goes the other
 * way and writes the form back into that record before passing it on. Both work on the entry
 * m_nShownChannel, -1 meaning that no entry is on show. Placing also notes where every label and
 * mask landed, so a save leaves the stored coordinates of unmoved ones untouched. Whether a row
 * takes part in loading and saving is carried by its widget's hidden state, which applyVisibility
 * sets and shown() reads. The background picture has its own path: showing the page emits
 * capture(), and onUpdateCapturePic takes the file.
 */
#include "deviceconfig/media/coutputmodeconfig.h"
#include "ui_cencodeoverlayconfig.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "deviceconfig/frame/cchannelselector.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/media/cchannelnameset.h"
#include "deviceconfig/media/cosdinfodlg.h"
#include "deviceconfig/media/cosdinfowidget.h"
#include "deviceconfig/media/coverplayosdwidget.h"
#include "deviceconfig/media/ctitlebitmap.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cfixedsize.h"
#include "widgets/cpicturecoords.h"
#include "widgets/cregionalcoveragewidget.h"
#include "widgets/fancymessagebox.h"
#include "core/cpicturereader.h"

#include <QGridLayout>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace {

// The initialiser runs during static initialisation, so the page is registered without other code
// naming the class; a page is built only when the lambda is called.
const bool cOutputModeConfigRegistered = CConfigPageRegistry::add({ConfigFunction_Overlay},
                                                 [](QWidget* parent) { return new COutputModeConfig(parent); });

// TitleKind and TimeKind are also handed to the COverplayOSDWidget constructor, so their values
// matter outside this file. OsdKind belongs to the separate COsdInfoWidget.
enum { TitleKind = 0, TimeKind = 1, OsdKind = 2 };

// Measures the text in bytes, as the name limit is one of bytes and a character may take several.
// The INT_MAX limit means that nothing is cut off before the size is taken.
int bytesOf(const QString& text)
{
    return CRecordText::cut(text, INT_MAX).size();
}

float scale()
{
    return CMainIni::GetGuiScale();
}

} // namespace

// The order matters: setupUi makes the widgets that limitUi and the connections use, and
// connecting after it keeps the form's initial states from running the slots, some of which create
// labels.
COutputModeConfig::COutputModeConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CEncodeOverlayConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_COutputModeConfig"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, scaled(30), 0);
    grid->setSpacing(scaled(10));

    m_pContainer = new QWidget(this);
    ui->setupUi(m_pContainer);
    limitUi();
    grid->addWidget(m_pContainer, 0, 0, 4, 12);

    m_pApply = new QToolButton(this);
    m_pApply->setText(tr("Apply"));
    m_pOk = new QToolButton(this);
    m_pOk->setText(tr("OK"));
    m_pCancel = new QToolButton(this);
    m_pCancel->setText(tr("Cancel"));
    for (QToolButton* b : {m_pApply, m_pOk, m_pCancel})
        CFixedSize::size({b}, 75, 25);
    grid->addWidget(m_pApply, 7, 9);
    grid->addWidget(m_pOk, 7, 10);
    grid->addWidget(m_pCancel, 7, 11);
    wireButtons(m_pApply, m_pOk, m_pCancel);

    // This limit counts characters; onChannelNameChanged applies the stricter limit in bytes.
    ui->lineEditChannelName->setMaxLength(NameBytes);
    m_pRecord = initRecord<tagTavu_ChannelTitleConfig>(Tavu_Cfg_ChannelTitle);
    m_pChannels = new CChannelSelector(ui->comboBoxCho, this, CChannelSelector::WithAll);

    connect(ui->toolButtonAddReginMask, &QToolButton::clicked, this, &COutputModeConfig::onAddReginMask);
    connect(ui->checkBoxReginMaskOverLay, &QCheckBox::stateChanged, this, &COutputModeConfig::onReginMaskStateChanged);
    connect(ui->checkBoxEnableChannel, &QCheckBox::stateChanged, this, &COutputModeConfig::onChannelStateChanegd);
    connect(ui->checkBoxOsd, &QCheckBox::stateChanged, this, &COutputModeConfig::onOsdStateChanged);
    connect(ui->checkBoxEnableTime, &QCheckBox::stateChanged, this, &COutputModeConfig::onTimeStateChanged);
    connect(ui->lineEditChannelName, &QLineEdit::textChanged, this, &COutputModeConfig::onChannelNameChanged);
    connect(ui->toolButtonChannelNameSetting, &QToolButton::clicked, this, &COutputModeConfig::onChannelNameSetting);
    connect(ui->btnSetOsd, &QToolButton::clicked, this, &COutputModeConfig::onOsdInfoSetting);
    // Under a parent of another type the cast gives null, and the device and channel keep their
    // initial 0 here.
    if (auto* frame = qobject_cast<CDeviceConfigWidget*>(parent)) {
        connect(frame, &CDeviceConfigWidget::deviceChanged, this, &COutputModeConfig::onDeviceChanged);
        // The frame makes the page when it is first asked for: it starts from the frame's binding.
        onDeviceChanged(frame->currentDeviceID(), frame->currentChannel());
    }
    // The three buttons now share one object name, which a single style sheet selector can match.
    // The ui pointers still work, but findChild with the designed names no longer finds them.
    for (QToolButton* b : {ui->toolButtonChannelNameSetting, ui->toolButtonAddReginMask, ui->btnSetOsd})
        b->setObjectName(QStringLiteral("CommonToolButton"));
}

// The ui object only holds pointers; the widgets themselves are deleted by their Qt parents.
COutputModeConfig::~COutputModeConfig()
{
    delete ui;
}

void COutputModeConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout_4, 20, 30, 20, 10);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    ui->horizontalLayout_3->setSpacing(scaled(10));
    CFixedSize::size({ui->Video}, 550, 500);
    CFixedSize::size({ui->label}, 100, 22);
    CFixedSize::size({ui->lineEditChannelName}, 120, 22);
    CFixedSize::size({ui->toolButtonChannelNameSetting, ui->btnSetOsd}, 75, 25);
    CFixedSize::size({ui->toolButtonAddReginMask}, 25, 25);
    CFixedSize::size({ui->comboBoxResolution}, 140, 22);
    CFixedSize::height({ui->checkBoxEnableChannel, ui->checkBoxEnableTime, ui->checkBoxRecordStatus,
                        ui->checkBoxAlarmStatus, ui->checkBoxAntiShake, ui->checkBoxReginMaskOverLay, ui->checkBoxOsd},
                       22);
    ui->horizontalSliderTransparency->setMaximumWidth(scaled(150));
    CFixedSize::height({ui->horizontalSliderTransparency}, 25);
}

QRect COutputModeConfig::getVideoArea() const
{
    // The container sits at the page's top-left corner: the label's geometry in it is the page's.
    return ui->Video->geometry().translated(m_pContainer->pos());
}

// Gives null for an index outside 0 to 3, and also for a valid one until onShowRegionMask has
// created the masks.
CRegionalCoverageWidget* COutputModeConfig::mask(int nIndex) const
{
    return nIndex >= 0 && nIndex < Masks ? m_pMask[nIndex] : nullptr;
}

// Asks for the widget's own hidden flag rather than isVisible(), which is false for every child
// while the page is off screen. An answer that arrives then still fills the right rows.
bool COutputModeConfig::shown(const QWidget* widget) const
{
    return !widget->isHidden();
}

// Analog channels take their entries first and digital ones get what is left, so the sum never
// passes the 64 entries: 60 analog and 10 digital channels count as 64.
int COutputModeConfig::channelTotal() const
{
    const int analog = CRecordFields::clampCount(m_pRecord->nAnalogChannels, Channels);
    const int digital = CRecordFields::clampCount(m_pRecord->nDigitalChannels, Channels - analog);
    return analog + digital;
}

void COutputModeConfig::onEnableAllControl(bool bEnable)
{
    // Cancel stays usable after a failed read.
    enableInputs(bEnable, {m_pCancel});
}

void COutputModeConfig::showEvent(QShowEvent* event)
{
    // Each show asks for a new snapshot, because hideEvent has cleared the last one and dropped
    // its file.
    emit capture();
    CConfigPageBase::showEvent(event);
}

void COutputModeConfig::hideEvent(QHideEvent* event)
{
    ui->Video->setPixmap(QPixmap());
    dropPicture();
    CConfigPageBase::hideEvent(event);
}

// Clearing the path makes a second call do nothing, so hiding the page twice or hiding it without
// a picture is harmless.
void COutputModeConfig::dropPicture()
{
    if (m_strPicture.isEmpty())
        return;
    CFuncWidgetManager::removeSnapshot(m_strPicture); // only files of the capture folder
    m_strPicture.clear();
}

void COutputModeConfig::onUpdateCapturePic(QString strPath)
{
    if (!isVisible())
        return; // a snapshot for another page
    QString refusal;
    const QPixmap picture = QPixmap::fromImage(CPictureReader::read(strPath, &refusal));
    if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
    // The picture is stretched to fill the area without keeping its proportions, since label and
    // mask positions are scaled separately by the area's width and height and would otherwise not
    // match the video. An unreadable picture empties the area instead of leaving the previous one.
    ui->Video->setPixmap(picture.isNull() ? QPixmap()
                                          : picture.scaled(ui->Video->size(), Qt::IgnoreAspectRatio,
                                                           Qt::FastTransformation));
    // The previous file is dropped only when the path differs; with the same path this would
    // remove the file just shown. The path is kept even when reading failed, so that file is
    // dropped later too.
    if (strPath != m_strPicture) {
        dropPicture();
        m_strPicture = strPath;
    }
}

void COutputModeConfig::onSliderValueChanged(int nValue)
{
    ui->label_5->setText(QStringLiteral("%1").arg(nValue));
}

// Chooses the rows from the raw channel of the answer, where a negative one means the whole
// device. With 4 analog and 2 digital channels, channel 3 gets the name, display and mask rows,
// channel 5 only the name, and channel 6 changes nothing. A combined record shows the channel rows
// and the device rows together.
void COutputModeConfig::applyVisibility(int nChannel)
{
    const int analog = CRecordFields::clampCount(m_pRecord->nAnalogChannels, Channels);
    const int total = channelTotal();
    const bool osdFlag = CRecordFields::flag(m_pRecord->bOsdSupport);
    bool name = false, display = false, masks = false, osd = false, device = false;
    if (CRecordFields::flag(m_pRecord->bCombined)) {
        name = display = masks = device = true;
        osd = osdFlag;
    } else if (nChannel < 0) {
        device = true;
        // These two are shown only in this branch; onUpdateConfig hides them before each call, so
        // they do not linger when a channel follows the device view.
        ui->label_2->show();
        ui->toolButtonChannelNameSetting->show();
    } else if (nChannel < analog) {
        name = display = masks = true;
        osd = osdFlag;
    } else if (nChannel < total) {
        name = true;
    } else {
        return; // a channel the record does not count: the rows stay as they were
    }
    ui->label->setVisible(name);
    ui->lineEditChannelName->setVisible(name);
    ui->checkBoxEnableChannel->setVisible(display);
    ui->checkBoxEnableTime->setVisible(display);
    ui->checkBoxReginMaskOverLay->setVisible(masks);
    ui->toolButtonAddReginMask->setVisible(masks);
    ui->checkBoxOsd->setVisible(osd);
    ui->btnSetOsd->setVisible(osd);
    for (QWidget* w : {ui->checkBoxRecordStatus, ui->checkBoxAlarmStatus, ui->checkBoxAntiShake})
        w->setVisible(device);
}

// Fills the form in a fixed order: the entry and the channel list first, then the visibility of
// the rows, and then their contents, because the later steps ask shown() which rows count.
void COutputModeConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    onEnableAllControl(nResult != 0);
    m_lDeviceID = lDeviceID;
    // A device-wide answer (-1) uses entry 0, which matters for a combined record, where the
    // channel rows are on show as well.
    m_nChannel = nChannel < 0 ? 0 : nChannel;
    // Channels 0 to 63 index the record's arrays directly; 64 and above become -1, which keeps the
    // code below from reading past them.
    m_nShownChannel = m_nChannel < Channels ? int(m_nChannel) : -1;
    ui->label_2->hide();
    ui->toolButtonChannelNameSetting->hide();
    // The list holds the record's channels (no more than it has entries for); a channel it does not
    // list leaves the current item.
    m_pChannels->update(channelTotal(), CChannelSelector::KeepUnmatched, nResult != 0);
    // The transparency row stays hidden, although its value is still filled in below. A save does
    // not write it, so the record's value goes back as it came.
    for (QWidget* w : {static_cast<QWidget*>(ui->label_4), static_cast<QWidget*>(ui->horizontalSliderTransparency),
                       static_cast<QWidget*>(ui->label_5)})
        w->hide();
    applyVisibility(nChannel);
    if (m_nShownChannel < 0) {
        // A channel past the record's entries has nothing to show or save.
        ui->label->hide();
        ui->lineEditChannelName->hide();
        for (QWidget* w : {ui->checkBoxEnableChannel, ui->checkBoxEnableTime, ui->checkBoxReginMaskOverLay, ui->checkBoxOsd})
            w->hide();
        ui->toolButtonAddReginMask->hide();
        ui->btnSetOsd->hide();
    }
    const int ch = m_nShownChannel;

    if (ch >= 0 && shown(ui->lineEditChannelName)) {
        // The name is shown as it came, whole (the typing rules apply to what the operator types:
        // reverting a received name would show another channel's), and given to the title label.
        const QString name = CRecordFields::text(m_pRecord->stChannelName.szName[ch]);
        // Both setMaxLength and setText can emit textChanged; the flag keeps onChannelNameChanged
        // from taking the loaded name for an edit or refusing it.
        m_bLoadingName = true;
        // The limit must be raised before the text is set, or a long name would be cut: a name of
        // 50 characters raises it to 50, and a following one of 10 brings it back to 42.
        ui->lineEditChannelName->setMaxLength(std::max<int>(NameBytes, name.size()));
        ui->lineEditChannelName->setText(name);
        m_bLoadingName = false;
        m_bNameEdited = false;
        if (name != m_strLastName) {
            m_strLastName = name;
            retitle(name);
        }
    }
    const tagTavu_ChannelOverlay* e = ch >= 0 ? &m_pRecord->stChannel[ch] : nullptr;
    if (e && shown(ui->checkBoxEnableChannel)) {
        // setChecked emits stateChanged only when the state really changes, so the slot alone is
        // not enough; the call after it sets the label's place and visibility in either case.
        ui->checkBoxEnableChannel->setChecked(CRecordFields::flag(e->stTitle.bShow));
        onShowTimeChannel(TitleKind);
    } else if (m_pTitle) {
        // Without this the label of the channel shown before would stay on the picture. The OSD
        // text, the time and the masks are treated likewise below.
        m_pTitle->hide();
    }
    if (e && shown(ui->checkBoxOsd)) {
        ui->checkBoxOsd->setChecked(CRecordFields::flag(m_pRecord->stOSDInfo.stOSDInfo[ch].bShow));
        onShowTimeChannel(OsdKind);
    } else if (m_pOsd) {
        m_pOsd->hide();
    }
    if (e && shown(ui->checkBoxEnableTime)) {
        ui->checkBoxEnableTime->setChecked(CRecordFields::flag(e->stTime.bShow));
        onShowTimeChannel(TimeKind);
    } else if (m_pTime) {
        m_pTime->hide();
    }

    ui->horizontalSliderTransparency->setValue(m_pRecord->nTransparency);
    ui->label_5->setText(QStringLiteral("%1").arg(m_pRecord->nTransparency));
    ui->checkBoxRecordStatus->setChecked(CRecordFields::flag(m_pRecord->bRecordStatus));
    ui->checkBoxAlarmStatus->setChecked(CRecordFields::flag(m_pRecord->bAlarmStatus));
    ui->checkBoxAntiShake->setChecked(CRecordFields::flag(m_pRecord->bAntiShake));

    // The output resolution belongs to the device, so the list appears only for channel -1 and
    // only when the record offers at least one entry. Hiding the box also keeps a save from
    // writing a resolution.
    if (m_pRecord->nResolutionCount == 0 || nChannel != -1) {
        ui->comboBoxResolution->hide();
        ui->label_3->hide();
    } else {
        loadResolutions();
    }

    if (e && shown(ui->toolButtonAddReginMask)) {
        bool any = false;
        for (const tagTavu_OverlayBlock& m : e->stMask)
            any = any || CRecordFields::flag(m.bShow);
        // The masks are placed after this, because clearing the box runs onReginMaskStateChanged,
        // which hides all of them.
        ui->checkBoxReginMaskOverLay->setChecked(any);
        ui->toolButtonAddReginMask->setEnabled(any);
        onShowRegionMask();
    } else {
        for (CRegionalCoverageWidget* m : m_pMask) {
            if (m)
                m->hide();
        }
    }
    // This runs with each accepted answer; UniqueConnection keeps the slot from being connected
    // again and called several times for one change.
    connect(ui->horizontalSliderTransparency, &QSlider::valueChanged, this, &COutputModeConfig::onSliderValueChanged,
            Qt::UniqueConnection);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void COutputModeConfig::loadResolutions()
{
    const int count = CRecordFields::clampCount(m_pRecord->nResolutionCount, 32);
    const QString current = QStringLiteral("%1*%2").arg(m_pRecord->nOutWidth).arg(m_pRecord->nOutHeight);
    ui->comboBoxResolution->clear();
    for (int j = 0; j < count; ++j)
        ui->comboBoxResolution->addItem(CRecordFields::text(m_pRecord->szResolution[j]));
    // The last text the current resolution begins with; none: the first stays. An empty text is no
    // resolution (a save would write 0 * 0).
    for (int j = 0; j < count; ++j) {
        // The entry must be a prefix of the current text, not the other way round: "1280*1024"
        // matches a current 1280*1024, while "1280*1024 60Hz" does not.
        const QString text = ui->comboBoxResolution->itemText(j);
        if (!text.isEmpty() && current.startsWith(text))
            ui->comboBoxResolution->setCurrentIndex(j);
    }
    ui->comboBoxResolution->show();
    ui->label_3->show();
}

COverplayOSDWidget* COutputModeConfig::ensureLabel(int nKind)
{
    // The reference is to the member pointer itself, so the assignment below stores the new label
    // in m_pTitle or m_pTime. Any kind but TitleKind means the time label, so OsdKind must go to
    // ensureOsd instead.
    COverplayOSDWidget*& label = nKind == TitleKind ? m_pTitle : m_pTime;
    if (!label)
        label = new COverplayOSDWidget(this, nKind);
    return label;
}

COsdInfoWidget* COutputModeConfig::ensureOsd()
{
    if (!m_pOsd)
        m_pOsd = new COsdInfoWidget(this);
    return m_pOsd;
}

void COutputModeConfig::placeLabel(COverlayDragLabel* label, int nLeft, int nTop, int nWidth, double dHeight)
{
    const QRect area = getVideoArea();
    // Stored coordinates are scaled first and limited afterwards. In an area 550 pixels wide a
    // label of 120 may start at 430 at most, so one that maps to x = 500 is moved to 430; a label
    // of 600 starts at -50.
    int x = CPictureCoords::toScreen(nLeft, area.width());
    int y = CPictureCoords::toScreen(nTop, area.height());
    // The whole label stays on the picture; one wider than the picture sticks out on the left.
    if (x > area.width() - nWidth)
        x = area.width() - nWidth;
    if (y > area.height() - dHeight)
        y = int(area.height() - dHeight);
    label->move(area.x() + x, area.y() + y);
}

// Puts one label where the record has it and notes the resulting corner. It reads the record, not
// the form, except for the check box, which decides whether the label is visible.
void COutputModeConfig::onShowTimeChannel(int nWhich)
{
    if (m_nShownChannel < 0)
        return;
    const QRect area = getVideoArea();
    const tagTavu_ChannelOverlay& e = m_pRecord->stChannel[m_nShownChannel];
    if (nWhich == OsdKind) {
        tagTavu_OSDInfoConfig& osd = m_pRecord->stOSDInfo.stOSDInfo[m_nShownChannel];
        COsdInfoWidget* preview = ensureOsd();
        int n = 0;
        // qstrnlen stops at the end of the buffer, so a line that fills it without a closing zero
        // is not read past its end.
        for (int i = 0; i < OsdLines; ++i)
            n = std::max(n, int(qstrnlen(osd.szLines[i], sizeof osd.szLines[i])));
        const int height = int(96 * scale());
        // The width used for the limit is an estimate of 8 pixels for each byte of the longest
        // line, so 10 bytes count as 80 pixels; the preview's own width is read only after it has
        // been given the lines.
        placeLabel(preview, osd.nX, osd.nY, n * 8, 96 * double(scale()));
        preview->setPicRect(area.x(), area.y(), area.width(), area.height(), OsdLines, &osd);
        preview->resize(preview->labelWidth(), height);
        // Repeated because the preview has a new size since the first call, which had to come
        // before labelWidth() to give it the lines.
        preview->setPicRect(area.x(), area.y(), area.width(), area.height(), OsdLines, &osd);
        preview->setVisible(ui->checkBoxOsd->isChecked());
        // Taken last, after the move, the resize and setPicRect, so that nothing these do to the
        // corner is later mistaken for a drag by the operator.
        m_osdPlaced = preview->recordedCorner();
        return;
    }
    const bool title = nWhich == TitleKind;
    COverplayOSDWidget* label = ensureLabel(nWhich);
    const QString text = title ? CRecordFields::text(e.szTitle) : timeText(*m_pRecord);
    // The text comes first because the width follows from it, and placeLabel needs the width to
    // keep the label's right end on the picture.
    label->setLabelText(text);
    const int lw = label->labelWidth();
    const int height = int(24 * scale());
    const tagTavu_OverlayBlock& block = title ? e.stTitle : e.stTime;
    placeLabel(label, block.nLeft, block.nTop, lw, 24 * double(scale()));
    label->resize(lw, height);
    label->setPicRect(area.x(), area.y(), area.width(), area.height(), text);
    label->setVisible((title ? ui->checkBoxEnableChannel : ui->checkBoxEnableTime)->isChecked());
    (title ? m_titlePlaced : m_timePlaced) = label->recordedCorner();
}

// Numbers are not padded with zeros: 5 March 2024 at 13:07:09 with date format 0, separator 1 and
// time format 1 gives "2024-3-5 1:7:9 PM". An unknown separator joins the numbers directly, and an
// unknown date or time format leaves its part empty while the space between the two remains.
QString COutputModeConfig::timeText(const tagTavu_ChannelTitleConfig& r)
{
    QString separator;
    switch (r.nDateSeparator) {
    case 0: separator = QStringLiteral("."); break;
    case 1: separator = QStringLiteral("-"); break;
    case 2: separator = QStringLiteral("/"); break;
    default: break;
    }
    const QString date = QStringLiteral("%1%2%3%4%5");
    QString day;
    switch (r.nDateFormat) {
    case 0: day = date.arg(r.nYear).arg(separator).arg(r.nMonth).arg(separator).arg(r.nDay); break;
    case 1: day = date.arg(r.nMonth).arg(separator).arg(r.nDay).arg(separator).arg(r.nYear); break;
    case 2: day = date.arg(r.nDay).arg(separator).arg(r.nMonth).arg(separator).arg(r.nYear); break;
    default: break;
    }
    QString time;
    if (r.nTimeFormat == 0) {
        time = QStringLiteral("%1:%2:%3").arg(r.nHour).arg(r.nMinute).arg(r.nSecond);
    } else if (r.nTimeFormat == 1) {
        // Hours after 12 count from 1 with "PM"; 0 to 12 are shown as they are with "AM".
        const bool pm = r.nHour > 12;
        time = QStringLiteral("%1:%2:%3 %4")
                   .arg(pm ? r.nHour - 12 : r.nHour)
                   .arg(r.nMinute)
                   .arg(r.nSecond)
                   .arg(pm ? QStringLiteral("PM") : QStringLiteral("AM"));
    }
    return day + QStringLiteral(" ") + time;
}

void COutputModeConfig::onShowRegionMask()
{
    if (m_nShownChannel < 0)
        return;
    const QRect area = getVideoArea();
    const tagTavu_ChannelOverlay& e = m_pRecord->stChannel[m_nShownChannel];
    // All four widgets are created here, shown or not, since onAddReginMask can only bring back a
    // mask that already exists.
    for (int m = 0; m < Masks; ++m) {
        if (!m_pMask[m])
            m_pMask[m] = new CRegionalCoverageWidget(area, this, true);
        const tagTavu_OverlayBlock& b = e.stMask[m];
        if (CRecordFields::flag(b.bShow)) {
            const int lx = CPictureCoords::toScreen(b.nLeft, area.width());
            const int ty = CPictureCoords::toScreen(b.nTop, area.height());
            const int rx = CPictureCoords::toScreen(b.nRight, area.width());
            const int by = CPictureCoords::toScreen(b.nBottom, area.height());
            // Both corners are scaled and the size is their difference, so a rectangle whose right
            // or bottom edge lies before its left or top one gets size 0 instead of a negative
            // one.
            m_pMask[m]->setArea(QRect(area.x() + lx, area.y() + ty, std::max(0, rx - lx), std::max(0, by - ty)));
            m_pMask[m]->show();
        } else {
            m_pMask[m]->hide();
        }
        // The geometry is read back from the widget instead of reusing the computed rectangle, so
        // that any adjustment by setArea does not look like a move when saving.
        m_maskPlaced[m] = m_pMask[m]->geometry();
        m_maskFromRecord[m] = CRecordFields::flag(b.bShow);
    }
}

// One click brings back the first hidden mask in index order, at the place it last had. With all
// four on show, or before any has been created, a click does nothing.
void COutputModeConfig::onAddReginMask()
{
    for (CRegionalCoverageWidget* m : m_pMask) {
        if (m && m->isHidden()) {
            m->show();
            return;
        }
    }
}

// Clearing the box hides every mask, but setting it shows none: it only enables the button with
// which the operator adds them one by one.
void COutputModeConfig::onReginMaskStateChanged(int nState)
{
    ui->toolButtonAddReginMask->setEnabled(nState != 0);
    if (nState == 0) {
        for (CRegionalCoverageWidget* m : m_pMask) {
            if (m)
                m->hide();
        }
    }
}

void COutputModeConfig::onChannelStateChanegd(int nState)
{
    ensureLabel(TitleKind)->setVisible(nState != 0);
}

void COutputModeConfig::onTimeStateChanged(int nState)
{
    ensureLabel(TimeKind)->setVisible(nState != 0);
}

void COutputModeConfig::onOsdStateChanged(int nState)
{
    ensureOsd()->setVisible(nState != 0);
}

void COutputModeConfig::onChannelNameChanged(const QString& strText)
{
    if (m_bLoadingName)
        return;
    // setText emits textChanged and so enters this slot again; the flag ends that inner call at
    // once, so the revert is not counted as an edit.
    auto revert = [this] {
        m_bLoadingName = true;
        ui->lineEditChannelName->setText(m_strLastName);
        m_bLoadingName = false;
    };
    if (strText.contains(QLatin1Char('\\')) || strText.contains(QLatin1Char('"'))) {
        FancyMessageBox::showMessage(tr("Unsupport character"));
        revert();
        return;
    }
    // Over 42 bytes is refused; a longer name that came from the device may still be shortened.
    const int bytes = bytesOf(strText);
    // From a received name of 50 bytes, an edit to 49 is accepted although it is over 42, while 50
    // or 51 bytes are reverted. From a name of 42 bytes, 43 are reverted.
    if (bytes > NameBytes && bytes >= bytesOf(m_strLastName)) {
        revert();
        return;
    }
    if (strText == m_strLastName)
        return;
    m_strLastName = strText;
    m_bNameEdited = true;
    retitle(strText);
}

void COutputModeConfig::retitle(const QString& strName)
{
    if (!m_pTitle)
        return;
    const QRect area = getVideoArea();
    m_pTitle->setLabelText(strName);
    m_pTitle->resize(m_pTitle->labelWidth(), int(24 * scale()));
    m_pTitle->setPicRect(area.x(), area.y(), area.width(), area.height(), strName);
}

// Takes over the binding and sets only the mask rows; the other rows wait for the record in
// onUpdateConfig. If the device's information cannot be had, the mask rows stay as they are.
void COutputModeConfig::onDeviceChanged(long lDeviceID, int nChannel)
{
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel < 0 ? 0 : nChannel;
    Tavu_DeviceInfo info;
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) < 0)
        return;
    ui->checkBoxReginMaskOverLay->setVisible(info.nChannelNum > 0);
    ui->toolButtonAddReginMask->setVisible(info.nChannelNum > 0);
}

void COutputModeConfig::onChannelNameSetting()
{
    // The dialog edits the record's own names, so there must be a loaded record first. Accepted
    // names go into the record here and reach the device with the next save.
    if (!isConfigLoaded())
        return;
    const int analog = CRecordFields::clampCount(m_pRecord->nAnalogChannels, Channels);
    const int total = channelTotal();
    CChannelNameSet dialog;
    dialog.setDataInfo(&m_pRecord->stChannelName, m_pRecord->byDecoderConfig, m_pRecord->byDecoderStatus, total,
                       analog, total - analog);
    // The height grows by 35 for every two channels: 16 channels at scale 1 give 8 * 35 + 100 =
    // 380.
    dialog.resize(int(550 * scale()), int((total / 2) * 35 + 100 * scale()));
    if (dialog.exec() == QDialog::Accepted)
        dialog.getDataInfo(&m_pRecord->stChannelName);
}

void COutputModeConfig::onOsdInfoSetting()
{
    if (!isConfigLoaded() || m_nShownChannel < 0)
        return;
    COsdInfoDlg dialog;
    dialog.initData(OsdLines, m_nShownChannel, &m_pRecord->stOSDInfo);
    if (dialog.exec() == QDialog::Accepted) {
        dialog.getOsdInfo(&m_pRecord->stOSDInfo);
        // The new lines can change the preview's width, so it is placed and sized again from the
        // record.
        onShowTimeChannel(OsdKind);
    }
}

void COutputModeConfig::onCancel()
{
    emit returnToMainPanel();
}

// Needs m_nShownChannel to be 0 or more, because it indexes the record with it; onSaveConfig
// checks this before calling.
void COutputModeConfig::onSaveTimeChannel(int nWhich)
{
    const QRect area = getVideoArea();
    tagTavu_OSDInfoConfig& osd = m_pRecord->stOSDInfo.stOSDInfo[m_nShownChannel];
    tagTavu_ChannelOverlay& e = m_pRecord->stChannel[m_nShownChannel];
    COverlayDragLabel* label = nWhich == TitleKind ? static_cast<COverlayDragLabel*>(m_pTitle)
                               : nWhich == TimeKind ? static_cast<COverlayDragLabel*>(m_pTime)
                                                    : static_cast<COverlayDragLabel*>(m_pOsd);
    // Comparing screen corners avoids a rounding drift: with 8192 units over 550 pixels, one pixel
    // covers about 15 units, so converting an unmoved label back could change the stored value on
    // each save.
    const QPoint placed = nWhich == TitleKind ? m_titlePlaced : nWhich == TimeKind ? m_timePlaced : m_osdPlaced;
    // A label the operator did not move keeps the position the device sent.
    if (!label || label->recordedCorner() == placed)
        return;
    const QPoint p = CPictureCoords::pointToPicture(label->recordedCorner(), area);
    if (nWhich == OsdKind) {
        osd.nX = p.x();
        osd.nY = p.y();
    } else {
        tagTavu_OverlayBlock& block = nWhich == TitleKind ? e.stTitle : e.stTime;
        block.nLeft = p.x();
        block.nTop = p.y();
    }
}

void COutputModeConfig::onSaveRegionMask()
{
    const QRect area = getVideoArea();
    tagTavu_ChannelOverlay& e = m_pRecord->stChannel[m_nShownChannel];
    for (int m = 0; m < Masks; ++m) {
        CRegionalCoverageWidget* w = m_pMask[m];
        if (!w)
            continue;
        tagTavu_OverlayBlock& b = e.stMask[m];
        // A hidden mask loses only its flag; its coordinates stay in the record as they were.
        if (w->isHidden()) {
            b.bShow = 0;
            continue;
        }
        const QRect g = w->geometry();
        // The stored rectangle is kept only if it was placed from a shown one, is still flagged as
        // shown and has not changed on screen. A mask the operator added fails the first test, so
        // its coordinates are written even if it was never dragged.
        const bool unmoved = m_maskFromRecord[m] && CRecordFields::flag(b.bShow) && g == m_maskPlaced[m];
        b.bShow = 1;
        if (unmoved)
            continue; // the rectangle the device sent
        b.nLeft = CPictureCoords::toPicture(g.x() - area.x(), area.width());
        b.nTop = CPictureCoords::toPicture(g.y() - area.y(), area.height());
        // The right edge is x plus width, not QRect::right(), which is one less. This mirrors
        // loading, where the width is right minus left: x 100 and width 50 give 150, and 150 - 100
        // gives 50 again.
        b.nRight = CPictureCoords::toPicture(g.x() - area.x() + g.width(), area.width());
        b.nBottom = CPictureCoords::toPicture(g.y() - area.y() + g.height(), area.height());
    }
    // The check box has the last word and clears every flag, whatever the loop above has set.
    if (!ui->checkBoxReginMaskOverLay->isChecked()) {
        for (tagTavu_OverlayBlock& b : e.stMask)
            b.bShow = 0;
    }
}

// Renders the text the title label holds. When no label has been created, the record's bitmap
// stays as it came. The size of byRows is passed along as the room available.
void COutputModeConfig::onSaveBuf()
{
    if (!m_pTitle)
        return;
    int width = 0;
    const QByteArray rows = CTitleBitmap::renderTitle(m_pTitle->getName(), &width);
    tagTavu_OverlayBitmap& b = m_pRecord->stTitleBitmap;
    CTitleBitmap::store(rows, width, CTitleBitmap::TitleHeight, &b.nWidth, &b.nHeight,
                        reinterpret_cast<char*>(b.byRows), int(sizeof b.byRows));
}

// Draws the lines from the record, where an accepted OSD dialog has already put them, not from the
// preview. Like onSaveTimeChannel it needs a valid m_nShownChannel.
void COutputModeConfig::onSaveOsdBuf()
{
    const tagTavu_OSDInfoConfig& osd = m_pRecord->stOSDInfo.stOSDInfo[m_nShownChannel];
    QStringList lines;
    for (int i = 0; i < OsdLines; ++i)
        lines << CRecordFields::text(osd.szLines[i]);
    int width = 0;
    const QByteArray rows = CTitleBitmap::renderOsd(lines, &width);
    tagTavu_OverlayBitmap& b = m_pRecord->stOsdBitmap;
    CTitleBitmap::store(rows, width, CTitleBitmap::OsdHeight, &b.nWidth, &b.nHeight,
                        reinterpret_cast<char*>(b.byRows), int(sizeof b.byRows));
}

void COutputModeConfig::splitResolution(const QString& strText, int* pWidth, int* pHeight)
{
    // "1920*1080" gives 1920 and 1080, and blanks around the star do no harm. A part that is not a
    // pure number gives 0, so "1280*720p" yields 1280 and 0.
    const int star = strText.indexOf(QLatin1Char('*'));
    if (star < 0) {
        *pWidth = *pHeight = strText.trimmed().toInt();
        return;
    }
    *pWidth = strText.left(star).trimmed().toInt();
    *pHeight = strText.mid(star + 1).trimmed().toInt();
}

// Writes only the rows that are on show, so values the form does not offer for this channel go
// back as the device sent them. The record must be complete before trySaveConfig, which therefore
// comes last.
void COutputModeConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    const int ch = m_nShownChannel;
    if (ch >= 0) {
        if (shown(ui->lineEditChannelName)) {
            onSaveBuf();
            // Only a name the operator edited is written; a received one goes back as its bytes.
            if (m_bNameEdited)
                CRecordFields::setText(m_pRecord->stChannelName.szName[ch], ui->lineEditChannelName->text());
        }
        tagTavu_ChannelOverlay& e = m_pRecord->stChannel[ch];
        if (shown(ui->checkBoxEnableChannel)) {
            // The flag is written in both states, but the position only when the box is checked;
            // switching the title off keeps its stored place. The time and the OSD text follow the
            // same rule.
            e.stTitle.bShow = CRecordFields::flagByte(ui->checkBoxEnableChannel->isChecked());
            if (ui->checkBoxEnableChannel->isChecked())
                onSaveTimeChannel(TitleKind);
        }
        if (shown(ui->checkBoxEnableTime)) {
            e.stTime.bShow = CRecordFields::flagByte(ui->checkBoxEnableTime->isChecked());
            if (ui->checkBoxEnableTime->isChecked())
                onSaveTimeChannel(TimeKind);
        }
        if (shown(ui->checkBoxOsd)) {
            tagTavu_OSDInfoConfig& osd = m_pRecord->stOSDInfo.stOSDInfo[ch];
            m_pRecord->nOsdMode = 4;
            osd.bShow = osd.bShowCopy = CRecordFields::flagByte(ui->checkBoxOsd->isChecked());
            if (ui->checkBoxOsd->isChecked())
                onSaveTimeChannel(OsdKind);
            // Outside the check above, so the bitmap follows the lines even while the OSD text is
            // switched off.
            onSaveOsdBuf();
        }
        if (shown(ui->toolButtonAddReginMask))
            onSaveRegionMask();
    }
    // One box stands for all three, since applyVisibility shows or hides them together.
    if (shown(ui->checkBoxRecordStatus)) {
        m_pRecord->bRecordStatus = CRecordFields::flagByte(ui->checkBoxRecordStatus->isChecked());
        m_pRecord->bAlarmStatus = CRecordFields::flagByte(ui->checkBoxAlarmStatus->isChecked());
        m_pRecord->bAntiShake = CRecordFields::flagByte(ui->checkBoxAntiShake->isChecked());
    }
    // An empty list has index -1 and no text to split; without this test the record would receive
    // 0 for both sizes.
    if (shown(ui->comboBoxResolution) && ui->comboBoxResolution->currentIndex() >= 0) {
        int width = 0, height = 0;
        splitResolution(ui->comboBoxResolution->currentText(), &width, &height);
        m_pRecord->nOutWidth = width;
        m_pRecord->nOutHeight = height;
    }
    trySaveConfig();
}
