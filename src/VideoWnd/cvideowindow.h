#pragma once

#include <QFrame>
#include <QList>
#include <QVector>

class CVideoWidget;
class QGridLayout;

// Where one window of a split sits in the page's grid.
struct CVideoWindowCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// The state of one page: how many windows it shows, its windows in order, and how it shows them.
struct CVideoWindowPrivate {
    int nShowCount = 0;           // the split: the first nShowCount windows are shown
    QList<CVideoWidget*> widgets; // the page's windows in order
    int nShowMode = 0;            // 0 split, 1 single window, 2 one window enlarged over the page
};

// One page of video windows: lays the first N of its windows out in a grid by the split count N.
// Besides the square grids, the splits 5, 6, 8, 13 and 20 have layouts with one or two large windows.
// One window can be enlarged to the whole page and the split brought back.
class CVideoWindow : public QFrame
{
    Q_OBJECT
public:
    enum ShowMode { ShowSplit = 0, ShowSingle = 1, ShowEnlarged = 2 };

    explicit CVideoWindow(QWidget* parent = nullptr);
    CVideoWindow(CVideoWindowPrivate* d, QWidget* parent = nullptr);
    ~CVideoWindow() override;

    // Appends the window unless it is already there (then -1); returns its position otherwise.
    int appendWidget(CVideoWidget* pWidget);
    void removeWidget(CVideoWidget* pWidget);
    void insetWidgets(int index, CVideoWidget* pWidget);
    int removeWidgets(int n, CVideoWidget*& pFirst);
    int removeLast(int n, CVideoWidget*& pLast);

    // Sets the split (lowered to the number of windows held); does not lay out by itself.
    void SetShowWndNum(int n);
    int showWndNum() const;
    int wndCount() const;
    int showMode() const;
    void* GetHWND(int i) const;
    // Window i of the shown ones; a negative i counts back from the split (-1 is the last shown).
    CVideoWidget* getVideoWidget(int i) const;
    QGridLayout* gridLayout() const { return m_pGridLayout; }

    // Enlarges the window with that frame handle, or brings the split back.
    void changeShowMode(void* hWnd);

    // The grid placement of each window of an n-split, window 0 first.
    static QVector<CVideoWindowCell> cellsForSplit(int n);

public slots:
    virtual void updateLayout();
    virtual void updatePages(bool bParentIsPage);

private:
    CVideoWindowPrivate* d = nullptr;
    QGridLayout* m_pGridLayout = nullptr;
};
