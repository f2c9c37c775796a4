/*
 * Collects the checked values of a form as a list of pending writes and carries them out together
 * in commit(). The field methods read their control at once, compare or check where needed, and
 * queue a small function holding the target pointer and the value. A failed check records a
 * message instead, and one message is enough for commit() to drop the whole list. The record must
 * stay at the same address until commit(), because the queued functions point into it. A refusal
 * is never cleared, so each save needs a new writer.
 */
#include "deviceconfig/frame/cfieldwriter.h"

#include "core/crecordtext.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>

namespace {

// The label text a page passes, without the colon some forms put after it.
QString bare(const QString& name)
{
    // Colons of both widths are removed, and the spaces around them too: "Port :" becomes "Port",
    // ready for the colon the messages add themselves.
    QString out = name.trimmed();
    while (out.endsWith(QLatin1Char(':')) || out.endsWith(QChar(0xFF1A)))
        out.chop(1);
    return out.trimmed();
}

} // namespace

CFieldWriter::CFieldWriter(const QWidget* page) : m_page(page) {}

bool CFieldWriter::shown(const QWidget* control) const
{
    // isVisibleTo asks whether the control would show if the page did, so a page that is itself
    // hidden still has its fields written. Without a page, every control that is not null counts
    // as shown.
    return control && (!m_page || control->isVisibleTo(m_page));
}

QString CFieldWriter::numberRefusal(const QString& name, int nMin, int nMax)
{
    return tr("%1: enter a whole number from %2 to %3").arg(bare(name)).arg(nMin).arg(nMax);
}

QString CFieldWriter::addressRefusal(const QString& name)
{
    return tr("%1: enter an IPv4 address such as 192.168.1.10").arg(bare(name));
}

QString CFieldWriter::textRefusal(const QString& name, int nBytes)
{
    return tr("%1: the text is too long (at most %2 bytes)").arg(bare(name)).arg(nBytes);
}

void CFieldWriter::refuse(const QString& message)
{
    // The first refusal wins and later ones are dropped. An empty message does not count, since
    // refused() only tests for text.
    if (m_refusal.isEmpty())
        m_refusal = message;
}

void CFieldWriter::flag(const QAbstractButton* box, unsigned char* field)
{
    if (!field || !shown(box))
        return;
    // The state is taken now, so ticking the box between this call and commit() has no effect.
    const unsigned char value = box->isChecked() ? 1 : 0;
    m_writes.push_back([field, value] { *field = value; });
}

void CFieldWriter::flag(const QAbstractButton* box, int* field)
{
    if (!field || !shown(box))
        return;
    const int value = box->isChecked() ? 1 : 0;
    // Copied bytewise, so the field need not be aligned for an int; the other numeric fields are
    // treated the same way.
    m_writes.push_back([field, value] { std::memcpy(field, &value, sizeof value); });
}

void CFieldWriter::text(const QLineEdit* edit, char* field, int width, const QString& name)
{
    if (!field || !shown(edit))
        return;
    text(edit->text(), field, width, name);
}

void CFieldWriter::text(const QString& value, char* field, int width, const QString& name)
{
    if (!field || width <= 0)
        return;
    // An unedited text goes back as the bytes that came, terminated or not.
    if (CRecordText::read(field, width) == value)
        return;
    // Cut once to the room beside the terminator and once to a limit far above any field; a
    // shorter first result means the text does not fit. A field of 16 takes 15 bytes, and a text
    // of 16 is refused.
    const QByteArray bytes = CRecordText::cut(value, width - 1);
    if (bytes.size() < CRecordText::cut(value, 1 << 20).size()) {
        refuse(textRefusal(name, width - 1));
        return;
    }
    m_writes.push_back([field, width, value] { CRecordText::write(field, width, value); });
}

