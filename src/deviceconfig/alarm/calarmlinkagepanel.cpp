/*
 * Edits one alarm linkage block that lies in the page's record. load() draws the block under a
 * policy that says which rows show and how saving behaves; delays, switches and PTZ links then
 * live in the widgets until save() writes them back. The week plan is the exception: confirming
 * its dialog copies it into the block at once. The block is held by pointer, so it must stay valid
 * until the next load() or unload(). The remaining methods rearrange the form for a page, moving
 * rows, regrouping switches or swapping the check groups for combos, and keep the Tab order in
 * step.
 */
#include "deviceconfig/alarm/calarmlinkagepanel.h"
#include "ui_calarmlinkagepanel.h"

#include "deviceconfig/alarm/calarmperiod.h"
#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIntValidator>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The position is the value: an index here is the link type stored in the block and also the item
// index in the action box. Reordering the entries would change the meaning of stored links.
const char* const kActions[4] = {QT_TRANSLATE_NOOP("CAlarmLinkagePanel", "None"),
                                 QT_TRANSLATE_NOOP("CAlarmLinkagePanel", "Preset"),
                                 QT_TRANSLATE_NOOP("CAlarmLinkagePanel", "Cruise"),
                                 QT_TRANSLATE_NOOP("CAlarmLinkagePanel", "Pattern")};

void setShown(std::initializer_list<QWidget*> widgets, bool bShown)
{
    for (QWidget* w : widgets)
        w->setVisible(bShown);
}

// A delay typed into an edit: not a number counts as 0.
int delayOf(const QLineEdit* edit)
{
    return edit->text().trimmed().toInt();
}

// Where Tab stops last within a widget of the grid: the widget itself, or the last of its children
// in the focus chain (the buttons of a channel row, a combo beside its box); null when Tab passes it.
// The children stand together in the chain, right after the widget or where they were moved to.
QWidget* lastLinkageTabStopIn(QWidget* w)
{
    // A widget that takes Tab itself is the answer, and its children are not looked at. Otherwise
    // they are searched below.
    if (w->focusPolicy() & Qt::TabFocus)
        return w;
    QWidget* last = nullptr;
    bool inside = false;
    // The focus chain is a ring, so the walk ends when it comes back to the starting widget.
    for (QWidget* next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain()) {
        if (!w->isAncestorOf(next)) {
            // Strangers met before the first child are skipped, since the children may have been
            // moved further along the chain; the first stranger after them ends the search.
            if (inside)
                break;
            continue;
        }
        inside = true;
        // Overwritten at each child that takes Tab, so the last one remains: for a row holding a
        // combo and then its check box, the check box is returned.
        if (next->focusPolicy() & Qt::TabFocus)
            last = next;
    }
    return last;
}

} // namespace

CAlarmLinkagePanel::CAlarmLinkagePanel(QWidget* parent) : QWidget(parent), ui(new Ui::CAlarmLinkagePanel)
{
    ui->setupUi(this);
    m_switchRows = {ui->horizontalLayout, ui->horizontalLayout_2};
    limitUi();
    // The panel is the dialog's parent, so the dialog is destroyed with it.
    m_pPeriod = new CAlarmPeriod(this);
    for (QComboBox* box : {ui->comboBoxShowMessage, ui->comboBoxBuzzer, ui->comboBoxSendEmail, ui->comboBoxFTP,
                           ui->comboBoxWriteLog, ui->comboBoxPhoneReport, ui->comboBoxAlarmSound}) {
        box->addItem(tr("OFF"));
        box->addItem(tr("ON"));
    }
    // The validators start at 0 and not at the lower limit of a delay, so a number that is too low
    // can be typed and is refused on saving. They do not restrain setText(), so load() can show a
    // stored value beyond the range.
    ui->lineEditInterval->setValidator(new QIntValidator(0, IntervalMax, ui->lineEditInterval));
    ui->lineEditRecordDelay->setValidator(new QIntValidator(0, RecordDelayMax, ui->lineEditRecordDelay));
    ui->lineEditAlarmOutDelay->setValidator(new QIntValidator(0, AlarmOutDelayMax, ui->lineEditAlarmOutDelay));
    ui->lineEditPTZActivitionParam->setValidator(new QIntValidator(0, PtzValueMax, ui->lineEditPTZActivitionParam));
    for (QLineEdit* e : {ui->lineEditInterval, ui->lineEditRecordDelay, ui->lineEditAlarmOutDelay,
                         ui->lineEditPTZActivitionParam})
        e->setContextMenuPolicy(Qt::NoContextMenu);
    // Qt style sheets can select by object name, so the button takes a shared name here. The code
    // goes on reaching it through the ui pointer, but a search by its form name no longer finds
    // it.
    ui->toolButtonPeriodSetting->setObjectName(QStringLiteral("CommonToolButton"));

    connect(ui->comboBoxPTZActivitionChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmLinkagePanel::onPTZActivitionChannelSelected);
    connect(ui->comboBoxPTZActionOpr, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmLinkagePanel::onPTZActiveOprSelected);
    // textEdited fires for typing and not for setText(), so showing another channel's value does
    // not run the slot that stores a typed one.
    connect(ui->lineEditPTZActivitionParam, &QLineEdit::textEdited, this,
            &CAlarmLinkagePanel::onPTZActivitionParamEdit);
    connect(ui->toolButtonPeriodSetting, &QToolButton::clicked, this, &CAlarmLinkagePanel::onBtnPeriodSetting);
    connect(m_pPeriod, &CAlarmPeriod::getAlarmPeriod, this, &CAlarmLinkagePanel::onGetAlarmPeriod);
    // A plan that is rejected must not write later, so its target is dropped here. closeSchedule()
    // relies on this connection to detach an open plan from its block.
    connect(m_pPeriod, &QDialog::rejected, this, [this] { m_pScheduleBlock = nullptr; });
}

CAlarmLinkagePanel::~CAlarmLinkagePanel()
{
    // This frees the struct of pointers alone; the widgets are children of the panel and go with
    // it.
    delete ui;
}

