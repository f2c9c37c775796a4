/*
 * Asks the user a question and answers with a number. The static calls pack their arguments into a
 * CQuestion and pass it to the seam object; runOwnBox turns such a question into this dialog and
 * runs it. The dialog consists of two windows: a half-transparent backdrop, which is the QDialog
 * itself, and an opaque frame that holds the icon, text and buttons. An event filter on the frame
 * paints and shapes it and sends Escape and window closing to reject(). Each way out hides the
 * frame and ends in done() with the result code.
 */
#include "widgets/cmessagebox.h"
#include "core/cseams.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

namespace {

// The geometry of the screen that holds the widget, or of the primary screen when it has none yet.
QRect screenGeometryOf(const QWidget* widget)
{
    QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The fixed size serves only when Qt reports no screen at all.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// The text is looked up in QDialogButtonBox's translation context, not in this class's own.
QString okText()
{
    return QDialogButtonBox::tr("OK");
}

// A question as the seam object takes it: the shown buttons, an empty first text reading "OK".
CQuestion makeQuestion(int nKind, QWidget* parent, const QString& title, const QString& text,
                       const QString& button0, const QString& button1, const QString& button2, int defaultButton,
                       int escapeButton)
{
    CQuestion request;
    request.pParent = parent;
    request.nKind = nKind;
    request.strTitle = title;
    request.strText = text;
    // Empty second and third texts are dropped and the rest close up: "Yes", "" and "Cancel" give
    // Cancel index 1, not 2. The default and escape indexes are passed on unchanged, so callers
    // must count shown buttons only.
    request.buttons << (button0.isEmpty() ? okText() : button0);
    if (!button1.isEmpty())
        request.buttons << button1;
    if (!button2.isEmpty())
        request.buttons << button2;
    request.nDefaultButton = defaultButton;
    request.nEscapeButton = escapeButton;
    return request;
}

} // namespace

// ---- the static calls ----

int CMessageBox::ask(int nKind, QWidget* parent, const QString& title, const QString& text,
                     const QString& button0, const QString& button1, const QString& button2, int defaultButton,
                     int escapeButton)
{
    return CSeams::get().ask(
        makeQuestion(nKind, parent, title, text, button0, button1, button2, defaultButton, escapeButton));
}

// The unnamed last flag has no effect here or in the two calls below; only showOldMessageBox
// passes its centring flag on.
int CMessageBox::question(QWidget* parent, const QString& title, const QString& text, const QString& button0,
                          const QString& button1, const QString& button2, int defaultButton, int escapeButton, bool)
{
    return ask(Question, parent, title, text, button0, button1, button2, defaultButton, escapeButton);
}

int CMessageBox::warning(QWidget* parent, const QString& title, const QString& text, const QString& button0,
                         const QString& button1, const QString& button2, int defaultButton, int escapeButton, bool)
{
    return ask(Warning, parent, title, text, button0, button1, button2, defaultButton, escapeButton);
}

int CMessageBox::information(QWidget* parent, const QString& title, const QString& text, const QString& button0,
                             const QString& button1, const QString& button2, int defaultButton, int escapeButton,
                             bool)
{
    return ask(Information, parent, title, text, button0, button1, button2, defaultButton, escapeButton);
}

int CMessageBox::showOldMessageBox(QWidget* parent, CMessageBox::Icon icon, const QString& title,
                                   const QString& text, const QString& button0, const QString& button1,
                                   const QString& button2, int defaultButton, int escapeButton, bool centred)
{
    CQuestion request =
        makeQuestion(icon, parent, title, text, button0, button1, button2, defaultButton, escapeButton);
    request.bOwnBox = true;
    request.bCentred = centred;
    return CSeams::get().ask(request);
}

int CMessageBox::runOwnBox(const CQuestion& question)
{
    // No standard buttons are requested (0), so the buttons added below are all custom ones. Their
    // order in the question is therefore the index that exec() returns; closing without a button
    // returns the escape index or -1.
    CMessageBox box(Icon(question.nKind), question.strTitle, question.strText, 0, question.pParent,
                    question.bCentred);
    for (const QString& text : question.buttons)
        box.addButton(text, QDialogButtonBox::ActionRole);
    box.setEscapeIndex(question.nEscapeButton);
    return box.exec();
}

// ---- the dialog ----

CMessageBox::CMessageBox(QWidget* parent)
    : QDialog(parent)
{
    init(QString(), QString());
    // The dialog dims the window it covers; without a parent it covers the screen.
    setGeometry(parent ? parent->geometry() : screenGeometryOf(nullptr));
}

CMessageBox::CMessageBox(CMessageBox::Icon icon, const QString& title, const QString& text, int buttons,
                         QWidget* parent, bool centred)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    init(title, text);
    setIcon(icon);

