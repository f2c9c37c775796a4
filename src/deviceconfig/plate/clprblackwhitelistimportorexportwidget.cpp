/*
 * Builds two group boxes, one for the white and one for the black list, and turns their buttons
 * into list requests for one camera channel or into a local copy of a template file. The Browse
 * buttons only fill the path edits; the import, export and model buttons read those edits later
 * and ask for a path when the edit is empty. initData has to name the device and channel before a
 * request goes out. Accepted requests leave their id in m_requests, and a signal of CGlobalLogic
 * makes the panel collect their answers and show them.
 */
#include "deviceconfig/plate/clprblackwhitelistimportorexportwidget.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cseams.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Index 0 is the white and 1 the black list. The leading slash lets a name be appended straight to
// a folder: "D:/lists" becomes "D:/lists/WhiteList.csv".
const char* const kListFiles[2] = {"/WhiteList.csv", "/BlackList.csv"};

// The width is a minimum, so a longer translated text can still widen the button.
QToolButton* toolButton(const QString& strText, const QString& strName, int nWidth, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(strText);
    button->setObjectName(strName);
    button->setMinimumSize(nWidth, 25);
    return button;
}

} // namespace

CLPRBlackWhiteListImportOrExportWidget::CLPRBlackWhiteListImportOrExportWidget(QWidget* parent)
    : QWidget(parent)
{
    resize(764, 481);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(15);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(buildList(false), 0, 0);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0);
    grid->addWidget(buildList(true), 2, 0);
    // Row 3 holds no widget and takes the spare height, which keeps both lists at the top and the
    // button row at the bottom.
    grid->setRowStretch(3, 1);
    m_pApply = toolButton(tr("Apply"), QStringLiteral("toolButtonApply"), 75, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pApply);
    buttons->addStretch(1);
    grid->addLayout(buttons, 4, 0);
    setObjectName(QStringLiteral("CLPRBlackWhiteListImportOrExportWidget"));
    m_pApply->hide();
    // Paths are filled only through the choosers.
    for (QLineEdit* edit : {m_pImportWhite, m_pExportWhite, m_pImportBlack, m_pExportBlack})
        edit->setEnabled(false);

    connect(m_pApply, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnApply);
    // The signal is only a prompt to look: the slot ignores its arguments and asks for the answers
    // by the ids in m_requests.
    connect(CGlobalLogic::Instance(), &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig,
            this, &CLPRBlackWhiteListImportOrExportWidget::onUpdateBlackWhiteImportExportConfig);
}

// Requests still outstanding are cancelled, so none stays open for a panel that is gone.
// existing() can give null, and then there is nothing to cancel with.
CLPRBlackWhiteListImportOrExportWidget::~CLPRBlackWhiteListImportOrExportWidget()
{
    if (CGlobalLogic* logic = CGlobalLogic::existing())
        for (quint64 id : m_requests)
            logic->cancelPlateRequest(id);
}

