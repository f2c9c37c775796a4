#pragma once

#include "widgets/ctitlebar.h"

// The title bar of dialogs and floating panels: no minimise button; its maximise button switches the
// window between the available area of its screen and its former geometry, and its close button hides
// the window. The owner hears of both through closed() and maximumSignal(bool).
class CDialogTitle : public CTitleBar
{
    Q_OBJECT

public:
    explicit CDialogTitle(QWidget* window);

    void initUI(QString skinFolder);

public slots:
    void onMinimal() override;
    void onMaxNormal(bool b = false) override;
    void onClose() override;

signals:
    void closed();
    void maximumSignal(bool maximised);

private:
    QString m_strSkinFolder;
};
