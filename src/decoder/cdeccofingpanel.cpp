/*
 * Shows one wall scheme at a time and lets the operator create, edit, save and delete schemes. The
 * store owns the PREPROGRAM objects; the combo box items, m_pCurrentScheme and the scene refer to
 * them by plain pointer, so these must let go before a scheme is deleted. A change of the combo
 * box index runs onComboScheme, which hands the scheme to the scene and moves bUsed to it.
 * onModify switches between viewing and editing; onSavePreProgram ends editing and writes the
 * store. The context menus of tree and wall pass their device on through m_lMenuDevice.
 */
#include "decoder/cdeccofingpanel.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "core/cuserfolder.h"
#include "decoder/cdecoderdisplaybox.h"
#include "decoder/cdecoderitem.h"
#include "decoder/cdigichannelcfgpanel.h"
#include "decoder/cinputdialog.h"
#include "decoder/cxmldecoderpreprogrammanager.h"
#include "decoder/qtvwallscene.h"
#include "models/cmodelmanager.h"
#include "models/cmyfiltertreeview.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QCursor>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The registry makes this page for function 47.
const bool cDecCofingPanelRegistered = [] {
    // Runs during static initialisation, so it may only store the factory: widgets cannot be made
    // yet, and globals of other source files may not be ready.
    CDecCofingPanel::registerFunctionPage();
    return true;
}();

PREPROGRAM* schemeOf(const QComboBox* combo, int nIndex)
{
    // An empty combo box reports index -1, which gives nullptr here; onComboScheme takes that as
    // "no scheme".
    if (nIndex < 0 || nIndex >= combo->count())
        return nullptr;
    return combo->itemData(nIndex).value<PREPROGRAM*>();
}

} // namespace

void CDecCofingPanel::registerFunctionPage()
{
    CFuncWidgetManager::setPageFactory(FunctionWidget_Decoder,
                                       [](int) -> QWidget* { return new CDecCofingPanel(nullptr); });
}

CDecCofingPanel::CDecCofingPanel(QWidget* parent) : CDropWidget(parent)
{
    Q_UNUSED(cDecCofingPanelRegistered);
    setObjectName(QStringLiteral("MainWidget_CDecCofingPanel"));
    setupUi(this);
    limitUi();

    createTree();
    m_drawer->setFixedWidth(scaled(190));
    m_drawer->addItem(tr("Decoder"), m_pDecoderTree);
    m_drawer->addItem(tr("Cameras"), m_pCameraTree);

    m_pScene = new QTVWallScene(nullptr);
    m_pScene->setSceneRect(0, 0, CDecoderItem::kWallWidth, CDecoderItem::kWallHeight);
    view->setScene(m_pScene);
    view->setDragMode(QGraphicsView::ScrollHandDrag);

    Tavu_UserInfo user;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    logic->getCurrentUser(&user);
    const QString folder = CUserFolder::ensure(CRecordText::read(user.szUserName));
    // Without a user folder m_strFilePath stays empty, and loadFile is still called with that
    // empty path.
    if (!folder.isEmpty())
        m_strFilePath = folder + QStringLiteral("/DecoderXml.xml");
    m_pStore = new CXmlDecoderPreProgramManager;
    m_pStore->loadFile(QFile::encodeName(m_strFilePath).constData());

    // Needs the scene and the loaded store, and runs before currentIndexChanged is connected, so
    // that filling the combo box does not select schemes on the way.
    updatePreProgram();

    m_lbScheme->setText(tr("Scheme"));
    m_btnSave->setText(tr("save"));
    m_btnNew->setText(tr("New"));
    m_btnModify->setText(tr("Modify"));
    m_btnDelete->setText(tr("Delete"));
    for (QToolButton* button : {m_btnNew, m_btnModify, m_btnDelete, m_btnSave})
        button->setObjectName(QStringLiteral("CommonToolButton"));

    connect(m_btnSave, &QToolButton::clicked, this, [this] { onSavePreProgram(); });
    // The lambda drops the checked state that clicked carries: a plain button sends false, which
    // would reach onModify as bEdit and keep the page in viewing mode.
    connect(m_btnModify, &QToolButton::clicked, this, [this] { onModify(true); });
    connect(m_btnNew, &QToolButton::clicked, this, &CDecCofingPanel::onNewScheme);
    connect(m_btnDelete, &QToolButton::clicked, this, &CDecCofingPanel::onRemoveScheme);
    connect(m_pScene, &QTVWallScene::doubleClicked, this, &CDecCofingPanel::onShowDecoderDisplay);
    connect(m_pScene, &QTVWallScene::rightClicked, this, [this](long lDeviceID) { onShowDecRightMenu(lDeviceID, 1); });
    connect(logic, &CGlobalLogic::deviceConnected, m_pScene, &QTVWallScene::onDeviceConnect);
    connect(logic, &CGlobalLogic::deviceDisconected, m_pScene, &QTVWallScene::onDeviceDisconnect);
    connect(m_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDecCofingPanel::onComboScheme);
}

