#include "widgets/cnamedstyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>

void CNamedStyle::apply(QWidget* pWidget, const QString& strName)
{
    if (!pWidget)
        return;
    pWidget->setObjectName(strName);
    // Polishing again drops the rules the style cached for the nameless widget; the style change
    // makes the widget lay out its frame again from the rules for its name.
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(pWidget, &styleChange);
}