// Creates the controls of one list and stores its two path edits in the members for that list. The
// constructor has to call it for both lists before it disables the four edits. The suffix keeps
// the object names of the two boxes apart.
QWidget* CLPRBlackWhiteListImportOrExportWidget::buildList(bool bBlack)
{
    const QString suffix = bBlack ? QStringLiteral("Black") : QStringLiteral("White");
    auto* box = new QGroupBox(bBlack ? tr("Black List") : tr("White List"), this);
    box->setObjectName(QStringLiteral("groupBox%1List").arg(suffix));
    auto* grid = new QGridLayout(box);
    grid->setSpacing(15);
    const int margin = bBlack ? 20 : 11;
    grid->setContentsMargins(margin, margin, margin, margin);
    auto* importEdit = new QLineEdit(box);
    importEdit->setObjectName(QStringLiteral("lineEditImportPath") + suffix);
    auto* exportEdit = new QLineEdit(box);
    exportEdit->setObjectName(QStringLiteral("lineEditExportPath") + suffix);
    auto* importBrowse = toolButton(tr("Browse"), QStringLiteral("toolButtonImportBrowse") + suffix, 75, box);
    auto* importButton = toolButton(tr("Import"), QStringLiteral("toolButtonImport") + suffix, 75, box);
    auto* exportBrowse = toolButton(tr("Browse"), QStringLiteral("toolButtonExportBrowse") + suffix, 75, box);
    auto* exportButton = toolButton(tr("Export"), QStringLiteral("toolButtonExport") + suffix, 75, box);
    auto* model = bBlack ? toolButton(tr("Export Black Model"), QStringLiteral("toolButtonExportModelBlack"), 120, box)
                         : toolButton(tr("Export White Model"), QStringLiteral("toolButtonExportModelWhite"), 100, box);
    auto* importLabel = new QLabel(tr("Import"), box);
    importLabel->setObjectName(QStringLiteral("labelImport") + suffix);
    auto* exportLabel = new QLabel(tr("Export"), box);
    exportLabel->setObjectName(QStringLiteral("labelExport") + suffix);
    grid->addWidget(importLabel, 0, 0);
    grid->addWidget(importEdit, 0, 1);
    grid->addWidget(importBrowse, 0, 2);
    grid->addWidget(importButton, 0, 3);
    grid->addWidget(exportLabel, 1, 0);
    grid->addWidget(exportEdit, 1, 1);
    grid->addWidget(exportBrowse, 1, 2);
    grid->addWidget(exportButton, 1, 3);
    // Spans columns 2 and 3, below the browse and action buttons.
    grid->addWidget(model, 2, 2, 1, 2);
    // importPath and exportPath return the edits stored here, so edits and slots must belong to
    // the same list; mixed up, a file chosen for one list would be sent to the other.
    if (bBlack) {
        m_pImportBlack = importEdit;
        m_pExportBlack = exportEdit;
        connect(importBrowse, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnImportBrowseBlack);
        connect(exportBrowse, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnExportBrowseBlack);
        connect(importButton, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnImportBlack);
        connect(exportButton, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnExportBlack);
        connect(model, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnExportModelBlack);
    } else {
        m_pImportWhite = importEdit;
        m_pExportWhite = exportEdit;
        connect(importBrowse, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnImportBrowseWhite);
        connect(exportBrowse, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnExportBrowseWhite);
        connect(importButton, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnImportWhite);
        connect(exportButton, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnExportWhite);
        connect(model, &QToolButton::clicked, this, &CLPRBlackWhiteListImportOrExportWidget::onBtnExportModelWhite);
    }
    return box;
}

// Only stores the target and sends nothing. send reads both values at the moment of a click, so a
// later call affects only later requests.
void CLPRBlackWhiteListImportOrExportWidget::initData(long lDeviceID, int nChannel)
{
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;
}

// The list is recognised by the edit itself: the black import edit gives the black filter, and
// another edit counts as white.
void CLPRBlackWhiteListImportOrExportWidget::browseImport(QLineEdit* pEdit)
{
    const QString list = pEdit == m_pImportBlack ? tr("Black List") : tr("White List");
    const QString file =
        CSeams::get().chooseFile(this, tr("Open File"), QString(), list + QStringLiteral("(*.csv)"), false);
    // An empty answer from the chooser keeps the path chosen before.
    if (!file.isEmpty())
        pEdit->setText(file);
}

