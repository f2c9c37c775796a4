/*
 * Builds the common region dialog with its OutlineGrid variant.
 */
#include "deviceconfig/alarm/chyareaselect.h"

CHYAreaSelect::CHYAreaSelect(QWidget* parent) : CAreaSelect(parent, OutlineGrid)
{
    setObjectName(QStringLiteral("BoxDialog_CHYAreaSelect"));
}
