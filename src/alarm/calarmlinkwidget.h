#pragma once

#include "TavuClient.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CAlarmLinkWidget;
}

// The editor of the client's reaction to one alarm type of a device channel: one entry of the
// channel's AlarmSettings record. It keeps its own copy of the entry; "Apply" takes the controls
// into it and asks the owner to save, "Default" only fills the controls. Rows the alarm type has no
// use for are hidden.
class CAlarmLinkWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmLinkWidget(QWidget* parent = nullptr);
    ~CAlarmLinkWidget() override;

    void setType(tagTavu_AlarmType nType) { m_nType = nType; }
    int getType() const { return m_nType; }

    // Copies entry [type] of the record into the tab and shows it.
    void setData(AlarmSettings* pSettings);
    // Copies the tab's entry into entry [type] of the record.
    void getData(AlarmSettings* pSettings);
    // Puts the tab's entry into the controls.
    void showDataToWidget();

    const AlarmSettingItem& entry() const { return m_item; }
    Ui::CAlarmLinkWidget* form() const { return m_ui.get(); }
    // Whether the rows of a form row (0 Enable ... 10 Ignored Time) are used by this tab's type.
    bool usesRow(int nRow) const;

signals:
    void saveAlarmUnit(int type);

public slots:
    void onBtnBrowse();
    void onBtnApply();
    void onDefault();
    void onAlarmEnableChanged(int nState);
    void onPTZTypeChanged(int nIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> rowWidgets(int nRow) const;
    void hideUnusedRows();

    std::unique_ptr<Ui::CAlarmLinkWidget> m_ui;
    int m_nType = 1;
    AlarmSettingItem m_item;
};
