/*
 * Translates between the numeric fields of a serial line and the positions of four combo boxes.
 * Baud rates are matched by value, the other three by position, so fill must run before load and
 * its item order is part of the conversion. The two static name functions do the same for a
 * device's name table and work without an instance.
 */
#include "deviceconfig/system/cseriallineboxes.h"

#include "core/crecordtext.h"
#include "deviceconfig/frame/crecordfields.h"

#include <QComboBox>
#include <QCoreApplication>

#include <cstring>
#include <iterator>

namespace {

const int kRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Index -1 clears the selection in Qt, so a position outside the list shows as empty rather than
// as a wrong item.
void selectLine(QComboBox* box, int nPosition)
{
    box->setCurrentIndex(nPosition >= 0 && nPosition < box->count() ? nPosition : -1);
}

} // namespace

CSerialLineBoxes::CSerialLineBoxes(QComboBox* baud, QComboBox* dataBits, QComboBox* stopBits, QComboBox* parity)
    : m_pBaud(baud), m_pDataBits(dataBits), m_pStopBits(stopBits), m_pParity(parity)
{
}

void CSerialLineBoxes::fill()
{
    // Each list is cleared first, so a second call does not double the items.
    m_pBaud->clear();
    for (int rate : kRates)
        m_pBaud->addItem(QString::number(rate), rate);
    m_pDataBits->clear();
    // Starts at 5, which is the offset load subtracts and save adds: 8 data bits are position 3.
    for (int bits = 5; bits <= 8; ++bits)
        m_pDataBits->addItem(QString::number(bits));
    m_pStopBits->clear();
    m_pStopBits->addItems({QStringLiteral("1"), QStringLiteral("2")});
    m_pParity->clear();
    for (const char* parity : {QT_TRANSLATE_NOOP("CSerialLineBoxes", "None"), QT_TRANSLATE_NOOP("CSerialLineBoxes", "Odd"),
                               QT_TRANSLATE_NOOP("CSerialLineBoxes", "Even"), QT_TRANSLATE_NOOP("CSerialLineBoxes", "Mark"),
                               QT_TRANSLATE_NOOP("CSerialLineBoxes", "Space")})
        m_pParity->addItem(QCoreApplication::translate("CSerialLineBoxes", parity));
}

void CSerialLineBoxes::load(int nBaudRate, int nDataBits, int nStopBits, int nParity)
{
    m_pBaud->setCurrentIndex(m_pBaud->findData(nBaudRate));
    // Positions in long arithmetic: any int from a device must not overflow.
    selectLine(m_pDataBits, int(qBound<qlonglong>(-1, qlonglong(nDataBits) - 5, 100)));
    selectLine(m_pStopBits, int(qBound<qlonglong>(-1, qlonglong(nStopBits) - 1, 100)));
    // Parity is stored as the list position itself: 0 None, 1 Odd, 2 Even, 3 Mark, 4 Space.
    selectLine(m_pParity, nParity);
}

void CSerialLineBoxes::save(int* pBaudRate, int* pDataBits, int* pStopBits, int* pParity) const
{
    *pBaudRate = m_pBaud->currentText().toInt(); // 0 with no selection
    *pDataBits = m_pDataBits->currentIndex() + 5;
    *pStopBits = m_pStopBits->currentIndex() + 1;
    *pParity = m_pParity->currentIndex();
}

void CSerialLineBoxes::loadNames(QComboBox* box, const char (*table)[NameWidth], int nCount, const char* current,
                                 int nUnmatched)
{
    box->clear();
    const int n = CRecordFields::clampCount(nCount, NameCapacity);
    // The length is bounded because a name may fill all 32 bytes without a terminator.
    const QByteArray now(current, int(qstrnlen(current, NameWidth)));
    int selected = -1;
    for (int i = 0; i < n; ++i) {
        box->addItem(CRecordText::read(table[i], NameWidth), i);
        // Compares the raw bytes up to the terminator, not the decoded text the list shows.
        if (QByteArray(table[i], int(qstrnlen(table[i], NameWidth))) == now)
            selected = i; // the last equal name wins
    }
    // Overrides the first item, which Qt selects by itself while filling. With nUnmatched 0 and an
    // empty table, 0 < 0 fails and the result is -1.
    box->setCurrentIndex(selected >= 0 ? selected : (nUnmatched < n ? nUnmatched : -1));
}

void CSerialLineBoxes::saveName(const QComboBox* box, const char (*table)[NameWidth], char* current)
{
    int position = 0; // the first name without a selection
    CRecordFields::comboValue(box, &position);
    if (position < 0 || position >= NameCapacity)
        return;
    // Copies all 32 bytes, including those after the terminator, so the field matches the table
    // entry exactly.
    std::memcpy(current, table[position], NameWidth);
}
