/*
 * Frameless login window that gathers a user name, a password and an account type, passes them to
 * CGlobalLogic::userLogin and records a successful login. The constructor fills the fields from
 * the remembered login, so onAccept can run from the visible dialog or without the dialog being
 * shown, and isVisible() decides which of the two ways the result is recorded. The account type
 * travels as the data of the combo box entries, because their positions depend on which types the
 * platform offers. Title, rounded outline and dragging are handled by the paint, resize and mouse
 * events here, as there is no system frame.
 */
#include "shell/clogindlg.h"

#include "shell/caboutdialog.h"
#include "core/cgloballogic.h"
#include "core/ckestocipher.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"
#include "core/kestologging.h"
#include "ui_clogindlg.h"

#include <QBitmap>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QUrl>


QStringList CLoginDlg::s_accountTypeNames;

namespace {
// Types are numbered from 0 to 3, and one number serves as the position in accountTypeNames(), the
// bit in the platform mask and the value given to userLogin. A new type therefore needs this count
// and the name list extended together, in the same order.
constexpr int kAccountTypeCount = 4;
constexpr int kCloudAccount = 1;
} // namespace

CLoginDlg::CLoginDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ui(new Ui::CLoginDlg)
{
    const float scale = CMainIni::GetGuiScale();
    setMinimumSize(int(500 * scale), int(300 * scale));
    resize(int(500 * scale), int(300 * scale));

    ui->setupUi(this);
    ui->labelNoAccount->hide();
    ui->labelRegister->hide();
    // The top margin keeps the form below the painted header: at scale 1 the header takes 55
    // pixels and the strip under it 3, so a margin of 75 clears both.
    ui->gridLayout_3->setContentsMargins(int(10 * scale), int(75 * scale), int(10 * scale), int(30 * scale));

    // The sign-up link is opened here, after its address has been checked.
    ui->labelRegister->setOpenExternalLinks(false);
    ui->labelRegister->setTextFormat(Qt::RichText);
    ui->labelRegister->setCursor(Qt::PointingHandCursor);
    ui->labelRegister->setMouseTracking(true);
    ui->labelRegister->setStyleSheet(QStringLiteral("color:blue; text-decoration: underline; "));
    ui->labelRegister->setText(registerLinkHtml(CMainIni::CloudRegisterUrl()));
    connect(ui->labelRegister, &QLabel::linkActivated, this, &CLoginDlg::onLinkActivated);

    // Called for its side effect: it fills s_accountTypeNames, which the loop below reads
    // directly. Without it value() would return empty names.
    accountTypeNames();

    const QPixmap logo(CStyleManager::styleDir() + QStringLiteral("/logos/logo_top_login.png"));
    m_pLogo = new QFrame(this);
    // Named for the style sheet, whose background rule would otherwise paint over the picture.
    m_pLogo->setObjectName(QStringLiteral("LoginLogo"));
    m_pLogo->move(0, 0);
    m_pLogo->setFixedSize(logo.size());
    if (!logo.isNull()) {
        QPalette palette = m_pLogo->palette();
        palette.setBrush(QPalette::Window, QBrush(logo));
        m_pLogo->setPalette(palette);
        // The palette brush is painted only when the frame fills its own background, and the mask
        // then cuts the frame to the picture's opaque pixels.
        m_pLogo->setAutoFillBackground(true);
        m_pLogo->setMask(logo.mask());
    }

    ui->labelLoginLicence->setObjectName(QStringLiteral("Licence"));
    ui->labelLoginLicence->setText(CMainIni::LoginLicence());

    QFont font = ui->UserName->font();
    font.setFamily(CMainIni::currentGUIFont());
    font.setPointSize(CMainIni::currentGUIFontSize());
    ui->UserName->setFont(font);
    ui->Password->setFont(font);

    setObjectName(QStringLiteral("LoginDlg"));
    ui->AcceptBtn->setObjectName(QStringLiteral("CommonToolButton"));
    ui->CancelBtn->setObjectName(QStringLiteral("CommonToolButton"));
    ui->isSaveBtn->setObjectName(QStringLiteral("CommonCheckButton"));

    connect(ui->AcceptBtn, &QToolButton::clicked, this, &CLoginDlg::onAccept);
    connect(ui->CancelBtn, &QToolButton::clicked, this, &CLoginDlg::onCancel);
    // Connected before the entries are added, so that the selection made while the list is filled
    // also updates the registration labels.
    connect(ui->comboBoxAccountType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLoginDlg::onAccountTypeChanged);
    connect(ui->Password, &QLineEdit::returnPressed, this, &CLoginDlg::onAccept);
    // The keypad's Enter key. Qt's key mapper offers a keypad key to the shortcuts without the keypad
    // modifier, so a sequence that carries it would never match a real key press; plain Key_Enter is
    // only ever the keypad's key (the main Enter key is Key_Return).
    ui->AcceptBtn->setShortcut(QKeySequence(Qt::Key_Enter));

    ui->labelAccountType->hide();
    ui->comboBoxAccountType->setCurrentIndex(0);
    ui->comboBoxAccountType->hide();

    // These values must be in the fields by the end of construction, because onAccept reads the
    // fields even when the dialog is never shown. A password that cannot be decrypted leaves its
    // box as it was.
    sUserinfo saved;
    CMainIni::currentUser(saved);
    ui->UserName->setText(saved.strUserName);
    ui->isSaveBtn->setChecked(CMainIni::isSavePassword());
    if (CMainIni::isSavePassword() && !saved.strPassword.isEmpty()) {
        QString password;
        if (DecryptRememberedPassword(saved.strPassword, password))
            ui->Password->setText(password);
    }

    // Each set bit offers the type of that number. A mask of 5 has bits 0 and 2 set, which adds
    // Local with value 0 and Platform with value 2; Platform then sits at position 1, so position
    // and type must not be mixed up.
    const int mask = CGlobalLogic::Instance()->getPlatformCap();
    for (int type = 0; type < kAccountTypeCount; ++type) {
        if (mask & (1 << type))
            ui->comboBoxAccountType->addItem(s_accountTypeNames.value(type), type);
    }
    if (ui->comboBoxAccountType->count() > 1) {
        // The remembered type is found by its value; one that is no longer offered falls back to
        // the first type.
        const int index = ui->comboBoxAccountType->findData(saved.nType, Qt::UserRole);
        ui->comboBoxAccountType->setCurrentIndex(index >= 0 ? index : 0);
    } else {
        ui->comboBoxAccountType->setCurrentIndex(0);
    }
    // The selector stays hidden even with several types, yet its current entry still determines
    // the type used for the login.
    ui->labelAccountType->hide();
    ui->comboBoxAccountType->hide();

    // The dialog owns the animation as its parent, and start() by default keeps the object after
    // it finishes, so the member stays valid.
    m_pFadeIn = new QPropertyAnimation(this, "windowOpacity", this);
    m_pFadeIn->setDuration(500);
    m_pFadeIn->setStartValue(0.7);
    m_pFadeIn->setEndValue(1.0);
    m_pFadeIn->start();
}

