/*
 * Builds the table of plate prefixes from constant text and keeps two combos and a label in step
 * with it. Choosing a province refills the city combo, and the city that becomes current sets the
 * label, so one change runs through both slots. The combos carry codes and letter indexes as item
 * data, which are the numbers that restore() and store() exchange with a record. restore()
 * remembers numbers it could not show, and store() gives them back until the operator chooses
 * something.
 */
#include "deviceconfig/plate/cplateprefixtable.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <cstring>

const char* const CPlatePrefixTable::kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";

namespace {

struct ProvinceText {
    const char* shortName;
    const char* fullName;
    // The cities of the province: each entry its letter followed by its name, entries separated
    // by '|'; letters the province does not use are absent.
    const char* cities;
};

// The position in this array is the province code that goes into the record, so reordering would
// change what stored numbers mean. Entries up to code 30 need a city list; those from 31 on have
// none.
const ProvinceText kProvinces[Province_Count] = {
    {"京", "北京市", "A北京市|B出租车以及营运车辆|C北京市|E北京市|F北京市|G远郊区县"},
    {"津", "天津市", "A天津市|B天津市|C天津市|E出租车"},
    {"沪", "上海市", "A上海市|B上海市|C远郊区县, 不准进外环|D上海市|S崇明、长兴、横沙三岛, 不准上陆地"},
    {"渝", "重庆市", "A重庆市区（江南）|B重庆市区（江北）|C永川区|D万州区|E涪陵区|F黔江区"},
    {"琼", "海南省", "A海口市|B三亚市|C琼北市"},
    {"皖", "安徽省",
     "A合肥市|B芜湖市|C蚌埠市|D淮南市|E马鞍山市|F淮北市|G铜陵市|H安庆市|J黄山市|K阜阳行署|L宿县行署|M滁县行署|"
     "N六安行署|P宜城行署|Q巢湖行署|R池州行署"},
    {"粤", "广东省",
     "A广州市|B深圳市|C珠海市|D汕头市|E佛山市|F韶关市|G湛江市|H肇庆市|J江门市|K茂名市|L惠州市|M梅州市|N汕尾市|"
     "P河源市|Q阳江市|R清远市|S东莞市|T中山市|U潮州市|V揭阳市"},
    {"冀", "河北省",
     "A石家庄市|B唐山市|C秦皇岛市|D邯郸市|E刑台市|F保定市|G张家口市|H承德市|J沧州市|K邯郸行署|L刑台行署|"
     "M保定行署|N张家口行署|P承德行署|Q廊坊市|R沧州行署|S衡水行署"},
    {"豫", "河南省",
     "A郑州市|B开封市|C洛阳市|D平顶山市|E安阳市|F鹤壁市|G新乡市|H焦作市|J濮阳市|K许昌市|L漯河市|M三门峡市|"
     "N商丘行署|P周口行署|Q驻马店行署|R南阳行署|S信阳行署"},
    {"云", "云南省",
     "A昆明市|B东川市|C昭通行署|D曲靖行署|E楚雄彝族|F玉溪行署|G红河哈尼族|H文山壮族苗|J思茅行署|K西双版纳|"
     "L大理白族|M保山行署|N德宏傣族|P丽江行署|Q怒江傈族|R迪庆藏族|S临沧行署"},
    {"辽", "辽宁省",
     "A沈阳市|B大连市|C鞍山市|D抚顺市|E本溪市|F丹东市|G锦州市|H营口市|J阜新市|K辽阳市|L盘锦市|M铁岭市|N朝阳市|"
     "P葫芦岛市"},
    {"黑", "黑龙江省",
     "A哈尔滨市|B齐齐哈尔市|C牡丹江市|D佳木斯市|E大庆市|F伊春市|G鸡西市|H鹤岗市|J双鸭山市|K七台河市|"
     "L松花江行署|M绥化行署|N黑河地区行 |P大兴安岭行"},
    {"湘", "湖南省",
     "A长沙市|B株州市|C湘潭市|D衡阳市|E邵阳市|F岳阳市|G大庸市|H益阳行署|J常德市|K娄底行署|L郴州行署|M零陵行署|"
     "N杯化行署|P湘西自治州"},
    {"鲁", "山东省",
     "A济南市|B青岛市|C淄博市|D东营市|E烟台市|F潍坊市|G济宁市|H泰安市|J日照市|K惠州行署|L德州行署|M聊城行署 |"
     "N临沂行署|P荷泽行署|Q莱芜市"},
    {"新", "新疆维吾尔自治区",
     "A乌鲁木齐市|B昌吉回族|C石河子市|D奎屯市|E博尔塔拉|F伊犁哈萨|G塔城行署|H阿勒泰行署|J克拉玛依市|K吐鲁番行署|"
     "L哈密行署|M巴音郭愣|N阿克苏行署|P克孜勒苏柯|Q喀什行署|R和田行署"},
    {"苏", "江苏省", "A南京市|B无锡市|C徐州市|D常州市|E苏州市|F南通市|G连云港市|H淮阴市|J盐城市|K扬州市|L镇江市"},
    {"浙", "浙江省", "A杭州市|B宁波市|C温州市|D绍兴市|E湖州市|F嘉兴市|G金华市|H衢州市|J台州行署|K丽水行署|L舟山市"},
    {"赣", "江西省",
     "A南昌市|B赣州行署|C宜春行署|D吉安行署|E上饶行署|F抚州行署|G九江市|H景德镇市|J萍乡市|K新余市|L鹰潭市"},
    {"鄂", "湖北省",
     "A武汉市|B黄石市|C十堰市|D沙市市|E宜昌市|F襄樊市|G鄂州市|H荆门市 |J黄岗行署|K孝感行署|L咸宁行署|M荆州行署|"
     "N郧阳行署|P宜昌行署|Q鄂西自治州"},
    {"桂", "广西壮族自治区",
     "A南宁市|B柳州市|C桂林市|D梧州市|E北海市|F南宁行署|G柳州行署|H桂林行署|J梧州行署|K玉林行署|L河池行署|"
     "M百色行署|N钦州行署|P防城港区"},
    {"甘", "甘肃省",
     "A兰州市|B嘉峪关市|C金昌市|D白银市|E天水市|F洒泉行署|G张掖行署|H武威行署|J定西行署|K陇南行署|L平凉行署|"
     "M庆阳行署|N临夏回族|P甘南藏族"},
    {"晋", "山西省",
     "A太原市|B大同市|C阳泉市|D长治市|E晋城市|F朔州市|G雁北行署|H忻州行署|J吕梁行署|K晋中行署|L临汾行署|M运城行署"},
    {"蒙", "内蒙古自治区",
     "A呼和浩特市|B包头市|C乌海市|D赤峰市|E呼和浩特市|F兴安盟|G锡林郭勒盟|H乌兰察布盟|J伊克昭盟|K巴彦淖尔盟|"
     "L阿拉善盟"},
    {"陕", "陕西省", "A西安市|B铜川市|C宝鸡市|D威阳市|E渭南行署|F汉中行署|G安康行署|H延安行署|J商洛行署|K榆林行署"},
    {"吉", "吉林省", "A长春市|B吉林市|C四平市|D辽源市|E通化市|F浑江市|G白城行署|H延边朝鲜族"},
    {"闽", "福建省", "A福州市|B莆田市|C泉州市|D厦门市|E漳州市|F龙岩行署|G三明市|H南平行署|J宁德行署"},
    {"贵", "贵州省", "A贵阳市|B六盘水市|C遵义行署|D铜仁行署|E黔西南州|F毕节行署|G安顺行署|H黔东南州|J黔南州"},
    {"青", "青海省", "A西宁市|B海东行署|C海北州|D黄南行署|E海南州|F果洛州|G玉树州|H海西州"},
    {"藏", "西藏自治区", "A拉萨市|B昌都|C山南|D日喀则|E那曲|F阿里|G林芝"},
    {"川", "四川省",
     "A成都市|B自贡市|C攀枝花市|D泸州市|E德阳市|F绵阳市|G广元市|H遂宁市|J内江市|K乐山市|L万县行署|M涪陵行署|"
     "N黔江行署|P宜宾行署|Q南充行署|R达县行署|S雅安行署|T阿坝藏族|U甘孜藏族|V凉山彝族"},
    {"宁", "宁夏回族自治区", "A银川市|B石嘴山市|C银南行署|D固原行署"},
    {"军", "总部", nullptr},
    {"空", "空军", nullptr},
    {"海", "海军", nullptr},
    {"沈", "沈阳军区", nullptr},
    {"南", "南京军区", nullptr},
    {"广", "广州军区", nullptr},
    {"成", "成都军区", nullptr},
    {"兰", "兰州军区", nullptr},
    {"济", "济南军区", nullptr},
    {"北", "北京军区", nullptr},
    {"使", "大使馆", nullptr},
};

// Cuts the text to nWidth - 1 bytes so that the terminator fits. The limit counts bytes, and a
// Chinese character here takes three in UTF-8. nWidth must be at least 1, or the subtraction
// wraps.
void copyUtf8(char* pOut, size_t nWidth, const QByteArray& text)
{
    const size_t n = std::min(size_t(text.size()), nWidth - 1);
    std::memcpy(pOut, text.constData(), n);
    pOut[n] = '\0';
}

} // namespace

