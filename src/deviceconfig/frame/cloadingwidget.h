#pragma once

#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;

// Base of every device configuration page. An overlay covers the whole page and shows an animated
// loading picture whenever the page is disabled, which is how a page shows that a request to the
// device is outstanding. The same overlay can show a firmware upgrade panel instead: a state text
// and a progress bar.
class CLoadingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLoadingWidget(QWidget* parent = nullptr);

    // Shows one progress report of a single-device firmware upgrade (the second, third and sixth
    // values are not used).
    void UpdateDeviceUpgradeProgress(long lDeviceID, long lUpgradeID, int nKind, int nProgress, int nState,
                                     int nResult);

    QWidget* overlay() const { return m_pOverlay; }
    QLabel* upgradeLabel() const { return m_pUpgradeLabel; }
    QProgressBar* upgradeProgress() const { return m_pUpgradeBar; }
    QLabel* animationLabel() const { return m_pAnimationLabel; }
    QMovie* animation() const { return m_pMovie; }

signals:
    void showLoading();
    void hideLoading();
    void showUpgrading();
    void hideUpgrading();

public slots:
    void onShowUpgrading();
    void onHideUpgrading();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* m_pOverlay = nullptr;
    QLabel* m_pUpgradeLabel = nullptr;
    QProgressBar* m_pUpgradeBar = nullptr;
    QLabel* m_pAnimationLabel = nullptr;
    QMovie* m_pMovie = nullptr;
};