CDecCofingPanel::~CDecCofingPanel()
{
    // The wall's windows point into the store's schemes: the wall goes first.
    delete m_pScene;
    m_pScene = nullptr;
    delete m_pStore;
}

void CDecCofingPanel::limitUi()
{
    m_comboBox->setFixedSize(scaled(200), scaled(25));
    for (QToolButton* button : {m_btnNew, m_btnModify, m_btnDelete, m_btnSave})
        button->setFixedSize(scaled(80), scaled(25));
}

void CDecCofingPanel::createTree()
{
    CModelManager* models = CModelManager::Instance();
    m_pDecoderTree = new CMyFilterTreeView(this);
    m_pDecoderTree->setModel(models->getModel(ModelType_DecoderPanelTree));
    // An item view receives its mouse presses on the viewport, so the filter sits there and not on
    // the tree itself.
    m_pDecoderTree->viewport()->installEventFilter(this);
    m_pCameraTree = new CMyFilterTreeView(this);
    m_pCameraTree->setModel(models->getModel(ModelType_DecoderPanelTree2));
    for (CMyFilterTreeView* tree : {m_pDecoderTree, m_pCameraTree}) {
        tree->setDragEnabled(true);
        tree->setDragDropMode(QAbstractItemView::DragOnly);
    }
}

bool CDecCofingPanel::getSechemeNameExisting(const QString& strName)
{
    return m_pStore->IsNameExist(strName);
}

void CDecCofingPanel::updatePreProgram()
{
    QMap<int, PREPROGRAM*>* schemes = m_pStore->GetPreProgramMap();
    if (schemes->isEmpty()) {
        m_btnNew->show();
        m_btnModify->hide();
        m_btnSave->hide();
        m_btnDelete->hide();
        return;
    }
    for (PREPROGRAM* pScheme : qAsConst(*schemes)) {
        m_comboBox->addItem(pScheme->strName, QVariant::fromValue(pScheme));
        if (pScheme->bUsed) {
            m_pScene->initScene(pScheme);
            const int index = m_comboBox->count() - 1;
            m_comboBox->setCurrentIndex(index);
            // Called directly because the signal is not connected yet during construction. If
            // several schemes are marked bUsed, each call clears the mark of the one before, so
            // the last one stays selected.
            onComboScheme(index);
            m_pCurrentScheme = pScheme;
        }
    }
    onModify(false);
}

void CDecCofingPanel::onComboScheme(int nIndex)
{
    // The combo box has already moved to the new index, so the question decides only whether the
    // file is written now. With Cancel the new scheme stays in the store and in the list, and the
    // selection goes on either way.
    if (m_bNewUnsaved) {
        const int answer = CMessageBox::warning(
            this, tr("Prompt"), tr("Current Scheme has not been saved, do you want to save it or not?"), tr("OK"),
            tr("Cancel"), QString(), 0, 1);
        if (answer == 0)
            onSavePreProgram();
        // Cleared after Cancel too, so that the question is not repeated and the scheme now
        // selected opens for viewing.
        m_bNewUnsaved = false;
        m_bEditOnSelect = false;
    }
    PREPROGRAM* pScheme = schemeOf(m_comboBox, nIndex);
    if (pScheme) {
        pScheme->bUsed = true;
        m_pScene->initScene(pScheme);
        // Keeps bUsed on one scheme as the selection moves. The comparison matters when the
        // current scheme is selected again: without it the mark set just above would be cleared.
        if (m_pCurrentScheme && m_pCurrentScheme != pScheme)
            m_pCurrentScheme->bUsed = false;
        m_pCurrentScheme = pScheme;
        onModify(m_bEditOnSelect);
    } else {
        // Reached with index -1, for example once the last scheme has been removed.
        m_pScene->clear();
        m_pCurrentScheme = nullptr;
        m_bEditOnSelect = false;
        onModify(false);
    }
}