CLoginDlg::~CLoginDlg() = default;

// The names are translated once, on the first call, and then kept for the whole run, so the
// translator has to be installed before that call.
QStringList CLoginDlg::accountTypeNames()
{
    if (s_accountTypeNames.isEmpty()) {
        s_accountTypeNames << tr("Local") << tr("Cloud") << tr("Platform") << tr("ARSP");
    }
    return s_accountTypeNames;
}

// Returns the bare word, without a link, when the address is invalid or isOpenableUrl refuses it;
// the label then has nothing to activate.
QString CLoginDlg::registerLinkHtml(const QString& strUrl)
{
    const QString text = tr("Register").toHtmlEscaped();
    const QUrl url(strUrl.trimmed());
    if (!url.isValid() || !CAboutDialog::isOpenableUrl(url))
        return text;
    // Both values go into a single arg() call, so a percent sequence in the encoded address, such
    // as %20, is not mistaken for a place marker when the text is inserted.
    return QStringLiteral("<a href=\"%1\">%2").arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text);
}

void CLoginDlg::onLinkActivated(const QString& strLink)
{
    CAboutDialog::openLink(strLink);
}

void CLoginDlg::setAcceptBtnName(const QString& strName)
{
    ui->AcceptBtn->setText(strName);
}

void CLoginDlg::setDialogTitle(const QString& strTitle)
{
    setWindowTitle(strTitle);
    update();
}

// Falls back to 0, the Local type, when the list has no current entry.
int CLoginDlg::currentAccountType() const
{
    const QVariant data = ui->comboBoxAccountType->currentData(Qt::UserRole);
    return data.isValid() ? data.toInt() : 0;
}