// One list serves both limitUi(), which fixes these sizes, and clearSizes(), which releases the
// same ones. Sizes are given before scaling, and 0 means that the dimension is left free: {110, 0}
// fixes a label's width and leaves its height to the layout.
QVector<CAlarmLinkagePanel::FixedSize> CAlarmLinkagePanel::fixedSizes() const
{
    return {{{ui->lineEditInterval, ui->lineEditRecordDelay, ui->lineEditAlarmOutDelay,
              ui->comboBoxPTZActivitionChannel},
             130, 22},
            {{ui->comboBoxPTZActionOpr, ui->lineEditPTZActivitionParam}, 80, 22},
            {{ui->toolButtonPeriodSetting}, 75, 25},
            {{ui->label_2, ui->labelInterval, ui->labelAlarmOut, ui->labelRecord, ui->labelDelayRecord,
              ui->labelSnapshot, ui->labelTour, ui->labelPTZLink},
             110, 0},
            {{ui->alarmOutFrame, ui->recordFrame, ui->snapFrame, ui->tourFrame}, 0, 25},
            {{ui->labelWriteLog, ui->comboBoxWriteLog, ui->labelShowMessage, ui->comboBoxShowMessage,
              ui->labelSendEmail, ui->comboBoxSendEmail, ui->labelBuzzer, ui->comboBoxBuzzer, ui->labelFTP,
              ui->comboBoxFTP, ui->labelPMS, ui->comboBoxPhoneReport, ui->labelAlarmSound, ui->comboBoxAlarmSound},
             90, 22}};
}

void CAlarmLinkagePanel::limitUi()
{
    // A little room below the last row: the skin may draw the switch boxes a few pixels taller.
    CFixedSize::margins(ui->gridLayout, 0, 0, 0, 6);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    for (const FixedSize& f : fixedSizes()) {
        for (QWidget* w : f.widgets) {
            if (f.nWidth > 0)
                w->setFixedWidth(scaled(f.nWidth));
            if (f.nHeight > 0)
                w->setFixedHeight(scaled(f.nHeight));
        }
    }
    ui->horizontalLayout->setSpacing(scaled(15));
    ui->horizontalLayout_2->setSpacing(scaled(15));
}

// Gives the labels of the first column one common width in two passes: measure them all, then
// apply the largest. With a scaled floor of 90 and texts asking for 80 and 120, each label becomes
// 120 wide; if none asks for more than 90, they become 90. The page can pass in labels of its own
// that stand above the panel.
void CAlarmLinkagePanel::alignLabelColumn(std::initializer_list<QLabel*> pageLabels)
{
    QList<QLabel*> labels(pageLabels);
    // The panel's row labels, those still in the first column (the record delay's "Delay" may
    // stand in the record row).
    for (QLabel* label : {ui->labelInterval, ui->labelAlarmOut, ui->labelRecord, ui->labelDelayRecord,
                          ui->labelSnapshot, ui->labelTour, ui->labelPTZLink}) {
        // A label that is not directly in the grid gives -1 here, its column stays -1, and it is
        // left out of the alignment.
        const int at = ui->gridLayout->indexOf(label);
        int row = 0, column = -1, rows = 0, columns = 0;
        if (at >= 0)
            ui->gridLayout->getItemPosition(at, &row, &column, &rows, &columns);
        if (column == 0)
            labels << label;
    }
    // The switch rows start in the column too: whichever switch is shown first in its row puts its
    // box under the controls above, so every switch label takes the column's width, and the column
    // is as wide as the widest switch text needs as well.
    labels << ui->labelWriteLog << ui->labelShowMessage << ui->labelSendEmail << ui->labelBuzzer << ui->labelFTP
           << ui->labelPMS << ui->labelAlarmSound;
    int nWidth = scaled(90);
    for (QLabel* label : labels) {
        // What the text asks for depends on the font the skin's sheet gives; a width fixed before
        // would be taken for what it asks.
        label->setMinimumWidth(0);
        label->ensurePolished();
        nWidth = qMax(nWidth, label->sizeHint().width());
    }
    // A second loop is needed because the largest width is known only once the last label has been
    // measured.
    for (QLabel* label : labels)
        label->setFixedWidth(nWidth);
    CFixedSize::size({ui->label_2}, 90, 22);
}

// Finds a row through its label at the time of the call, because insertRowAfter() shifts rows and
// a fixed number would go stale. The array must follow the order of the Row enum. The answer is -1
// for a value outside the enum's range or a label that is not in the grid.
int CAlarmLinkagePanel::gridRow(Row row) const
{
    QLabel* const labels[] = {ui->label_2,          ui->labelInterval, ui->labelAlarmOut, ui->labelRecord,
                              ui->labelDelayRecord, ui->labelSnapshot, ui->labelTour,     ui->labelPTZLink};
    if (row < RowPeriod || row > RowPtz)
        return -1;
    const int at = ui->gridLayout->indexOf(labels[row]);
    int r = -1, column = 0, rows = 0, columns = 0;
    if (at >= 0)
        ui->gridLayout->getItemPosition(at, &r, &column, &rows, &columns);
    return r;
}

// Finds the widget after which a new one at this cell should come in the Tab order: the rightmost
// stop left of nColumn in the row, or failing that the last stop of the nearest row above. If the
// row has stops in columns 1 and 3, asking for column 3 gives the one in column 1. Null means that
// nothing precedes the cell, and callers then leave the order alone.
QWidget* CAlarmLinkagePanel::lastTabStop(int nRow, int nColumn) const
{
    QGridLayout* grid = ui->gridLayout;
    // The rows above count too: a row Tab passes over (a label and a channel row not yet loaded)
    // leaves the stop to the row before it.
    for (int r = nRow; r >= 0; --r) {
        QWidget* stop = nullptr;
        int stopColumn = -1;
        // Grid items come in the order they were added, not by column, so the loop goes through
        // them all and remembers the highest column found.
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            QWidget* w = grid->itemAt(i)->widget();
            // Nested layouts have no widget and are skipped. The column limit applies to the
            // starting row alone; rows above it count in full.
            if (row != r || !w || column <= stopColumn || (r == nRow && column >= nColumn))
                continue;
            // The column is noted only when there is a stop in the widget, so a label further
            // right does not hide an edit to its left.
            if (QWidget* in = lastLinkageTabStopIn(w)) {
                stop = in;
                stopColumn = column;
            }
        }
        if (stop)
            return stop;
    }
    return nullptr;
}

