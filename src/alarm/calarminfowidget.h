#pragma once

#include "widgets/cdropwidget.h"

class QComboBox;
class QModelIndex;
class QTableView;
class QToolButton;

// The alarm list page: the alarms the client received, as the model keeper lists them, with the
// untreated and total counts on a button that marks every alarm processed, a double click on the
// "Processing Status" cell that flips one alarm, and "Clear List". The page only shows the model
// and commands its owner; rows are added, coloured and capped by the model keeper.
class CAlarmInfoWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CAlarmInfoWidget(QWidget* parent = nullptr);

    // The maximum number of alarms the operator chose; kept for the settings page that sets it.
    void setMaxAlarmInfoNum(int nNum) { m_nMaxAlarmInfoNum = nNum; }
    int maxAlarmInfoNum() const { return m_nMaxAlarmInfoNum; }

    QTableView* table() const { return m_pTable; }
    QToolButton* countButton() const { return m_pCountButton; }
    QToolButton* clearButton() const { return m_pClearButton; }
    QComboBox* logsNumChoice() const { return m_pLogsNum; }

public slots:
    void onUpdateAlarmNum(int nTotal, int nUnprocessed);
    void onProcessAllInfo();
    void onItemDoubleClicked(const QModelIndex& index);
    void onLogsNumChanged(int nIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableView* m_pTable = nullptr;
    QToolButton* m_pCountButton = nullptr;
    QToolButton* m_pClearButton = nullptr;
    QComboBox* m_pLogsNum = nullptr;
    int m_nMaxAlarmInfoNum = 0;
};
