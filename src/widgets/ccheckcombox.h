#pragma once

#include <QComboBox>

// A combo box whose items carry a tick. Each item's user-role data is "id:channel:tick" and its icon
// shows the tick. Clicking the icon area toggles a tick instead of opening or closing the popup; an
// item whose id and channel are both -100 is an "all" item that carries its new tick to every
// other item.
class CCheckCombox : public QComboBox
{
    Q_OBJECT

public:
    explicit CCheckCombox(QWidget* parent = nullptr);

    void appendItem(const QString& strText, bool bChecked, long lID, int nChannel);
    void updateIndexStatus(int nIndex);
    void onSetCheckedState(int nIndex, bool bChecked);
    // The tick of the item at nIndex as its data holds it; false for a bad index.
    bool isItemChecked(int nIndex) const;

    void hidePopup() override;

signals:
    void checkedStateChange(int index, bool bChecked);

public slots:
    void onCheckedStateChange(int index, bool bChecked);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setItemTick(int nIndex, const QStringList& parts, bool bChecked);
};
