/*
 * Edits the plate detection settings of one device channel: detection area, plate widths, province
 * and city, and the type, brand, size and colour filters. pPlateCfg is the working copy between
 * the controls and the record held by m_pExchange. Showing the dialog requests the record; the
 * reply is copied into pPlateCfg and from there into the controls and the canvas. OK runs the
 * other way, through onSaveConfig() and send(), and the dialog closes only when the device
 * confirms. initData() has to bind the device before the dialog is shown.
 */
#include "deviceconfig/plate/clprplateareasetdialog.h"

#include "core/cgloballogic.h"
#include "deviceconfig/plate/clabelplatearea.h"
#include "deviceconfig/plate/cplatefunctionclient.h"
#include "deviceconfig/plate/cplategeometry.h"
#include "deviceconfig/plate/cplateprefixtable.h"
#include "widgets/cboxdialoglook.h"
#include "widgets/ccheckcombox.h"
#include "widgets/cfixedsize.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

#include <cstring>

namespace {

// Where the plate settings sit inside the exchanged record; both copies between the record and
// pPlateCfg use it.
constexpr int kPlateOffset = int(offsetof(tagTavu_LPRAreaSetConfig, stPlate));

// Filter lists: the item texts, in bit order.
const char* const kPlateTypes[] = {
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Unknown"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Blue"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Black"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Yellow"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Yellow2"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Police"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Army Police"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Individuality"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Army"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Army2"),
};
// The position in a table is the bit number in the mask, so new entries belong at the end. The
// counts passed to offeredBits() in onSaveConfig() are written out by hand and must be changed
// along with a table. The texts are also translation keys, so a changed spelling no longer finds
// its existing translation.
const char* const kBrands[] = {
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Unknown"),    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Toyota"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Volkswagen"), QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Honda"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Peugeot"),    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Hyundai"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Buick"),      QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Audi"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Kia"),        QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Jeep"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Tord"),       QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Benz"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "BMW"),        QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Mazda"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Suzuki"),     QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Citroen"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Nissan"),     QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Mitsubishi"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Lexus"),      QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Chevrolet"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Volvo"),      QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Fiat"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "BYD"),        QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Chery"),
};
const char* const kSizes[] = {
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Car"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Minibus"),
};
const char* const kColors[] = {
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Bule"),  QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Yellow"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "White"), QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Black"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Other"),
};

// N is deduced from the array, so a list always matches its table. The context given to
// translate() must equal the one in the QT_TRANSLATE_NOOP entries, or the lookup falls back to the
// source text. Items start unticked.
template <size_t N>
void fillFilter(CCheckCombox* box, const char* const (&texts)[N])
{
    box->clear();
    for (size_t i = 0; i < N; ++i)
        box->appendItem(QCoreApplication::translate("CLPRPlateAreaSetDialog", texts[i]), false, long(i), 0);
}

// The bits a field keeps of itself: those no item of its list stands for (a byte field has no bit
// for the ninth and tenth plate type).
unsigned offeredBits(int nItems, int nFieldBits)
{
    // Returns a mask of the low n bits, where n is the smaller of item count and field width: 5
    // items in an 8-bit field give 0x1F, 10 items in 8 bits give 0xFF. The case of 32 is separate
    // because shifting a 32-bit value by 32 is undefined.
    const int n = std::min(nItems, nFieldBits);
    return n >= 32 ? 0xFFFFFFFFu : ((1u << n) - 1u);
}

} // namespace

