#pragma once

#include "widgets/cdropwidget.h"

#include <QIcon>
#include <QString>

class CButtonPanel;

// Which panel of the home page (3 to 6 name the groups of the device configuration panel).
enum PanelType : int {
    PanelType_General = 0,
    PanelType_Config = 1,
    PanelType_Extensions = 2,
};

// The first page of every main window: three titled panels of large function buttons, one button per
// function the window offers. A pressed button asks the window to open its function; the home page
// knows no function ids except the "Monitor" button's 1, which it sends as the first live view, 2.
class CHomeWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CHomeWidget(QWidget* parent = nullptr);

    // Adds a button to panel 0, 1 or 2 and returns what the panel returns; -1 (nothing added) for any
    // other panel. The button is 140 x 100 (times the GUI scale) unless its normal picture has a size.
    int appendButton(PanelType panel, const QString& strText, const QString& strWhatsThis, QIcon icon, int nId,
                     QString strName);

    CButtonPanel* panel(int panel) const;

signals:
    void selectedFuction(int functionId);

public slots:
    void onFuctionSelected(int nId);

private:
    CButtonPanel* m_pConfigPanel = nullptr;
    CButtonPanel* m_pGeneralPanel = nullptr;
    CButtonPanel* m_pExtensionsPanel = nullptr;
};