// Places a widget in the named row, either in the column where columnOf stands or, when that is
// null or not in the grid, behind the row's last item. The Tab order is then mended so that focus
// reaches the widget from the stop before it. An unknown row or a null widget changes nothing.
void CAlarmLinkagePanel::addToRow(Row row, QWidget* widget, QWidget* columnOf)
{
    QGridLayout* grid = ui->gridLayout;
    const int r = gridRow(row);
    if (r < 0 || !widget)
        return;
    // A widget of the grid moves: it leaves its old place first, so that it counts in no row.
    if (grid->indexOf(widget) >= 0)
        grid->removeWidget(widget);
    int at = -1;
    if (columnOf) {
        const int i = grid->indexOf(columnOf);
        int columnRow = 0, rows = 0, columns = 0;
        if (i >= 0)
            grid->getItemPosition(i, &columnRow, &at, &rows, &columns);
    }
    if (at < 0) {
        at = 0;
        for (int i = 0; i < grid->count(); ++i) {
            int itemRow = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &itemRow, &column, &rows, &columns);
            // Items that start higher up but reach down into this row take up columns too. An item
            // at column 2 that is 3 wide puts the new widget in column 5.
            if (itemRow <= r && r < itemRow + rows)
                at = qMax(at, column + columns);
        }
    } else {
        // A widget of the row that reaches over the column ends before it.
        for (int i = 0; i < grid->count(); ++i) {
            int itemRow = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &itemRow, &column, &rows, &columns);
            // Picks out an item that begins left of the column and covers it. With the column at
            // 4, an item at 1 that is 5 wide is put back 3 wide, filling columns 1 to 3.
            if (itemRow != r || column >= at || column + columns <= at)
                continue;
            QLayoutItem* item = grid->takeAt(i);
            // A nested layout goes back through addLayout(), which makes the grid its parent
            // again; other items are handed back with addItem().
            if (QLayout* layout = item->layout())
                grid->addLayout(layout, itemRow, column, rows, at - column, layout->alignment());
            else
                grid->addItem(item, itemRow, column, rows, at - column, item->alignment());
            // Taking an item out and adding it again changes the indexes, so the loop must not go
            // on after this.
            break;
        }
    }
    QWidget* before = lastTabStop(r, at);
    grid->addWidget(widget, r, at);
    if (before)
        setTabOrder(before, widget);
}

// Opens a new row below the named one and puts the widgets into columns 0, 1, 2 and so on, with
// null leaving its column empty. Rows further down move by one, which gridRow() picks up by
// itself, while a row number a caller has kept does not.
void CAlarmLinkagePanel::insertRowAfter(Row row, std::initializer_list<QWidget*> widgets)
{
    QGridLayout* grid = ui->gridLayout;
    const int r = gridRow(row);
    if (r < 0)
        return;
    // A grid has no row insertion: everything below is taken out and put back one row lower.
    struct Placed {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    QVector<Placed> below;
    // Counting down keeps the remaining indexes valid while items are taken out, and prepending
    // restores their original order. Items that start in the named row or above it stay put, even
    // if they span further down.
    for (int i = grid->count() - 1; i >= 0; --i) {
        int at = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &at, &column, &rows, &columns);
        if (at > r)
            below.prepend({grid->takeAt(i), at, column, rows, columns});
    }
    for (const Placed& p : qAsConst(below)) {
        if (QLayout* layout = p.item->layout())
            grid->addLayout(layout, p.row + 1, p.column, p.rows, p.columns, layout->alignment());
        else
            grid->addItem(p.item, p.row + 1, p.column, p.rows, p.columns, p.item->alignment());
    }
    // The huge column number makes the whole row count, so the chain continues from its rightmost
    // stop.
    QWidget* before = lastTabStop(r, std::numeric_limits<int>::max());
    int column = 0;
    for (QWidget* w : widgets) {
        const int at = column++;
        if (!w)
            continue; // a column left empty
        grid->addWidget(w, r + 1, at);
        // Labels are placed but do not join the Tab chain; the next widget is linked to the last
        // real stop.
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (before)
            setTabOrder(before, w);
        before = w;
    }
}

// Brings the record delay's label, edit and unit up beside the record channels, each in the column
// of its counterpart in the alarm-out row, so that the two delays stand under each other.
// Afterwards gridRow() answers with the record row for the delay's row too, because it goes by the
// label.
void CAlarmLinkagePanel::putRecordDelayInRecordRow()
{
    const struct {
        QWidget* widget;
        QWidget* twin; // its counterpart in the alarm-out row
    } moved[] = {{ui->labelDelayRecord, ui->labelDelayAlarmOut},
                 {ui->lineEditRecordDelay, ui->lineEditAlarmOutDelay},
                 {ui->labelSecondRecord, ui->labelSecondAlarmOut}};
    for (const auto& m : moved) {
        addToRow(RowRecord, m.widget, m.twin);
        // Both limits are copied, so a twin with a fixed size gives the moved widget the same
        // fixed size and the columns line up.
        m.widget->setMinimumSize(m.twin->minimumSize());
        m.widget->setMaximumSize(m.twin->maximumSize());
    }
}

// This mapping and the one in switchBox() must agree, since setSwitchRows() places label and box
// as a pair. The default branch stands for the alarm sound, so a value out of range would end up
// there too; setSwitchRows() filters such values first.
QLabel* CAlarmLinkagePanel::switchLabel(Switch s) const
{
    switch (s) {
    case SwitchShowMessage: return ui->labelShowMessage;
    case SwitchSendEmail: return ui->labelSendEmail;
    case SwitchWriteLog: return ui->labelWriteLog;
    case SwitchBuzzer: return ui->labelBuzzer;
    case SwitchFtp: return ui->labelFTP;
    case SwitchPhoneReport: return ui->labelPMS;
    default: return ui->labelAlarmSound;
    }
}

