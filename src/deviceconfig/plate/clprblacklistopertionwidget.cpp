/*
 * Lets the operator choose a list and a seek mode and sends a seek for one device channel through
 * CGlobalLogic. The mode combo decides which input fields are visible, and the seek reads the same
 * combo to decide whether the plate text or the two dates go into the request. The id of the
 * latest request is kept, so that the next seek or the destructor can cancel it. initData sets the
 * device and channel that later seeks use.
 */
#include "deviceconfig/plate/clprblacklistopertionwidget.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>

CLPRBlackListOpertionWidget::CLPRBlackListOpertionWidget(QWidget* parent)
    : QWidget(parent)
{
    // The form's sizes are its own, not scaled with the GUI.
    resize(847, 550);
    setObjectName(QStringLiteral("CLPRBlackListOpertionWidget"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(15);
    grid->setContentsMargins(10, 10, 10, 10);
    m_pList = new QComboBox(this);
    m_pList->setObjectName(QStringLiteral("comboBoxBlackWhiteList"));
    m_pList->setFixedWidth(100);
    m_pMode = new QComboBox(this);
    m_pMode->setObjectName(QStringLiteral("comboBoxSeekMode"));
    m_pMode->setMinimumSize(100, 20);
    m_pPlateLabel = new QLabel(tr("Date"), this);
    m_pPlateLabel->setObjectName(QStringLiteral("labelPlate"));
    m_pPlate = new QLineEdit(this);
    m_pPlate->setObjectName(QStringLiteral("lineEditPlate"));
    m_pBegin = new QDateEdit(this);
    m_pBegin->setObjectName(QStringLiteral("dateEditBegin"));
    m_pEnd = new QDateEdit(this);
    m_pEnd->setObjectName(QStringLiteral("dateEditEnd"));
    auto* seek = new QToolButton(this);
    seek->setObjectName(QStringLiteral("toolButtonSeek"));
    seek->setText(tr("Seek"));
    auto* add = new QToolButton(this);
    add->setObjectName(QStringLiteral("toolButtonAdd"));
    add->setText(tr("Add"));
    auto* remove = new QToolButton(this);
    remove->setObjectName(QStringLiteral("toolButtonDelete"));
    remove->setText(tr("Delete"));
    auto* update = new QToolButton(this);
    update->setObjectName(QStringLiteral("toolButtonUpdate"));
    update->setText(tr("Update"));
    for (QToolButton* b : {seek, add, remove, update})
        b->setMinimumSize(75, 25);

    auto* listLabel = new QLabel(tr("Black Or White List"), this);
    listLabel->setObjectName(QStringLiteral("labelBlackWhiteList"));
    grid->addWidget(listLabel, 0, 0);
    grid->addWidget(m_pList, 0, 2, Qt::AlignLeft);
    auto* modeLabel = new QLabel(tr("Seek Mode"), this);
    modeLabel->setObjectName(QStringLiteral("labelSeekMode"));
    grid->addWidget(modeLabel, 1, 0);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(m_pMode);
    modeRow->addStretch(1);
    grid->addLayout(modeRow, 1, 2);
    grid->addWidget(m_pPlateLabel, 2, 0);
    auto* seekRow = new QHBoxLayout;
    seekRow->addWidget(m_pPlate);
    seekRow->addWidget(m_pBegin);
    seekRow->addWidget(m_pEnd);
    seekRow->addWidget(seek);
    seekRow->addStretch(1);
    grid->addLayout(seekRow, 2, 2);

    m_pTable = new QTableView(this);
    m_pTable->setObjectName(QStringLiteral("tableViewShow"));
    m_pTable->setFixedWidth(390);
    grid->addWidget(m_pTable, 3, 0, 5, 3);
    auto* side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(add);
    side->addWidget(remove);
    side->addWidget(update);
    side->addStretch(1);
    grid->addLayout(side, 3, 3, 5, 1);
    // Spare width goes to the empty column 4, so the table and the side buttons stay together at
    // the left when the window grows.
    grid->setColumnStretch(4, 1);

    m_pModel = new QStandardItemModel(this);
    m_pModel->setHorizontalHeaderLabels({tr("Plate"), tr("Begin Time"), tr("End Time")});
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->hide();
    // The first two columns take 100 pixels each and the last one fills what remains of the
    // table's fixed width of 390.
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setColumnWidth(0, 100);
    m_pTable->setColumnWidth(1, 100);
    m_pTable->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_pTable->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    m_pList->addItem(tr("White List"));
    m_pList->addItem(tr("Black List"));
    m_pMode->addItem(tr("Plate"));
    m_pMode->addItem(tr("Date"));
    // Adding the first item to an empty combo already selects index 0. Going back to -1 makes the
    // later setCurrentIndex(0) a real change that emits currentIndexChanged; without it the seek
    // mode slot would not run during construction and the plate and date fields would all be
    // visible together.
    m_pList->setCurrentIndex(-1);
    m_pMode->setCurrentIndex(-1);
    m_pBegin->setDate(QDate::currentDate());
    m_pEnd->setDate(QDate::currentDate().addDays(1));

    connect(m_pList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLPRBlackListOpertionWidget::onStateChangedBlackWhiteList);
    connect(m_pMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLPRBlackListOpertionWidget::onStateChangedSeekMode);
    connect(seek, &QToolButton::clicked, this, &CLPRBlackListOpertionWidget::onBtnSeek);
    connect(add, &QToolButton::clicked, this, &CLPRBlackListOpertionWidget::onBtnAdd);
    connect(remove, &QToolButton::clicked, this, &CLPRBlackListOpertionWidget::onBtnDelete);
    connect(update, &QToolButton::clicked, this, &CLPRBlackListOpertionWidget::onBtnUpdate);
    // These calls must follow the connects. The step from -1 to 0 in the mode combo runs
    // onStateChangedSeekMode(0), which hides the date fields and replaces the label's initial
    // "Date" with "Plate".
    m_pList->setCurrentIndex(0);
    m_pMode->setCurrentIndex(0);
}

CLPRBlackListOpertionWidget::~CLPRBlackListOpertionWidget()
{
    // existing() may give null, and then there is nothing to cancel. If no seek was ever sent, the
    // id passed on is still 0.
    if (CGlobalLogic* logic = CGlobalLogic::existing())
        logic->cancelPlateRequest(m_nSeek);
}

void CLPRBlackListOpertionWidget::initData(long lDeviceID, int nChannel)
{
    // Only the target of later seeks changes here; a seek already sent is neither cancelled nor
    // repeated.
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;
}

void CLPRBlackListOpertionWidget::onStateChangedBlackWhiteList(int)
{
}

void CLPRBlackListOpertionWidget::onStateChangedSeekMode(int nIndex)
{
    // Index 0 is the plate mode and 1 the date mode. An index of -1, meaning no selection, matches
    // neither branch and leaves the fields as they are.
    if (nIndex == 0) {
        m_pPlate->show();
        m_pBegin->hide();
        m_pEnd->hide();
        m_pPlateLabel->setText(tr("Plate"));
    } else if (nIndex == 1) {
        m_pPlate->hide();
        m_pBegin->show();
        m_pEnd->show();
        m_pPlateLabel->setText(tr("Date"));
    }
}

void CLPRBlackListOpertionWidget::onBtnSeek()
{
    tagTavu_LPRListSeek seek;
    // Clearing the whole record leaves the fields of the unused mode empty: a plate seek carries
    // no dates and a date seek carries no plate.
    std::memset(&seek, 0, sizeof seek);
    if (m_pMode->currentIndex() == 0) {
        // The plate field holds 19 bytes of text before its terminator.
        if (CRecordText::write(seek.szPlate, m_pPlate->text()) == 0) {
            // Returning before the rows are removed and the earlier request is cancelled leaves
            // that seek and the table as they were.
            FancyMessageBox::showMessage(tr("Empty Plate Code"));
            return;
        }
    } else {
        // The dates travel as text with month and day padded to two digits, for example
        // 2024-03-05.
        CRecordText::write(seek.szBeginDate, m_pBegin->date().toString(QStringLiteral("yyyy-MM-dd")));
        CRecordText::write(seek.szEndDate, m_pEnd->date().toString(QStringLiteral("yyyy-MM-dd")));
    }
    // removeRows keeps the column headings, which QStandardItemModel::clear() would remove as
    // well.
    m_pModel->removeRows(0, m_pModel->rowCount());
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // The earlier request has to be cancelled before its id is overwritten below, because m_nSeek
    // is the only hold this widget keeps on it.
    logic->cancelPlateRequest(m_nSeek);
    const QString empty;
    // With no list selected the index is -1, which max turns into 0, the white list.
    const int list = std::max(0, m_pList->currentIndex());
    // The operation code is offset by six for each list: the white list, index 0, sends
    // Tavu_PlateList_Seek itself, and the black list, index 1, sends Tavu_PlateList_Seek + 6. The
    // order of the items in the list combo is therefore part of the request. QByteArray makes its
    // own copy of the record, so the request does not depend on the local seek after this function
    // returns.
    m_nSeek = logic->requestPlateFunction(false, m_lDeviceID, m_nChannel, Tavu_PlateFn_ListOperation,
                                          QByteArray(reinterpret_cast<const char*>(&seek), sizeof seek),
                                          list * 6 + Tavu_PlateList_Seek, 512, &empty);
}

void CLPRBlackListOpertionWidget::onBtnAdd()
{
}

void CLPRBlackListOpertionWidget::onBtnDelete()
{
}

void CLPRBlackListOpertionWidget::onBtnUpdate()
{
}