// Builds the form, then the data objects, and connects the signals last. The default widths are
// therefore set without notifying the canvas, and updateButtons() at the end can rely on
// m_pExchange.
CLPRPlateAreaSetDialog::CLPRPlateAreaSetDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BoxDialog_CLPRPlateAreaSetDialog"));
    resize(940, 500);
    setMinimumSize(750, 500);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    grid->setSpacing(10);
    CFixedSize::margins(grid, 0, 50, 0, 10);

    m_pCanvas = new CLabelPlateArea(this);
    m_pCanvas->setObjectName(QStringLiteral("labelPicture"));
    CFixedSize::size({m_pCanvas}, 640, 360);
    grid->addWidget(m_pCanvas, 0, 0, Qt::AlignTop);

    auto* column = new QGridLayout;
    column->setObjectName(QStringLiteral("gridLayout_2"));
    column->setSpacing(10);
    m_pEnable = new QCheckBox(tr("Enable"), this);
    m_pEnable->setObjectName(QStringLiteral("checkBoxEnable"));
    m_pProvince = new QComboBox(this);
    m_pProvince->setObjectName(QStringLiteral("comboBoxProvinceName"));
    m_pCity = new QComboBox(this);
    m_pCity->setObjectName(QStringLiteral("comboBoxCityName"));
    m_pPrefix = new QLabel(this);
    m_pPrefix->setObjectName(QStringLiteral("labellabelLicensePlatePrefixShow"));
    m_pPlateType = new CCheckCombox(this);
    m_pPlateType->setObjectName(QStringLiteral("comboBoxPlateType"));
    m_pPlateColorLabel = new QLabel(tr("Plate Color"), this);
    m_pPlateColorLabel->setObjectName(QStringLiteral("labellabelPlateColor"));
    m_pPlateColor = new QComboBox(this);
    m_pPlateColor->setObjectName(QStringLiteral("comboBoxPlateColorType"));
    m_pBrand = new CCheckCombox(this);
    m_pBrand->setObjectName(QStringLiteral("comboBoxVehicleBrondType"));
    m_pSize = new CCheckCombox(this);
    m_pSize->setObjectName(QStringLiteral("comboBoxVehicleSizeType"));
    m_pColor = new CCheckCombox(this);
    m_pColor->setObjectName(QStringLiteral("comboBoxVehicleColorType"));
    m_pMaxWidth = new QLineEdit(this);
    m_pMaxWidth->setObjectName(QStringLiteral("lineEditMaxWidth"));
    m_pMinWidth = new QLineEdit(this);
    m_pMinWidth->setObjectName(QStringLiteral("lineEditMinWidth"));
    const auto label = [this](const QString& strText, const char* name) {
        auto* l = new QLabel(strText, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    // One entry per form row, label first and control second. A null second entry leaves the
    // right-hand cell empty, as for the check box.
    const std::pair<QWidget*, QWidget*> rows[] = {
        {m_pEnable, nullptr},
        {label(tr("Province Name"), "labelProvince"), m_pProvince},
        {label(tr("City Name"), "label_2"), m_pCity},
        {label(tr("License plate prefix"), "labelLicensePlatePrefix"), m_pPrefix},
        {label(tr("Plate Type"), "labelPlateType"), m_pPlateType},
        {m_pPlateColorLabel, m_pPlateColor},
        {label(tr("Vehicle Brond Type"), "labelVehicleBrondType"), m_pBrand},
        {label(tr("Vehicle Size Type"), "labelVehicleSizeType"), m_pSize},
        {label(tr("Vehicle Color Type"), "labelVehicleColorType"), m_pColor},
        {label(tr("Max Width"), "label"), m_pMaxWidth},
        {label(tr("Min Width"), "label_3"), m_pMinWidth},
    };
    int row = 0;
    for (const auto& r : rows) {
        CFixedSize::size({r.first}, 120, 25);
        column->addWidget(r.first, row, 0);
        if (r.second) {
            CFixedSize::size({r.second}, 120, 25);
            column->addWidget(r.second, row, 1);
        }
        ++row;
    }
    // After the loop, row is the index just past the last entry; giving that empty row the stretch
    // pushes the form to the top.
    column->setRowStretch(row, 1);
    grid->addLayout(column, 0, 1, 2, 1);
    // The canvas takes only row 0 while the form column spans rows 0 and 1, so spare height
    // collects beneath the canvas.
    grid->setRowStretch(1, 1);

    auto* buttons = new QGridLayout;
    buttons->setObjectName(QStringLiteral("gridLayout"));
    buttons->setSpacing(15);
    m_pApply = new QToolButton(this);
    m_pApply->setText(tr("Apply"));
    m_pApply->setObjectName(QStringLiteral("toolButtonApply"));
    m_pOK = new QToolButton(this);
    m_pOK->setText(tr("OK"));
    m_pOK->setObjectName(QStringLiteral("toolButtonOK"));
    m_pCancel = new QToolButton(this);
    m_pCancel->setText(tr("Cancel"));
    m_pCancel->setObjectName(QStringLiteral("toolButtonCancel"));
    CFixedSize::size({m_pApply, m_pOK, m_pCancel}, 75, 25);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    buttons->addWidget(m_pApply, 0, 1);
    buttons->addWidget(m_pOK, 0, 2);
    buttons->addWidget(m_pCancel, 0, 3);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    grid->addLayout(buttons, 2, 0, 1, 2);

    setWindowTitle(tr("Plate Area and Config"));
    setMaximumSize(940, 550);
    m_pExchange = new CPlateFunctionClient(Tavu_PlateFn_AreaSet, int(sizeof(tagTavu_LPRAreaSetConfig)), this);
    // Zeroed so that reads before the first reply, such as getPlateInfo(), give defined values.
    pPlateCfg = new tagTavu_PlateDetectCfg;
    std::memset(pPlateCfg, 0, sizeof *pPlateCfg);
    // The table receives the province and city combos and the prefix label; the dialog's own
    // province and city slots only forward to it.
    m_pPrefixTable = new CPlatePrefixTable(m_pProvince, m_pCity, m_pPrefix, this);
    fillFilter(m_pPlateType, kPlateTypes);
    fillFilter(m_pBrand, kBrands);
    fillFilter(m_pSize, kSizes);
    fillFilter(m_pColor, kColors);
    m_pMaxWidth->setText(QStringLiteral("%1").arg(160));
    m_pMinWidth->setText(QStringLiteral("%1").arg(100));
    // Validators restrict typing only. A width set by setText() in onUpdateConfig() is displayed
    // even when it lies above 250.
    m_pMaxWidth->setValidator(new QIntValidator(0, 250, m_pMaxWidth));
    m_pMinWidth->setValidator(new QIntValidator(0, 250, m_pMinWidth));
    // These widgets are hidden but still exist, so code that uses them, such as updateButtons(),
    // needs no null checks.
    m_pApply->hide();
    m_pEnable->hide();
    m_pPlateColorLabel->hide();
    m_pPlateColor->hide();

    connect(m_pOK, &QToolButton::clicked, this, &CLPRPlateAreaSetDialog::onOK);
    connect(m_pCancel, &QToolButton::clicked, this, &CLPRPlateAreaSetDialog::onCancel);
    connect(m_pApply, &QToolButton::clicked, this, &CLPRPlateAreaSetDialog::onApply);
    connect(m_pEnable, &QCheckBox::stateChanged, this, &CLPRPlateAreaSetDialog::onStateChanged);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAreaSetConfig, this,
            &CLPRPlateAreaSetDialog::onUpdateGetLPRAreaSetConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAreaSetConfig, this,
            &CLPRPlateAreaSetDialog::onUpdateSetLPRAreaSetConfig);
    connect(m_pMinWidth, &QLineEdit::textChanged, this, &CLPRPlateAreaSetDialog::onMinPlateCodeWidthChanged);
    connect(m_pMaxWidth, &QLineEdit::textChanged, this, &CLPRPlateAreaSetDialog::onMaxPlateCodeWidthChanged);
    connect(this, &CLPRPlateAreaSetDialog::setMaxOrMinPlateSize, m_pCanvas, &CLabelPlateArea::onSetMaxOrMinPlateSize);
    updateButtons();
}