// Save is visible exactly when New, Modify and Delete are not. m_bEditMode also decides whether
// the wall's context menu offers Delete.
void CDecCofingPanel::onModify(bool bEdit)
{
    m_btnNew->setVisible(!bEdit);
    m_btnDelete->setVisible(!bEdit);
    m_btnModify->setVisible(!bEdit);
    m_btnSave->setVisible(bEdit);
    m_pScene->setEditable(bEdit);
    m_bEditMode = bEdit;
}

bool CDecCofingPanel::mayOverwriteFile()
{
    if (!m_pStore->isPartlyRead())
        return true;
    const int answer = CMessageBox::question(
        this, tr("Prompt"),
        tr("The scheme file could not be read completely. Saving replaces it with the schemes shown here. Save "
           "anyway?"),
        tr("OK"), tr("Cancel"), QString(), 1, 1);
    return answer == 0;
}

void CDecCofingPanel::saveStore()
{
    if (!mayOverwriteFile())
        return;
    if (m_pStore->saveFile() != CXmlDecoderPreProgramManager::Ok)
        FancyMessageBox::showMessage(tr("The schemes could not be saved."));
}

// The page leaves editing before saveStore runs, whatever comes of the writing; the schemes in
// memory stay as edited.
void CDecCofingPanel::onSavePreProgram(bool)
{
    m_btnNew->show();
    m_btnModify->show();
    m_btnDelete->show();
    m_btnSave->hide();
    m_bEditOnSelect = false;
    m_bEditMode = false;
    m_bNewUnsaved = false;
    m_pScene->setEditable(false);
    saveStore();
}

void CDecCofingPanel::onNewScheme()
{
    const QString base = tr("New Scheme");
    QString name;
    // Proposes the first free number: with "New Scheme 1" and "New Scheme 2" taken, the dialog
    // opens with "New Scheme 3". After 256 tries the last name is proposed as it is.
    for (int n = 1; n <= 256; ++n) {
        name = base + QStringLiteral(" %1").arg(n);
        if (!m_pStore->IsNameExist(name))
            break;
    }
    bool ok = false;
    const QString text =
        CInputDialog::getText(this, tr("New Scheme"), tr("Scheme Name:"), QLineEdit::Normal, name, &ok);
    if (!ok || text.isEmpty())
        return;
    PREPROGRAM* pScheme = m_pStore->AddPreProgram(text);
    // Must be set before addItem: the first item added to an empty combo box becomes current at
    // once and runs onComboScheme from there. Otherwise setCurrentIndex below triggers it.
    m_bEditOnSelect = true;
    m_comboBox->addItem(pScheme->strName, QVariant::fromValue(pScheme));
    m_comboBox->setCurrentIndex(m_comboBox->count() - 1);
    // Set last, because selecting the new scheme runs onComboScheme, which would otherwise ask at
    // once whether to save it.
    m_bNewUnsaved = true;
}

void CDecCofingPanel::onRemoveScheme()
{
    if (!m_pCurrentScheme)
        return;
    // The store writes the file as it deletes: a file that was not read whole is asked for first.
    if (!mayOverwriteFile())
        return;
    // The ID is copied first, since scene and page drop their pointers before the store deletes
    // the scheme. With m_pCurrentScheme null, the onComboScheme call that follows cannot write
    // bUsed into a deleted object.
    const int nID = m_pCurrentScheme->nID;
    m_pScene->clear();
    m_pScene->detachScheme();
    m_pCurrentScheme = nullptr;
    m_pStore->DelPreProgram(nID);
    // Removing the selected item moves the selection to a remaining scheme, or to -1, and so runs
    // onComboScheme. Saving comes afterwards, when bUsed has already moved.
    m_comboBox->removeItem(m_comboBox->currentIndex());
    onSavePreProgram();
    // onSavePreProgram has just shown these buttons again; without a scheme only New has something
    // to work on.
    if (m_comboBox->count() == 0) {
        m_btnModify->hide();
        m_btnDelete->hide();
    }
}

