/*
 * Builds the strip from its form and gives its four labels one shared style sheet.
 */
#include "shell/cbottomwidget.h"

#include "ui_cbottomwidget.h"

CBottomWidget::CBottomWidget(QWidget* parent) : QWidget(parent), ui(new Ui::CBottomWidget)
{
    ui->setupUi(this);
    const QString sheet = QStringLiteral("color:rgb(92,101,118);font-family:Arial Black;font-size:16px;");
    for (QLabel* label : {ui->labelUserTag, ui->labelUser, ui->labelTimeTag, ui->labelTime})
        label->setStyleSheet(sheet);
}

// Defined here because unique_ptr needs the complete form class to delete it.
CBottomWidget::~CBottomWidget() = default;
