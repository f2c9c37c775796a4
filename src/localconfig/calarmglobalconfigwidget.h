#pragma once

#include <QWidget>

#include "ui_calarmglobalconfigwidget.h"

class QShowEvent;

// The client's alarm prompts: for each of nine alarm kinds whether the client accepts its alarms and
// whether it sounds them, with the kind's sound file and a "Play" button. Filled from the
// application settings on every show; "Apply" writes every switch.
class CAlarmGlobalConfigWidget : public QWidget
{
    Q_OBJECT

public:
    // One alarm row: the alarm kind of the library, its default sound file and its controls.
    struct Row {
        int nKind;
        const char* soundFile;
        QCheckBox* enable;
        QCheckBox* sound;
        QLineEdit* path;
        QToolButton* browse;
        QToolButton* play;
        bool (*isEnabled)();
        void (*setEnabled)(bool);
        bool (*isSound)();
        void (*setSound)(bool);
    };
    static constexpr int RowCount = 9;

    explicit CAlarmGlobalConfigWidget(QWidget* parent = nullptr);
    ~CAlarmGlobalConfigWidget() override;

    Ui_CAlarmGlobalConfigWidget& form() { return ui; }
    const Row& row(int nIndex) const { return m_rows[nIndex]; }

public slots:
    void onApply();
    void onPlaySoundMD();
    void onPlaySoundVL();
    void onPlaySoundBD();
    void onPlaySoundIOAlarm();
    void onPlaySoundVA();
    void onPlaySoundDE();
    void onPlaySoundDF();
    void onPlaySoundFD();
    void onPlaySoundHumanDetect();
    void onBrowseSoundMD();
    void onBrowseSoundVL();
    void onBrowseSoundBD();
    void onBrowseSoundIOAlarm();
    void onBrowseSoundDF();
    void onBrowseSoundFD();
    void onBrowseSoundDE();
    void onBrowseSoundHumanDetect();
    void onAlarmRecordStateChanged(int nState);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void limitUi();
    // Whether the settings file holds what "Apply" wrote.
    bool storedInFile(int nPreRecord) const;
    void playRow(int nIndex);
    void browseRow(int nIndex);

    Ui_CAlarmGlobalConfigWidget ui;
    Row m_rows[RowCount];
    // One player per row, so that a row never plays twice over itself and no player is left behind.
};
