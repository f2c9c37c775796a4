#pragma once

#include <QWidget>

class QComboBox;
class QToolButton;

// The strip of buttons under a grid of video windows: one button per window split and, in the full
// form of the live view, the "Save View" and "Tour" functions with the choice of tour group. It only
// reports what was pressed and shows the tour state its owner reports back.
class CVToolBtnPanel : public QWidget
{
    Q_OBJECT

public:
    // Function buttons of the full form, reported by triggerFunction.
    enum Function { Function_SaveView = 1, Function_Tour = 2 };

    // pSplits: the split values (read here only), nCount of them; nForm 0 builds the full form, any
    // other value the split buttons alone.
    CVToolBtnPanel(int* pSplits, int nCount, QWidget* parent, int nForm);

    // The id of the chosen tour group: -1 for "ALL", 0 when the choice is empty.
    int getTourGroupID() const;

    QComboBox* tourGroupChoice() const { return m_pTourGroup; }
    QToolButton* tourButton() const { return m_pTourButton; }

signals:
    void changeWindowMode(int nSplit);
    void triggerFunction(int id);
    void updateTourStatus(bool bTouring);
    void updateRecordStatus(bool bRecording);

public slots:
    void onGroupBtnClicked(int nSplit);
    void onUpdateTourStatus(bool bTouring);
    void onUpdateRecordStatus(bool bRecording);
    void updateTourTask();

private:
    QComboBox* m_pTourGroup = nullptr;
    QToolButton* m_pTourButton = nullptr;
    QToolButton* m_pRecordAllButton = nullptr; // no form builds one
};
