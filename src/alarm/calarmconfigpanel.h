#pragma once

#include <QFrame>
#include <QModelIndex>

#include <memory>

namespace Ui {
class CAlarmConfigPanel;
}
class CAlarmDefinedPanel;
class QTreeView;

// Arming per channel: the devices on the left, the arming list of the device pressed on the right
// (a row per video channel and alarm input, with the link panel under the row pressed last), and
// "Apply", which writes every row to the device.
class CAlarmConfigPanel : public QFrame
{
    Q_OBJECT

public:
    explicit CAlarmConfigPanel(QWidget* parent = nullptr);
    ~CAlarmConfigPanel() override;

    void initSignals();
    void updateDefindInfo(long lDeviceID);

    QTreeView* deviceTree() const { return m_pTree; }
    CAlarmDefinedPanel* definedPanel() const;
    Ui::CAlarmConfigPanel* form() const { return m_ui.get(); }

public slots:
    void onTreePressed(const QModelIndex& index);
    void onApply();

private:
    QTreeView* m_pTree = nullptr;
    std::unique_ptr<Ui::CAlarmConfigPanel> m_ui;
};
