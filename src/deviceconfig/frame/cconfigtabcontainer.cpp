/*
 * Builds a tabbed configuration screen from tabs that page sources register under a container's
 * class name, before any container exists. Showing the container triggers rebuild(), which filters
 * the registered tabs by the bound device's ability bytes, creates missing pages and wires them by
 * matching signal and slot signatures. Pages are kept in a map by tab number and outlive the tabs
 * that show them. The bound device and its abilities come from the static
 * CConfigPageBase::_commonInfo, which has to be filled in before the container is shown.
 */
#include "deviceconfig/frame/cconfigtabcontainer.h"

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QMetaMethod>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

QHash<QByteArray, QList<CConfigTabContainer::Tab>>& tabRegistry()
{
    static QHash<QByteArray, QList<CConfigTabContainer::Tab>> registry;
    return registry;
}

// Normalising first lets spacing or const-reference differences in a signature still match. The
// search includes inherited methods and gives -1 when there is none.
int methodIndex(const QMetaObject* meta, const QByteArray& signature)
{
    return meta->indexOfMethod(QMetaObject::normalizedSignature(signature.constData()).constData());
}

} // namespace

// Inserts before the first higher number: 7 added to 1, 5, 9 lands before 9. Numbers must be
// unique within a container, because rebuild() finds pages by them. Only the pointer to the text
// is stored, so pass a literal.
bool CConfigTabContainer::registerTab(const char* container, int nOrder, const char* text, int nGate,
                                      Factory create)
{
    QList<Tab>& tabs = tabRegistry()[QByteArray(container)];
    const Tab tab{nOrder, text, nGate, std::move(create)};
    auto at = std::find_if(tabs.begin(), tabs.end(), [nOrder](const Tab& t) { return t.nOrder > nOrder; });
    tabs.insert(at, tab);
    return true;
}

// Returns a list by value, empty for a name nobody registered; value() adds no entry for it.
QList<CConfigTabContainer::Tab> CConfigTabContainer::registeredTabs(const char* container)
{
    return tabRegistry().value(QByteArray(container));
}

CConfigTabContainer::CConfigTabContainer(QWidget* parent, Rebuild rebuild, const QSize& buttonSize)
    : QWidget(parent), m_rebuild(rebuild)
{
    auto* grid = new QGridLayout(this);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    m_pTabs->setLayoutDirection(Qt::LeftToRight);
    // A strip of many tabs scrolls; each tab keeps its whole name.
    m_pTabs->setUsesScrollButtons(true);
    m_pTabs->setElideMode(Qt::ElideNone);
    grid->addWidget(m_pTabs, 0, 0, 1, 4);
    auto* filler = new QFrame(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 1, 0);

    m_pApply = new QToolButton(this);
    m_pOk = new QToolButton(this);
    m_pCancel = new QToolButton(this);
    int column = 1;
    for (QToolButton* b : {m_pApply, m_pOk, m_pCancel}) {
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setFixedSize(buttonSize);
        grid->addWidget(b, 1, column++);
    }
    m_pApply->setText(tr("Apply"));
    m_pOk->setText(tr("OK"));
    m_pCancel->setText(tr("Cancel"));
    connect(m_pApply, &QToolButton::clicked, this, &CConfigTabContainer::onApply);
    connect(m_pOk, &QToolButton::clicked, this, &CConfigTabContainer::onOk);
    connect(m_pCancel, &QToolButton::clicked, this, &CConfigTabContainer::returnToMainPanel);
}

QWidget* CConfigTabContainer::currentPage() const
{
    return m_pTabs->currentWidget();
}

bool CConfigTabContainer::onApply()
{
    QWidget* current = currentPage();
    if (auto* page = qobject_cast<CConfigPageBase*>(current))
        return page->applyConfig();
    // A page of another class is saved through its slot by name, which reports no result, so the
    // false below keeps OK from leaving.
    if (current)
        QMetaObject::invokeMethod(current, "onSaveConfig");
    return false;
}

