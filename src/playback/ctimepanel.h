#pragma once

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QPoint>
#include <QStringList>

class CTimeAxle;
class CTimePanelItem;
class QTreeWidget;
class QTreeWidgetItem;

// The time line: a ruler over a two-column list of rows (row name, row of recording spans). It
// routes the mouse (drag and zoom of the ruler, hover time) and turns a click into a row into the
// time under the mouse.
class CTimePanel : public QFrame
{
    Q_OBJECT

public:
    explicit CTimePanel(QWidget* parent = nullptr);

    void addItem(QString strName);
    void setItems(int nCount);
    void setItems(QStringList names);
    void setItemExtentText(int nRow, QString strExtent);
    int itemCount() const;
    int currentIndex() const;
    void setDate(QDate date);
    QDateTime pixelToTime(int p) const;
    void setItemTextWidth(int nWidth);

    CTimeAxle* axle() const { return m_pAxle; }
    QTreeWidget* list() const { return m_pList; }
    CTimePanelItem* item(int nRow) const;
    QString itemText(int nRow) const;
    QString hoverText() const { return m_strHoverText; }

public slots:
    void clear(int nIndex = -1);
    void addTime(int nIndex, QDateTime nStart, QDateTime nEnd, QColor color);
    void addHighlight(int nIndex, QDateTime nStart, QDateTime nEnd);
    void clearHighlight(int nIndex = -1);
    void setCurrentTime(int nIndex, QDateTime nTime);
    void setCurrentRow(int nRow);

signals:
    void currentTimeChanged(int nRow, QDateTime time);
    void currentRowChanged(int nRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void onCurrentChuanged(QTreeWidgetItem* item);

private:
    bool validRow(int nRow) const { return nRow >= 0 && nRow < m_rows.size(); }
    void updateHoverText();

    CTimeAxle* m_pAxle = nullptr;
    QTreeWidget* m_pList = nullptr;
    QList<CTimePanelItem*> m_rows;
    QStringList m_names;
    QPoint m_lastPos;
    QPoint m_currentPos;
    double m_dDragDistance = 0;
    QString m_strHoverText;
    bool m_bHovering = false;
};
