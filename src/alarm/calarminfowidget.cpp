/*
 * Shows the alarm list model of CModelManager in a table, with a row of controls above it. The
 * page holds no alarms itself: clicks and double clicks become calls on the manager, and its
 * updateUnprocessedAlarmNum signal brings new counts back to the button. The constructor reads the
 * stored settings and the current counts first and connects the signals last, so filling the
 * controls triggers none of the page's slots.
 */
#include "alarm/calarminfowidget.h"

#include "core/cmainini.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cstatecelldelegate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// The registry makes this page for function 12.
const bool cAlarmInfoWidgetRegistered = [] {
    // Runs during static initialization, so the factory is in place without a call from elsewhere.
    // It ignores its int argument and returns a page without a parent; ownership passes to whoever
    // asks for the page.
    CFuncWidgetManager::setPageFactory(FunctionWidget_AlarmInfo,
                                       [](int) -> QWidget* { return new CAlarmInfoWidget(nullptr); });
    return true;
}();

constexpr int kFirstColumnWidth = 40;

} // namespace

CAlarmInfoWidget::CAlarmInfoWidget(QWidget* parent)
    : CDropWidget(parent)
{
    // Marks the constant as used; its initializer matters only for its side effect.
    Q_UNUSED(cAlarmInfoWidgetRegistered);
    setObjectName("MainWidget_CAlarmInfoWidget");
    // Reading the maximum also hands it to the model keeper, which caps the list with it.
    m_nMaxAlarmInfoNum = CMainIni::GetAlarmInfoNum();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(scaled(35), scaled(30), scaled(35), scaled(30));

    CModelManager* models = CModelManager::Instance();
    QStandardItemModel* model = models->getModel(ModelType_AlarmList);

    auto* caption = new QLabel(tr("Untreated") + "/" + tr("All"), this);
    layout->addWidget(caption, 0, 0);

    m_pCountButton = new QToolButton(this);
    m_pCountButton->setObjectName("CommonToolButton");
    m_pCountButton->setFixedSize(scaled(70, 25));
    // The counts the model keeper holds now; the signal keeps them current afterwards.
    const int total = model ? model->rowCount() : 0;
    m_pCountButton->setText(QString("%1/%2").arg(models->unprocessedAlarmNum()).arg(total));
    layout->addWidget(m_pCountButton, 0, 1);

    m_pClearButton = new QToolButton(this);
    m_pClearButton->setObjectName("CommonToolButton");
    m_pClearButton->setFixedSize(scaled(70, 25));
    m_pClearButton->setText(tr("Clear List"));
    layout->addWidget(m_pClearButton, 0, 2);

    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(spacer, 0, 3);

    auto* logsLabel = new QLabel(tr("Log Number"), this);
    logsLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(logsLabel, 0, 4);
    m_pLogsNum = new QComboBox(this);
    m_pLogsNum->addItems({"3", "6", "9"});
    // Restored before the signal is connected below, so the stored value isn't written straight
    // back by onLogsNumChanged().
    m_pLogsNum->setCurrentIndex(CMainIni::GetLogsNumType());
    m_pLogsNum->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(m_pLogsNum, 0, 5);
    // The choice of how many logs to keep is not offered; its stored value only picks the start index.
    logsLabel->hide();
    m_pLogsNum->hide();

    m_pTable = new QTableView(this);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(scaled(25));
    m_pTable->setModel(model);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setFocusPolicy(Qt::NoFocus);
    // The processing status keeps its colours under the mouse.
    m_pTable->setItemDelegateForColumn(1, new CStateCellDelegate(m_pTable));
    // Starting widths only; resizeEvent() replaces those of columns 1 to 5 with shares of the
    // table's width.
    const int widths[] = {kFirstColumnWidth, 300, 180, 180, 180, 180};
    for (int i = 0; i < 6; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    m_pTable->verticalScrollBar()->setObjectName("VerticalScrollBar");
    m_pTable->horizontalScrollBar()->setObjectName("HorizontalScrollBar");
    layout->addWidget(m_pTable, 1, 0, 1, 6);

    // Passing this as the context ends the connection when the page is destroyed; the lambda would
    // otherwise be called with a dangling pointer.
    connect(models, &CModelManager::updateUnprocessedAlarmNum, this,
            [this](int nAll, int nUnprocessed) { onUpdateAlarmNum(nAll, nUnprocessed); });
    connect(m_pCountButton, &QToolButton::clicked, this, &CAlarmInfoWidget::onProcessAllInfo);
    // Clearing goes directly to the manager; the table follows because it shows the manager's own
    // model.
    connect(m_pClearButton, &QToolButton::clicked, models, &CModelManager::onClearList);
    connect(m_pTable, &QTableView::doubleClicked, this, &CAlarmInfoWidget::onItemDoubleClicked);
    connect(m_pLogsNum, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmInfoWidget::onLogsNumChanged);
}

void CAlarmInfoWidget::onUpdateAlarmNum(int nTotal, int nUnprocessed)
{
    // The signal gives the total first, but the button shows the untreated count first: a total of
    // 12 with 3 untreated reads "3/12".
    m_pCountButton->setText(QString("%1/%2").arg(nUnprocessed).arg(nTotal));
}

void CAlarmInfoWidget::onProcessAllInfo()
{
    // Row -1 stands for the whole list instead of a single alarm.
    CModelManager::Instance()->onProcessSatusChanged(-1, true);
}

void CAlarmInfoWidget::onItemDoubleClicked(const QModelIndex& index)
{
    // Only the "Processing Status" cell flips its alarm.
    if (!index.isValid() || index.column() != 1)
        return;
    // The table shows the model without a proxy in between, so the row of the view is also the row
    // the manager expects.
    const bool processed = index.data(CModelManager::Role_Processed).toBool();
    CModelManager::Instance()->onProcessSatusChanged(index.row(), !processed);
}

void CAlarmInfoWidget::onLogsNumChanged(int nIndex)
{
    // A combo box reports -1 when nothing is selected, which is not a choice to store.
    if (nIndex == -1)
        return;
    CMainIni::SetLogsNumType(nIndex);
}

void CAlarmInfoWidget::resizeEvent(QResizeEvent* event)
{
    CDropWidget::resizeEvent(event);
    // Column 0 keeps its width; the status column takes two shares of the rest, the others one.
    const int w = m_pTable->width() - kFirstColumnWidth;
    // Six shares in all: a table 1240 wide leaves 1200, giving 400 to column 1 and 200 to each of
    // the other four. Integer division can leave a few pixels over at the right.
    m_pTable->setColumnWidth(1, (2 * w) / 6);
    for (int i = 2; i <= 5; ++i)
        m_pTable->setColumnWidth(i, w / 6);
}
