/*
 * Builds a form that edits one user's alarm sound settings and writes them back to an INI file.
 * The constructor reads the stored values once, while it creates the widgets; after that the
 * widgets hold the state, and nothing reaches the file until onApply() copies them there. The six
 * sound rows share one index, which selects the label, settings key, file filter, path field,
 * slots and library alarm kind. The named slots only pass that index to browse(), which fills a
 * path field, or to listen(), which plays what the field holds.
 */
#include "localconfig/calarmpromptconfig.h"

#include "core/cseams.h"
#include "localconfig/clocaluser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSound>
#include <QToolButton>

#include <memory>

namespace {

// The fixed texts of one sound row. They stay plain C strings so that the table needs no
// translator when it is initialised; label and filter are translated where they are used.
struct Kind {
    const char* label;
    // Settings key, never translated: changing it would orphan paths already stored under the old
    // name.
    const char* key;
    const char* filter;
};

// The position in this table is the kind number used throughout the class. kAlarmKind, the two
// slot tables in the constructor and the numbers in the slots below follow the same order, so
// index 2 must mean video loss in all of them. The translation context has to stay the class name,
// because tr() looks the labels up under it.
const Kind kKinds[CAlarmPromptConfig::KindCount] = {
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Camera Masking:"), "AlarmSoundPath/CameraMaskingPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Camera Masking File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Motion Detect:"), "AlarmSoundPath/MotionDetectPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Motion Detect File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Video Loss:"), "AlarmSoundPath/VideoLossPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Video Loss File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Full:"), "AlarmSoundPath/DiskFullPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Full File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Error:"), "AlarmSoundPath/DiskErrorPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Error File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "External:"), "AlarmSoundPath/ExternalPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "External File")},
};

// The alarm kinds of the library the six rows stand for (camera masking, motion, video loss, disk
// full, disk error, alarm input).
const int kAlarmKind[CAlarmPromptConfig::KindCount] = {4, 2, 0, 5, 6, 1};

// An empty widget that serves as stretchable space in a layout; the size policies decide in which
// direction it takes up spare room.
QWidget* spring(QWidget* parent, QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    auto* w = new QWidget(parent);
    w->setSizePolicy(h, v);
    return w;
}

} // namespace

// nKind is not range-checked and must lie in 0 to KindCount - 1. For example, 3 gives
// "AlarmSoundPath/DiskFullPath".
QString CAlarmPromptConfig::pathKey(int nKind)
{
    return QLatin1String(kKinds[nKind].key);
}

