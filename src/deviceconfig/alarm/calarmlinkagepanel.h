#pragma once

#include "TavuClient.h"

#include <functional>
#include <initializer_list>

#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

class CAlarmPeriod;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;

namespace Ui {
class CAlarmLinkagePanel;
}

// The controls of one alarm linkage block (tagTavu_AlarmLinkage): the armed week, alarm outputs
// with their delay, record channels with their delay, snapshot and tour channels, the PTZ action of
// every channel and the alarm switches. Every device alarm page, and the intelligent alarm pages,
// carry one.
//
// A page sets its policy before each load: which rows its device shows (support bytes of its
// record, ability bytes, device kind) and the counts of channels and outputs. For example:
//
//     CAlarmLinkagePanel::Policy policy;
//     policy.nChannels = r->nChannelNum + r->nExtraChannelNum;
//     policy.nAlarmOuts = r->nAlarmOutNum;
//     policy.bRecord = CRecordFields::flag(r->bRecordSupport);
//     ...
//     ui->linkage->load(&r->stLinkage, policy);
//
// and ends its save in `if (!ui->linkage->save()) return;` before sending: save checks the shown
// delays (a refusal is shown as a toast and writes nothing) and then writes the block it loaded.
// Hidden rows are still loaded, so their values go back; fields the panel does not show (and the
// reserved bytes) keep what the device sent. Counts are clamped to the block's 128-byte masks and
// 64 PTZ links.
class CAlarmLinkagePanel : public QWidget
{
    Q_OBJECT

public:
    enum { MaxChannel = 128, MaxPtzLink = 64, IntervalMax = 600, RecordDelayMin = 10, RecordDelayMax = 300,
           AlarmOutDelayMin = 10, AlarmOutDelayMax = 3000, PtzValueMax = 255 };
    enum { PtzTypeRole = Qt::UserRole, PtzValueRole = Qt::UserRole + 1 };

    // Points of a save at which the block's values written so far have passed their checks: a page
    // writes fields of its own there (the alarm input's contact type after the alarm outputs), and
    // the interval goes in at the one its page names.
    enum class SaveStep {
        Start,               // before anything of the block
        AfterAlarmOut,       // the alarm outputs written and their delay accepted
        AfterRecordChannels, // the record channels written, their delay not yet
        AfterRecordDelay,    // the record delay written and accepted
    };

    struct Policy {
        int nChannels = 1;  // record, snapshot and tour channels and PTZ links
        int nAlarmOuts = 0; // 0 hides the alarm-output row
        bool bRecord = false;
        bool bSnapshot = false;
        bool bPtz = false;
        bool bWriteLog = false;
        bool bPhoneReport = false;
        bool bFtp = false;
        bool bBuzzer = true;
        bool bShowMessage = true;
        QString strShowMessage; // text of the message switch; empty: "Show Message"
        bool bSendEmail = true;
        bool bInterval = false;  // the alarm interval row is shown and saved
        SaveStep intervalAt = SaveStep::Start; // where a save writes the interval (with bStoreAsRead)
        bool bAlarmSound = false; // the alarm sound switch is saved; shown when bAlarmSoundShown
        bool bAlarmSoundShown = false;
        // Refusals of an alarm-output delay below 10 and above 3000; empty: the alarm pages' texts.
        QString strAlarmOutDelayLow;
        QString strAlarmOutDelayHigh;
        // Intelligent alarm pages.
        // false: the block has no alarm-output, record and snapshot rows here; their bytes, flags
        // and delays go back as received.
        bool bLinkRows = true;
        // With no alarm outputs (row hidden) the output bytes, their flag and delay go back as
        // received instead of being cleared.
        bool bKeepHiddenAlarmOut = false;
        // Each value is written into the block as it is read, and a delay is checked after its row
        // was written: a refused save leaves what came before the refusal in the block (nothing is
        // sent). Otherwise every check runs before anything is written.
        bool bStoreAsRead = false;
    };

    explicit CAlarmLinkagePanel(QWidget* parent = nullptr);
    ~CAlarmLinkagePanel() override;

