/*
 * Builds a ruler above a two-column list and gives each list row a CTimePanelItem, so that m_rows,
 * m_names and the list's top-level items share the row number as index. The time/pixel mapping
 * lives in the ruler, to which the rows hold a pointer. Mouse events of the ruler and the rows
 * pass through eventFilter first, which drags or zooms the ruler, keeps the hover time and reports
 * a click on a row as currentTimeChanged. Spans, highlights and play times are handed on to the
 * row they name.
 */
#include "playback/ctimepanel.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "playback/ctimeaxle.h"
#include "playback/ctimepanelitem.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include <cmath>

CTimePanel::CTimePanel(QWidget* parent)
    : QFrame(parent)
{
    const double s = CMainIni::GetGuiScale();
    m_pAxle = new CTimeAxle(this);
    m_pList = new QTreeWidget(this);
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setObjectName(QStringLiteral("TimeLinePanel"));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setIndentation(0);
    m_pList->setHeaderHidden(true);
    m_pList->header()->setStretchLastSection(true);
    m_pList->setColumnCount(2);
    m_pList->setColumnWidth(0, int(190 * s));
    m_pList->setTextElideMode(Qt::ElideMiddle);
    m_pList->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_pList->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_pAxle->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(m_pList, SIGNAL(currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*)), this,
            SLOT(onCurrentChuanged(QTreeWidgetItem*)));

    // Rows "(1)" to "(4)" exist from the start, with the first one current. The currentRowChanged
    // that this causes comes before a caller can connect, so the starting row has to be read with
    // currentIndex().
    setItems(4);
    setCurrentRow(0);
}

// The list item, the row widget and the name are added in the same call, which keeps their indexes
// equal. A null name is replaced by the row number counted from one, so row 0 becomes "(1)"; a
// name that is empty but not null is kept.
void CTimePanel::addItem(QString strName)
{
    const int n = m_rows.size();
    if (strName.isNull())
        strName = tr("(%1)").arg(n + 1);
    auto* listItem = new QTreeWidgetItem(m_pList);
    listItem->setText(0, strName);
    listItem->setTextAlignment(0, Qt::AlignCenter);
    auto* row = new CTimePanelItem();
    row->setObjectName(strName);
    row->setAxle(m_pAxle);
    row->setIndex(n);
    // Without tracking, moves would arrive only while a button is held, and the hover time would
    // stand still.
    row->setMouseTracking(true);
    row->installEventFilter(this);
    // The list takes ownership of the row widget, so the pointers in m_rows must not be deleted
    // separately.
    m_pList->setItemWidget(listItem, 1, row);
    m_rows.append(row);
    m_names.append(strName);
}

void CTimePanel::setItems(int nCount)
{
    for (int i = 0; i < nCount; ++i)
        addItem(QString());
}

void CTimePanel::setItems(QStringList names)
{
    for (const QString& name : qAsConst(names))
        addItem(name);
}

// The text is rebuilt from the plain name in m_names, so repeated calls replace the extent instead
// of piling it up. An empty extent brings the plain name back.
void CTimePanel::setItemExtentText(int nRow, QString strExtent)
{
    if (nRow < 0 || nRow >= m_names.size())
        return;
    QTreeWidgetItem* listItem = m_pList->topLevelItem(nRow);
    if (!listItem)
        return;
    if (strExtent.isEmpty())
        listItem->setText(0, m_names.at(nRow));
    else
        listItem->setText(0, tr("%1 %2").arg(m_names.at(nRow), strExtent));
}

int CTimePanel::itemCount() const
{
    return m_rows.size();
}

int CTimePanel::currentIndex() const
{
    QTreeWidgetItem* current = m_pList->currentItem();
    return current ? m_pList->indexOfTopLevelItem(current) : -1;
}

void CTimePanel::setDate(QDate date)
{
    m_pAxle->setDate(date);
}

QDateTime CTimePanel::pixelToTime(int p) const
{
    return m_pAxle->pixelToTime(p);
}

void CTimePanel::setItemTextWidth(int nWidth)
{
    m_pList->setColumnWidth(0, nWidth);
}

CTimePanelItem* CTimePanel::item(int nRow) const
{
    return validRow(nRow) ? m_rows.at(nRow) : nullptr;
}

QString CTimePanel::itemText(int nRow) const
{
    QTreeWidgetItem* listItem = m_pList->topLevelItem(nRow);
    return listItem ? listItem->text(0) : QString();
}

// A valid index clears that row's spans, highlights and time but leaves its name text alone. Any
// other index, such as the default -1 or 4 with four rows, clears all rows and also takes the
// extents out of their names.
void CTimePanel::clear(int nIndex)
{
    if (validRow(nIndex)) {
        m_rows.at(nIndex)->clearRect();
        m_rows.at(nIndex)->update();
        return;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        setItemExtentText(i, QString());
        m_rows.at(i)->clearRect();
        m_rows.at(i)->update();
    }
}

