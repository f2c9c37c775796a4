#pragma once

class QString;
class QWidget;

// Names a widget after it was made and applies the style sheet's rules for that name. A widget such
// as a group box computes its frame from the style sheet while it is constructed, that is before it
// has a name; without this its frame keeps the margins of the rule for its class.
class CNamedStyle
{
public:
    static void apply(QWidget* pWidget, const QString& strName);
};
