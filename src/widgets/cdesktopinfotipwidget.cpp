/*
 * Switches the indicator between a quiet look and a badge with a number, according to the
 * unprocessed count it is given. The constructor measures the animation's first frame, and that
 * height then sets the size of the group box, the badge's corners and the widget in both looks.
 * The look itself hangs on the group box's object name together with a style sheet that selects
 * that name, so the two must change as a pair.
 */
#include "widgets/cdesktopinfotipwidget.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "ui_cdesktopinfotipwidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QMovie>

namespace {
const char* const kQuietSheet = "#NoColorGroup{background-color:rgba(0,0,0,0);border:0px;}";
} // namespace

CDesktopInfoTipWidget::CDesktopInfoTipWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CDesktopInfoTipWidget)
{
    ui->setupUi(this);
    const float scale = CMainIni::GetGuiScale();

    ui->groupBox->setObjectName(QStringLiteral("NoColorGroup"));
    ui->groupBox->setStyleSheet(QLatin1String(kQuietSheet));
    ui->horizontalLayout->setSpacing(int(10 * scale));
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);

    // The picture size is that of the animation's first frame.
    m_pMovie = new QMovie(CStyleManager::styleDir() + QStringLiteral("/image/alarmtip.gif"), QByteArray(), this);
    // Starting the movie loads its first frame, without which there is no size to read. If the
    // picture cannot be loaded the height is 0 and the widget shrinks to 10 x 10.
    m_pMovie->start();
    m_pictureSize = m_pMovie->currentPixmap().size();
    m_pMovie->stop();
    const int g = m_pictureSize.height();

    ui->groupBox->setFixedHeight(g);
    ui->groupBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Lets mouse events pass through the group box and its contents, so a double-click on the
    // picture or number reaches this widget.
    ui->groupBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(g + 10, g + 10);

    ui->labelMovie->setMovie(m_pMovie);
    ui->labelMovie->setObjectName(QStringLiteral("DesktopInfoForwordMovie"));
    ui->labelMovie->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    ui->labelInfo->hide();
    ui->labelInfo->setObjectName(QStringLiteral("BtnAbout"));

    setToolTip(tr("Double click to see the messages"));
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
CDesktopInfoTipWidget::~CDesktopInfoTipWidget() = default;

void CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum(int /*total*/, int unprocessed)
{
    const int g = m_pictureSize.height();
    if (unprocessed <= 0) {
        ui->labelInfo->hide();
        m_pMovie->stop();
        setQuietLook();
        setFixedSize(g + 10, g + 10);
        return;
    }

    const float scale = CMainIni::GetGuiScale();
    const QString text = QStringLiteral("%1").arg(unprocessed);
    ui->labelInfo->setText(text);
    ui->labelInfo->show();
    m_pMovie->start();

    const int nTextWidth = QFontMetrics(ui->labelInfo->font()).horizontalAdvance(text);
    // Rounds up to the next multiple of 8, always adding at least one pixel: 20 gives 24 and 24
    // gives 32. Small differences between digits therefore seldom change the badge's width.
    const int nRounded = (nTextWidth / 8) * 8 + 8;

    ui->horizontalLayout->setContentsMargins(0, 0, int(15 * scale), 0);
    ui->groupBox->setObjectName(QStringLiteral("ColorGroup"));
    // The box is g high, so a radius of half that makes its ends round.
    ui->groupBox->setStyleSheet(
        QStringLiteral("#ColorGroup{background-color:rgb(150,150,150);border:0px;border-radius:%1px}").arg(g / 2));
    // With g 30, a rounded text width of 24 and scale 1 the widget becomes 89 x 40.
    setFixedSize(int(g + nRounded + 10 + 25 * scale), g + 10);
}

void CDesktopInfoTipWidget::setQuietLook()
{
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    ui->groupBox->setObjectName(QStringLiteral("NoColorGroup"));
    ui->groupBox->setStyleSheet(QLatin1String(kQuietSheet));
}

void CDesktopInfoTipWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit showFunction(12);
}
