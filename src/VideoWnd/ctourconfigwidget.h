#pragma once

#include "TavuClient.h"

#include <QMap>
#include <QRecursiveMutex>
#include <QWidget>

class CTourNodeWidget;
class CTourProjectConfig;
class QGridLayout;
class QGroupBox;
class QToolButton;

namespace Ui {
class CTourConfigWidget;
}

// The right half of the tour page: one tile per tour project of the chosen tour group, in a grid
// whose column count follows the widget's width, with an add tile after the last one. Adding and
// editing open the project editor; deleting goes straight to the library. The tiles follow the
// bridge's projectAdded and projectRemoved and the editor's projectEdited.
class CTourConfigWidget : public QWidget
{
    Q_OBJECT

public:
    static const int MaxProjects = 30;

    explicit CTourConfigWidget(QWidget* parent = nullptr);
    ~CTourConfigWidget() override;

    int currentGroupId() const { return m_nGroupID; }
    int columnCount() const { return m_nColumns; }
    // The tiles in ascending project id.
    QList<CTourNodeWidget*> tiles() const { return m_tiles.values(); }
    CTourNodeWidget* tile(int nProjectID) const { return m_tiles.value(nProjectID); }
    QToolButton* addButton() const { return m_pAddButton; }
    QGroupBox* groupBox() const { return m_pGroupBox; }
    QGridLayout* gridLayout() const { return m_pGrid; }
    CTourProjectConfig* editor() const { return m_pEditor; }

    // The column count for a width: one column takes 160 x the style scale, 80 x the style scale go
    // to the margins; never below one column.
    static int columnsForWidth(int nWidth, float fStyleScale);

public slots:
    void initProjectData(int nGroupID, QString strGroupName);
    void onAddProject();
    void onEditProject(int nProjectID);
    void onRemoveProject(int nProjectID);
    void onProjectAdded(tagTavu_ProjectInfo info);
    void onProjectRemoved(int nProjectID);
    void onProjectEdited(tagTavu_ProjectInfo info);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void relayout();
    void placeTile(QWidget* pTile, int nPosition);
    void placeAddButton(int nCount);
    void closeTile(CTourNodeWidget* pTile);

    Ui::CTourConfigWidget* ui = nullptr;
    int m_nGroupID = 0;
    QMap<int, CTourNodeWidget*> m_tiles;
    CTourProjectConfig* m_pEditor = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QWidget* m_pHSpacer = nullptr;
    QWidget* m_pVSpacer = nullptr;
    QGroupBox* m_pGroupBox = nullptr;
    QToolButton* m_pAddButton = nullptr;
    int m_nColumns = 6;
    QRecursiveMutex m_mutex;
};