// The block belongs to the dialog. Callers' structures are copied in and out, so their pointers
// are not kept.
CLPRPlateAreaSetDialog::~CLPRPlateAreaSetDialog()
{
    delete pPlateCfg;
}

// Saving needs a loaded record to write into, so both buttons follow isLoaded(). Call this after
// anything that may change that state, as binding and a successful read do.
void CLPRPlateAreaSetDialog::updateButtons()
{
    m_pOK->setEnabled(m_pExchange->isLoaded());
    m_pApply->setEnabled(m_pExchange->isLoaded());
}

void CLPRPlateAreaSetDialog::initData(long lDeviceID, int nChannel)
{
    m_pExchange->bind(lDeviceID, nChannel);
    updateButtons();
}

// Seeds the working copy and the picture path; a null pCfg leaves the current settings. The
// settings last until a successful device reply overwrites them, while the path is kept and handed
// to the canvas with that reply, so call this before showing the dialog.
int CLPRPlateAreaSetDialog::initPlateInfo(tagTavu_PlateDetectCfg* pCfg, QString strPath)
{
    if (pCfg)
        std::memcpy(pPlateCfg, pCfg, sizeof *pPlateCfg);
    strPicture = strPath;
    if (!strPath.isEmpty())
        onUpdateCapturePic(strPath);
    return 1;
}

