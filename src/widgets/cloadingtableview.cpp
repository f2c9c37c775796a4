/*
 * Ties a loading cover to the table's enabled state. Being shown or changing between enabled and
 * disabled emits showLoading or hideLoading, and the constructor's connections turn these signals
 * into showing or hiding the cover and starting or stopping the movie. The cover is a child widget
 * kept at the table's full size, so it lies over the scroll bars as well as the cells.
 */
#include "widgets/cloadingtableview.h"

#include "core/cstylemanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QResizeEvent>
#include <QScrollBar>

CLoadingTableView::CLoadingTableView(QWidget* parent, QAbstractItemModel* model, bool large)
    : FreezeTableWidget(parent, model, false)
{
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    // The hint carries no window type, so the cover stays a child inside the table.
    m_cover = new QWidget(this, Qt::WindowStaysOnTopHint);
    m_cover->raise();
    auto* layout = new QHBoxLayout(m_cover);

    m_label = new QLabel(m_cover);
    m_label->setObjectName(QStringLiteral("PageDisabledForwordPic"));
    m_label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const QString picture = large ? QStringLiteral("/image/loading_64_64.gif") : QStringLiteral("/image/loading_32_32.gif");
    const QSize labelSize = large ? QSize(124, 124) : QSize(64, 64);
    m_movie = new QMovie(CStyleManager::styleDir() + picture, QByteArray(), this);
    m_label->setFixedSize(labelSize);
    m_label->setBaseSize(labelSize);
    layout->setAlignment(Qt::AlignCenter);
    // Without a readable picture the label stays empty, but the cover still works.
    if (m_movie->isValid()) {
        m_label->setMovie(m_movie);
        m_movie->start();
    }
    layout->addWidget(m_label);

    connect(this, &CLoadingTableView::showLoading, m_cover, &QWidget::show);
    connect(this, &CLoadingTableView::showLoading, m_movie, &QMovie::start);
    connect(this, &CLoadingTableView::hideLoading, m_cover, &QWidget::hide);
    connect(this, &CLoadingTableView::hideLoading, m_movie, &QMovie::stop);
}

void CLoadingTableView::showEvent(QShowEvent* event)
{
    // Raised again because children created after the cover would lie above it. The signal then
    // matches the cover to the table's present state.
    m_cover->raise();
    if (isEnabled())
        emit hideLoading();
    else
        emit showLoading();
    FreezeTableWidget::showEvent(event);
}

void CLoadingTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            emit hideLoading();
        else
            emit showLoading();
    }
    FreezeTableWidget::changeEvent(event);
}

void CLoadingTableView::resizeEvent(QResizeEvent* event)
{
    // The scroll area also passes its viewport's resizes here: take the table's own size.
    m_cover->resize(size());
    FreezeTableWidget::resizeEvent(event);
}
