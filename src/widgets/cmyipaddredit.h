#pragma once

#include <QWidget>

class QLabel;
class CMyIpPartLineEdit;

// An IPv4 address edit: four octet fields of 0 to 255 with dots between them. The address is
// always composed from the fields; it keeps no text of its own.
class CMyIpAddrEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CMyIpAddrEdit(QWidget* parent = nullptr);

    // Fills the fields from a complete dotted address; anything else empties them all.
    void setText(const QString& text);
    QString text();
    // Enables or disables the fields and the dots; the container itself is not touched.
    void setEnabled(bool bEnable);
    // Gives the four fields this style sheet.
    void setStyleSheet(const QString& styleSheet);

    CMyIpPartLineEdit* field(int nIndex) const;
    QLabel* dot(int nIndex) const;

signals:
    void textchanged(QString text);
    void textedited(QString text);

public slots:
    void onKeyPressLeftOrRight(int key, int target);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void textchangedslot(const QString& text);
    void texteditedslot(const QString& text);

private:
    CMyIpPartLineEdit* m_pEdit[4];
    QLabel* m_pDot[3];
};
