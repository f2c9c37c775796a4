#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;

// Province codes of plate prefixes: 0 to 30 are the provinces the dialogs offer, 31 to 41 the
// military and embassy prefixes, which the table holds but no dialog offers.
enum Province_LicensePlateLetterCode {
    Province_First = 0,
    Province_LastOffered = 30,
    Province_Count = 42,
};

struct CityPlateCodeInfo {
    int nLetterIndex;  // 0..23 into "ABCDEFGHJKLMNPQRSTUVWXYZ"
    char chLetter;
    char szCityName[131];
};

struct ProvincePlateCodeInfo {
    int nCode;
    char szShortName[16];
    char szProvinceName[128];
    int nCityCount;
    CityPlateCodeInfo stCity[24];
};

// The plate prefix table (a province's one-character short name followed by a city letter) and
// the province, city and prefix choice of the plate dialogs: the province combo lists codes 0 to
// 30 with the code as item data, the city combo the cities of the chosen province with their
// letter index as item data, and the label shows the prefix. The record keeps the prefix as the
// two numbers only.
class CPlatePrefixTable : public QObject
{
    Q_OBJECT

public:
    static const char* const kLetters; // "ABCDEFGHJKLMNPQRSTUVWXYZ"

    CPlatePrefixTable(QComboBox* pProvince, QComboBox* pCity, QLabel* pPrefix, QObject* parent);

    const ProvincePlateCodeInfo& entry(int nCode) const { return m_table[nCode]; }

    // The one-character short name of a province code (0 to 41), as UTF-8; null outside.
    static const char* shortName(int nCode);

    // Builds the whole table, or the entry of one code, from the constant lists.
    static void initLicensePlateLetterCode_Short(ProvincePlateCodeInfo* pTable);
    static void initLicensePlateLetterCode(ProvincePlateCodeInfo* pTable, int nCode);

    // Restores the choice from a record's two numbers. A province that is not offered keeps the
    // current province; a letter the province has no city of keeps the current city.
    void restore(int nProvince, int nCity);
    // The prefix to store: the chosen one, or the record's own numbers when they could not be
    // shown and the operator has not chosen since. False while either combo has no choice.
    bool store(int* pProvince, int* pCity) const;

    // Selects the first item whose item data equals the value; no match keeps the current item.
    static int setCurrentIndexByItemData(QComboBox* pBox, int nValue);
    // The item data of the current item, 0 when nothing is chosen.
    static int getCurrentIndexByItemData(QComboBox* pBox);

public slots:
    void onCurrentProvinecNameChanged(int nIndex);
    void onCurrentCityNameChanged(int nIndex);

private:
    QComboBox* m_pProvince;
    QComboBox* m_pCity;
    QLabel* m_pPrefix;
    bool m_bShownExactly = true; // the last restore found both numbers
    bool m_bChosen = false;      // the operator chose a province or city since
    int m_nStoredProvince = 0;
    int m_nStoredCity = 0;
    ProvincePlateCodeInfo m_table[Province_Count];
};
