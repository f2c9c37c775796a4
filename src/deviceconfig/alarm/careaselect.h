#pragma once

#include <QDialog>
#include <QPoint>

class CMotionDetectArea;
class QLabel;
class QToolButton;

// The "Area Selection Setting" dialog: the motion region of a channel as a grid over a snapshot.
// It keeps the region's row and column counts and its 32 row masks (bit j of mask i: the cell in
// row i, column j); the page hands them in from its record and takes them back when it saves. The
// grid starts from the masks on every show, so Cancel drops the edits.
class CAreaSelect : public QDialog
{
    Q_OBJECT

public:
    enum { MaskCount = 32 };

    explicit CAreaSelect(QWidget* parent = nullptr);

    // Counts and masks of a region. Rows and columns outside 1..32 or null masks leave the region
    // as it was; true when it was taken.
    bool setAreaSelectInfo(short nRows, short nCols, const unsigned int* pMasks);
    bool SetRowCol(const unsigned int* pMasks, short nRows, short nCols);
    // Writes the 32 masks (128 bytes).
    void getAreaSelectInfo(unsigned int* pMasks) const;
    void setBackImg(const QString& strPath);
    void iniDlg();
    void ShowInformation();

    int rowCount() const { return m_nRows; }
    int colCount() const { return m_nCols; }
    CMotionDetectArea* grid() const { return m_pGrid; }
    QToolButton* okButton() const { return m_pOk; }
    QToolButton* cancelButton() const { return m_pCancel; }
    QToolButton* selectAllButton() const { return m_pSelectAll; }

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onSelectAll();

protected:
    enum GridKind { CellGrid, OutlineGrid };
    CAreaSelect(QWidget* parent, GridKind kind);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build(GridKind kind);

    // The rows and columns the masks can hold of the counts.
    int maskRows() const { return m_nRows < int(MaskCount) ? m_nRows : int(MaskCount); }
    int maskCols() const { return m_nCols < int(MaskCount) ? m_nCols : int(MaskCount); }

    int m_nRows = 0;
    int m_nCols = 0;
    unsigned int m_masks[MaskCount];
    CMotionDetectArea* m_pGrid = nullptr;
    QToolButton* m_pOk = nullptr;
    QToolButton* m_pCancel = nullptr;
    QToolButton* m_pSelectAll = nullptr;
    QPoint m_dragOffset;
};
