#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The alarm sound paths of the logged-in user: the stream of alarm-linked video, whether alarm
// sounds loop, and one sound file for each of six alarm kinds, kept in the group "AlarmSoundPath" of
// the user's settings file. Each file can be picked and listened to. A host page embeds it.
class CAlarmPromptConfig : public QWidget
{
    Q_OBJECT

public:
    static constexpr int KindCount = 6;

    explicit CAlarmPromptConfig(QWidget* parent = nullptr);
    ~CAlarmPromptConfig() override;

    QComboBox* linkVideoType() const { return m_pLinkVideoType; }
    QCheckBox* openVideo() const { return m_pOpenVideo; }
    QCheckBox* loopPlay() const { return m_pLoopPlay; }
    QLineEdit* pathField(int nKind) const { return m_pPaths[nKind]; }
    // The settings key of a kind's sound file.
    static QString pathKey(int nKind);

public slots:
    void onOpenCameraMaskingFilePath();
    void onOpenMotionDetectFilePath();
    void onOpenVideoLossFilePath();
    void onOpenDiskFullFilePath();
    void onOpenDiskErrorFilePath();
    void onOpenExternalFilePath();
    void onListenSoundCameraMasking();
    void onListenSoundMotionDetect();
    void onListenSoundVideoLoss();
    void onListenSoundDiskFull();
    void onListenSoundDiskError();
    void onListenSoundExternal();
    void onApply();
    void onsettingDefault();

private:
    void browse(int nKind);
    void listen(int nKind);

    QComboBox* m_pLinkVideoType = nullptr;
    QCheckBox* m_pOpenVideo = nullptr;
    QCheckBox* m_pLoopPlay = nullptr;
    QLineEdit* m_pPaths[KindCount] = {};
};
