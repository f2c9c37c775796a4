/*
 * Edits the tracking rule of a dome camera in a working copy, m_bctRule, with the shelter areas
 * beside it in m_coverInfo. setGainDomeCameraDataValue loads both and fills the widgets; the
 * tracking type then decides whether the preset or the cruise controls are visible. Cruise points
 * are changed in m_bctRule as soon as they are added or deleted, while the other fields are
 * gathered on OK. The areas are edited in a child dialog, which gets a copy of m_coverInfo and
 * whose result is copied back when it signals a save.
 */
#include "deviceconfig/analysis/cregulationdomecamera.h"
#include "ui_cregulationdomecamera.h"

#include "deviceconfig/analysis/cdomecamerapresetpoint.h"
#include "widgets/cfixedsize.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cstring>

CRegulationDomeCamera::CRegulationDomeCamera(QWidget* parent) : CBoxDialog(parent), ui(new Ui::CRegulationDomeCamera)
{
    ui->setupUi(this);
    setBandTitle(tr("Regulation Dome Camera")); // the window title stays the form's
    setDraggable(false); // placed once, never moved by the mouse
    limitUi();
    centreOnScreen();
    ui->pushButtonOk->setObjectName(QStringLiteral("CommonToolButton"));
    ui->pushButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    ui->tableView->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    ui->tableView->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    ui->comboBoxTrackSpeed->addItems({tr("quick"), tr("mid"), tr("slow")});
    ui->comboBoxTargetSize->addItems({tr("big"), tr("mid"), tr("small")});
    // Items start at 1, so index i stands for the value i + 1; loading subtracts 1 and saving adds
    // it again.
    for (int i = 1; i <= 18; ++i)
        ui->comboBoxChangedLimet->addItem(QStringLiteral("%1").arg(i));
    ui->comboBoxType->addItems({tr("Presetpoint tracking"), tr("cruise tracking")});
    // Twenty items for the values 10 to 29, hence the offset of 10 between index and value.
    for (int i = 10; i <= 29; ++i)
        ui->comboBoxOverTime->addItem(QStringLiteral("%1").arg(i));
    for (int i = 1; i <= 32; ++i) {
        ui->comboBoxKeepWatch->addItem(QStringLiteral("%1").arg(i));
        ui->comboBoxPreset->addItem(QStringLiteral("%1").arg(i));
    }
    for (int i = 1; i <= CruiseLines; ++i)
        ui->comboBoxCruise->addItem(QStringLiteral("%1").arg(i));
    // Zeroed so that currentLine() and the table find empty points before a rule has been loaded.
    std::memset(&m_bctRule, 0, sizeof m_bctRule);
    std::memset(&m_coverInfo, 0, sizeof m_coverInfo);

    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHorizontalHeaderLabels({tr("No."), tr("PresetPoint"), tr("TimeInterval")});
    ui->tableView->setModel(m_pModel);
    ui->tableView->verticalHeader()->hide();
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths are set after setModel, because the header has no columns to resize before that.
    ui->tableView->setColumnWidth(0, scaled(40));
    ui->tableView->setColumnWidth(1, scaled(95));
    ui->tableView->setColumnWidth(2, scaled(100));
    ui->tableView->horizontalHeader()->setStretchLastSection(true);

    m_pPresetPoint = new CDomeCameraPresetPoint(this);

    // Connected after the boxes are filled: the first item added to an empty combo box becomes
    // current and emits currentIndexChanged, which would run the slots during construction.
    connect(m_pPresetPoint, &CDomeCameraPresetPoint::savePresetPointInfo, this,
            &CRegulationDomeCamera::onSavePresetPointInfo);
    connect(ui->comboBoxType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRegulationDomeCamera::onComboBoxTypeChanged);
    connect(ui->pushButtonAdd, &QPushButton::clicked, this, &CRegulationDomeCamera::onAddPresetPoint);
    connect(ui->pushButtonDelete, &QPushButton::clicked, this, &CRegulationDomeCamera::onDeletaDataRow);
    connect(ui->pushButton, &QPushButton::clicked, this, &CRegulationDomeCamera::onOpenPresetPointSetting);
    connect(ui->comboBoxCruise, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRegulationDomeCamera::onComboBoxCruiseChanged);
    // Signal to signal: the picture's path passes through to the area dialog, which handles its
    // own updateCapturePic.
    connect(this, &CRegulationDomeCamera::updateCapturePic, m_pPresetPoint, &CDomeCameraPresetPoint::updateCapturePic);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pushButtonOk, &QPushButton::clicked, this, &CRegulationDomeCamera::onSaveDomeConfigInfo);
}