    // Shows a block; the panel edits this block until the next load. An open week plan closes.
    void load(tagTavu_AlarmLinkage* pBlock, const Policy& policy);
    // Forgets the block: save and the schedule then do nothing. An open week plan closes.
    void unload();
    // Checks the shown delays and writes the controls into the loaded block, in the order the
    // policy gives. False (with a toast) when a delay is refused or no block is loaded. The page's
    // own step, when given, runs at each SaveStep the save reaches, after what the panel writes
    // there; a refused delay ends the save before the later steps.
    bool save(const std::function<void(SaveStep)>& pageStep = {});
    // Only the checks of save.
    bool validate() const;

    tagTavu_AlarmLinkage* block() const { return m_pBlock; }
    const Policy& policy() const { return m_policy; }
    CAlarmPeriod* scheduleDialog() const { return m_pPeriod; }
    QComboBox* alarmSoundBox() const;
    // Whether the alarm-output row is shown (and so checked and saved).
    bool alarmOutShown() const;
    Ui::CAlarmLinkagePanel* form() const { return ui; }

    // The text of a PTZ channel item: "Channel3-Preset-12", "Channel1-None".
    static QString ptzItemText(int nChannel, int nType, const QString& strValue);

    // The channel pickers as a combo of channels beside an "Enable" box instead of rows of channel
    // buttons (the blur, face and plate detection pages): the box shows and sets the flag of the
    // channel shown in the combo, whose item reads "Channel3 Enable" when set. Call once, before
    // the first load.
    enum PickerKind { PickAlarmOut, PickRecord, PickSnapshot, PickTour, PickerKinds };
    void useChannelCombos();
    QComboBox* channelCombo(PickerKind kind) const { return m_combos[kind]; }
    QCheckBox* channelEnable(PickerKind kind) const { return m_enables[kind]; }

    // Drops the fixed, scaled sizes the panel gives its controls, for a page whose form sizes them
    // itself; the page then sets its own.
    void clearSizes();

    // The alarm pages' label column: the page's own labels of the first column (passed here) and the
    // panel's stand in two grids but read as one column, so all of them get one width, 90 or what
    // the widest of their texts needs; "Period" keeps 90 x 22. The switch labels take that width
    // too (and count among the texts), so that the switch rows' first boxes stand under the
    // column's controls. Call once, from the page's constructor, after the form.
    void alignLabelColumn(std::initializer_list<QLabel*> pageLabels);

    // The rows of the panel's grid a page can place widgets of its own beside or under, top down.
    enum Row { RowPeriod, RowInterval, RowAlarmOut, RowRecord, RowRecordDelay, RowSnapshot, RowTour, RowPtz };
    // A page whose own controls stand among the panel's rows puts them into the panel's grid, so
    // that they line up with its columns: addToRow places a widget in the named row, in the column
    // after the row's last one, or in the column of columnOf (a widget of the grid in another row;
    // a widget of the row reaching over that column then ends before it); insertRowAfter makes a
    // row of the widgets under the named row, one per column from the label column on (null leaves
    // a column empty; the rows below move down). A widget of the panel's grid moves there from its
    // own row, which then takes no room once empty. The widgets become the panel's children and
    // keep their sizes; Tab reaches them where they stand, after the widgets before them in the
    // grid. Call from the page's constructor, after the form and before alignLabelColumn (a label
    // placed in the label column is one of the page's labels there).
    void addToRow(Row row, QWidget* widget, QWidget* columnOf = nullptr);
    void insertRowAfter(Row row, std::initializer_list<QWidget*> widgets);
    // The record row as the alarm-out row stands: the record delay's "Delay", its edit and
    // "Seconds" move from their own row into the record row, each in the column and at the size of
    // its counterpart in the alarm-out row, and Tab reaches them after the record channels. Call
    // once, from the page's constructor, after useChannelCombos and before alignLabelColumn.
    void putRecordDelayInRecordRow();