void CTimePanel::addTime(int nIndex, QDateTime nStart, QDateTime nEnd, QColor color)
{
    if (!validRow(nIndex))
        return;
    m_rows.at(nIndex)->addTime(nStart, nEnd, color);
    m_rows.at(nIndex)->update();
}

void CTimePanel::addHighlight(int nIndex, QDateTime nStart, QDateTime nEnd)
{
    if (validRow(nIndex))
        m_rows.at(nIndex)->addHighlight(nStart, nEnd);
}

void CTimePanel::clearHighlight(int nIndex)
{
    if (validRow(nIndex))
        m_rows.at(nIndex)->clearHighlight();
}

void CTimePanel::setCurrentTime(int nIndex, QDateTime nTime)
{
    if (validRow(nIndex))
        m_rows.at(nIndex)->setCurrentTime(nTime);
}

void CTimePanel::setCurrentRow(int nRow)
{
    if (QTreeWidgetItem* listItem = m_pList->topLevelItem(nRow))
        m_pList->setCurrentItem(listItem);
}

void CTimePanel::onCurrentChuanged(QTreeWidgetItem* item)
{
    emit currentRowChanged(item ? m_pList->indexOfTopLevelItem(item) : -1);
}

void CTimePanel::updateHoverText()
{
    m_strHoverText = pixelToTime(m_currentPos.x()).toString(QStringLiteral("hh:mm:ss"));
}

bool CTimePanel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Positions are local to the ruler or row that got the event. Both start at the right edge
        // of the name column, so either can be used as a pixel of the ruler.
        m_currentPos = mouse->pos();
        const int dx = m_currentPos.x() - m_lastPos.x();
        m_dDragDistance += dx;
        m_lastPos = m_currentPos;
        // The ruler moves only while the left button alone is held; m_lastPos is updated on other
        // moves too, so a drag starts without a jump.
        if (mouse->buttons() == Qt::LeftButton)
            m_pAxle->updateAxle(dx);
        updateHoverText();
        update();
        break;
    }
    case QEvent::MouseButtonPress:
        m_lastPos = static_cast<QMouseEvent*>(event)->pos();
        m_dDragDistance = 0;
        break;
    case QEvent::MouseButtonRelease:
        // The distance is the signed sum of the moves since the press: +3 and -1 give 2, which is
        // a click, while a net 5 pixels or more is a drag. The cast fails for the ruler, so a
        // click there reports no time.
        if (std::fabs(m_dDragDistance) < 5) {
            if (auto* row = qobject_cast<CTimePanelItem*>(watched))
                emit currentTimeChanged(row->index(), pixelToTime(m_currentPos.x()));
        }
        break;
    case QEvent::Wheel: {
        const int step = static_cast<QWheelEvent*>(event)->angleDelta().y() / 8;
        if (step > 0)
            m_pAxle->doubleRange();
        else
            m_pAxle->halfRange();
        // After a zoom the same pixel stands for another time, so the hover text is worked out
        // again although the mouse has not moved.
        updateHoverText();
        update();
        // Consumed here, so that the wheel neither scrolls the list nor reaches the ruler's own
        // handler.
        return true;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void CTimePanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const double s = CMainIni::GetGuiScale();
    const int lineY = int(40 * s);
    QPainter painter(this);
    painter.fillRect(QRect(1, 1, width(), int(16 * s)), CStyleManager::color(PlayBackTimeBack));
    painter.setPen(CStyleManager::color(TitleTextColor));
    painter.drawLine(0, lineY, width(), lineY);
    QPen pen(Qt::white);
    pen.setStyle(Qt::DashDotLine);
    painter.setPen(pen);
    if (m_bHovering) {
        // The stored position is relative to the ruler, and the panel paints in its own
        // coordinates, so the name column's width is added to the line's x.
        const int c = m_pList->columnWidth(0);
        painter.drawText(int(m_currentPos.x() + 127 * s), lineY, m_strHoverText);
        painter.drawLine(m_currentPos.x() + c, lineY, m_currentPos.x() + c, height());
    }
}

void CTimePanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const double s = CMainIni::GetGuiScale();
    const int c = m_pList->columnWidth(0);
    // The ruler starts where the second column starts; this keeps a pixel of the ruler and a pixel
    // of a row at the same time.
    m_pAxle->setGeometry(c, 0, width() - c, int(40 * s));
    m_pList->setGeometry(0, int(40 * s), width(), int(height() - 40 * s));
}

void CTimePanel::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    m_bHovering = true;
}

void CTimePanel::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    m_bHovering = false;
    // Erases the hover line and text, which paintEvent leaves out once m_bHovering is false.
    update();
}