CAlarmPromptConfig::CAlarmPromptConfig(QWidget* parent)
    : QWidget(parent)
{
    // With no settings file the pointer stays null and each read below yields its fallback, so the
    // page still opens with defaults.
    const QString file = CLocalUser::settingsFile();
    std::unique_ptr<QSettings> settings;
    if (!file.isEmpty())
        settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    // Captures the local settings pointer by reference, so it is usable only inside this
    // constructor.
    auto value = [&](const QString& key, const QVariant& fallback) {
        return settings ? settings->value(key, fallback) : fallback;
    };

    auto* grid = new QGridLayout(this);
    auto* linkLabel = new QLabel(tr("Link video type:"), this);
    linkLabel->setFixedSize(150, 25);
    grid->addWidget(linkLabel, 0, 0);
    m_pLinkVideoType = new QComboBox(this);
    m_pLinkVideoType->setFixedSize(100, 35);
    m_pLinkVideoType->addItem(tr("Main Stream"));
    m_pLinkVideoType->addItem(tr("Sub Stream"));
    const int type = value(QStringLiteral("AlarmSoundPath/AlarmLinkVideoType"), 0).toInt();
    // The stored number is an index into the two entries above: 1 selects "Sub Stream", while 2 or
    // -1 selects nothing instead of a wrong stream. Text that is no number converts to 0, the main
    // stream.
    m_pLinkVideoType->setCurrentIndex(type >= 0 && type < m_pLinkVideoType->count() ? type : -1);
    grid->addWidget(m_pLinkVideoType, 0, 1);
    grid->addWidget(spring(this, QSizePolicy::Expanding, QSizePolicy::Preferred), 0, 2, 1, 3);

    auto* gap = new QWidget(this);
    gap->setFixedSize(150, 25);
    grid->addWidget(gap, 1, 0);
    m_pOpenVideo = new QCheckBox(tr("Open Video"), this);
    grid->addWidget(m_pOpenVideo, 1, 1);
    m_pLoopPlay = new QCheckBox(tr("Loop Play"), this);
    // Stored as a number, and a value other than 0 counts as on; onApply() writes 1 or 0.
    m_pLoopPlay->setChecked(value(QStringLiteral("AlarmSoundPath/isLoop"), 0).toInt() != 0);
    grid->addWidget(m_pLoopPlay, 1, 2);
    grid->addWidget(spring(this, QSizePolicy::Expanding, QSizePolicy::Expanding), 1, 3, 1, 3);

    // Both slot tables are indexed by kind, so entry i must name the slot that passes i on.
    void (CAlarmPromptConfig::*browseSlots[KindCount])() = {
        &CAlarmPromptConfig::onOpenCameraMaskingFilePath, &CAlarmPromptConfig::onOpenMotionDetectFilePath,
        &CAlarmPromptConfig::onOpenVideoLossFilePath,     &CAlarmPromptConfig::onOpenDiskFullFilePath,
        &CAlarmPromptConfig::onOpenDiskErrorFilePath,     &CAlarmPromptConfig::onOpenExternalFilePath};
    void (CAlarmPromptConfig::*listenSlots[KindCount])() = {
        &CAlarmPromptConfig::onListenSoundCameraMasking, &CAlarmPromptConfig::onListenSoundMotionDetect,
        &CAlarmPromptConfig::onListenSoundVideoLoss,     &CAlarmPromptConfig::onListenSoundDiskFull,
        &CAlarmPromptConfig::onListenSoundDiskError,     &CAlarmPromptConfig::onListenSoundExternal};
    // Kind i sits in grid row i + 2, below the stream row and the check box row: kind 0 is in row
    // 2 and kind 5 in row 7. The path field spans columns 1 and 2, leaving 3 and 4 for the
    // buttons.
    for (int i = 0; i < KindCount; ++i) {
        auto* label = new QLabel(tr(kKinds[i].label), this);
        label->setFixedSize(150, 25);
        grid->addWidget(label, i + 2, 0);
        m_pPaths[i] = new QLineEdit(this);
        m_pPaths[i]->setText(value(pathKey(i), QString()).toString());
        grid->addWidget(m_pPaths[i], i + 2, 1, 1, 2);
        auto* browseButton = new QPushButton(tr("Browse"), this);
        browseButton->setFixedSize(80, 35);
        grid->addWidget(browseButton, i + 2, 3);
        auto* listenButton = new QToolButton(this);
        listenButton->setText(tr("Listen"));
        listenButton->setFixedSize(80, 35);
        grid->addWidget(listenButton, i + 2, 4);
        connect(browseButton, &QPushButton::clicked, this, browseSlots[i]);
        connect(listenButton, &QToolButton::clicked, this, listenSlots[i]);
    }
    // Rows 8 and 9 are the first free ones after six kinds, and the buttons follow in row 10.
    // These numbers are fixed, so raising KindCount means moving them as well.
    grid->addWidget(spring(this, QSizePolicy::Expanding, QSizePolicy::Expanding), 8, 0, 2, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(spring(this, QSizePolicy::Expanding, QSizePolicy::Preferred));
    auto* apply = new QToolButton(this);
    apply->setText(tr("Apply"));
    apply->setObjectName("CommonToolButton");
    apply->setFixedSize(80, 35);
    buttons->addWidget(apply);
    auto* reset = new QToolButton(this);
    reset->setText(tr("Default"));
    reset->setObjectName("CommonToolButton");
    reset->setFixedSize(80, 35);
    buttons->addWidget(reset);
    buttons->addWidget(spring(this, QSizePolicy::Expanding, QSizePolicy::Preferred));
    grid->addLayout(buttons, 10, 0, 1, 4);
    connect(apply, &QToolButton::clicked, this, &CAlarmPromptConfig::onApply);
    connect(reset, &QToolButton::clicked, this, &CAlarmPromptConfig::onsettingDefault);
}

CAlarmPromptConfig::~CAlarmPromptConfig() = default;

// Changes only the path field; the choice is stored when onApply() runs. The filter for kind 3
// reads "Disk Full File(*.wav)" when untranslated.
void CAlarmPromptConfig::browse(int nKind)
{
    const QString path = CSeams::get().chooseFile(
        this, tr("Open File"), QString(),
        QCoreApplication::translate("CAlarmPromptConfig", kKinds[nKind].filter) + QStringLiteral("(*.wav)"), false);
    // An empty result leaves the path already in the field untouched.
    if (!path.isEmpty())
        m_pPaths[nKind]->setText(path);
}

// Plays the path now in the field, not the stored one, so a sound can be tried before it is
// applied.
void CAlarmPromptConfig::listen(int nKind)
{
    const QString path = m_pPaths[nKind]->text();
    if (path.isEmpty())
        return;
    // When a playSound function is set it replaces QSound and receives the library's alarm kind
    // instead of the row index: row 0 passes 4 and row 5 passes 1.
    if (const auto& player = CSeams::get().playSound) {
        player(kAlarmKind[nKind], path);
        return;
    }
    // Each Listen plays the file once to its end, a second one alongside the first; the player
    // deletes itself when it has finished.
    QSound::play(path);
}

// One slot for each button, since clicked() does not say which row it came from; the number is the
// row's index in kKinds.
void CAlarmPromptConfig::onOpenCameraMaskingFilePath() { browse(0); }
void CAlarmPromptConfig::onOpenMotionDetectFilePath() { browse(1); }
void CAlarmPromptConfig::onOpenVideoLossFilePath() { browse(2); }
void CAlarmPromptConfig::onOpenDiskFullFilePath() { browse(3); }
void CAlarmPromptConfig::onOpenDiskErrorFilePath() { browse(4); }
void CAlarmPromptConfig::onOpenExternalFilePath() { browse(5); }
void CAlarmPromptConfig::onListenSoundCameraMasking() { listen(0); }
void CAlarmPromptConfig::onListenSoundMotionDetect() { listen(1); }
void CAlarmPromptConfig::onListenSoundVideoLoss() { listen(2); }
void CAlarmPromptConfig::onListenSoundDiskFull() { listen(3); }
void CAlarmPromptConfig::onListenSoundDiskError() { listen(4); }
void CAlarmPromptConfig::onListenSoundExternal() { listen(5); }

// Writes the values whether or not they changed. The file name is asked for again here rather than
// kept from construction, and with an empty one nothing is written. QSettings writes pending
// changes out when the local object is destroyed at the end.
void CAlarmPromptConfig::onApply()
{
    const QString file = CLocalUser::settingsFile();
    if (file.isEmpty())
        return;
    QSettings settings(file, QSettings::IniFormat);
    // Stores the index, not the text, so the setting does not depend on the interface language.
    // With no selection it stores -1, which the constructor reads back as no selection.
    settings.setValue(QStringLiteral("AlarmSoundPath/AlarmLinkVideoType"), m_pLinkVideoType->currentIndex());
    settings.setValue(QStringLiteral("AlarmSoundPath/isLoop"), m_pLoopPlay->isChecked() ? 1 : 0);
    // Empty fields are written too, which is how clearing a path removes an earlier one.
    for (int i = 0; i < KindCount; ++i)
        settings.setValue(pathKey(i), m_pPaths[i]->text());
}

void CAlarmPromptConfig::onsettingDefault() {}