CRegulationDomeCamera::~CRegulationDomeCamera()
{
    delete ui;
}

void CRegulationDomeCamera::limitUi()
{
    CFixedSize::size({this}, 600, 420);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->checkBoxEnable, ui->labelTrackSpeed, ui->comboBoxTrackSpeed, ui->comboBoxTargetSize,
                      ui->comboBoxChangedLimet, ui->comboBoxOverTime, ui->comboBoxKeepWatch, ui->comboBoxCruise,
                      ui->comboBoxPreset, ui->lineEditTime},
                     100, 22);
    CFixedSize::height({ui->comboBoxType}, 22);
    CFixedSize::height({ui->pushButton}, 25);
    CFixedSize::size({ui->pushButtonAdd, ui->pushButtonDelete}, 120, 25);
    CFixedSize::size({ui->pushButtonOk, ui->pushButtonCancel}, 75, 25);
    CFixedSize::height({ui->tableView}, 100);
}

// nIndex is the value less the offset of its box, taken in long long so that an extreme device
// value cannot wrap round into a valid index. In the over time box 25 arrives as 15 and is
// selected; 35 arrives as 25, beyond the twenty items, and selects nothing.
void CRegulationDomeCamera::setIndex(QComboBox* box, long long nIndex)
{
    // A value outside the box's items leaves it without a choice.
    box->setCurrentIndex(nIndex >= 0 && nIndex < box->count() ? int(nIndex) : -1);
}

tagTavu_BCT_CRUISE_POINT_S* CRegulationDomeCamera::currentLine()
{
    const int line = m_nCruiseIndex >= 0 && m_nCruiseIndex < CruiseLines ? m_nCruiseIndex : 0;
    return m_bctRule.stCruiseLine[line];
}

// Without a rule nothing changes; without pCover the areas already held stay.
void CRegulationDomeCamera::setGainDomeCameraDataValue(tagTavu_BCT_RULE_S* pRule, long lPtzTarget,
                                                       Tavu_BALLCAMERA_COVER_S* pCover)
{
    if (!pRule)
        return;
    m_lPtzTarget = lPtzTarget;
    m_bctRule = *pRule;
    if (pCover)
        m_coverInfo = *pCover;
    ui->checkBoxEnable->setChecked(m_bctRule.nEnable != 0);
    setIndex(ui->comboBoxTrackSpeed, m_bctRule.nTrackSpeed);
    setIndex(ui->comboBoxTargetSize, m_bctRule.nTargetSize);
    setIndex(ui->comboBoxChangedLimet, m_bctRule.nChangedLimit - 1LL);
    // A changed index runs onComboBoxTypeChanged, which also sets the over time box. That box is
    // set again below because an unchanged index emits nothing.
    setIndex(ui->comboBoxType, m_bctRule.nTrackType);
    setIndex(ui->comboBoxOverTime,
             (m_bctRule.nTrackType == 1 ? m_bctRule.nCruiseOverTime : m_bctRule.nPresetOverTime) - 10LL);
    setIndex(ui->comboBoxKeepWatch, m_bctRule.nKeepWatchPreset - 1LL);
    // The cruise index from the device is clamped to the lines offered.
    const int line = m_bctRule.nCruiseLine >= 0 && m_bctRule.nCruiseLine < CruiseLines ? m_bctRule.nCruiseLine : 0;
    // Set before currentLine() is used below, which would otherwise return the line of the
    // previous rule.
    m_nCruiseIndex = line;
    // The preset and interval boxes start from the line's first point; they only choose what
    // "AddPresetPoint" adds.
    setIndex(ui->comboBoxPreset, currentLine()[0].cPreset - 1LL);
    if (ui->comboBoxCruise->currentIndex() != line)
        ui->comboBoxCruise->setCurrentIndex(line);
    ui->lineEditTime->setText(QString::number(currentLine()[0].cInterval));
    // Both calls are made directly because the combo box slots do not run when the type and line
    // stay the same as before.
    onEnableAllControl(m_bctRule.nTrackType == 0);
    showPresetPointInfo();
}

