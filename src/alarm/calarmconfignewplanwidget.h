#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTabWidget;
class QToolButton;
class CNewPlanSource;

// A frameless dialog that composes a new alarm plan in three steps, "Source", "Linkage" and
// "Time", under the plan's name, description and enable switch. The plan lives only in the
// dialog: nothing of it is stored, so the last step offers no "Save".
class CAlarmConfigNewPlanWidget : public QDialog
{
    Q_OBJECT

public:
    explicit CAlarmConfigNewPlanWidget(QWidget* parent = nullptr);

    int step() const { return m_nStep; }
    QTabWidget* steps() const { return m_pTabs; }
    CNewPlanSource* sourcePage() const { return m_pSource; }
    QToolButton* previousButton() const { return m_pPrevious; }
    QToolButton* nextButton() const { return m_pNext; }
    QToolButton* cancelButton() const { return m_pCancel; }
    QLineEdit* nameEdit() const { return m_pName; }
    QLineEdit* describeEdit() const { return m_pDescribe; }
    QCheckBox* enableBox() const { return m_pEnable; }

signals:
    void changeTabShow(int nIndex);

public slots:
    void onchangeBtnShow(int nIndex);
    void onPreChangeTabShow();
    void onNextChangeTabShow();
    void onCancel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pDescribe = nullptr;
    QCheckBox* m_pEnable = nullptr;
    QTabWidget* m_pTabs = nullptr;
    CNewPlanSource* m_pSource = nullptr;
    QToolButton* m_pPrevious = nullptr;
    QToolButton* m_pNext = nullptr;
    QToolButton* m_pCancel = nullptr;
    int m_nStep = 0;
};