// Copies out the working copy, not the controls: edits appear in it only after onSaveConfig() has
// accepted them. A null pCfg is ignored.
int CLPRPlateAreaSetDialog::getPlateInfo(tagTavu_PlateDetectCfg* pCfg)
{
    if (pCfg)
        std::memcpy(pCfg, pPlateCfg, sizeof *pPlateCfg);
    return 1;
}

int CLPRPlateAreaSetDialog::setCurrentIndexByItemData(QComboBox* pBox, int nValue)
{
    return CPlatePrefixTable::setCurrentIndexByItemData(pBox, nValue);
}

int CLPRPlateAreaSetDialog::getCurrentIndexByItemData(QComboBox* pBox)
{
    return CPlatePrefixTable::getCurrentIndexByItemData(pBox);
}

// Ticks each item whose bit is set in nMask and unticks the others. The bit number is the first
// colon-separated part of the item's data; a mask of 5 ticks ids 0 and 2.
void CLPRPlateAreaSetDialog::setCheckComboBoxSelectInfo(CCheckCombox* pBox, int nMask)
{
    for (int i = 0; i < pBox->count(); ++i) {
        const int id = pBox->itemData(i).toString().section(QLatin1Char(':'), 0, 0).toInt();
        // The unsigned conversion avoids sign extension when bit 31 is set, and the modulo keeps
        // the shift below the width of the type.
        pBox->onSetCheckedState(i, (unsigned(nMask) >> (unsigned(id) % 32u)) & 1u);
    }
}

// The reverse of setCheckComboBoxSelectInfo(): the third part of the item's data tells whether it
// is ticked. Ticked ids 0 and 3 give 1 + 8 = 9. Data with fewer than three parts counts as
// unticked.
int CLPRPlateAreaSetDialog::getCheckComboBoxSelectInfo(CCheckCombox* pBox, int)
{
    unsigned mask = 0;
    for (int i = 0; i < pBox->count(); ++i) {
        const QStringList parts = pBox->itemData(i).toString().split(QLatin1Char(':'));
        if (parts.size() >= 3 && parts.at(2).toInt() != 0)
            mask |= 1u << (unsigned(parts.at(0).toInt()) % 32u);
    }
    return int(mask);
}

void CLPRPlateAreaSetDialog::onCurrentProvinecNameChanged(int nIndex)
{
    m_pPrefixTable->onCurrentProvinecNameChanged(nIndex);
}

void CLPRPlateAreaSetDialog::onCurrentCityNameChanged(int nIndex)
{
    m_pPrefixTable->onCurrentCityNameChanged(nIndex);
}

void CLPRPlateAreaSetDialog::onUpdateCapturePic(QString)
{
}