void CFieldWriter::fullText(const QLineEdit* edit, char* field, int width, const QString& name)
{
    if (!field || width <= 0 || !shown(edit))
        return;
    const QString value = edit->text();
    if (CRecordText::read(field, width) == value)
        return;
    const QByteArray bytes = CRecordText::cut(value, 1 << 20);
    // No byte is kept back for a terminator here: a field of 8 takes 8 bytes, and only the ninth
    // is refused.
    if (bytes.size() > width) {
        refuse(textRefusal(name, width));
        return;
    }
    m_writes.push_back([field, width, bytes] {
        // Clearing first removes the tail of a longer old text and ends a shorter new one with
        // zeros.
        std::memset(field, 0, size_t(width));
        std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    });
}

bool CFieldWriter::checkNumber(const QLineEdit* edit, int nCurrent, int nMin, int nMax, const QString& name,
                               int nEmptyValue, int* out)
{
    const QString text = edit->text().trimmed();
    // Comes before the range check, so a value from the record that lies outside the range does
    // not block the save while it is left alone.
    if (text == QString::number(nCurrent))
        return false; // as it came: nothing to write
    if (text.isEmpty()) {
        *out = nEmptyValue;
        return true;
    }
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < nMin || value > nMax) {
        refuse(numberRefusal(name, nMin, nMax));
        // False stands for both "unchanged" and "refused". Callers queue nothing in either case,
        // and the recorded refusal is what stops commit().
        return false;
    }
    *out = int(value);
    return true;
}

void CFieldWriter::number(const QLineEdit* edit, int* field, int nMin, int nMax, const QString& name,
                          int nEmptyValue)
{
    if (!field || !shown(edit))
        return;
    int current = 0;
    std::memcpy(&current, field, sizeof current);
    int value = 0;
    if (checkNumber(edit, current, nMin, nMax, name, nEmptyValue, &value))
        m_writes.push_back([field, value] { std::memcpy(field, &value, sizeof value); });
}

void CFieldWriter::number(const QLineEdit* edit, unsigned short* field, int nMin, int nMax, const QString& name,
                          int nEmptyValue)
{
    if (!field || !shown(edit))
        return;
    unsigned short current = 0;
    std::memcpy(&current, field, sizeof current);
    int value = 0;
    // The range is narrowed to what 16 bits hold, so a typed number survives the cast, and the
    // message names the narrowed range. The empty value is not narrowed: -1 would be stored as
    // 65535.
    if (checkNumber(edit, current, qMax(0, nMin), qMin(65535, nMax), name, nEmptyValue, &value)) {
        const unsigned short v = static_cast<unsigned short>(value);
        m_writes.push_back([field, v] { std::memcpy(field, &v, sizeof v); });
    }
}

void CFieldWriter::address(const QLineEdit* edit, unsigned int* field, const QString& name)
{
    if (!field || !shown(edit))
        return;
    unsigned int current = 0;
    std::memcpy(&current, field, sizeof current);
    const QString text = edit->text().trimmed();
    if (text == CNetAddressRules::fieldText(current))
        return;
    quint32 host = 0;
    if (!text.isEmpty() && !CNetAddressRules::parse(text, &host)) {
        refuse(addressRefusal(name));
        return;
    }
    const unsigned int value = CNetAddressRules::toField(host);
    m_writes.push_back([field, value] { std::memcpy(field, &value, sizeof value); });
}

void CFieldWriter::index(const QComboBox* box, int* field)
{
    // A combo without a current item, for instance one the record's value did not match, leaves
    // the field as it was.
    if (!field || !shown(box) || box->currentIndex() < 0)
        return;
    const int value = box->currentIndex();
    m_writes.push_back([field, value] { std::memcpy(field, &value, sizeof value); });
}

void CFieldWriter::indexOrNone(const QComboBox* box, int* field)
{
    if (!field || !shown(box))
        return;
    const int value = box->currentIndex();
    m_writes.push_back([field, value] { std::memcpy(field, &value, sizeof value); });
}

bool CFieldWriter::commit()
{
    if (refused()) {
        FancyMessageBox::showMessage(m_refusal);
        m_writes.clear();
        return false;
    }
    // Runs in the order of the calls, so if two of them name the same field, the later one stays.
    for (const auto& write : m_writes)
        write();
    m_writes.clear();
    return true;
}