void CDecCofingPanel::onShowDecRightMenu(long lDeviceID, int nWall)
{
    // The menu handlers receive only an action, so the device is kept here until the chosen entry
    // has been carried out, then reset to -1. nWall is 0 for a decoder in the tree, which has no
    // wall window to delete.
    m_lMenuDevice = lDeviceID;
    QMenu menu(this);
    menu.addAction(tr("Preview"))->setData(Menu_Preview);
    if (nWall != 0 && m_bEditMode)
        menu.addAction(tr("Delete"))->setData(Menu_Delete);
    if (QAction* chosen = CSeams::get().runMenu(&menu, QCursor::pos()))
        onMenuTriggered(chosen);
    m_lMenuDevice = -1;
}

void CDecCofingPanel::onMenuTriggered(QAction* action)
{
    if (!action)
        return;
    // An action without data would count as Menu_Preview, because an empty QVariant converts to 0.
    switch (action->data().toInt()) {
    case Menu_Preview:
        onTreeDecoderShow();
        break;
    case Menu_Config:
        onTreeDecoderConfig();
        break;
    case Menu_Delete:
        onRemoveWnd();
        break;
    default:
        break;
    }
}

void CDecCofingPanel::onTreeDecoderShow()
{
    onShowDecoderDisplay(m_lMenuDevice);
}

void CDecCofingPanel::onTreeDecoderConfig()
{
    onShowDigiChlCfg(m_lMenuDevice);
}

void CDecCofingPanel::onRemoveWnd()
{
    m_pScene->removeItem(m_lMenuDevice);
}

void CDecCofingPanel::onShowDigiChlCfg(long lDeviceID)
{
    if (!m_pChannelPanel)
        m_pChannelPanel = new CDigiChannelCfgPanel(this);
    m_pChannelPanel->setDecoder(lDeviceID);
    m_pChannelPanel->show();
}

void CDecCofingPanel::onShowDecoderDisplay(long lDeviceID)
{
    // A box that was closed has left the guard null, so the next request makes a new one, placed
    // at the top left corner of the wall view. An existing box keeps its place and size.
    if (!m_pDisplayBox) {
        m_pDisplayBox = new CDecoderDisplayBox(this);
        m_pDisplayBox->resize(scaled(800), scaled(600));
        m_pDisplayBox->move(view->mapToGlobal(QPoint(0, 0)));
    }
    if (m_pDisplayBox->setDecoder(lDeviceID))
        m_pDisplayBox->show();
    else
        m_pDisplayBox->hide();
}

void CDecCofingPanel::setVisible(bool visible)
{
    if (visible) {
        if (m_pChannelPanel && m_bChannelPanelVisible)
            m_pChannelPanel->show();
    } else {
        if (m_pDisplayBox)
            m_pDisplayBox->hide();
        if (m_pChannelPanel) {
            // Read before hiding, as isVisible is false afterwards. The panel comes back with the
            // page; the display box stays hidden until it is asked for again.
            m_bChannelPanelVisible = m_pChannelPanel->isVisible();
            m_pChannelPanel->hide();
        }
    }
    QWidget::setVisible(visible);
}

bool CDecCofingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pDecoderTree && watched == m_pDecoderTree->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The press was delivered to the viewport, so its position is already in the
            // coordinates indexAt expects. Rows that are not decoders open no menu.
            const QModelIndex index = m_pDecoderTree->indexAt(mouse->pos());
            if (index.isValid() && QTVWallScene::isDecoderType(index.data(QTVWallScene::kRoleDevType)))
                onShowDecRightMenu(static_cast<long>(index.data(QTVWallScene::kRoleID).toLongLong()), 0);
        }
    }
    // The press is passed on even after the menu has run, so the tree still handles it as usual.
    return CDropWidget::eventFilter(watched, event);
}