    // Here the dialog takes the frame's size instead of covering its parent. The buttons are not
    // in yet, so this size serves the backdrop only; showEvent sizes the frame again. For a parent
    // at (100, 100) of 800 x 600 and a frame of 300 x 120, the dialog lands at (350, 340).
    if (!parent || centred) {
        m_pFrame->adjustSize();
        const QSize size = m_pFrame->size();
        if (!parent) {
            const QRect desktop = screenGeometryOf(nullptr);
            setGeometry((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2,
                        size.width(), size.height());
        } else {
            const QRect owner = parent->geometry();
            setGeometry(owner.x() + (owner.width() - size.width()) / 2,
                        owner.y() + (owner.height() - size.height()) / 2, size.width(), size.height());
        }
    } else {
        setGeometry(parent->geometry());
    }
    m_pButtonBox->setStandardButtons(QDialogButtonBox::StandardButtons(buttons));
}

void CMessageBox::init(const QString& title, const QString& text)
{
    // Qt::Window makes the frame a top-level window, so the dialog's opacity does not touch it.
    // The dialog is still its parent: it deletes the frame, and its modality does not block it.
    m_pFrame = new QFrame(this, Qt::Window | Qt::FramelessWindowHint);
    m_pFrame->installEventFilter(this);
    m_pFrame->setObjectName(QStringLiteral("CMessageBox"));
    m_pFrame->setMinimumWidth(scaled(250));
    m_pFrame->setMinimumHeight(scaled(80));

    // The label, icon, line and button box start without a parent; setLayout below hands them to
    // the frame.
    m_pLabel = new QLabel;
    m_pLabel->setObjectName(QStringLiteral("qt_msgbox_label"));
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLabel->setOpenExternalLinks(true);
    m_pLabel->setContentsMargins(scaled(2), 0, scaled(30), 0);
    m_pLabel->setIndent(9);

    m_pIconLabel = new QLabel;
    m_pIconLabel->setObjectName(QStringLiteral("msgboxex_icon_label"));
    m_pIconLabel->setFixedSize(scaled(32), scaled(32));
    m_pIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_pButtonBox = new QDialogButtonBox;
    m_pButtonBox->setObjectName(QStringLiteral("msgbox_buttonbox"));
    m_pButtonBox->setCenterButtons(true);
    connect(m_pButtonBox, &QDialogButtonBox::clicked, this, &CMessageBox::_q_buttonClicked);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* grid = new QGridLayout;
    const int nSpace = scaled(10);
    grid->setContentsMargins(nSpace, nSpace, nSpace, nSpace);
    grid->setHorizontalSpacing(nSpace);
    grid->setVerticalSpacing(nSpace);
    grid->addWidget(m_pIconLabel, 0, 0, 1, 1, Qt::AlignVCenter);
    grid->addWidget(m_pLabel, 0, 1, 1, 1, Qt::AlignVCenter);
    grid->addWidget(line, 2, 0, 1, 2);
    grid->addWidget(m_pButtonBox, 3, 0, 1, 2);
    // The layout puts no size limits on the frame, so its size comes from the minimums above and
    // from the explicit resizing in the constructor and showEvent.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    m_pFrame->setLayout(grid);

    if (!title.isEmpty() || !text.isEmpty()) {
        setWindowTitle(title);
        setText(text);
    }
    setModal(true);
    // This dims what lies behind the dialog instead of hiding it.
    setWindowOpacity(0.5);
}

void CMessageBox::setIcon(CMessageBox::Icon icon)
{
    QString strName;
    switch (icon) {
    case Information: strName = QStringLiteral("/icons/information.png"); break;
    case Warning: strName = QStringLiteral("/icons/warning.png"); break;
    case Question: strName = QStringLiteral("/icons/question.png"); break;
    default: return; // critical and unknown values show no picture of their own
    }
    setIconPixmap(QPixmap(CStyleManager::styleDir() + strName));
}

void CMessageBox::setIconPixmap(const QPixmap& pixmap)
{
    // The picture is stretched to the label's fixed square, so one that is not square gets
    // distorted.
    m_pIconLabel->setPixmap(pixmap.scaled(m_pIconLabel->size(), Qt::IgnoreAspectRatio));
}

void CMessageBox::setText(const QString& text)
{
    m_pLabel->setText(text);
    const Qt::TextFormat format = m_pLabel->textFormat();
    // Only rich text wraps. Plain text keeps its own line breaks, so a long line widens the frame:
    // "<b>Done</b>" turns wrapping on, "Done" leaves it off.
    m_pLabel->setWordWrap(format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)));
}

void CMessageBox::addButton(QAbstractButton* button, CMessageBox::ButtonRole role)
{
    if (!button)
        return;
    // Removing the button first keeps it in the list once; adding it again moves it to the end and
    // so changes its index.
    removeButton(button);
    m_pButtonBox->addButton(button, role);
    m_customButtonList.append(button);
}

// Creates the button in the fixed scaled size and hands it to the other overload, which gives it
// its index.
QPushButton* CMessageBox::addButton(const QString& text, CMessageBox::ButtonRole role)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QStringLiteral("CommonToolButton"));
    button->setFixedSize(scaled(70), scaled(22));
    addButton(button, role);
    return button;
}

