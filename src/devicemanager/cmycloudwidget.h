#pragma once

#include <QWidget>

class QLineEdit;

// The cloud account page: shows the cloud settings the client keeps (the name of the cloud ID, the
// cloud address and the registration address).
class CMyCloudWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CMyCloudWidget(QWidget* parent = nullptr);

    QLineEdit* cloudNameEdit() const { return m_pNameEdit; }
    QLineEdit* cloudUrlEdit() const { return m_pUrlEdit; }
    QLineEdit* registerUrlEdit() const { return m_pRegisterEdit; }

public slots:
    // Reads the settings again.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pUrlEdit = nullptr;
    QLineEdit* m_pRegisterEdit = nullptr;
};
