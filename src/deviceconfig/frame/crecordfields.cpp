/*
 * Moves values between form controls and fixed-size record fields and refuses what does not fit.
 * The value readers write through their out pointer only on success, so a caller can stop with its
 * record intact. Week plans pass through local copies both ways: loadWeek clamps a copy for the
 * editor, and commitWeek copies back once the editor has delivered the whole week.
 */
#include "deviceconfig/frame/crecordfields.h"

#include "widgets/ctimeperiodwidget.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstring>

// False means that nothing was written, whether the arguments were unusable or the field already
// reads as this text.
bool CRecordFields::setText(char* field, int width, const QString& text)
{
    if (!field || width <= 0 || CRecordText::read(field, width) == text)
        return false;
    CRecordText::write(field, width, text);
    return true;
}

bool CRecordFields::setFullText(char* field, int width, const QString& text)
{
    if (!field || width <= 0 || CRecordText::read(field, width) == text)
        return false;
    CRecordText::writeFull(field, width, text);
    return true;
}

bool CRecordFields::rangedValue(const QLineEdit* edit, int nMin, int nMax, const QString& strRefusal, int* out,
                                int nEmptyValue)
{
    // A null edit counts as an empty one, so nEmptyValue decides.
    return rangedValue(edit ? edit->text() : QString(), nMin, nMax, strRefusal, out, nEmptyValue);
}

bool CRecordFields::rangedValue(const QString& strText, int nMin, int nMax, const QString& strRefusal, int* out,
                                int nEmptyValue)
{
    const QString text = strText.trimmed();
    bool ok = false;
    int value = 0;
    if (text.isEmpty()) {
        value = nEmptyValue;
        ok = true;
    } else {
        value = text.toInt(&ok);
    }
    // The value for an empty text passes the same check: -1 is refused in 1..3, while 0 is
    // accepted in 0..120. toInt clears ok for text that is no number and for a number too large
    // for int.
    if (!ok || value < nMin || value > nMax) {
        FancyMessageBox::showMessage(strRefusal);
        return false;
    }
    if (out)
        *out = value;
    return true;
}

bool CRecordFields::comboValue(const QComboBox* box, int* out)
{
    if (!box || box->currentIndex() < 0)
        return false;
    bool ok = false;
    const int value = box->currentData().toInt(&ok);
    if (!ok)
        return false;
    if (out)
        *out = value;
    return true;
}

tagTavu_TimeSection CRecordFields::clampedSection(const tagTavu_TimeSection& section)
{
    tagTavu_TimeSection out = section;
    auto day = [](int* h, int* m, int* s) {
        *h = qBound(0, *h, 24);
        *m = qBound(0, *m, 59);
        *s = qBound(0, *s, 59);
        // Runs after the bounds so that an hour cut down to 24 is covered too: 25:61:70 becomes
        // 24:59:59 and then 24:00:00.
        if (*h == 24)
            *m = *s = 0;
    };
    day(&out.nStartHour, &out.nStartMinute, &out.nStartSecond);
    day(&out.nEndHour, &out.nEndMinute, &out.nEndSecond);
    return out;
}

void CRecordFields::loadWeek(CTimePeriodWidget* editor, const tagTavu_TimeSection (&sections)[7][6],
                             const unsigned int (&masks)[7][6])
{
    if (!editor)
        return;
    TimeSectionDay days[7];
    TypeMaskDay dayMasks[7];
    for (int d = 0; d < 7; ++d) {
        for (int i = 0; i < 6; ++i) {
            days[d][i] = clampedSection(sections[d][i]);
            dayMasks[d][i] = masks[d][i];
        }
    }
    editor->initData(days, dayMasks);
}

bool CRecordFields::commitWeek(CTimePeriodWidget* editor, tagTavu_TimeSection (&sections)[7][6],
                               unsigned int (&masks)[7][6])
{
    if (!editor)
        return false;
    TimeSectionDay days[7];
    TypeMaskDay dayMasks[7];
    // The copies start from the record, so entries the editor does not overwrite keep their
    // values. Should getData fail with some days already filled, only the copies have changed.
    std::memcpy(days, sections, sizeof days);
    std::memcpy(dayMasks, masks, sizeof dayMasks);
    if (!editor->getData(days, dayMasks))
        return false;
    std::memcpy(sections, days, sizeof days);
    std::memcpy(masks, dayMasks, sizeof dayMasks);
    return true;
}