void CMessageBox::removeButton(QAbstractButton* button)
{
    m_customButtonList.removeAll(button);
    m_pButtonBox->removeButton(button);
}

QAbstractButton* CMessageBox::clickedButton() const
{
    return m_pClickedButton;
}

// Standard buttons answer with their enum value, custom ones with their position in the order they
// were added, and an unknown button with -1. QDialogButtonBox::Ok gives 1024, the third custom
// button 2.
int CMessageBox::execReturnCode(QAbstractButton* button) const
{
    const QDialogButtonBox::StandardButton standard = m_pButtonBox->standardButton(button);
    if (standard != QDialogButtonBox::NoButton)
        return int(standard);
    return m_customButtonList.indexOf(button);
}

void CMessageBox::setEscapeIndex(int nIndex)
{
    m_nEscapeIndex = nIndex;
}

int CMessageBox::escapeIndex() const
{
    // The range is checked when the dialog closes, so the index may be set before the buttons are
    // added. With two buttons, an escape index of 2 counts as none and gives -1.
    return (m_nEscapeIndex >= 0 && m_nEscapeIndex < m_customButtonList.size()) ? m_nEscapeIndex : -1;
}

void CMessageBox::reject()
{
    // QDialog's reject would end with 0, which callers read as the first button ("Yes"). A close
    // without a button answers the escape index or -1 instead.
    m_pFrame->hide();
    const int nIndex = escapeIndex();
    if (nIndex >= 0) {
        // Recording the button keeps clickedButton() in line with the returned index.
        m_pClickedButton = m_customButtonList.at(nIndex);
    }
    done(nIndex);
}

void CMessageBox::_q_buttonClicked(QAbstractButton* button)
{
    m_pFrame->hide();
    m_pClickedButton = button;
    // The code is an index, not a QDialog result: the first custom button gives 0, which equals
    // Rejected, and the second gives 1, which equals Accepted. Callers should read the number, not
    // the accepted() or rejected() signals.
    done(execReturnCode(button));
}

bool CMessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFrame) {
        switch (event->type()) {
        case QEvent::Paint: {
            // Qt allows painting on the frame here because its paint event is being delivered. The
            // event then goes on to the frame as usual. The rectangle is one pixel smaller so that
            // the outline fits inside.
            QPainter painter(m_pFrame);
            painter.setBrush(CStyleManager::color(MessageBoxBack));
            const int nArc = CMainIni::currentBoxDialogTitleArcR();
            painter.drawRoundedRect(m_pFrame->rect().adjusted(0, 0, -1, -1), nArc, nArc);
            break;
        }
        case QEvent::Resize: {
            const int nArc = CMainIni::currentBoxDialogTitleArcR();
            // The mask cuts the window to the same corner radius that the paint step uses, and
            // must be rebuilt for each new size, or the old shape would clip the frame. Cleared
            // pixels are cut away and color1 pixels stay.
            QBitmap mask(m_pFrame->size());
            mask.clear();
            QPainter painter(&mask);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(m_pFrame->size())), nArc, nArc);
            painter.fillPath(path, Qt::color1);
            // Painting must end before the bitmap is used as a mask.
            painter.end();
            m_pFrame->setMask(mask);
            break;
        }
        case QEvent::KeyPress:
            // The buttons live in the frame, a window of its own, so Escape reaches the frame and
            // never the dialog: handle it here.
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
                reject();
                return true;
            }
            break;
        case QEvent::Close:
            // Closing the frame by the window system would leave a modal dialog without buttons.
            if (isVisible()) {
                // The window system's close is refused and reject() ends the dialog instead, so
                // exec() returns with the escape index or -1. Once the dialog is hidden, the close
                // passes through.
                event->ignore();
                reject();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CMessageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), CStyleManager::color(MessageBoxBack));
}

void CMessageBox::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Before the first show the frame does not have its final size, so placing it is left to
    // showEvent.
    if (isVisible())
        placeFrame();
}

void CMessageBox::showEvent(QShowEvent* event)
{
    // The order matters: the frame is shown, sized to its contents, and only then centred, since
    // centring uses its size. Raising puts it above the backdrop, and activating it asks for the
    // keyboard, so that Escape arrives at the event filter.
    QDialog::showEvent(event);
    m_pFrame->show();
    // The frame takes the size its contents need now that the buttons are in (its children count
    // in the layout only once it is shown).
    m_pFrame->resize(m_pFrame->sizeHint().expandedTo(m_pFrame->minimumSize()));
    placeFrame();
    m_pFrame->raise();
    m_pFrame->activateWindow();
}

void CMessageBox::placeFrame()
{
    // The frame sits in the middle of the dialog's screen; the screen's own origin is not added.
    const QRect screen = screenGeometryOf(this);
    // On a 1920 x 1080 screen a 420 x 160 frame goes to (750, 460).
    m_pFrame->move((screen.width() - m_pFrame->width()) / 2, (screen.height() - m_pFrame->height()) / 2);
}