QComboBox* CAlarmLinkagePanel::switchBox(Switch s) const
{
    switch (s) {
    case SwitchShowMessage: return ui->comboBoxShowMessage;
    case SwitchSendEmail: return ui->comboBoxSendEmail;
    case SwitchWriteLog: return ui->comboBoxWriteLog;
    case SwitchBuzzer: return ui->comboBoxBuzzer;
    case SwitchFtp: return ui->comboBoxFTP;
    case SwitchPhoneReport: return ui->comboBoxPhoneReport;
    default: return ui->comboBoxAlarmSound;
    }
}

// Regroups the on/off switches into the given rows. A switch named twice keeps its first place,
// and one not named goes to the end of the last row: CAlarmInputConfig names no alarm sound, so
// that switch lands behind "Phone Report". An empty list leaves the form as it is.
void CAlarmLinkagePanel::setSwitchRows(const QVector<QVector<Switch>>& rows)
{
    if (rows.isEmpty())
        return;
    // Every row is emptied (its widgets stay the panel's children) and filled anew.
    for (QHBoxLayout* row : qAsConst(m_switchRows)) {
        // Deleting a layout item removes just the wrapper around the widget. Stretches from an
        // earlier call go as well, so repeated calls do not pile them up.
        while (QLayoutItem* item = row->takeAt(0))
            delete item;
    }
    // Rows are added as needed but not removed: with fewer rows than before, the surplus layouts
    // stay in the grid, empty.
    while (m_switchRows.size() < rows.size()) {
        // Its spacing is the grid's, as the form's rows have it.
        auto* row = new QHBoxLayout;
        ui->gridLayout->addLayout(row, ui->gridLayout->rowCount(), 0, 1, ui->gridLayout->columnCount());
        m_switchRows << row;
    }
    QVector<Switch> order; // left to right, top down
    QVector<int> rowOf;
    for (int r = 0; r < rows.size(); ++r) {
        for (Switch s : rows[r]) {
            if (int(s) >= 0 && int(s) < Switches && !order.contains(s)) {
                order << s;
                rowOf << r;
            }
        }
    }
    // Whatever the caller did not name is appended here, so each switch keeps a place in a layout
    // even when a policy later hides it.
    for (int s = 0; s < Switches; ++s) {
        if (!order.contains(Switch(s))) {
            order << Switch(s);
            rowOf << rows.size() - 1;
        }
    }
    for (int i = 0; i < order.size(); ++i) {
        m_switchRows[rowOf[i]]->addWidget(switchLabel(order[i]));
        m_switchRows[rowOf[i]]->addWidget(switchBox(order[i]));
        // Links each box to the one before it, so Tab follows the new visual order across rows.
        if (i > 0)
            setTabOrder(switchBox(order[i - 1]), switchBox(order[i]));
    }
    // The stretch takes up the spare width at the end and keeps the switches packed to the left.
    for (int r = 0; r < rows.size(); ++r)
        m_switchRows[r]->addStretch(1);
}

// Undoes limitUi() for the same widgets, touching just the dimensions that were fixed. 0 and
// QWIDGETSIZE_MAX are Qt's own limits for an unrestricted widget.
void CAlarmLinkagePanel::clearSizes()
{
    for (const FixedSize& f : fixedSizes()) {
        for (QWidget* w : f.widgets) {
            if (f.nWidth > 0) {
                w->setMinimumWidth(0);
                w->setMaximumWidth(QWIDGETSIZE_MAX);
            }
            if (f.nHeight > 0) {
                w->setMinimumHeight(0);
                w->setMaximumHeight(QWIDGETSIZE_MAX);
            }
        }
    }
}

// The widget that now stands for a channel list: the combo row once useChannelCombos() has made
// one, otherwise the form's check group. load() shows and hides rows through it and so need not
// know which kind is in use.
QWidget* CAlarmLinkagePanel::picker(PickerKind kind) const
{
    if (m_comboRows[kind])
        return m_comboRows[kind];
    switch (kind) {
    case PickAlarmOut: return ui->alarmOutFrame;
    case PickRecord: return ui->recordFrame;
    case PickSnapshot: return ui->snapFrame;
    default: return ui->tourFrame;
    }
}