CPlatePrefixTable::CPlatePrefixTable(QComboBox* pProvince, QComboBox* pCity, QLabel* pPrefix, QObject* parent)
    : QObject(parent)
    , m_pProvince(pProvince)
    , m_pCity(pCity)
    , m_pPrefix(pPrefix)
{
    std::memset(m_table, 0, sizeof m_table);
    initLicensePlateLetterCode_Short(m_table);
    m_pProvince->clear();
    for (int c = Province_First; c <= Province_LastOffered; ++c)
        m_pProvince->addItem(QStringLiteral("%1_%2")
                                 .arg(QString::fromUtf8(m_table[c].szProvinceName),
                                      QString::fromUtf8(m_table[c].szShortName)),
                             c);
    // With no current item at the time of connecting, the later setCurrentIndex(0) is a real
    // change. It runs the province slot, which fills the city combo and through it the label. If
    // index 0 were already current, no signal would come and neither would be filled.
    m_pProvince->setCurrentIndex(-1);
    connect(m_pProvince, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPlatePrefixTable::onCurrentProvinecNameChanged);
    connect(m_pCity, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPlatePrefixTable::onCurrentCityNameChanged);
    m_pProvince->setCurrentIndex(0);
    // A choice of the operator (not one made from a record) is stored even where the record's own
    // numbers could not be shown.
    connect(m_pProvince, qOverload<int>(&QComboBox::activated), this, [this] { m_bChosen = true; });
    connect(m_pCity, qOverload<int>(&QComboBox::activated), this, [this] { m_bChosen = true; });
}

