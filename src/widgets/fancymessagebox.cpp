/*
 * Shows short texts in a single top-level label whose opacity is animated. Static calls find or
 * create the label, and slot_message sizes it and restarts the fade on the GUI thread. A text from
 * another thread travels there through signal_message, or through a call queued on the application
 * object while no label exists. The label hides itself when the fade ends and is reused for the
 * next text until UnInstance deletes it.
 */
#include "widgets/fancymessagebox.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QThread>

std::atomic<FancyMessageBox*> FancyMessageBox::s_this{nullptr};

FancyMessageBox::FancyMessageBox(QWidget* parent)
    : QLabel(parent)
{
    init();
}

FancyMessageBox::FancyMessageBox(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    init();
}

void FancyMessageBox::init()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(int(50 * CMainIni::GetGuiScale()));

    m_pEffect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(m_pEffect);

    // The animation writes the opacity property, which setOpacity passes on to the effect. Over
    // 3000 ms the toast fades in until 1200, stays opaque until 2700 and is gone at 3000; at 600
    // ms it is half visible.
    m_pAnimation = new QPropertyAnimation(this, "opacity", this);
    m_pAnimation->setDuration(3000);
    m_pAnimation->setStartValue(0.0);
    m_pAnimation->setKeyValueAt(0.4, 1.0);
    m_pAnimation->setKeyValueAt(0.9, 1.0);
    m_pAnimation->setEndValue(0.0);
    connect(m_pAnimation, &QPropertyAnimation::finished, this, &QWidget::hide);

    // The automatic connection runs the slot directly for a caller on the GUI thread and queues it
    // for one on another thread.
    connect(this, &FancyMessageBox::signal_message, this, &FancyMessageBox::slot_message);
}

FancyMessageBox* FancyMessageBox::Instance()
{
    FancyMessageBox* box = s_this.load();
    if (!box) {
        // A widget can only be made on the GUI thread; start-up makes the toast there before any
        // other thread can ask for it.
        if (qApp && QThread::currentThread() != qApp->thread()) {
            qWarning("FancyMessageBox: the toast must be created on the GUI thread first");
            return nullptr;
        }
        box = new FancyMessageBox(nullptr);
        s_this.store(box);
    }
    return box;
}

// The pointer is cleared before the deletion, so a later Instance call on the GUI thread builds a
// new toast. Call it on the GUI thread, as the label is a widget.
void FancyMessageBox::UnInstance()
{
    delete s_this.exchange(nullptr);
}

void FancyMessageBox::showMessage(const QString& text)
{
    if (qApp && QThread::currentThread() != qApp->thread()) {
        showMessageQueued(text);
        return;
    }
    if (FancyMessageBox* box = Instance())
        box->slot_message(text);
}

void FancyMessageBox::showMessageQueued(const QString& text)
{
    FancyMessageBox* box = s_this.load();
    // On the GUI thread this creates the toast; elsewhere it logs a warning and gives null, which
    // leads to the queued call below.
    if (!box)
        box = Instance();
    if (box) {
        box->emit_message(text);
        return;
    }
    // No toast yet and not on the GUI thread: make it there and show the text afterwards.
    if (qApp)
        QMetaObject::invokeMethod(qApp, [text] { showMessage(text); }, Qt::QueuedConnection);
}

void FancyMessageBox::emit_message(const QString& text)
{
    emit signal_message(text);
}

void FancyMessageBox::slot_message(const QString& text)
{
    setText(text);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSize(CMainIni::_guiFontSize);
    const double scale = CMainIni::GetGuiScale();
    // Measures with the same bold font that paintEvent uses; the two must stay alike or the text
    // no longer fits. A text 120 wide at scale 1.5 gives 120 + 30 = 150.
    const int width = int(QFontMetricsF(font).horizontalAdvance(text) + 20 * scale);
    // Only the size changes: the toast keeps its place (the window system's, for the first one).
    resize(width, int(50 * scale));
    show();
}

// Hides the non-virtual QWidget::show, so a call through a QWidget pointer shows the label without
// starting the fade.
void FancyMessageBox::show()
{
    // A new text during a fade gets its full three seconds. Stopping midway does not emit
    // finished, so the toast is not hidden by it.
    if (m_pAnimation->state() == QAbstractAnimation::Running)
        m_pAnimation->stop();
    QWidget::show();
    m_pEffect->setOpacity(0.0);
    m_pAnimation->start();
}

double FancyMessageBox::opacity() const
{
    return m_pEffect->opacity();
}

void FancyMessageBox::setOpacity(double value)
{
    m_pEffect->setOpacity(value);
}

void FancyMessageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor text = CStyleManager::color(SkinColor(37));
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, CStyleManager::color(SkinColor(38)));
    gradient.setColorAt(1, CStyleManager::color(SkinColor(39)));
    painter.setPen(text);
    painter.setBrush(gradient);
    // The outline is drawn one pixel beyond the rectangle's width and height, so without the
    // adjustment its right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(text);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSize(CMainIni::_guiFontSize);
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, this->text());
}

void FancyMessageBox::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
}