// Replaces the four check groups by a combo of channels with one "Enable" box beside it. The box
// shows and changes the state of the current channel, while the combo's item data holds the state
// of them all. The combos start empty and are filled by load(), so this belongs before the first
// load.
void CAlarmLinkagePanel::useChannelCombos()
{
    static const char* const kNames[PickerKinds] = {"AlarmOut", "Record", "Snapshot", "Tour"};
    for (int k = 0; k < PickerKinds; ++k) {
        const PickerKind kind = PickerKind(k);
        // Fetched before m_comboRows is set below, while picker() still answers with the form's
        // frame.
        QWidget* frame = picker(kind);
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(15);
        m_combos[k] = new QComboBox(row);
        m_combos[k]->setObjectName(QStringLiteral("comboBox%1Channel").arg(QLatin1String(kNames[k])));
        m_combos[k]->setMinimumWidth(130);
        m_enables[k] = new QCheckBox(tr("Enable"), row);
        m_enables[k]->setObjectName(QStringLiteral("checkBoxEnable%1").arg(QLatin1String(kNames[k])));
        // Text first, the box after it.
        m_enables[k]->setLayoutDirection(Qt::RightToLeft);
        layout->addWidget(m_combos[k]);
        layout->addWidget(m_enables[k]);
        layout->addStretch(1);
        // replaceWidget() returns the old layout item, which the caller has to delete. The frame
        // itself remains a child of the panel and is hidden, as it would otherwise float over the
        // form without a layout.
        delete ui->gridLayout->replaceWidget(frame, row);
        frame->hide();
        m_comboRows[k] = row;
        // Tab reaches the combo and its box where the frame stood, not after the panel's last row.
        int r = 0, column = 0, rows = 0, columns = 0;
        ui->gridLayout->getItemPosition(ui->gridLayout->indexOf(row), &r, &column, &rows, &columns);
        if (QWidget* before = lastTabStop(r, column))
            setTabOrder(before, m_combos[k]);
        setTabOrder(m_combos[k], m_enables[k]);
    }
    const auto selected = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_combos[PickAlarmOut], selected, this, &CAlarmLinkagePanel::onAlarmOutChannelSelected);
    connect(m_combos[PickRecord], selected, this, &CAlarmLinkagePanel::onRecordChannelSelected);
    connect(m_combos[PickSnapshot], selected, this, &CAlarmLinkagePanel::onSnapshotChannelSelected);
    connect(m_combos[PickTour], selected, this, &CAlarmLinkagePanel::onTourChannelSelected);
    const auto changed = &QCheckBox::stateChanged;
    connect(m_enables[PickAlarmOut], changed, this, &CAlarmLinkagePanel::onAlarmOutEnableStatusChanged);
    connect(m_enables[PickRecord], changed, this, &CAlarmLinkagePanel::onRecordEnableStatusChanged);
    connect(m_enables[PickSnapshot], changed, this, &CAlarmLinkagePanel::onSnapshotEnableStatusChanged);
    connect(m_enables[PickTour], changed, this, &CAlarmLinkagePanel::onTourEnableStatusChanged);
}

// Fills one channel list from the block's bytes, where anything but 0 counts as set. In combo form
// the state goes into both the item's text, for the operator, and its data, which the selection
// slot reads back.
void CAlarmLinkagePanel::loadPicker(PickerKind kind, int nCount, unsigned char* pBytes)
{
    QComboBox* combo = m_combos[kind];
    if (!combo) {
        static_cast<CCheckGroupWidget*>(picker(kind))->initData(nCount, reinterpret_cast<char*>(pBytes));
        return;
    }
    // Clearing reports index -1, which unticks the box; onChannelEnableChanged() then finds no
    // current channel and stores nothing.
    combo->clear();
    for (int i = 0; i < nCount; ++i)
        combo->addItem(channelItemText(i, pBytes[i] != 0), pBytes[i] != 0);
    combo->setCurrentIndex(nCount > 0 ? 0 : -1);
}

// Collects the choice into the block's bytes. The returned value becomes the enable flag of that
// linkage in save().
bool CAlarmLinkagePanel::pickerPower(PickerKind kind, unsigned char* pBytes) const
{
    QComboBox* combo = m_combos[kind];
    if (!combo)
        return static_cast<CCheckGroupWidget*>(picker(kind))->getPower(reinterpret_cast<char*>(pBytes));
    return CConfigPageBase::getPower(reinterpret_cast<char*>(pBytes), combo);
}

// The index counts from 0 and the text from 1: index 2 gives "Channel3", or "Channel3 Enable" when
// set, before translation.
QString CAlarmLinkagePanel::channelItemText(int nIndex, bool bSet)
{
    const QString text = QStringLiteral("%1%2").arg(tr("Channel")).arg(nIndex + 1);
    return bSet ? text + QLatin1Char(' ') + tr("Enable") : text;
}

void CAlarmLinkagePanel::onChannelSelected(PickerKind kind, int nIndex)
{
    // With no selection the item data is invalid and reads as false. Changing the box here runs
    // onChannelEnableChanged(), which writes the same state back to the same channel.
    m_enables[kind]->setChecked(m_combos[kind]->itemData(nIndex).toBool());
}

// Stores the tick with the current channel, keeping text and data in step. Without a current
// channel, as while the list is being refilled, there is nothing to store to.
void CAlarmLinkagePanel::onChannelEnableChanged(PickerKind kind, int nState)
{
    QComboBox* combo = m_combos[kind];
    const int i = combo->currentIndex();
    if (i < 0)
        return;
    const bool set = nState == Qt::Checked;
    combo->setItemText(i, channelItemText(i, set));
    combo->setItemData(i, set);
}

// This slot and the seven after it just add the list's kind to the signal and pass it on to the
// two shared handlers.
void CAlarmLinkagePanel::onRecordChannelSelected(int nIndex)
{
    onChannelSelected(PickRecord, nIndex);
}

void CAlarmLinkagePanel::onAlarmOutChannelSelected(int nIndex)
{
    onChannelSelected(PickAlarmOut, nIndex);
}

void CAlarmLinkagePanel::onSnapshotChannelSelected(int nIndex)
{
    onChannelSelected(PickSnapshot, nIndex);
}

void CAlarmLinkagePanel::onTourChannelSelected(int nIndex)
{
    onChannelSelected(PickTour, nIndex);
}

void CAlarmLinkagePanel::onRecordEnableStatusChanged(int nState)
{
    onChannelEnableChanged(PickRecord, nState);
}

void CAlarmLinkagePanel::onAlarmOutEnableStatusChanged(int nState)
{
    onChannelEnableChanged(PickAlarmOut, nState);
}

void CAlarmLinkagePanel::onSnapshotEnableStatusChanged(int nState)
{
    onChannelEnableChanged(PickSnapshot, nState);
}

void CAlarmLinkagePanel::onTourEnableStatusChanged(int nState)
{
    onChannelEnableChanged(PickTour, nState);
}

// The same condition by which load() shows the alarm-out row, so that a delay is checked and
// stored only where the operator can see it.
bool CAlarmLinkagePanel::alarmOutShown() const
{
    return m_policy.bLinkRows && CRecordFields::clampCount(m_policy.nAlarmOuts, MaxChannel) > 0;
}

QComboBox* CAlarmLinkagePanel::alarmSoundBox() const
{
    return ui->comboBoxAlarmSound;
}

