#pragma once

#include <QString>

class QComboBox;

// The lists of a serial line (baud rate, data bits, stop bits, parity) and the list of names a
// device offers for it (protocols, port functions), as the PTZ and serial port pages edit them.
// A value no list can show leaves that list without a selection, and a save then keeps the value
// the device sent.
class CSerialLineBoxes
{
public:
    enum { NameWidth = 32, NameCapacity = 100 };

    CSerialLineBoxes(QComboBox* baud, QComboBox* dataBits, QComboBox* stopBits, QComboBox* parity);

    // The fixed items of the four lists.
    void fill();
    void load(int nBaudRate, int nDataBits, int nStopBits, int nParity);
    // Writes the fields whose list has a selection.
    void save(int* pBaudRate, int* pDataBits, int* pStopBits, int* pParity) const;

    // Fills a list with the first nCount names of a device's table (clamped to the table), each
    // item holding its table position, and selects the last one equal to the current name; no
    // selection when none is.
    static void loadNames(QComboBox* box, const char (*table)[NameWidth], int nCount, const char* current);
    // Copies the selected name's own bytes from the table into the field; nothing without a
    // selection.
    static void saveName(const QComboBox* box, const char (*table)[NameWidth], char* current);

private:
    QComboBox* m_pBaud;
    QComboBox* m_pDataBits;
    QComboBox* m_pStopBits;
    QComboBox* m_pParity;
};