// The chooser is given the folder already in the edit. Only the folder is stored; runExport and
// copyTemplate append the file name.
void CLPRBlackWhiteListImportOrExportWidget::browseExport(QLineEdit* pEdit)
{
    const QString folder = CSeams::get().chooseFolder(this, tr("Open Directory"), pEdit->text());
    if (!folder.isEmpty())
        pEdit->setText(folder);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnImportBrowseWhite() { browseImport(m_pImportWhite); }
void CLPRBlackWhiteListImportOrExportWidget::onBtnExportBrowseWhite() { browseExport(m_pExportWhite); }
void CLPRBlackWhiteListImportOrExportWidget::onBtnImportBrowseBlack() { browseImport(m_pImportBlack); }
void CLPRBlackWhiteListImportOrExportWidget::onBtnExportBrowseBlack() { browseExport(m_pExportBlack); }

// Starts one list request. A non-zero id means that the answer comes later through
// onUpdateBlackWhiteImportExportConfig. With id 0 there is nothing to wait for, so the code in
// result is reported here, unless CRightCheck::refused recognises it.
void CLPRBlackWhiteListImportOrExportWidget::send(int nSubOperation, const QString& strPath)
{
    int result = 0;
    const quint64 id = CGlobalLogic::Instance()->requestPlateFunction(false, m_lDeviceID, m_nChannel,
                                                                      Tavu_PlateFn_ListOperation, QByteArray(),
                                                                      nSubOperation, 0, &strPath, &result);
    if (id)
        m_requests << id;
    else if (!CRightCheck::refused(result))
        FancyMessageBox::showMessage(answerText(nSubOperation, result));
}

void CLPRBlackWhiteListImportOrExportWidget::runImport(bool bBlack)
{
    // An import replaces the device's list, the work of who may configure the camera (the bridge
    // refuses it too, although it goes out as a read of the list function).
    if (!CRightCheck::allows(CRightsTable::DeviceConfig))
        return;
    // The right is tested before the path, so a user without it is not asked to select a file.
    const QString path = importPath(bBlack)->text();
    if (path.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select a file."));
        return;
    }
    // Each list has six sub-operations, white from 0 to 5 and black from 6 to 11, so the black
    // list adds 6 to the same operation code. answerText splits the number again.
    send((bBlack ? 1 : 0) * 6 + Tavu_PlateList_Import, path);
}

// The user picks only the folder, as the list fixes the file name: for the black list "D:/out"
// gives "D:/out/BlackList.csv".
void CLPRBlackWhiteListImportOrExportWidget::runExport(bool bBlack)
{
    const QString folder = exportPath(bBlack)->text();
    if (folder.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select a path."));
        return;
    }
    send((bBlack ? 1 : 0) * 6 + Tavu_PlateList_Export, folder + QLatin1String(kListFiles[bBlack ? 1 : 0]));
}

// Works on local files only and sends no request. It takes its target from the export edit, so the
// export button and the model button of a list share one folder.
void CLPRBlackWhiteListImportOrExportWidget::copyTemplate(bool bBlack)
{
    const QString folder = exportPath(bBlack)->text();
    if (folder.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select a path."));
        return;
    }
    // Template and exported list have the same name, so in a folder that already holds that file
    // the copy fails and the failure message appears.
    const QString name = QLatin1String(kListFiles[bBlack ? 1 : 0]);
    // QFile::copy never replaces a file that is there already.
    const bool copied = QFile::copy(CAppFolder::path() + QStringLiteral("/PlateModel") + name, folder + name);
    FancyMessageBox::showMessage(copied ? tr("Export model success.") : tr("Export model failed."));
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnImportWhite() { runImport(false); }
void CLPRBlackWhiteListImportOrExportWidget::onBtnExportWhite() { runExport(false); }
void CLPRBlackWhiteListImportOrExportWidget::onBtnImportBlack() { runImport(true); }
void CLPRBlackWhiteListImportOrExportWidget::onBtnExportBlack() { runExport(true); }
void CLPRBlackWhiteListImportOrExportWidget::onBtnExportModelWhite() { copyTemplate(false); }
void CLPRBlackWhiteListImportOrExportWidget::onBtnExportModelBlack() { copyTemplate(true); }

void CLPRBlackWhiteListImportOrExportWidget::onBtnApply()
{
}

// The remainder by 6 picks the action and the quotient the list: 10 gives 10 % 6 = 4, "Import ",
// and 10 / 6 = 1, "Black List".
QString CLPRBlackWhiteListImportOrExportWidget::answerText(int nSubOperation, int nResult)
{
    // Guards both table lookups below; 12 / 6 = 2 would already read past kLists.
    if (nSubOperation < 0 || nSubOperation > 11)
        return QString();
    // The order of the words must match the sub-operation codes. QT_TR_NOOP only marks the texts
    // for translation; tr looks them up on each call, so the static table does not fix the
    // language.
    static const char* const kActions[6] = {
        QT_TR_NOOP("Add"), QT_TR_NOOP("Delete"), QT_TR_NOOP("Update"),
        QT_TR_NOOP("Seek"), QT_TR_NOOP("Import "), QT_TR_NOOP("Export "),
    };
    static const char* const kLists[2] = {QT_TR_NOOP("White List"), QT_TR_NOOP("Black List")};
    // Only a result above 0 counts as success; 0 and negative codes read as failed.
    return tr(kActions[nSubOperation % 6]) + tr(kLists[nSubOperation / 6]) + (nResult > 0 ? tr("Success") : tr("Failed"));
}

void CLPRBlackWhiteListImportOrExportWidget::onUpdateBlackWhiteImportExportConfig(long, int, int, int)
{
    // Every answer of this panel's own requests that has come, in the order they were sent.
    for (auto it = m_requests.begin(); it != m_requests.end();) {
        CGlobalLogic::PlateAnswer answer;
        if (CGlobalLogic::Instance()->takePlateAnswer(*it, &answer)) {
            // erase returns the next position, so only the other branch advances the iterator. An
            // id without an answer stays in the list for a later signal.
            it = m_requests.erase(it);
            const QString text = answerText(answer.nSubOperation, answer.nResult);
            // The text is empty for a sub-operation outside 0 to 11; that answer is taken off the
            // list without a message.
            if (!text.isEmpty())
                FancyMessageBox::showMessage(text);
        } else {
            ++it;
        }
    }
}