QString CAlarmLinkagePanel::actionName(int nType)
{
    // A type outside 0 to 3 is shown as "None" and does not index past the array. The text alone
    // is affected, not the stored type.
    return tr(kActions[(nType >= 0 && nType < 4) ? nType : 0]);
}

// Channel 2 with type 1 and value 5 gives "Channel2-Preset-5", and with type 0 "Channel2-None",
// without the value. The number is passed as text so that what is being typed can be shown as it
// stands.
QString CAlarmLinkagePanel::ptzItemText(int nChannel, int nType, const QString& strValue)
{
    if (nType == 0)
        return QStringLiteral("%1%2-%3").arg(tr("Channel")).arg(nChannel).arg(actionName(0));
    return QStringLiteral("%1%2-%3-%4").arg(tr("Channel")).arg(nChannel).arg(actionName(nType), strValue);
}

// Lets go of the block, for example when a channel has nothing to edit. The plan is closed first,
// so it cannot write to the block later; with no block, validate(), save() and the period button
// do nothing more.
void CAlarmLinkagePanel::unload()
{
    closeSchedule();
    m_pBlock = nullptr;
}

// Draws a block under a policy. An open plan belongs to the previous block and is closed before
// the pointer changes. With a null block the widgets keep their old contents and saving is
// refused.
void CAlarmLinkagePanel::load(tagTavu_AlarmLinkage* pBlock, const Policy& policy)
{
    closeSchedule();
    m_pBlock = pBlock;
    m_policy = policy;
    if (!pBlock)
        return;
    // The counts come from the device's record and are limited to MaxChannel before they size a
    // list or run a loop.
    const int n = CRecordFields::clampCount(policy.nChannels, MaxChannel);
    const int m = CRecordFields::clampCount(policy.nAlarmOuts, MaxChannel);

    setShown({ui->labelInterval, ui->lineEditInterval, ui->labelSecondsInterval}, policy.bInterval);
    ui->lineEditInterval->setText(QString::number(pBlock->nInterval));

    setShown({ui->labelAlarmOut, picker(PickAlarmOut), ui->labelDelayAlarmOut, ui->lineEditAlarmOutDelay,
              ui->labelSecondAlarmOut},
             m > 0 && policy.bLinkRows);
    loadPicker(PickAlarmOut, m, pBlock->byAlarmOutChannel);
    ui->lineEditAlarmOutDelay->setText(QString::number(pBlock->nAlarmOutDelay));

    setShown({ui->labelRecord, picker(PickRecord), ui->labelDelayRecord, ui->lineEditRecordDelay,
              ui->labelSecondRecord},
             policy.bRecord && policy.bLinkRows);
    loadPicker(PickRecord, n, pBlock->byRecordChannel);
    ui->lineEditRecordDelay->setText(QString::number(pBlock->nRecordDelay));

    setShown({ui->labelSnapshot, picker(PickSnapshot)}, policy.bSnapshot && policy.bLinkRows);
    loadPicker(PickSnapshot, n, pBlock->bySnapChannel);

    // The tour row needs at least two channels and does not depend on bLinkRows. Its list is
    // loaded even when hidden, because save() writes the tour channels in any case.
    setShown({ui->labelTour, picker(PickTour)}, n > 1);
    loadPicker(PickTour, n, pBlock->byTourChannel);

    // The value edit is missing from this list because its visibility also depends on the chosen
    // action; onPTZActiveOprSelected() decides it.
    setShown({ui->labelPTZLink, ui->comboBoxPTZActivitionChannel, ui->comboBoxPTZActionOpr}, policy.bPtz);
    {
        // An item added to an empty combo becomes current and fires its signal. Without the
        // blockers the slots would run on half-filled boxes and overwrite a link's type with
        // action 0.
        QSignalBlocker blockAction(ui->comboBoxPTZActionOpr);
        QSignalBlocker blockChannel(ui->comboBoxPTZActivitionChannel);
        ui->comboBoxPTZActionOpr->clear();
        for (const char* action : kActions)
            ui->comboBoxPTZActionOpr->addItem(tr(action));
        // Hidden in advance because nothing else may do it: if the first link is "None", the
        // action box is already at 0, does not change, and its slot does not run.
        ui->lineEditPTZActivitionParam->hide();
        ui->comboBoxPTZActivitionChannel->clear();
        const int links = std::min(n, int(MaxPtzLink));
        for (int j = 0; j < links; ++j) {
            const tagTavu_PtzLink& link = pBlock->stPtzLink[j];
            ui->comboBoxPTZActivitionChannel->addItem(ptzItemText(j + 1, link.nType, QString::number(link.nValue)));
            // Type and value are kept raw in the item data, and save() reads them from there. The
            // text is for display, so a type unknown to the panel survives a load and a save.
            ui->comboBoxPTZActivitionChannel->setItemData(j, link.nType, PtzTypeRole);
            ui->comboBoxPTZActivitionChannel->setItemData(j, link.nValue, PtzValueRole);
        }
        ui->comboBoxPTZActivitionChannel->setCurrentIndex(links > 0 ? 0 : -1);
    }
    // Called by hand because the signals were blocked above. It brings the action box and the
    // value edit in line with the first link, and returns at once when there is none.
    onPTZActivitionChannelSelected(ui->comboBoxPTZActivitionChannel->currentIndex());

    setShown({ui->labelWriteLog, ui->comboBoxWriteLog}, policy.bWriteLog);
    setShown({ui->labelPMS, ui->comboBoxPhoneReport}, policy.bPhoneReport);
    setShown({ui->labelFTP, ui->comboBoxFTP}, policy.bFtp);
    setShown({ui->labelBuzzer, ui->comboBoxBuzzer}, policy.bBuzzer);
    setShown({ui->labelShowMessage, ui->comboBoxShowMessage}, policy.bShowMessage);
    ui->labelShowMessage->setText(policy.strShowMessage.isEmpty() ? tr("Show Message") : policy.strShowMessage);
    setShown({ui->labelSendEmail, ui->comboBoxSendEmail}, policy.bSendEmail);
    // Two separate conditions: bAlarmSound makes save() store the switch, while bAlarmSoundShown
    // concerns its visibility alone.
    setShown({ui->labelAlarmSound, ui->comboBoxAlarmSound}, policy.bAlarmSound && policy.bAlarmSoundShown);

    // The switches are set even when their row is hidden, since save() writes most of them
    // regardless; one skipped here would carry the state of the previously loaded block into this
    // one. The flag, 0 or 1, is the index of "OFF" or "ON".
    ui->comboBoxShowMessage->setCurrentIndex(CRecordFields::flag(pBlock->bShowMessage));
    ui->comboBoxSendEmail->setCurrentIndex(CRecordFields::flag(pBlock->bSendEmail));
    ui->comboBoxWriteLog->setCurrentIndex(CRecordFields::flag(pBlock->bWriteLog));
    ui->comboBoxPhoneReport->setCurrentIndex(CRecordFields::flag(pBlock->bPhoneReport));
    ui->comboBoxFTP->setCurrentIndex(CRecordFields::flag(pBlock->bFtp));
    ui->comboBoxBuzzer->setCurrentIndex(CRecordFields::flag(pBlock->bBuzzer));
    ui->comboBoxAlarmSound->setCurrentIndex(CRecordFields::flag(pBlock->bAlarmSound));

    m_pPeriod->setTimePeriod(&pBlock->stWorkSheet, true);
}