void CRegulationDomeCamera::onEnableAllControl(bool bPreset)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->label_4, ui->comboBoxKeepWatch, ui->pushButton})
        w->setVisible(bPreset);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->label_5, ui->comboBoxCruise, ui->label_6, ui->comboBoxPreset,
                                                      ui->label_7, ui->lineEditTime, ui->tableView, ui->pushButtonAdd,
                                                      ui->pushButtonDelete})
        w->setVisible(!bPreset);
}

// Preset and cruise tracking keep separate over times, so the box is reloaded from the field that
// belongs to the chosen type.
void CRegulationDomeCamera::onComboBoxTypeChanged(int nIndex)
{
    setIndex(ui->comboBoxOverTime, (nIndex == 0 ? m_bctRule.nPresetOverTime : m_bctRule.nCruiseOverTime) - 10LL);
    onEnableAllControl(nIndex == 0);
}

// Points edited on the line being left are already in m_bctRule, so nothing has to be stored
// before switching.
void CRegulationDomeCamera::onComboBoxCruiseChanged(int nIndex)
{
    m_nCruiseIndex = nIndex >= 0 && nIndex < CruiseLines ? nIndex : 0;
    showPresetPointInfo();
}

void CRegulationDomeCamera::showPresetPointInfo()
{
    // Rows are removed rather than the model cleared, which would drop the column headings as
    // well.
    m_pModel->removeRows(0, m_pModel->rowCount());
    const tagTavu_BCT_CRUISE_POINT_S* line = currentLine();
    for (int k = 0; k < CruisePoints; ++k) {
        // Preset 0 marks a free point. Points keep their own numbers, so with points 1 and 3 in
        // use the table has two rows, numbered 1 and 3.
        if (line[k].cPreset == 0)
            continue;
        QList<QStandardItem*> row;
        for (int value : {k + 1, int(line[k].cPreset), int(line[k].cInterval)}) {
            auto* item = new QStandardItem(QString::number(value));
            item->setTextAlignment(Qt::AlignCenter);
            row << item;
        }
        m_pModel->appendRow(row);
    }
}

void CRegulationDomeCamera::onAddPresetPoint()
{
    // Text that is not a number becomes 0 and goes through the same range check.
    const int interval = ui->lineEditTime->text().trimmed().toInt();
    if (interval < IntervalMin || interval > IntervalMax) {
        FancyMessageBox::showMessage(tr("The time interval must be more than 5 and less than 120 minutes"));
        return;
    }
    if (ui->comboBoxPreset->currentIndex() < 0)
        return;
    tagTavu_BCT_CRUISE_POINT_S* line = currentLine();
    // The point goes into the first free place, which may be a gap between used ones. If none is
    // free, the line stays as it is.
    for (int k = 0; k < CruisePoints; ++k) {
        if (line[k].cPreset == 0) {
            // The box index starts at 0 and presets at 1: index 4 stores preset 5. This also keeps
            // a stored preset from being 0, the mark of a free point.
            line[k].cPreset = static_cast<signed char>(ui->comboBoxPreset->currentIndex() + 1);
            line[k].cInterval = static_cast<signed char>(interval);
            break;
        }
    }
    showPresetPointInfo();
}

