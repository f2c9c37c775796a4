#pragma once

#include <QString>

class QComboBox;

// The lists of a serial line (baud rate, data bits, stop bits, parity) and the list of names a
// device offers for it (protocols, port functions), as the PTZ and serial port pages edit them.
// A value no list can show leaves that list without a selection, and a save then writes what the
// empty position stands for (baud rate 0, data bits 4, stop bits 0, parity -1).
class CSerialLineBoxes
{
public:
    enum { NameWidth = 32, NameCapacity = 100 };

    CSerialLineBoxes(QComboBox* baud, QComboBox* dataBits, QComboBox* stopBits, QComboBox* parity);

    // The fixed items of the four lists.
    void fill();
    void load(int nBaudRate, int nDataBits, int nStopBits, int nParity);
    // Writes the four fields from the lists' positions.
    void save(int* pBaudRate, int* pDataBits, int* pStopBits, int* pParity) const;

    // Fills a list with the first nCount names of a device's table (clamped to the table), each
    // item holding its table position, and selects the last one equal to the current name; when
    // none is, item nUnmatched (-1: no selection).
    static void loadNames(QComboBox* box, const char (*table)[NameWidth], int nCount, const char* current,
                          int nUnmatched);
    // Copies the own bytes of the table's name at the list's position (the first name without a
    // selection) into the field.
    static void saveName(const QComboBox* box, const char (*table)[NameWidth], char* current);

private:
    QComboBox* m_pBaud;
    QComboBox* m_pDataBits;
    QComboBox* m_pStopBits;
    QComboBox* m_pParity;
};
