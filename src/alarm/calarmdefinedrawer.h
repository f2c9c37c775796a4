#pragma once

#include "widgets/cdrawerbox.h"

#include <QPointer>

class CAlarmLinkPanel;

// The drawer of the arming list: it opens the link panel right below the row pressed last and
// hands it that row's record; pressing the open row again shows or hides the panel.
class CAlarmDefineDrawer : public CDrawerBox
{
    Q_OBJECT

public:
    CAlarmDefineDrawer(CAlarmLinkPanel* linkPanel, QWidget* parent = nullptr);

    CAlarmLinkPanel* linkPanel() const { return m_pLinkPanel; }
    // The position of a widget in the drawer's layout, or -1.
    int layoutPosition(QWidget* widget) const;

    // The drawer's other selection, by position, stays as inherited.
    using CDrawerBox::setCurrentItem;

public slots:
    void setCurrentItem(CDrawerBoxItem* item) override;

private:
    QPointer<CAlarmLinkPanel> m_pLinkPanel;
};
