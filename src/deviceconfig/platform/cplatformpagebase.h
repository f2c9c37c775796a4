#pragma once

#include "core/crecordtext.h"
#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/crecordfields.h"

#include "TavuClient.h"

#include <QList>

class QAbstractButton;
class QGridLayout;
class QLineEdit;

// Base of the platform, messaging and transmission tabs of the network container. Each tab edits
// one record; this class holds the steps they share:
// - beginFill() filters an answer, and when the read failed for another device or channel than the
//   one the record came from, clears the record first, so that nothing of the previous device
//   (its passwords among it) is shown or can reach this one; it then enables or disables the inputs
//   by the read's result;
// - endFill() ends the fill in the base's, which enables the page and notes the successful read;
// - applyEnableRule() lets an enable check box govern its dependent controls.
class CPlatformPageBase : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CPlatformPageBase(QWidget* parent = nullptr);

    // Every direct child widget of the page (labels and the loading overlay too).
    void onEnableAllControl(bool bEnable);

protected:
    // The outer grid of a form: margins 40, 40, 20, 20 and spacing 10, at the GUI scale.
    static void limitGrid(QGridLayout* grid);

    bool beginFill(int nType, long lDeviceID, int nChannel, int nResult, const char* debugText = nullptr);
    void endFill(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult);

    // State 2 (ticked) enables the dependents, anything else disables them.
    void applyEnableRule(int nState, const QList<QWidget*>& dependents);

    // The text of a label without a trailing colon, for messages that name the field.
    static QString fieldName(const QWidget* label);

    // Shows a received text in an edit whose length is limited to nMaxLength characters: a longer
    // text from the device is shown whole (and goes back as it came) rather than cut by the edit.
    static void showText(QLineEdit* edit, const QString& text, int nMaxLength);

    // The decimal text of an int field.
    static QString numberText(int nValue) { return QString::number(nValue); }

private:
    bool m_bRecordKnown = false; // the record holds (or held) an answer of m_lRecordDevice
    long m_lRecordDevice = 0;
    int m_nRecordChannel = 0;
};
