#pragma once

#include <QWidget>

class CPlateFunctionClient;
class QCheckBox;
class QRadioButton;
class QToolButton;

// The "Black and White List Mode" tab of the plate configuration dialog: the work mode of the white
// and the black list and how a plate is matched against each list.
class CLprBlackWhiteListConfigWidget : public QWidget
{
    Q_OBJECT

public:
    // The controls of one list, in the order of the click ids: work modes "OffLine Work", "Always
    // Work", "Close"; lengths 1, 2, 3; "Exact", "Iganre Chinese", "Similar Char", "Plain Char".
    struct ListControls {
        QRadioButton* work[3] = {};   // by the ids 0, 1, 2: off-line, always, close
        QRadioButton* length[3] = {}; // 1, 2, 3
        QCheckBox* match[4] = {};     // exact, ignore Chinese, similar, plain
    };

    explicit CLprBlackWhiteListConfigWidget(QWidget* parent = nullptr);
    ~CLprBlackWhiteListConfigWidget() override;

    void initData(long lDeviceID, int nChannel);
    void saveBlackWhiteListConfig();

    const ListControls& blackList() const { return m_black; }
    const ListControls& whiteList() const { return m_white; }
    QToolButton* applyButton() const { return m_pApply; }

public slots:
    void onBtnApply();
    void onRadioBtnWorkMode(int nId);
    void onStateChangedPlainCharBlack(int nState);
    void onStateChangedPlainCharWhite(int nState);
    void onUpdateGetLPRBlackWhiteListMode(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onUpdateSetLPRBlackWhiteListMode(long lDeviceID, int nChannel, int nFunction, int nResult);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildList(const QString& strTitle, const QString& strSuffix, ListControls* pList);
    void showEntry(const ListControls& list, int nEntry);
    void saveEntry(const ListControls& list, int nEntry, int nKind);

    ListControls m_black;
    ListControls m_white;
    QToolButton* m_pApply = nullptr;
    CPlateFunctionClient* m_pExchange = nullptr;
};
