/*
 * Spreads one IPv4 address over four child fields and joins them again on demand. A change in a
 * field reaches one of two slots, which read all four fields afresh and emit the whole address:
 * text set in code raises only textchanged, typing raises textedited as well. The fields pass the
 * focus on by themselves through the neighbour links set in the constructor, while arrow moves
 * come back here as a signal.
 */
#include "widgets/cmyipaddredit.h"

#include "widgets/cmyippartlineedit.h"

#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

CMyIpAddrEdit::CMyIpAddrEdit(QWidget* parent)
    : QWidget(parent)
{
    for (int i = 0; i < 4; ++i)
        m_pEdit[i] = new CMyIpPartLineEdit(this, i);
    // The dots are made after the fields, so they lie above them where they overlap.
    for (int j = 0; j < 3; ++j) {
        m_pDot[j] = new QLabel(QStringLiteral(" ."), this);
        m_pDot[j]->setAlignment(Qt::AlignCenter);
    }

    for (int i = 0; i < 3; ++i)
        QWidget::setTabOrder(m_pEdit[i], m_pEdit[i + 1]);
    for (int i = 0; i < 4; ++i) {
        m_pEdit[i]->set_prevtab_edit(i > 0 ? m_pEdit[i - 1] : nullptr);
        m_pEdit[i]->set_nexttab_edit(i < 3 ? m_pEdit[i + 1] : nullptr);
    }
    for (auto* edit : m_pEdit)
        connect(edit, &QLineEdit::textChanged, this, &CMyIpAddrEdit::textchangedslot);
    for (auto* edit : m_pEdit)
        connect(edit, &QLineEdit::textEdited, this, &CMyIpAddrEdit::texteditedslot);
    for (auto* edit : m_pEdit)
        connect(edit, &CMyIpPartLineEdit::keyPressLeftOrRight, this, &CMyIpAddrEdit::onKeyPressLeftOrRight);
}

CMyIpPartLineEdit* CMyIpAddrEdit::field(int nIndex) const
{
    return nIndex >= 0 && nIndex < 4 ? m_pEdit[nIndex] : nullptr;
}

QLabel* CMyIpAddrEdit::dot(int nIndex) const
{
    return nIndex >= 0 && nIndex < 3 ? m_pDot[nIndex] : nullptr;
}

void CMyIpAddrEdit::setText(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)"));
    QRegularExpressionValidator validator(pattern);
    QString input = text;
    int pos = 0;
    QStringList parts;
    if (validator.validate(input, pos) == QValidator::Acceptable)
        parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        m_pEdit[i]->setText(parts.value(i));
}

QString CMyIpAddrEdit::text()
{
    // Empty fields leave their dots behind: a cleared edit reads "...", not an empty string.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_pEdit[0]->text(), m_pEdit[1]->text(), m_pEdit[2]->text(), m_pEdit[3]->text());
}

void CMyIpAddrEdit::setEnabled(bool bEnable)
{
    for (auto* edit : m_pEdit)
        edit->setEnabled(bEnable);
    for (auto* dot : m_pDot)
        dot->setEnabled(bEnable);
}

void CMyIpAddrEdit::setStyleSheet(const QString& styleSheet)
{
    // This replaces the border rules each field set in its own constructor, so a sheet given here
    // has to hide the inner borders itself.
    for (auto* edit : m_pEdit)
        edit->setStyleSheet(styleSheet);
}

void CMyIpAddrEdit::onKeyPressLeftOrRight(int key, int target)
{
    if (target < 0 || target > 3)
        return;
    m_pEdit[target]->setEditCursorPosition(key);
}

void CMyIpAddrEdit::textchangedslot(const QString&)
{
    emit textchanged(text());
}

void CMyIpAddrEdit::texteditedslot(const QString&)
{
    emit textedited(text());
}

void CMyIpAddrEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width() / 4;
    const int h = height();
    // The last field takes the pixels the division leaves over: at a width of 203 the first three
    // are 50 wide and the last 53.
    for (int i = 0; i < 4; ++i)
        m_pEdit[i]->setGeometry(i * w, 0, i < 3 ? w : width() - 3 * w, h);
    for (int j = 1; j <= 3; ++j)
        m_pDot[j - 1]->setGeometry(j * w - 3, 1, 6, h - 2);
}