// Fills the controls from pPlateCfg and ignores its arguments, so the working copy has to be up to
// date before the call.
void CLPRPlateAreaSetDialog::onUpdateConfig(int, long, int, char*, int)
{
    // Each text change notifies the canvas at once. With 160 and 100 in the fields and 200 and 80
    // in the settings, it receives (160, 80) and then (200, 80), so the last pair is the right
    // one.
    m_pMinWidth->setText(QString::number(pPlateCfg->nMinPlateWidth));
    m_pMaxWidth->setText(QString::number(pPlateCfg->nMaxPlateWidth));
    m_pPrefixTable->restore(pPlateCfg->nProvince, pPlateCfg->nCity);
    setCheckComboBoxSelectInfo(m_pPlateType, pPlateCfg->byPlateTypeMask);
    setCheckComboBoxSelectInfo(m_pBrand, pPlateCfg->nVehicleBrandMask);
    setCheckComboBoxSelectInfo(m_pSize, pPlateCfg->byVehicleSizeMask);
    setCheckComboBoxSelectInfo(m_pColor, pPlateCfg->byVehicleColorMask);
}

// Moves the controls into pPlateCfg and returns 1, or returns 0 when nothing is loaded or the
// widths are refused. Both tests come before the first write, so a refused save leaves the working
// copy unchanged.
int CLPRPlateAreaSetDialog::onSaveConfig()
{
    if (!m_pExchange->isLoaded())
        return 0;
    int max = 0;
    int min = 0;
    if (!CPlateGeometry::readWidths(m_pMaxWidth, m_pMinWidth, &max, &min, CPlateGeometry::MinBelowMax)) {
        FancyMessageBox::showMessage(tr("MaxWidth or MinWidth error."));
        return 0;
    }
    // Seeded with the stored indices, so a value that store() does not set goes back as it came.
    int province = pPlateCfg->nProvince;
    int city = pPlateCfg->nCity;
    m_pPrefixTable->store(&province, &city);
    pPlateCfg->nMaxPlateWidth = max;
    pPlateCfg->nMinPlateWidth = min;
    pPlateCfg->nProvince = province;
    pPlateCfg->nCity = city;
    // Each field keeps the bits no item stands for.
    auto merge = [](unsigned stored, unsigned ticked, unsigned offered) { return (stored & ~offered) | (ticked & offered); };
    // Example of the merge with the five colours, where 0x1F is offered: stored 0xE3 and ticked
    // 0x04 give 0xE0 | 0x04 = 0xE4, so the upper three bits survive. For plate types all eight
    // bits are offered and the whole byte is replaced.
    pPlateCfg->byPlateTypeMask = static_cast<unsigned char>(
        merge(pPlateCfg->byPlateTypeMask, unsigned(getCheckComboBoxSelectInfo(m_pPlateType)), offeredBits(10, 8)));
    pPlateCfg->nVehicleBrandMask = int(merge(unsigned(pPlateCfg->nVehicleBrandMask),
                                             unsigned(getCheckComboBoxSelectInfo(m_pBrand)), offeredBits(24, 32)));
    pPlateCfg->byVehicleSizeMask = static_cast<unsigned char>(
        merge(pPlateCfg->byVehicleSizeMask, unsigned(getCheckComboBoxSelectInfo(m_pSize)), offeredBits(2, 8)));
    pPlateCfg->byVehicleColorMask = static_cast<unsigned char>(
        merge(pPlateCfg->byVehicleColorMask, unsigned(getCheckComboBoxSelectInfo(m_pColor)), offeredBits(5, 8)));
    // The canvas works on the same block before send() copies it, so what it writes there goes out
    // with this save.
    m_pCanvas->getAreaConfig(pPlateCfg);
    return 1;
}

// Shared by OK and Apply. It stops quietly when onSaveConfig() fails, because that method has
// already shown any message of its own.
void CLPRPlateAreaSetDialog::send()
{
    if (onSaveConfig() != 1)
        return;
    // Only the plate part of the record is overwritten; the rest is sent back as it was received.
    std::memcpy(m_pExchange->record().data() + kPlateOffset, pPlateCfg, sizeof *pPlateCfg);
    // A true result means the request has started, and the dialog stays open until
    // onUpdateSetLPRAreaSetConfig() gets the reply. Results that CRightCheck::refused() recognises
    // get no message here.
    if (!m_pExchange->set() && !CRightCheck::refused(m_pExchange->lastResult()))
        FancyMessageBox::showMessage(tr("Set Area Set Config Failed"));
}

