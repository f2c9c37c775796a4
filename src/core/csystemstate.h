#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// The strip that shows the program's own CPU share and resident memory, refreshed once a second on
// the GUI thread. The live view also asks it for the memory before it opens video.
class CSystemState : public QWidget
{
    Q_OBJECT
public:
    explicit CSystemState(QWidget* parent = nullptr);
    ~CSystemState() override;

    // The program's resident memory in MB, 0 when it cannot be measured.
    static unsigned long getMemoryStatus();


    // From this many MB on the memory figure is shown in red.
    enum { MemoryWarningMb = 900 };

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void refresh();

    QLabel* m_pCpuValue = nullptr;
    QLabel* m_pAllCpuValue = nullptr;
    QLabel* m_pMemValue = nullptr;
    int m_nTimerId = 0;
};