// Returns true only after userLogin reports 1. An empty name or any other result shows a message
// and leaves the dialog and the remembered login unchanged, so the user can try again.
bool CLoginDlg::onAccept()
{
    const QString user = ui->UserName->text();
    const QString password = ui->Password->text();
    if (user.isEmpty()) {
        FancyMessageBox::showMessage(tr("Identification failed: user is empty!"));
        return false;
    }
    const int type = currentAccountType();
    QByteArray server;
    if (type == kCloudAccount)
        server = CMainIni::CloudUrl().toLocal8Bit();
    // Gives data() a buffer with an explicit terminator: for a type other than cloud it holds just
    // this zero byte, which userLogin receives as an empty C string.
    server.append('\0');

    const int result = CGlobalLogic::Instance()->userLogin(user, password, type, server.data());
    if (result != 1) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
        return false;
    }

    // An interactive login replaces the remembered one. With the box unchecked an empty password
    // is stored, which overwrites one saved earlier. The user name is published before accept(),
    // so it is in place when the caller resumes.
    if (isVisible()) {
        const bool remember = ui->isSaveBtn->isChecked();
        const QString stored = remember ? EncryptRememberedPassword(password) : QString();
        CMainIni::setUser(user, stored, type);
        CMainIni::setSavePassword(remember);
        CGlobalData::_User = user;
        hide();
        QDialog::accept();
    } else {
        // The automatic login keeps the remembered login as it is, but the rest of the run (the
        // user's folder, the log entries) must know who is logged in. A password remembered under
        // the built-in key by an older version moves to the installation's own key now; nothing
        // else of the remembered login is written.
        sUserinfo saved;
        CMainIni::currentUser(saved);
        QString remembered;
        bool bOldForm = false;
        if (DecryptRememberedPassword(saved.strPassword, remembered, &bOldForm) && bOldForm && remembered == password) {
            const QString fresh = EncryptRememberedPassword(password);
            // An empty result means there is nothing usable to store, so the old entry is kept
            // rather than overwritten.
            if (!fresh.isEmpty())
                CMainIni::setUser(saved.strUserName, fresh, saved.nType);
        }
        CGlobalData::_User = user;
    }
    return true;
}

void CLoginDlg::onCancel()
{
    hide();
    QDialog::reject();
}

// An index of -1, as for an emptied list, yields invalid data and so hides both labels.
void CLoginDlg::onAccountTypeChanged(int index)
{
    const QVariant data = ui->comboBoxAccountType->itemData(index, Qt::UserRole);
    const bool cloud = data.isValid() && data.toInt() == kCloudAccount;
    ui->labelNoAccount->setVisible(cloud);
    ui->labelRegister->setVisible(cloud);
}

void CLoginDlg::onClickedShowPassword(bool bShow)
{
    ui->Password->setEchoMode(bShow ? QLineEdit::Normal : QLineEdit::Password);
}

void CLoginDlg::paintEvent(QPaintEvent* event)
{
    const float scale = CMainIni::GetGuiScale();
    const int headerHeight = int(55 * scale);
    QPainter painter(this);
    const QRect header(0, 0, width(), headerHeight);
    // The gradient runs past the header: at scale 1 it ends at 65 while the header stops at 55, so
    // the bottom edge shows about 85 percent of the way to the end colour.
    QLinearGradient gradient(0, 0, 0, 65 * scale);
    gradient.setColorAt(0, CStyleManager::color(LoginTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(LoginTitleBackEnd));
    painter.fillRect(header, gradient);
    painter.fillRect(QRect(0, headerHeight, width(), 3), CStyleManager::color(LoginTitlePartBack));

    QFont font;
    font.setBold(true);
    font.setPointSize(CMainIni::currentGUIFontSize());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(header, Qt::AlignCenter, windowTitle());
    painter.end();

    QDialog::paintEvent(event);
    // Marks how long the start took to put the dialog on screen.
    if (!m_bPainted)
        qCDebug(lcApp) << "login dialog painted";
    m_bPainted = true;
}

// Rebuilds the rounded outline for the new size, since a mask does not stretch with the window.
// The path starts at the top left and runs counter-clockwise; with a radius of 10 in a 500 by 300
// window, the left side goes from (0, 10) to (0, 290). Pixels set to color1 stay visible and the
// corners are cut away.
void CLoginDlg::resizeEvent(QResizeEvent* event)
{
    const qreal r = CMainIni::currentKestoMainWidgetArcR();
    const QRectF box(rect());
    QPainterPath path;
    path.moveTo(r, 0);
    path.arcTo(QRectF(0, 0, 2 * r, 2 * r), 90, 90);
    path.lineTo(0, box.height() - r);
    path.arcTo(QRectF(0, box.height() - 2 * r, 2 * r, 2 * r), 180, 90);
    path.lineTo(box.width() - r, box.height());
    path.arcTo(QRectF(box.width() - 2 * r, box.height() - 2 * r, 2 * r, 2 * r), 270, 90);
    path.lineTo(box.width(), r);
    path.arcTo(QRectF(box.width() - 2 * r, 0, 2 * r, 2 * r), 0, 90);
    path.closeSubpath();

    QBitmap mask(size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::color1);
    // The painter has to release the bitmap before it is used as the mask.
    painter.end();
    setMask(mask);

    QDialog::resizeEvent(event);
}

void CLoginDlg::mousePressEvent(QMouseEvent* event)
{
    // Remembers where inside the window it was grabbed. Pressing at (410, 220) with the window at
    // (400, 200) gives (10, 20), and moving to (450, 260) then places the window at (440, 240).
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void CLoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    // Tests buttons(), since button() is always NoButton in a move event; moves without a pressed
    // button must not drag the window by an old offset.
    if (event->buttons() != Qt::NoButton)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CLoginDlg::showEvent(QShowEvent* event)
{
    // No centring of its own and none of the base dialog.
    QWidget::showEvent(event);
}