void CConfigTabContainer::onOk()
{
    if (!currentPage() || onApply())
        emit returnToMainPanel();
}

void CConfigTabContainer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const long device = CConfigPageBase::_commonInfo.lDeviceID;
    // m_lBuiltDevice starts at -1, so the first show for a real device builds the tabs under
    // either policy.
    if (m_rebuild == RebuildOnDeviceChange && device == m_lBuiltDevice)
        return;
    m_lBuiltDevice = device;
    rebuild();
}

void CConfigTabContainer::rebuild()
{
    m_pTabs->clear();
    // The pages of removed tabs stay alive, hidden; the current one is shown again below, which
    // makes it read its record afresh.
    for (const QPointer<QWidget>& p : qAsConst(m_pages)) {
        if (p)
            p->hide();
    }
    const unsigned char* ability = CConfigPageBase::_commonInfo.pAbility;
    // The run-time class name selects both the tab list and the translation context, so a derived
    // container needs Q_OBJECT and exactly the name its tabs registered with.
    const char* context = metaObject()->className();
    for (const Tab& tab : registeredTabs(context)) {
        // Without an ability record every gated tab is dropped. A gate byte of 0x03 passes, 0x02
        // does not, since only bit 0 counts.
        if (tab.nGate >= 0 && (!ability || tab.nGate >= Tavu_Ability_Length || !(ability[tab.nGate] & 1)))
            continue;
        QWidget* page = m_pages.value(tab.nOrder).data();
        if (!page) {
            page = tab.create(this);
            // Stored before the hooks run, so page(nOrder) already works inside pageCreated().
            m_pages.insert(tab.nOrder, page);
            connectRelays(page);
            pageCreated(tab.nOrder, page);
        }
        m_pTabs->addTab(page, QCoreApplication::translate(context, tab.text));
    }
    if (m_pTabs->count() > 0)
        m_pTabs->setCurrentIndex(0);
    if (QWidget* current = m_pTabs->currentWidget())
        current->show();
}

void CConfigTabContainer::connectRelays(QWidget* page)
{
    const QMetaObject* mine = metaObject();
    const QMetaObject* theirs = page->metaObject();
    // Only the signals of the container class: those of this base relay nothing.
    for (int i = CConfigTabContainer::staticMetaObject.methodCount(); i < mine->methodCount(); ++i) {
        const QMetaMethod signal = mine->method(i);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        const QByteArray signature = signal.methodSignature();
        // A page gets and saves its record with the frame directly (the common page protocol); a
        // container that declares these signals carries them for a page it wires itself.
        if (signature == "getConfig(int,char*,int)" || signature == "saveConfig(int,char*,int)")
            continue;
        const int pageSignal = methodIndex(theirs, signature);
        if (pageSignal >= 0 && theirs->method(pageSignal).methodType() == QMetaMethod::Signal) {
            // A page signal wins over a page slot; connecting both could send the page's own
            // signal back to it.
            connect(page, theirs->method(pageSignal), this, signal);
            continue;
        }
        const QByteArray name = signal.name();
        const QByteArray params = signature.mid(name.size());
        QByteArray capital = name;
        capital[0] = char(QChar::toUpper(uint(uchar(capital[0]))));
        // For updateState(int) this tries onupdateState(int), then onUpdateState(int), and stops
        // at the first hit so the page receives the signal once.
        for (const QByteArray& slotName : {QByteArray("on") + name, QByteArray("on") + capital}) {
            const int slot = methodIndex(theirs, slotName + params);
            if (slot >= 0) {
                connect(this, signal, page, theirs->method(slot));
                break;
            }
        }
    }
}

void CConfigTabContainer::pageCreated(int nOrder, QWidget* page)
{
    Q_UNUSED(nOrder)
    Q_UNUSED(page)
}