// Shows the reason and returns false when the delay is out of range; a delay equal to either limit
// passes. The page can replace both messages through its policy.
bool CAlarmLinkagePanel::checkAlarmOutDelay(int nDelay) const
{
    if (nDelay < AlarmOutDelayMin) {
        FancyMessageBox::showMessage(m_policy.strAlarmOutDelayLow.isEmpty()
                                         ? tr("The time of alarmout delay must be more than the 10!")
                                         : m_policy.strAlarmOutDelayLow);
        return false;
    }
    if (nDelay > AlarmOutDelayMax) {
        FancyMessageBox::showMessage(m_policy.strAlarmOutDelayHigh.isEmpty()
                                         ? tr("The time of alarmout delay must be less than the 3000!")
                                         : m_policy.strAlarmOutDelayHigh);
        return false;
    }
    return true;
}

bool CAlarmLinkagePanel::checkRecordDelay(int nDelay) const
{
    if (nDelay < RecordDelayMin) {
        FancyMessageBox::showMessage(tr("The time of record delay must be more than the 10!"));
        return false;
    }
    if (nDelay > RecordDelayMax) {
        FancyMessageBox::showMessage(tr("The time of record delay must be less than the 300!"));
        return false;
    }
    return true;
}

// Checks the delays that are on show without writing anything, and stops at the first refusal, so
// the operator gets one message at a time. Without a block it returns false silently.
bool CAlarmLinkagePanel::validate() const
{
    if (!m_pBlock)
        return false;
    if (alarmOutShown() && !checkAlarmOutDelay(delayOf(ui->lineEditAlarmOutDelay)))
        return false;
    if (m_policy.bRecord && m_policy.bLinkRows && !checkRecordDelay(delayOf(ui->lineEditRecordDelay)))
        return false;
    return true;
}

// Writes the widgets into the block in a fixed order and calls pageStep at each stage, so a page
// can slot its own fields in between. Normally validate() runs first and a refusal leaves the
// block untouched. With bStoreAsRead the delays are checked after they are stored: if the
// alarm-out delay is refused, its channels and the delay itself are already in the block, but
// AfterAlarmOut is not reached. On false the page must not send the record.
bool CAlarmLinkagePanel::save(const std::function<void(SaveStep)>& pageStep)
{
    const bool asRead = m_policy.bStoreAsRead;
    if (!m_pBlock || (!asRead && !validate()))
        return false;
    tagTavu_AlarmLinkage* b = m_pBlock;
    // Checked first, the whole block is written in one go: where the interval goes makes no
    // difference then.
    const SaveStep intervalAt = asRead ? m_policy.intervalAt : SaveStep::Start;
    // Runs at each stage. The interval is stored at its chosen step and before the page's
    // callback, so the callback for that step already sees the new value.
    auto reach = [&](SaveStep step) {
        if (m_policy.bInterval && step == intervalAt)
            b->nInterval = ui->lineEditInterval->text().trimmed().toInt();
        if (pageStep)
            pageStep(step);
    };
    reach(SaveStep::Start);
    if (m_policy.bLinkRows) {
        // With the row hidden, bKeepHiddenAlarmOut decides: set, the stored channels and their
        // flag stay untouched; not set, they are rewritten from the hidden list.
        if (alarmOutShown() || !m_policy.bKeepHiddenAlarmOut)
            b->bAlarmOutEnable = CRecordFields::flagByte(pickerPower(PickAlarmOut, b->byAlarmOutChannel));
        if (alarmOutShown()) {
            b->nAlarmOutDelay = delayOf(ui->lineEditAlarmOutDelay);
            // The value is in the block before the check. In the other mode validate() has already
            // accepted it, and a second check would be redundant.
            if (asRead && !checkAlarmOutDelay(b->nAlarmOutDelay))
                return false;
        }
    }
    reach(SaveStep::AfterAlarmOut);
    if (m_policy.bLinkRows)
        b->bRecordEnable = CRecordFields::flagByte(pickerPower(PickRecord, b->byRecordChannel));
    reach(SaveStep::AfterRecordChannels);
    // The record channels above are stored whenever the link rows are in use, but the delay only
    // if its row was shown, so a hidden delay keeps its stored value.
    if (m_policy.bLinkRows && m_policy.bRecord) {
        b->nRecordDelay = delayOf(ui->lineEditRecordDelay);
        if (asRead && !checkRecordDelay(b->nRecordDelay))
            return false;
    }
    reach(SaveStep::AfterRecordDelay);
    if (m_policy.bLinkRows)
        b->bSnapEnable = CRecordFields::flagByte(pickerPower(PickSnapshot, b->bySnapChannel));
    b->bTourEnable = CRecordFields::flagByte(pickerPower(PickTour, b->byTourChannel));

    QComboBox* ptz = ui->comboBoxPTZActivitionChannel;
    // The combo holds one item per link that load() read; the limit keeps the loop inside the
    // block's array.
    const int links = std::min(ptz->count(), int(MaxPtzLink));
    for (int i = 0; i < links; ++i) {
        b->stPtzLink[i].nType = ptz->itemData(i, PtzTypeRole).toInt();
        b->stPtzLink[i].nValue = ptz->itemData(i, PtzValueRole).toInt();
    }
    b->bPtzEnable = 1;

    // An index above 0 means "ON"; both "OFF" at 0 and no selection at -1 are stored as off.
    b->bShowMessage = CRecordFields::flagByte(ui->comboBoxShowMessage->currentIndex() > 0);
    b->bSendEmail = CRecordFields::flagByte(ui->comboBoxSendEmail->currentIndex() > 0);
    b->bWriteLog = CRecordFields::flagByte(ui->comboBoxWriteLog->currentIndex() > 0);
    b->bPhoneReport = CRecordFields::flagByte(ui->comboBoxPhoneReport->currentIndex() > 0);
    b->bFtp = CRecordFields::flagByte(ui->comboBoxFTP->currentIndex() > 0);
    b->bBuzzer = CRecordFields::flagByte(ui->comboBoxBuzzer->currentIndex() > 0);
    // Without this policy the block keeps the alarm sound value it came with.
    if (m_policy.bAlarmSound)
        b->bAlarmSound = CRecordFields::flagByte(ui->comboBoxAlarmSound->currentIndex() > 0);
    return true;
}

