#pragma once

#include <QWidget>

#include "ui_csysbaseconfig.h"

class QShowEvent;

// The client's basic settings: language, log keeping, alarm list size, record format, automatic
// capture, start-up and login options, stream switching, the saved preview and the picture,
// download and log export folders. Filled from the stores on every show, written back by "Apply",
// reset by "Default". A change of language, alarm tips or zoom offers to restart the client.
class CSysBaseConfig : public QWidget
{
    Q_OBJECT

public:
    explicit CSysBaseConfig(QWidget* parent = nullptr);
    ~CSysBaseConfig() override;

    Ui_CSysBaseConfig& form() { return ui; }

    // The values an index of the log keeping and alarm list combos stands for.
    static int logDaysOfIndex(int nIndex);
    static int alarmNumberOfIndex(int nIndex);
    static int indexOfLogDays(int nDays);
    static int indexOfAlarmNumber(int nNumber);
    // The longest download or plate folder the client library takes.
    static constexpr int MaxFolderLength = 170;

signals:
    void sig_autoCapture(bool bEnable, int nSeconds);

public slots:
    void onApply();
    void onOpenFilePath();
    void onOpenLogFilePath();
    void onSettingDefault();
    void onShowWizard();
    void onOpenDownloadFilePath();
    void onAlarmRecordFilePath();
    void onCheckRememberPswStateChanged(int nState);
    void onCheckAutoLoginStateChanged(int nState);
    void onCheckAutoConnectStateChanged(int nState);
    void onCheckResumeLastPreviewStatusStateChanged(int nState);
    void onCheckAutoStartAppStateChanged(int nState);
    void onAutoCaptureStateChanged(int nState);
    void onCustomZoomStateChanged(int nState);
    void onOpenPlateFilePath();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void limitUi();
    void fillLanguages();
    void selectDefaultLanguage();
    // Asks for a folder starting at the edit's text; nMaxLength > 0 refuses longer answers with the
    // given toast.
    void pickFolder(QLineEdit* edit, int nMaxLength = 0, const QString& strTooLong = QString());
    bool isAutoStartApp() const;
    void restartApplication();

    Ui_CSysBaseConfig ui;
};