void CRegulationDomeCamera::onDeletaDataRow()
{
    const QModelIndexList rows = ui->tableView->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // The row shows its point's number: that is the point to remove, wherever the row stands.
    const int point = m_pModel->item(rows.first().row(), 0)->text().toInt() - 1;
    if (point < 0 || point >= CruisePoints)
        return;
    tagTavu_BCT_CRUISE_POINT_S* line = currentLine();
    // Later points move down by one, and memmove is needed because the two ranges overlap.
    // Deleting point 1 while 1 and 3 are in use leaves the old point 3 as point 2. For the last
    // point the size is 0 and just the clearing below takes effect.
    std::memmove(&line[point], &line[point + 1], sizeof(tagTavu_BCT_CRUISE_POINT_S) * size_t(CruisePoints - 1 - point));
    line[CruisePoints - 1] = tagTavu_BCT_CRUISE_POINT_S{0, 0};
    showPresetPointInfo();
}

void CRegulationDomeCamera::onOpenPresetPointSetting()
{
    // The areas are drawn over the dome's picture at its preset: a user who may not turn the dome
    // is told so, and nothing opens.
    if (!CRightCheck::allows(CRightsTable::Ptz))
        return;
    const int preset = ui->comboBoxKeepWatch->currentIndex() + 1;
    const int speed = ui->comboBoxTrackSpeed->currentIndex() + 1;
    // The order to move goes out before exec(), which blocks here until the area dialog closes.
    emit ptzControllOrder(GotoPreset, preset, int(m_lPtzTarget), speed, RuleKind);
    m_pPresetPoint->updataPresetPointInfo(&m_coverInfo);
    m_pPresetPoint->exec();
}

void CRegulationDomeCamera::onUpdateCapturePic(QString strPath)
{
    Q_UNUSED(strPath)
    m_pPresetPoint->updataPresetPointInfo(&m_coverInfo);
    m_pPresetPoint->exec();
}

// Runs on the area dialog's OK; a cancelled dialog does not signal, so m_coverInfo keeps its
// earlier areas.
void CRegulationDomeCamera::onSavePresetPointInfo()
{
    m_coverInfo = m_pPresetPoint->coverInfo();
}

// Cruise points need no gathering, as they were written to m_bctRule when edited. The over time
// goes to the field of the chosen type, and the other type's value stays as loaded.
void CRegulationDomeCamera::onSaveDomeConfigInfo()
{
    // Each field is the index of its box (−1 for a box without a choice) plus the field's offset.
    const int type = ui->comboBoxType->currentIndex();
    (type == 1 ? m_bctRule.nCruiseOverTime : m_bctRule.nPresetOverTime) = ui->comboBoxOverTime->currentIndex() + 10;
    m_bctRule.nEnable = ui->checkBoxEnable->isChecked() ? 1 : 0;
    m_bctRule.nTrackSpeed = ui->comboBoxTrackSpeed->currentIndex();
    m_bctRule.nTargetSize = ui->comboBoxTargetSize->currentIndex();
    // Mirrors the offsets used on loading: a limit of 7 is shown at index 6 and stored as 7 again.
    m_bctRule.nChangedLimit = ui->comboBoxChangedLimet->currentIndex() + 1;
    m_bctRule.nTrackType = type;
    m_bctRule.nKeepWatchPreset = ui->comboBoxKeepWatch->currentIndex() + 1;
    // The cruise line is stored as the bare index from 0, although the box shows numbers from 1.
    m_bctRule.nCruiseLine = ui->comboBoxCruise->currentIndex();
    accept();
    emit getStrRuleBCT();
}
