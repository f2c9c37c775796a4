/*
 * Fills the box once, in the constructor, from the version record, hides the rows that have no
 * value and widens the box if a remaining row needs it. The window has no system frame, so the
 * code paints its own title band, rounds the corners with a mask at each resize and moves the
 * window with the mouse. A home-page address becomes a link only if isOpenableUrl accepts it, and
 * a click passes the same check again in openLink before the address reaches CSeams.
 */
#include "shell/caboutdialog.h"
#include "core/cseams.h"

#include "core/cappversioninfo.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "ui_caboutdialog.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>


CAboutDialog::CAboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::CAboutDialog)
{
    // Set before setupUi, because the generated code names the dialog only while its name is still
    // empty.
    setObjectName(QStringLiteral("BoxDialog_CAboutDialog"));
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // These two are not in the row table below, so nothing shows them again.
    ui->labelTechTag->hide();
    ui->labelTech->hide();

    setFixedSize(scaled(316), scaled(299));
    // Comes before the logo is loaded: it fixes the logo label's size, which the scaling below
    // reads before any layout has run.
    limitUi();

    const AppVersionRecord* info = CAppVersionInfo::Instance()->versionInfo();
    ui->labelName->setText(info->strAppName);
    setWindowTitle(QCoreApplication::applicationName());

    const QPixmap logo(CStyleManager::styleDir() + QStringLiteral("/icons/kesto.png"));
    if (!logo.isNull())
        ui->labelLogo->setPixmap(logo.scaled(ui->labelLogo->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    else
        ui->labelLogo->clear();

    ui->labelVersion->setText(info->strVersion);
    // An invalid date gives an empty text, which hides the row below.
    ui->labelReleaseDate->setText(info->releaseDate.isValid() ? info->releaseDate.toString(QStringLiteral("yyyyMMdd"))
                                                              : QString());
    // As plain text, any markup in the address is shown as characters and not interpreted.
    ui->labelEmail->setTextFormat(Qt::PlainText);
    ui->labelEmail->setText(info->strEmail);
    ui->labelEmail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui->labelHomePage->setTextFormat(Qt::RichText);
    ui->labelHomePage->setText(info->strHomepage.isEmpty() ? QString() : homePageHtml(info->strHomepage));
    // Links go through openLink, which checks them, never straight to the browser.
    ui->labelHomePage->setOpenExternalLinks(false);
    ui->labelHomePage->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(ui->labelHomePage, &QLabel::linkActivated, this, [](const QString& link) { openLink(link); });

    const struct {
        QLabel* tag;
        QLabel* value;
    } rows[] = {{ui->labelVersionTag, ui->labelVersion},
                {ui->labelReleaseDateTag, ui->labelReleaseDate},
                {ui->labelEmailTag, ui->labelEmail},
                {ui->labelHomePageTag, ui->labelHomePage}};
    // A tag and its value are shown or hidden together. Hidden rows take no space in the layout,
    // so this has to precede the width measurement.
    for (const auto& row : rows) {
        const bool shown = !row.value->text().isEmpty();
        row.tag->setVisible(shown);
        row.value->setVisible(shown);
    }

    // The box keeps its width unless the skin's font needs more for a row (a long e-mail address
    // or home page): then it widens to the row, never cutting a text.
    ensurePolished();
    const int needed = layout()->totalMinimumSize().width();
    if (needed > width())
        setFixedWidth(needed);

    auto* close = new QToolButton(this);
    close->setFixedSize(scaled(20), scaled(20));
    close->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/buttons/sys_cls.png")));
    close->setObjectName(QStringLiteral("SysClose"));
    close->setToolTip(tr("Close"));
    // Placed after the widening, since x counts from the final right edge: with a width of 316 and
    // a scale of 1 it is 291.
    close->move(int(width() - 25 * CMainIni::GetGuiScale()),
                int((CMainIni::currentBoxDialogTitleHeight() - 20 * CMainIni::GetGuiScale()) / 2));
    connect(close, &QToolButton::clicked, this, &CAboutDialog::onBtnClose);
}

// Defined here because the unique_ptr needs the complete Ui::CAboutDialog, which the header only
// declares.
CAboutDialog::~CAboutDialog() = default;

void CAboutDialog::limitUi()
{
    ui->labelLogo->setFixedSize(scaled(80), scaled(80));
    ui->gridLayout->setContentsMargins(scaled(40), scaled(40), scaled(40), scaled(20));
}

QString CAboutDialog::homePageHtml(const QString& strHomePage)
{
    // Quotes are escaped too, so the address cannot end the href attribute early. The check below
    // takes the raw address, since an escaped "&" would change it.
    const QString escaped = strHomePage.toHtmlEscaped();
    if (!isOpenableUrl(QUrl(strHomePage, QUrl::StrictMode)))
        return escaped;
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped);
}

bool CAboutDialog::isOpenableUrl(const QUrl& url)
{
    // A "mailto:" address has no host and fails here; an ftp address with a host passes and is
    // refused by its scheme.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool CAboutDialog::openLink(const QString& strLink)
{
    // Strict parsing refuses a malformed address instead of repairing it into another one.
    const QUrl url(strLink, QUrl::StrictMode);
    if (!isOpenableUrl(url))
        return false;
    return CSeams::get().openUrl(url);
}

void CAboutDialog::onBtnClose()
{
    close();
}

void CAboutDialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const int titleHeight = CMainIni::currentBoxDialogTitleHeight();
    QPainter painter(this);
    // The blend spans 65 pixels whatever the title height: a 30-pixel title ends a little under
    // halfway to the end colour.
    QLinearGradient gradient(0, 0, 0, 65);
    gradient.setColorAt(0, CStyleManager::color(BoxDialogTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(BoxDialogTitleBackEnd));
    const QRect title(1, 1, width() - 2, titleHeight);
    painter.fillRect(title, gradient);

    painter.setOpacity(0.6);
    // The title fills rows 1 to titleHeight, so this strip overlaps its last row: with a height of
    // 30 it covers rows 30 to 32.
    painter.fillRect(QRect(1, titleHeight, width() - 2, 3), CStyleManager::color(BoxDialogTitlePartBack));
    // Restored so that the title text is drawn at full strength.
    painter.setOpacity(1);

    QFont font;
    font.setPointSize(CMainIni::currentBoxDialogTitleTextFontSize());
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(CStyleManager::color(BoxDialogTitleText));
    painter.drawText(title, Qt::AlignCenter, windowTitle());
}

void CAboutDialog::mousePressEvent(QMouseEvent* event)
{
    // The grab point relative to the window: a press at (130,110) on a window at (100,100) stores
    // (30,10), and moving the cursor to (150,115) puts the window at (120,105).
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void CAboutDialog::mouseMoveEvent(QMouseEvent* event)
{
    move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CAboutDialog::resizeEvent(QResizeEvent* event)
{
    const int radius = CMainIni::currentBoxDialogTitleArcR();
    QBitmap mask(event->size());
    // A new bitmap's content is undefined; color0 makes everything outside the rounded path
    // transparent.
    mask.fill(Qt::color0);
    {
        // The inner scope ends the painter before setMask uses the bitmap.
        QPainter painter(&mask);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(event->size())), radius, radius);
        painter.fillPath(path, Qt::color1);
    }
    setMask(mask);
    QDialog::resizeEvent(event);
}

void CAboutDialog::showEvent(QShowEvent* event)
{
    // The box opens where the window system puts a new window; it does not centre itself.
    QDialog::showEvent(event);
}