const char* CPlatePrefixTable::shortName(int nCode)
{
    return nCode >= 0 && nCode < Province_Count ? kProvinces[nCode].shortName : nullptr;
}

void CPlatePrefixTable::initLicensePlateLetterCode_Short(ProvincePlateCodeInfo* pTable)
{
    for (int c = 0; c < Province_Count; ++c)
        initLicensePlateLetterCode(pTable, c);
}

void CPlatePrefixTable::initLicensePlateLetterCode(ProvincePlateCodeInfo* pTable, int nCode)
{
    if (nCode < 0 || nCode >= Province_Count)
        return;
    ProvincePlateCodeInfo& e = pTable[nCode];
    // Clearing first sets nCityCount to 0, so building an entry again does not append to its old
    // cities.
    std::memset(&e, 0, sizeof e);
    e.nCode = nCode;
    copyUtf8(e.szShortName, sizeof e.szShortName, QByteArray(kProvinces[nCode].shortName));
    copyUtf8(e.szProvinceName, sizeof e.szProvinceName, QByteArray(kProvinces[nCode].fullName));
    // These codes have a null city list, so they return before the split, with a single entry of
    // letter A that bears the full name.
    if (nCode > Province_LastOffered) {
        e.stCity[0].nLetterIndex = 0;
        e.stCity[0].chLetter = 'A';
        copyUtf8(e.stCity[0].szCityName, sizeof e.stCity[0].szCityName, QByteArray(kProvinces[nCode].fullName));
        e.nCityCount = 1;
        return;
    }
    // The entries follow the letter order without gaps.
    const QList<QByteArray> cities = QByteArray(kProvinces[nCode].cities).split('|');
    for (const QByteArray& city : cities) {
        // stCity holds 24 entries, so the limit guards the array. An empty piece must be skipped
        // before at(0) reads its first byte.
        if (city.isEmpty() || e.nCityCount >= 24)
            continue;
        const char* letter = std::strchr(kLetters, city.at(0));
        if (!letter)
            continue;
        CityPlateCodeInfo& out = e.stCity[e.nCityCount++];
        // The place in stCity and the letter index drift apart where letters are absent. Code 2
        // has A, B, C, D and S, so S sits at place 4 with letter index 16.
        out.nLetterIndex = int(letter - kLetters);
        out.chLetter = city.at(0);
        copyUtf8(out.szCityName, sizeof out.szCityName, city.mid(1));
    }
}

