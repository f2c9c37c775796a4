#pragma once

#include "widgets/cdialogwidget.h"

#include <QMap>

class CNetDetectBaseWidget;
class CVCenterButton;
class QStackedLayout;

// The "Net Detect" dialog of a device: the lost-connection log, the remote ping and the traffic page,
// chosen with a row of selector buttons. The same dialog and pages serve every device.
class CNetDetectDialog : public CDialogWidget
{
    Q_OBJECT

public:
    explicit CNetDetectDialog(QWidget* parent = nullptr);

    CNetDetectBaseWidget* page(int nIndex) const { return m_pages.value(nIndex); }
    CVCenterButton* button(int nIndex) const { return m_buttons.value(nIndex); }
    QStackedLayout* stack() const { return m_pStack; }

public slots:
    void onButtonClicked(int nIndex);
    void setCurrentIndex(int nIndex);
    void initDlg(long lDeviceID);
    void clearData();

private:
    QMap<int, CVCenterButton*> m_buttons;
    QMap<int, CNetDetectBaseWidget*> m_pages;
    QStackedLayout* m_pStack = nullptr;
};