void CLPRPlateAreaSetDialog::onOK()
{
    send();
}

void CLPRPlateAreaSetDialog::onApply()
{
    send();
}

void CLPRPlateAreaSetDialog::onCancel()
{
    // Closes without saving or sending; the opener does not look at the result.
    accept();
}

void CLPRPlateAreaSetDialog::onStateChanged(int nState)
{
    // Any state but unchecked counts as enabled, a partial check included.
    const bool enabled = nState > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pCity, m_pPlateType, m_pProvince, m_pMaxWidth, m_pMinWidth,
                                                      m_pCanvas, m_pPrefix})
        w->setEnabled(enabled);
}

// Passes the new maximum together with the minimum currently in its field, maximum first. Text
// that is not a number, such as an empty field while typing, counts as 0.
void CLPRPlateAreaSetDialog::onMaxPlateCodeWidthChanged(const QString& strText)
{
    emit setMaxOrMinPlateSize(strText.toInt(), m_pMinWidth->text().toInt());
}

void CLPRPlateAreaSetDialog::onMinPlateCodeWidthChanged(const QString& strText)
{
    emit setMaxOrMinPlateSize(m_pMaxWidth->text().toInt(), strText.toInt());
}

// A foreign or failed reply returns before pPlateCfg is touched. On success the order is fixed:
// copy the record, fill the controls, lay the gate line, then hand the finished settings to the
// canvas.
void CLPRPlateAreaSetDialog::onUpdateGetLPRAreaSetConfig(long, int, int, int)
{
    switch (m_pExchange->takeGet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Get Area Set Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        break;
    }
    FancyMessageBox::showMessage(tr("Get Area Set Config Success"));
    std::memcpy(pPlateCfg, m_pExchange->record().constData() + kPlateOffset, sizeof *pPlateCfg);
    onUpdateConfig(0, 0, 0, nullptr, 0);
    // The gate line is laid across the area, at the height of its end point; it goes out with the
    // next save.
    pPlateCfg->nGateLineX1 = pPlateCfg->nAreaX;
    // An area at x 100 with a width of 400 gives a line from 100 to 500. The sum is made unsigned
    // because overflow in signed addition is undefined.
    pPlateCfg->nGateLineX2 = int(unsigned(pPlateCfg->nAreaX) + unsigned(pPlateCfg->nAreaWidth)); // wraps, never traps
    pPlateCfg->nGateLineY1 = pPlateCfg->nGateLineY2;
    // Comes after the gate line is set so that the canvas starts from the adjusted line. The path
    // is the one given to initPlateInfo().
    m_pCanvas->InitData(pPlateCfg, strPicture);
    updateButtons();
}

// Only a confirmed save closes the dialog. After a failure it stays open with the edits in place,
// so the user can try again.
void CLPRPlateAreaSetDialog::onUpdateSetLPRAreaSetConfig(long, int, int, int)
{
    switch (m_pExchange->takeSet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Set Area Set Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        FancyMessageBox::showMessage(tr("Set Area Set Config Success"));
        accept();
        return;
    }
}

// The window is frameless and has no system title bar, so the dialog paints its own.
void CLPRPlateAreaSetDialog::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CLPRPlateAreaSetDialog::resizeEvent(QResizeEvent* event)
{
    // Applied at each resize with the new size, since a window mask does not scale with its
    // window.
    CBoxDialogLook::applyMask(this, event->size());
    QDialog::resizeEvent(event);
}

void CLPRPlateAreaSetDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // The reply comes later, in onUpdateGetLPRAreaSetConfig(); a failure here means that the
    // request did not start. Reopening the dialog reads the settings again.
    if (!m_pExchange->get())
        FancyMessageBox::showMessage(tr("Get Area Set Config Failed"));
}
