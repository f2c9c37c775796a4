#pragma once

#include <QToolButton>

class QLineEdit;

// A small icon button placed at the left end of a line edit, with an optional checkable button at
// the right end (for example to reveal a password) whose clicks are passed on as clickedRightBtn.
class QPngLineEdit : public QToolButton
{
    Q_OBJECT

public:
    QPngLineEdit(QLineEdit* edit, const QString& strIcon, bool bRightButton = false,
                 const QString& strRightIcon = QString());

    QToolButton* rightButton() const { return m_pRightButton; }

signals:
    void clickedRightBtn(bool bChecked);

private:
    QToolButton* m_pRightButton = nullptr;
};
