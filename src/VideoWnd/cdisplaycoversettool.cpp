/*
 * Builds the form from its generated layout and frees that layout object on destruction.
 */
#include "VideoWnd/cdisplaycoversettool.h"

#include "ui_cdisplaycoversettool.h"

CDisplayCoverSetTool::CDisplayCoverSetTool(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CDisplayCoverSetTool)
{
    ui->setupUi(this);
}

CDisplayCoverSetTool::~CDisplayCoverSetTool()
{
    delete ui;
}
