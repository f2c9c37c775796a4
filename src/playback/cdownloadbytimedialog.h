#pragma once

#include "core/tavumetatypes.h"

#include <QDateTime>
#include <QDialog>

class QDateTimeEdit;
class QToolButton;

// Asks for the span of one record to download by time: a begin and an end within the record.
class CDownloadByTimeDialog : public QDialog
{
    Q_OBJECT

public:
    CDownloadByTimeDialog(tagTavu_RecordInfo* pRecord, QWidget* parent = nullptr);

    QDateTime GetBeginTime() const;
    QDateTime GetEndTime() const;
    QDateTimeEdit* beginEdit() const { return m_pBeginEdit; }
    QDateTimeEdit* endEdit() const { return m_pEndEdit; }

public slots:
    void onOK();
    void onCancel();

private:
    tagTavu_RecordInfo* m_pRecord;
    QDateTimeEdit* m_pBeginEdit = nullptr;
    QDateTimeEdit* m_pEndEdit = nullptr;
    QToolButton* m_pOkButton = nullptr;
    QToolButton* m_pCancelButton = nullptr;
};