void CAlarmLinkagePanel::onPTZActivitionChannelSelected(int nIndex)
{
    if (nIndex < 0)
        return;
    QComboBox* ptz = ui->comboBoxPTZActivitionChannel;
    // Set here and not left to the action's slot: when the new channel has the same action as the
    // last one, the action box does not change and that slot stays silent.
    ui->lineEditPTZActivitionParam->setText(QString::number(ptz->itemData(nIndex, PtzValueRole).toInt()));
    // A type the panel does not know leaves the action box without a choice; the link then goes
    // back as it came. A changed action runs onPTZActiveOprSelected.
    ui->comboBoxPTZActionOpr->setCurrentIndex(ptz->itemData(nIndex, PtzTypeRole).toInt());
}

// Stores the chosen action with the current channel. It also runs when a change of channel moves
// the action box, and then writes back the type the channel already has.
void CAlarmLinkagePanel::onPTZActiveOprSelected(int nAction)
{
    QComboBox* ptz = ui->comboBoxPTZActivitionChannel;
    const int index = ptz->currentIndex();
    if (nAction < 0 || index < 0)
        return;
    ui->lineEditPTZActivitionParam->setVisible(m_policy.bPtz && nAction != 0);
    // The value is read from the link and not reset, so it outlasts a change of action: Preset 5
    // switched to None and then to Cruise shows 5 again.
    const int value = ptz->itemData(index, PtzValueRole).toInt();
    ui->lineEditPTZActivitionParam->setText(QString::number(value));
    ptz->setItemText(index, ptzItemText(index + 1, nAction, QString::number(value)));
    ptz->setItemData(index, nAction, PtzTypeRole);
}

// Takes each keystroke into the current link. Typing 12 for a preset on channel 1 gives the text
// "Channel1-Preset-12" with type 1 and value 12; an emptied edit stores 0.
void CAlarmLinkagePanel::onPTZActivitionParamEdit(const QString& strText)
{
    QComboBox* ptz = ui->comboBoxPTZActivitionChannel;
    const int index = ptz->currentIndex();
    const int action = ui->comboBoxPTZActionOpr->currentIndex();
    // With no action chosen, as for a type the panel does not know, the typing is not taken over
    // and the link keeps its type and value.
    if (index < 0 || action < 0)
        return;
    ptz->setItemText(index, ptzItemText(index + 1, action, strText));
    ptz->setItemData(index, action, PtzTypeRole);
    ptz->setItemData(index, strText.toInt(), PtzValueRole);
}

void CAlarmLinkagePanel::onBtnPeriodSetting()
{
    if (!m_pBlock)
        return;
    // Remembers which block the plan was opened for, since the confirmation arrives later as a
    // signal without any target.
    m_pScheduleBlock = m_pBlock;
    m_pPeriod->setTimePeriod(&m_pBlock->stWorkSheet, true);
    // show() returns immediately, so the target must stay set until the plan is confirmed or
    // rejected; clearing it here would lose the operator's changes.
    if (m_bScheduleModeless) {
        m_pPeriod->show();
        m_pPeriod->raise();
        m_pPeriod->activateWindow();
        return;
    }
    m_pPeriod->exec();
    // By now the plan has been confirmed or rejected, and its target is spent either way.
    m_pScheduleBlock = nullptr;
}

void CAlarmLinkagePanel::onGetAlarmPeriod()
{
    // Only the plan opened for the block shown writes, once; a plan closed with its block writes
    // nowhere.
    tagTavu_AlarmLinkage* target = m_pScheduleBlock;
    // Cleared before copying, so a further signal without a new opening finds no target. The plan
    // goes straight into the block, ahead of save().
    m_pScheduleBlock = nullptr;
    if (target)
        std::memcpy(&target->stWorkSheet, &m_pPeriod->_workSheet, sizeof target->stWorkSheet);
}

// Runs whenever the block is about to change or the panel is hidden. Edits in the plan that were
// not confirmed are dropped.
void CAlarmLinkagePanel::closeSchedule()
{
    // Rejected, the plan forgets its block; a modal run ends too.
    if (m_pPeriod->isVisible())
        m_pPeriod->reject();
}

void CAlarmLinkagePanel::hideEvent(QHideEvent* event)
{
    // The plan is a window of its own, which Qt leaves on screen when its page goes.
    closeSchedule();
    QWidget::hideEvent(event);
}