    // The alarm switches, each a label with its "OFF"/"ON" box.
    enum Switch { SwitchShowMessage, SwitchSendEmail, SwitchWriteLog, SwitchBuzzer, SwitchFtp, SwitchPhoneReport,
                  SwitchAlarmSound, Switches };
    // Lays the switches out in rows, top down, each left to right; a switch no row names goes at
    // the end of the last row. The form's rows are "Show Message", "Send Email", "Write Log" and
    // "Buzzer", "FTP", "Phone Report", "Alarm Sound": a page whose switches stand otherwise calls
    // this once, from its constructor, before it sets the rows' spacing. The keyboard focus walks
    // the switches in the new order; which switches are shown stays the policy's at each load,
    // and the label column keeps its width.
    void setSwitchRows(const QVector<QVector<Switch>>& rows);

    // The alarm input page keeps itself usable while the week plan is open: the dialog is shown
    // without a modal run. Call once, from the page's constructor.
    void openScheduleWithoutBlocking() { m_bScheduleModeless = true; }

public slots:
    // Channel combos: choosing a channel shows its flag in the row's "Enable" box; the box sets the
    // flag of the channel shown.
    void onRecordChannelSelected(int nIndex);
    void onAlarmOutChannelSelected(int nIndex);
    void onSnapshotChannelSelected(int nIndex);
    void onTourChannelSelected(int nIndex);
    void onRecordEnableStatusChanged(int nState);
    void onAlarmOutEnableStatusChanged(int nState);
    void onSnapshotEnableStatusChanged(int nState);
    void onTourEnableStatusChanged(int nState);
    void onPTZActivitionChannelSelected(int nIndex);
    void onPTZActiveOprSelected(int nAction);
    void onPTZActivitionParamEdit(const QString& strText);
    // Opens the week of the loaded block, modally unless the page asked otherwise; OK writes it
    // into that block at once.
    void onBtnPeriodSetting();
    void onGetAlarmPeriod();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // The fixed sizes limitUi gives controls, at scale 1 (0: that dimension is left free).
    struct FixedSize {
        QList<QWidget*> widgets;
        int nWidth;
        int nHeight;
    };
    // Closes an open week plan without writing it. The plan belongs to the block shown when it was
    // opened: it closes when the panel is hidden (its page left, the frame closed or rebound) and
    // when another block, or a new read of the same one, is loaded, so its OK never writes into a
    // block the page no longer shows.
    void closeSchedule();
    QVector<FixedSize> fixedSizes() const;
    void limitUi();
    static QString actionName(int nType);
    bool checkAlarmOutDelay(int nDelay) const;
    bool checkRecordDelay(int nDelay) const;
    QWidget* picker(PickerKind kind) const;
    void loadPicker(PickerKind kind, int nCount, unsigned char* pBytes);
    // Clears the 128 bytes and sets those of the chosen channels; whether any is chosen.
    bool pickerPower(PickerKind kind, unsigned char* pBytes) const;
    // "Channel3", or "Channel3 Enable" for a set channel (index 2).
    static QString channelItemText(int nIndex, bool bSet);
    void onChannelSelected(PickerKind kind, int nIndex);
    void onChannelEnableChanged(PickerKind kind, int nState);
    // The grid row a Row stands in now, found by its label.
    int gridRow(Row row) const;
    // The last widget of a grid row, left of nColumn, that Tab reaches; null when none does.
    QWidget* lastTabStop(int nRow, int nColumn) const;
    QLabel* switchLabel(Switch s) const;
    QComboBox* switchBox(Switch s) const;

    Ui::CAlarmLinkagePanel* ui;
    CAlarmPeriod* m_pPeriod = nullptr;
    tagTavu_AlarmLinkage* m_pBlock = nullptr;
    tagTavu_AlarmLinkage* m_pScheduleBlock = nullptr; // the block the open week plan belongs to
    bool m_bScheduleModeless = false;
    Policy m_policy;
    QComboBox* m_combos[PickerKinds] = {};
    QCheckBox* m_enables[PickerKinds] = {};
    QWidget* m_comboRows[PickerKinds] = {};
    QVector<QHBoxLayout*> m_switchRows; // the switch rows, top down
};
