#pragma once

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QToolButton;

// The fisheye tool bar of a render area: mount and shape buttons for the library's own dewarping.
// A shape button's id is mount x 11 + shape; a click checks it and reports the mount and shape.
// UI types 1, 2 and 4 give two rows (ceiling and wall), types 3 and 5 one row of five shapes.
class CVRToolWidget : public QWidget
{
    Q_OBJECT
public:
    CVRToolWidget(int uiType, int mount, int shape, QWidget* parent = nullptr);

    // Builds the buttons of the layout that belongs to the UI type.
    void setUiType(int uiType);
    // Checks the mount and the shape button of mount and shape.
    void setShowType(int mount, int shape);
    // 1: small buttons (10 x 10 times the interface scale), else large (20 x 20).
    void changedBtnSize(int nSmall);
    // The layout group: 1 two rows, 2 one row, 0 none.
    int getVRType() const;

    int mountType() const { return m_nMount; }
    int shapeType() const { return m_nShape; }
    QButtonGroup* buttonGroup() const { return m_pGroup; }
    QToolButton* ceilingButton() const { return m_pCeilBtn; }
    QToolButton* wallButton() const { return m_pWallBtn; }

    // Name of a shape (0 to 10): its tool tip and, untranslated, its picture name.
    static const char* shapeName(int shape);

signals:
    void sig_setVRMountAndShapeType(int nMountType, int nShapeType);

public slots:
    void onBtnClicked(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* makeButton(const QString& strPicture, const QString& strToolTip);
    QToolButton* addShapeButton(int mount, int shape, const QString& strPicture, int row, int column);

    QGridLayout* m_pLayout = nullptr;
    QButtonGroup* m_pGroup = nullptr;
    int m_nUiType = 0;
    int m_nMount = 0;
    int m_nShape = 0;
    int m_nSmall = -1;
    QToolButton* m_pCeilBtn = nullptr;
    QToolButton* m_pWallBtn = nullptr;
};
