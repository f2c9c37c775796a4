#include "deviceconfig/media/cosdinfolineedit.h"

COSDInfoLineEdit::COSDInfoLineEdit(QWidget* parent, int nMaxWeight) : QLineEdit(parent), m_nMaxWeight(nMaxWeight)
{
    connect(this, &QLineEdit::textChanged, this, &COSDInfoLineEdit::slotFilter);
}

QString COSDInfoLineEdit::weightCut(const QString& strText, int nMaxWeight)
{
    int weight = 0;
    int taken = 0;
    for (const QChar c : strText) {
        const bool ideograph = c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5;
        if (ideograph ? weight >= nMaxWeight - 1 : weight >= nMaxWeight)
            break;
        weight += ideograph ? 2 : 1;
        ++taken;
    }
    // Half a surrogate pair is no character: the cut goes before it.
    if (taken > 0 && taken < strText.size() && strText.at(taken - 1).isHighSurrogate())
        --taken;
    return strText.left(taken);
}

void COSDInfoLineEdit::slotFilter(const QString& text)
{
    // Set also when nothing was cut: the same text raises no further change. A cut text raises
    // textChanged once more, with a text that needs no cut.
    setText(weightCut(text, m_nMaxWeight));
    end(false);
}