void CPlatePrefixTable::onCurrentProvinecNameChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    const int code = m_pProvince->itemData(nIndex).toInt();
    if (code < 0 || code >= Province_Count)
        return;
    // The first item added to the emptied combo becomes current, so a province change ends on the
    // province's first city and the label follows.
    m_pCity->clear();
    const ProvincePlateCodeInfo& e = m_table[code];
    for (int i = 0; i < e.nCityCount && i < 24; ++i)
        m_pCity->addItem(QStringLiteral("%1_%2").arg(QString::fromUtf8(e.stCity[i].szCityName),
                                                     QString(QChar::fromLatin1(e.stCity[i].chLetter))),
                         e.stCity[i].nLetterIndex);
}

void CPlatePrefixTable::onCurrentCityNameChanged(int nIndex)
{
    // Clearing the city combo in the province slot can report -1 here; the label then waits for
    // the first new city.
    if (m_pProvince->currentIndex() < 0 || nIndex < 0)
        return;
    const int code = m_pProvince->currentData().toInt();
    // nIndex is a place in stCity, not a letter index, because the combo was filled in that order.
    if (code < 0 || code >= Province_Count || nIndex >= m_table[code].nCityCount)
        return;
    m_pPrefix->setText(QStringLiteral("%1%2").arg(QString::fromUtf8(m_table[code].szShortName),
                                                  QString(QChar::fromLatin1(m_table[code].stCity[nIndex].chLetter))));
}

void CPlatePrefixTable::restore(int nProvince, int nCity)
{
    // The province must come first, since its change refills the city combo and would undo an
    // earlier city choice. After restore(2, 16) the combos stand on 沪 and S, and the label reads
    // 沪S.
    setCurrentIndexByItemData(m_pProvince, nProvince);
    setCurrentIndexByItemData(m_pCity, nCity);
    // The helper returns 1 whether it matched or not, so the combos are read back instead. After
    // restore(2, 5) the province matches but has no F, so the flag is false.
    m_bShownExactly = m_pProvince->currentIndex() >= 0 && m_pCity->currentIndex() >= 0
                      && m_pProvince->currentData().toInt() == nProvince && m_pCity->currentData().toInt() == nCity;
    m_bChosen = false;
    m_nStoredProvince = nProvince;
    m_nStoredCity = nCity;
}

bool CPlatePrefixTable::store(int* pProvince, int* pCity) const
{
    // After restore(2, 5) with no choice since, this gives back 2 and 5 rather than the city on
    // show. One choice by the operator, in either combo, makes both numbers come from the combos.
    if (!m_bShownExactly && !m_bChosen) {
        *pProvince = m_nStoredProvince;
        *pCity = m_nStoredCity;
        return true;
    }
    if (m_pProvince->currentIndex() < 0 || m_pCity->currentIndex() < 0)
        return false;
    *pProvince = getCurrentIndexByItemData(m_pProvince);
    *pCity = getCurrentIndexByItemData(m_pCity);
    return true;
}

int CPlatePrefixTable::setCurrentIndexByItemData(QComboBox* pBox, int nValue)
{
    for (int i = 0; i < pBox->count(); ++i) {
        if (pBox->itemData(i).toInt() == nValue) {
            pBox->setCurrentIndex(i);
            break;
        }
    }
    return 1;
}

int CPlatePrefixTable::getCurrentIndexByItemData(QComboBox* pBox)
{
    // 0 is also the code of the first province and of letter A, so store() checks for a current
    // item before it calls this.
    return pBox->currentIndex() < 0 ? 0 : pBox->currentData().toInt();
}
