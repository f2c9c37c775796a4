/*
 * Drives a live decoder page against a simulated site and checks what arrives in its combo box,
 * wall scene and scheme file. A typical test writes a scheme file, builds a page on it, acts
 * through buttons, slots or events, and then compares the file byte for byte. Questions, dialogs
 * and menus are answered by functions put into CSeams, which read m_answer, m_typedName and
 * m_acceptName while the page is running, so a test sets these before it acts. The decoder's id
 * comes from initTestCase(), and cleanup() puts the answers back to accepting defaults between
 * tests.
 */
#include "testregistry.h"
#include "clientsite.h"
#include "serverkeys.h"

#include "decoder/cdeccofingpanel.h"
#include "decoder/cdecoderitem.h"
#include "decoder/cdigichannelcfgpanel.h"
#include "decoder/cinputdialog.h"
#include "decoder/cxmldecoderpreprogrammanager.h"
#include "decoder/qtvwallscene.h"
#include "models/cmyfiltertreeview.h"

#include <QDataStream>
#include <QFile>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QStandardItemModel>

#include <memory>

using namespace KestoTest;

namespace {

// Adds no line break after the body: expected texts must end with their own "\n", while input
// bodies may stand on one line.
QByteArray doc(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<PPRPROGRAM>\n" + body + "</PPRPROGRAM>\n";
}

// Gives an empty array when the file can't be opened, so a missing file and an empty one look
// alike; tests that care about absence ask QFile::exists() instead.
QByteArray readPageFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces earlier content, because WriteOnly alone truncates. The file is closed when the
// function returns, so a page built afterwards reads the new bytes.
bool writePageFile(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Texts in display order, so that one comparison covers count, names and order.
QStringList comboTexts(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Which of "New", "Modify", "Delete", "save" show.
QString buttons(CDecCofingPanel* page)
{
    // isVisibleTo() asks whether a button would show if the page did, so the result doesn't depend
    // on the page being on screen. Examples: "N---" without a scheme, "NMD-" with a scheme being
    // viewed, "---S" while a new one is edited.
    QString s;
    s += page->m_btnNew->isVisibleTo(page) ? 'N' : '-';
    s += page->m_btnModify->isVisibleTo(page) ? 'M' : '-';
    s += page->m_btnDelete->isVisibleTo(page) ? 'D' : '-';
    s += page->m_btnSave->isVisibleTo(page) ? 'S' : '-';
    return s;
}

} // namespace

// The decoder page on the simulated site: schemes from and to the user's file, new, modify, save,
// delete and select with their questions, the decoder tree's drag data onto the wall, the context
// menus, the scheme name dialog and the channel panel.
class TstDecoderPage : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    // Id handed out by the site; it finds the decoder's tree row and is written into the expected
    // devID attributes.
    long m_decoder = 0;
    // Questions in the order they were put; an empty list proves that the page acted without
    // asking.
    QList<CQuestion> m_asked;
    // Index of the button to press: with the buttons "OK", "Cancel", 0 is OK and 1 is Cancel.
    int m_answer = 0;
    // A null string leaves the name the dialog offers; a string that isn't null replaces it.
    QString m_typedName;
    // False makes the name dialog end by reject(), after the typed name has been set.
    bool m_acceptName = true;

    // registryMakesThePage() checks that the page works out this same path by itself.
    QString file() const { return m_site.dir.path() + QStringLiteral("/data/users/admin/DecoderXml.xml"); }

    // Builds a page on a known file. Null content means that no file exists, which is the fresh
    // user's case; content that is empty but not null would still create a file.
    std::unique_ptr<CDecCofingPanel> page(const QByteArray& content = QByteArray())
    {
        // Removes what the previous test saved, and does so before the page is constructed: tests
        // expect the schemes to be there as soon as this returns.
        QFile::remove(file());
        if (!content.isNull())
            writePageFile(file(), content);
        std::unique_ptr<CDecCofingPanel> p(new CDecCofingPanel(nullptr));
        p->resize(1000, 700);
        p->show();
        return p;
    }

    // Opens the menu for a device and returns the texts offered. Returning the action named by
    // choose acts as a click on it; a null return closes the menu without a choice.
    QStringList menuTexts(CDecCofingPanel* p, long lDeviceID, int nWall, const QString& choose = QString())
    {
        QStringList offered;
        // The lambda refers to locals of this call, so a later menu needs a function of its own;
        // cleanup() restores the original.
        CSeams::get().runMenu = [&](QMenu* menu, const QPoint&) -> QAction* {
            QAction* pick = nullptr;
            for (QAction* a : menu->actions()) {
                offered << a->text();
                if (a->text() == choose)
                    pick = a;
            }
            return pick;
        };
        // The menu function has to run inside this call, since the collected texts are returned
        // right after it.
        p->onShowDecRightMenu(lDeviceID, nWall);
        return offered;
    }

    // The decoder row of the "Decoder" tree, as the page's tree shows it.
    QModelIndex decoderRow(CDecCofingPanel* p)
    {
        // Walks two levels, groups and then the devices below them, and matches on the id instead
        // of the name. The result is a plain QModelIndex, to be used before the model changes; it
        // is invalid when the decoder isn't listed.
        QAbstractItemModel* model = p->decoderTree()->model();
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex group = model->index(g, 0);
            for (int d = 0; d < model->rowCount(group); ++d)
                if (model->index(d, 0, group).data(Qt::UserRole + 3).toLongLong() == m_decoder)
                    return model->index(d, 0, group);
        }
        return QModelIndex();
    }

    // Plays a drag from the tree to the wall with the data that the tree's own model produces, so
    // both ends of the format are tested together. Returns whether the scene accepted the drop.
    bool dropTreeRow(CDecCofingPanel* p, const QModelIndex& row, QPointF at)
    {
        // mimeData() hands ownership to the caller and the events merely point to the data, so it
        // has to outlive both of them.
        std::unique_ptr<QMimeData> data(p->decoderTree()->model()->mimeData({row}));
        // The enter event goes first, as in a real drag. sendEvent() delivers directly, so its
        // effects are in place before the drop follows.
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(data.get());
        enter.setScenePos(at);
        QCoreApplication::sendEvent(p->wallScene(), &enter);
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setMimeData(data.get());
        drop.setScenePos(at);
        QCoreApplication::sendEvent(p->wallScene(), &drop);
        return drop.isAccepted();
    }

private slots:
    // Runs once before the tests; if a check here fails, QtTest skips them. The site must be
    // running before devices are added to it.
    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_decoder = m_site.addDevice("192.168.1.30", "Video Wall Decoder", 0, Tavu_DevType_Decoder);
        QVERIFY(m_decoder > 0);
        // The recorder is there to be left out: decoderTreeRows() expects a single device in the
        // decoder tree although the site has two.
        QVERIFY(m_site.addRecorder() > 0);
        // Stays in place for the whole class. It reads m_answer when a question comes, so a test
        // can change its answer halfway through.
        CSeams::get().ask = [this](const CQuestion& q) {
            m_asked << q;
            return m_answer;
        };
        installNameSeam();
    }

    void cleanupTestCase() { m_site.stop(); }

    // Runs after each test function and each data row. Of the seams, just runMenu is restored
    // here; a test that replaces runDialog has to put the shared one back itself.
    void cleanup()
    {
        m_asked.clear();
        m_answer = 0;
        m_typedName = QString();
        m_acceptName = true;
        clearToast();
        CSeams::restore(&CSeams::runMenu);
    }

    // Asks for the page twice to show that the manager hands out the same widget again instead of
    // building a second one.
    void registryMakesThePage()
    {
        QWidget* made = CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Decoder);
        auto* p = qobject_cast<CDecCofingPanel*>(made);
        QVERIFY(p);
        QCOMPARE(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Decoder), made);
        QCOMPARE(p->objectName(), QStringLiteral("MainWidget_CDecCofingPanel"));
        QCOMPARE(p->filePath(), file());
        QCOMPARE(p->wallScene()->sceneRect(), QRectF(0, 0, 2000, 1000));
        QCOMPARE(p->view->dragMode(), QGraphicsView::ScrollHandDrag);
    }

    // The decoder comes online into the "Decoder" tree, marked as a decoder of that tree; cameras
    // and recorders do not.
    void decoderTreeRows()
    {
        auto p = page();
        const QModelIndex row = decoderRow(p.get());
        QVERIFY(row.isValid());
        QCOMPARE(row.data(Qt::UserRole + 7).toInt(), int(Tavu_DevType_Decoder));
        QCOMPARE(row.data(Qt::UserRole + 8).toInt(), 2);
        QCOMPARE(row.data(Qt::UserRole + 2).toString(), QStringLiteral("Video Wall Decoder"));
        QAbstractItemModel* model = p->decoderTree()->model();
        // Sums over the groups, so the check holds whichever group the decoder is listed in.
        int devices = 0;
        for (int g = 0; g < model->rowCount(); ++g)
            devices += model->rowCount(model->index(g, 0));
        QCOMPARE(devices, 1);
        QVERIFY(p->decoderTree()->dragEnabled());
        QCOMPARE(p->cameraTree()->dragDropMode(), QAbstractItemView::DragOnly);
    }

    // Neither opening the page nor deleting without a scheme may create a file for a user who has
    // none.
    void freshUser()
    {
        auto p = page();
        QCOMPARE(p->m_comboBox->count(), 0);
        QCOMPARE(buttons(p.get()), QStringLiteral("N---"));
        QVERIFY(!p->currentScheme());
        QVERIFY(p->wallScene()->windows().isEmpty());
        QVERIFY(!QFile::exists(file()));
        p->onRemoveScheme(); // nothing to delete
        QVERIFY(!QFile::exists(file()));
    }

    // The scheme marked used="1" is selected, here the second entry, and not simply the first one.
    // Its window sits at its left and top values, (10, 20), and the wall stays locked until
    // "Modify".
    void schemesFromTheFile()
    {
        auto p = page(doc("<PROGRAM id=\"1\" name=\"Day\" used=\"0\" />"
                          "<PROGRAM id=\"2\" name=\"Night\" used=\"1\">"
                          "<WND devID=\"5\" name=\"Hall\" left=\"10\" top=\"20\" right=\"109\" bottom=\"99\" />"
                          "</PROGRAM><GLOBAL index=\"3\" />"));
        QCOMPARE(comboTexts(p->m_comboBox), QStringList({"Day", "Night"}));
        QCOMPARE(p->m_comboBox->currentIndex(), 1);
        QCOMPARE(p->currentScheme()->strName, QStringLiteral("Night"));
        QCOMPARE(buttons(p.get()), QStringLiteral("NMD-"));
        QVERIFY(!p->wallScene()->isEditable());
        QCOMPARE(p->wallScene()->windows().size(), 1);
        QCOMPARE(p->wallScene()->window(5)->pos(), QPointF(10, 20));
    }

    // With no scheme marked as used, the combo box displays "Day" but there is no current scheme:
    // the wall stays empty and deleting leaves the file as it was, byte for byte. Selecting an
    // entry is what makes a scheme current and used.
    void noSchemeUsed()
    {
        auto p = page(doc("<PROGRAM id=\"1\" name=\"Day\" used=\"0\"><WND devID=\"5\" name=\"Hall\" left=\"10\" "
                          "top=\"20\" right=\"109\" bottom=\"99\" /></PROGRAM>"
                          "<PROGRAM id=\"2\" name=\"Night\" used=\"0\" />"));
        const QByteArray before = readPageFile(file());
        QCOMPARE(p->m_comboBox->currentText(), QStringLiteral("Day"));
        QVERIFY(!p->currentScheme());
        QVERIFY(p->wallScene()->windows().isEmpty());
        p->onRemoveScheme();
        QCOMPARE(readPageFile(file()), before);
        p->m_comboBox->setCurrentIndex(1);
        QCOMPARE(p->currentScheme()->strName, QStringLiteral("Night"));
        QVERIFY(p->currentScheme()->bUsed);
    }

    // "New" offers the first free default name, enters edit mode with the new scheme and asks
    // before another scheme is shown; "Cancel" keeps the new scheme for the next save.
    void newSchemeAndTheUnsavedQuestion()
    {
        auto p = page(doc("<PROGRAM id=\"1\" name=\"New Scheme 1\" used=\"1\" />"
                          "<PROGRAM id=\"2\" name=\"New Scheme 2\" used=\"0\" /><GLOBAL index=\"3\" />"));
        QString offered;
        // Replaces the shared dialog function for one call, to read the offered name before it is
        // accepted unchanged.
        CSeams::get().runDialog = [&](QDialog* dialog) {
            auto* d = qobject_cast<CInputDialog*>(dialog);
            offered = d->lineEdit()->text();
            d->accept();
            return d->result();
        };
        p->onNewScheme();
        // The lambda above refers to local variables, so the shared one is put back before the
        // test goes on.
        CSeams::restore(&CSeams::runDialog);
        installNameSeam();
        QCOMPARE(offered, QStringLiteral("New Scheme 3"));
        QCOMPARE(comboTexts(p->m_comboBox), QStringList({"New Scheme 1", "New Scheme 2", "New Scheme 3"}));
        // The id comes from the file's GLOBAL index, 3; the save at the end of this test then
        // writes index 4.
        QCOMPARE(p->currentScheme()->nID, 3);
        QVERIFY(p->currentScheme()->bUsed);
        QVERIFY(!p->store()->GetPreProgram(1)->bUsed);
        QVERIFY(p->isEditMode() && p->isNewSchemeUnsaved());
        QCOMPARE(buttons(p.get()), QStringLiteral("---S"));
        // Accepting the name changes the page and its store, not yet the file.
        QVERIFY(readPageFile(file()).indexOf("New Scheme 3") < 0);

        // Cancel refuses the save, not the change of scheme: scheme 1 is shown, and the new one
        // stays in the list.
        m_answer = 1; // Cancel
        p->m_comboBox->setCurrentIndex(0);
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first().strTitle, QStringLiteral("Prompt"));
        QCOMPARE(m_asked.first().strText,
                 QStringLiteral("Current Scheme has not been saved, do you want to save it or not?"));
        QCOMPARE(m_asked.first().buttons, QStringList({"OK", "Cancel"}));
        QVERIFY(!p->isEditMode());
        QCOMPARE(buttons(p.get()), QStringLiteral("NMD-"));
        QCOMPARE(p->currentScheme()->nID, 1);
        QCOMPARE(p->m_comboBox->count(), 3);
        // Edit mode ended with the change of scheme, so it is entered again before saving. The
        // save writes the whole store, which is how "New Scheme 3" gets into the file although
        // scheme 1 is the one being edited.
        p->onModify(true);
        p->onSavePreProgram();
        QCOMPARE(readPageFile(file()), doc("    <PROGRAM id=\"1\" name=\"New Scheme 1\" used=\"1\" />\n"
                                      "    <PROGRAM id=\"2\" name=\"New Scheme 2\" used=\"0\" />\n"
                                      "    <PROGRAM id=\"3\" name=\"New Scheme 3\" used=\"0\" />\n"
                                      "    <GLOBAL index=\"4\" />\n"));
    }

    // Two new schemes in a row: refusing to save the first leaves no file, and agreeing for the
    // second writes both, because a save covers the whole store.
    void unsavedQuestionSaves()
    {
        auto p = page();
        m_typedName = QStringLiteral("Lobby");
        p->onNewScheme();
        m_typedName = QStringLiteral("Hall");
        m_answer = 1;
        p->onNewScheme(); // asks for Lobby, not saved
        QCOMPARE(m_asked.size(), 1);
        QVERIFY(!QFile::exists(file()));
        // From here questions are answered with OK. Index 0 is "Lobby", so leaving "Hall" for it
        // triggers the second question.
        m_answer = 0;
        p->m_comboBox->setCurrentIndex(0); // asks for Hall: OK saves both
        QCOMPARE(m_asked.size(), 2);
        const QByteArray saved = readPageFile(file());
        QVERIFY(saved.contains("name=\"Lobby\""));
        QVERIFY(saved.contains("name=\"Hall\""));
        QCOMPARE(p->currentScheme()->strName, QStringLiteral("Lobby"));
    }

    // A rejected dialog must leave no trace in the combo box or in the store behind it.
    void cancelledNameCreatesNothing()
    {
        auto p = page();
        m_acceptName = false;
        p->onNewScheme();
        QCOMPARE(p->m_comboBox->count(), 0);
        QVERIFY(p->store()->GetPreProgramMap()->isEmpty());
    }

    // In edit mode a decoder dragged from the "Decoder" tree becomes a window of the scheme; moved,
    // it reaches the file with the next save even when another scheme was selected in between.
    void decoderFromTheTreeToTheFile()
    {
        auto p = page(doc("<PROGRAM id=\"1\" name=\"Day\" used=\"1\" /><PROGRAM id=\"2\" name=\"Night\" used=\"0\" />"
                          "<GLOBAL index=\"3\" />"));
        const QModelIndex row = decoderRow(p.get());
        QVERIFY(row.isValid());
        // First attempt outside edit mode: the drop is refused with a message and the wall stays
        // empty.
        dropTreeRow(p.get(), row, QPointF(300, 200));
        QCOMPARE(toast(), QStringLiteral("Not Edit Status!"));
        QVERIFY(p->wallScene()->windows().isEmpty());
        p->m_btnModify->click();
        QVERIFY(p->wallScene()->isEditable());
        dropTreeRow(p.get(), row, QPointF(300, 200));
        dropTreeRow(p.get(), row, QPointF(600, 400)); // the same decoder again: refused
        QCOMPARE(p->wallScene()->windows().size(), 1);
        // Leaving a changed scheme that already existed asks nothing, unlike leaving a new one.
        // The change stays in the store and is saved from the other scheme below.
        p->m_comboBox->setCurrentIndex(1);
        QVERIFY(m_asked.isEmpty());
        QVERIFY(!p->isEditMode());
        p->m_btnModify->click();
        p->m_btnSave->click();
        // The drop point becomes the window's top left corner, and right and bottom are inclusive:
        // 300 to 399 is 100 wide, 200 to 279 is 80 high. "Night" is now the used scheme, since it
        // was selected last.
        QCOMPARE(readPageFile(file()),
                 doc("    <PROGRAM id=\"1\" name=\"Day\" used=\"0\">\n"
                     "        <WND devID=\"" + QByteArray::number(qlonglong(m_decoder)) +
                     "\" name=\"Video Wall Decoder\" left=\"300\" top=\"200\" right=\"399\" bottom=\"279\" />\n"
                     "    </PROGRAM>\n"
                     "    <PROGRAM id=\"2\" name=\"Night\" used=\"1\" />\n"
                     "    <GLOBAL index=\"3\" />\n"));
    }

    // Deleting writes the file at once. The remaining scheme becomes current and used; after the
    // last one is gone, just the GLOBAL line is left. The index stays at 3, so deleting doesn't
    // free ids for reuse.
    void deleteSchemes()
    {
        auto p = page(doc("<PROGRAM id=\"1\" name=\"Day\" used=\"0\" /><PROGRAM id=\"2\" name=\"Night\" used=\"1\" />"
                          "<GLOBAL index=\"3\" />"));
        p->m_btnDelete->click();
        QVERIFY(m_asked.isEmpty()); // no confirmation
        QCOMPARE(comboTexts(p->m_comboBox), QStringList({"Day"}));
        QCOMPARE(p->currentScheme()->strName, QStringLiteral("Day"));
        QCOMPARE(readPageFile(file()), doc("    <PROGRAM id=\"1\" name=\"Day\" used=\"1\" />\n    <GLOBAL index=\"3\" />\n"));
        p->m_btnDelete->click();
        QCOMPARE(p->m_comboBox->count(), 0);
        QVERIFY(!p->currentScheme());
        QCOMPARE(buttons(p.get()), QStringLiteral("N---"));
        QCOMPARE(readPageFile(file()), doc("    <GLOBAL index=\"3\" />\n"));
    }

    // A file that could not be read whole is not replaced without the operator's word.
    void partlyReadFileIsAskedFor()
    {
        // The second PROGRAM has no id, so it is missing from the list, and a save would drop
        // "Lost" from the file.
        const QByteArray broken = doc("<PROGRAM id=\"1\" name=\"Day\" used=\"1\" /><PROGRAM name=\"Lost\" used=\"0\" />");
        auto p = page(broken);
        QCOMPARE(comboTexts(p->m_comboBox), QStringList({"Day"}));
        // With Cancel, saving and deleting both leave the file untouched, and the delete keeps the
        // scheme in the list too.
        m_answer = 1;
        p->m_btnModify->click();
        p->m_btnSave->click();
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(readPageFile(file()), broken);
        p->m_btnDelete->click();
        QCOMPARE(readPageFile(file()), broken);
        QCOMPARE(p->m_comboBox->count(), 1);
        m_answer = 0;
        p->m_btnModify->click();
        p->m_btnSave->click();
        // After OK the file holds just what was read. The input had no GLOBAL line; the one
        // written has index 2, one above the id in use.
        QCOMPARE(readPageFile(file()), doc("    <PROGRAM id=\"1\" name=\"Day\" used=\"1\" />\n    <GLOBAL index=\"2\" />\n"));
        // The file now matches the store, so a further save must not ask again.
        m_asked.clear();
        p->m_btnModify->click();
        p->m_btnSave->click();
        QVERIFY(m_asked.isEmpty());
    }

    // "Delete" is offered when the second argument is 1 and the page is in edit mode; with 0, or
    // outside edit mode, "Preview" stands alone.
    void contextMenus()
    {
        auto p = page(doc("<PROGRAM id=\"1\" name=\"Day\" used=\"1\"><WND devID=\"" +
                          QByteArray::number(qlonglong(m_decoder)) +
                          "\" name=\"D\" left=\"10\" top=\"20\" right=\"109\" bottom=\"99\" /></PROGRAM>"));
        QCOMPARE(menuTexts(p.get(), m_decoder, 1), QStringList({"Preview"}));
        p->onModify(true);
        QCOMPARE(menuTexts(p.get(), m_decoder, 1), QStringList({"Preview", "Delete"}));
        QCOMPARE(menuTexts(p.get(), m_decoder, 0), QStringList({"Preview"}));
        // The window has to go from the scene and from the scheme's own list; if it stayed in the
        // list, the next save would write it again.
        menuTexts(p.get(), m_decoder, 1, QStringLiteral("Delete"));
        QVERIFY(p->wallScene()->windows().isEmpty());
        QVERIFY(p->currentScheme()->lstWnd.isEmpty());

        // A right press on the decoder's tree row opens the tree's menu.
        p->m_drawer->show();
        // A row inside a collapsed group has an empty visualRect(), so the press below would miss
        // it.
        p->decoderTree()->expandAll();
        p->decoderTree()->show();
        const QModelIndex row = decoderRow(p.get());
        QStringList offered;
        CSeams::get().runMenu = [&](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* a : menu->actions())
                offered << a->text();
            return nullptr;
        };
        // Item views receive mouse events on their viewport, and visualRect() gives viewport
        // coordinates, so the two fit without conversion.
        QMouseEvent press(QEvent::MouseButtonPress, p->decoderTree()->visualRect(row).center(), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p->decoderTree()->viewport(), &press);
        QCOMPARE(offered, QStringList({"Preview"}));
        offered.clear();
        // A height of 2000 is far below the single decoder's row, on a page resized to 700: a
        // press beside the rows opens no menu.
        QMouseEvent empty(QEvent::MouseButtonPress, QPoint(5, 2000), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(p->decoderTree()->viewport(), &empty);
        QVERIFY(offered.isEmpty());
    }

    // Pins down how literal the name check is: the empty string and an exact match are refused,
    // while spaces alone, another case and a trailing space count as new names. A null warning
    // means that no question is expected.
    void nameDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("warning");
        QTest::newRow("new name") << "Evening" << true << QString();
        QTest::newRow("empty") << "" << false << "Scheme name can't be empty";
        QTest::newRow("existing") << "Day" << false << "Scheme name has existing";
        QTest::newRow("spaces only") << "   " << true << QString();
        QTest::newRow("other case") << "day" << true << QString();
        QTest::newRow("trailing space") << "Day " << true << QString();
    }

    // A refused name leaves the dialog open with its result not Accepted, so result and visibility
    // are checked as opposites. This is why the dialog is shown before accept() is called.
    void nameDialog()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QString, warning);
        auto p = page(doc("<PROGRAM id=\"1\" name=\"Day\" used=\"1\" />"));
        CInputDialog dialog(p.get());
        // The page holds one scheme, "Day", which is the name that the "existing" row collides
        // with.
        dialog.setOpener(p.get());
        QCOMPARE(dialog.objectName(), QStringLiteral("BoxDialog_CInputDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Scheme"));
        dialog.lineEdit()->setText(name);
        dialog.show();
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        if (warning.isEmpty()) {
            QVERIFY(m_asked.isEmpty());
        } else {
            QCOMPARE(m_asked.size(), 1);
            QCOMPARE(m_asked.first().strTitle, QStringLiteral("Prompt"));
            QCOMPARE(m_asked.first().strText, warning);
        }
    }

    void nameDialogKeepsCharactersOut()
    {
        CInputDialog dialog(nullptr);
        dialog.show();
        // Nine special characters stand between ten letters, so the remaining text shows both that
        // they are dropped and that the letters around them survive. The filter acts on key
        // presses, which insert() below doesn't produce.
        QTest::keyClicks(dialog.lineEdit(), QStringLiteral("a\"b*c/d:e<f>g?h\\i|j"));
        QCOMPARE(dialog.lineEdit()->text(), QStringLiteral("abcdefghij"));
        dialog.lineEdit()->insert(QStringLiteral("/:")); // pasted text keeps them
        QCOMPARE(dialog.lineEdit()->text(), QStringLiteral("abcdefghij/:"));
    }

    // The keypad's "*" and "/" are kept out too: keys as the X server delivers them, with the keypad's
    // key codes.
    void nameDialogKeepsKeypadCharactersOut()
    {
        KestoTest::ServerKeyboard keys;
        QVERIFY(keys.isValid());
        CInputDialog dialog(nullptr);
        dialog.show();
        const KestoTest::ServerHold hold; // the dialog stays active until the keys went through
        // activate() and click() return an empty string on success and otherwise a text, which
        // QVERIFY2 prints as the reason.
        const QString inactive = keys.activate(&dialog);
        QVERIFY2(inactive.isEmpty(), qPrintable(inactive));
        dialog.lineEdit()->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.lineEdit()));
        // The letters around the keypad keys prove that input arrives; without them an empty field
        // could also mean that no key was delivered.
        for (xcb_keysym_t key : {KestoTest::XKey_a, KestoTest::XKey_KeypadMultiply, KestoTest::XKey_b,
                                 KestoTest::XKey_KeypadDivide, KestoTest::XKey_c}) {
            const QString failed = keys.click(&dialog, key);
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        }
        QCOMPARE(dialog.lineEdit()->text(), QStringLiteral("abc"));
    }

    // A cancelled dialog still returns the typed text, neither the initial "x" nor an empty
    // string, so callers have to go by ok.
    void nameDialogCancel()
    {
        m_acceptName = false;
        m_typedName = QStringLiteral("Typed");
        // Starts as true, so that false afterwards proves getText() wrote it.
        bool ok = true;
        const QString text = CInputDialog::getText(nullptr, QStringLiteral("T"), QStringLiteral("L"), QLineEdit::Normal,
                                                   QStringLiteral("x"), &ok);
        QVERIFY(!ok);
        QCOMPARE(text, QStringLiteral("Typed"));
    }

    void channelPanelShowsItsFormOnly()
    {
        auto p = page();
        p->onShowDigiChlCfg(m_decoder);
        CDigiChannelCfgPanel* panel = p->channelPanel();
        QVERIFY(panel && panel->isVisible());
        // The panel was opened with the decoder's id, yet reports 0: it shows its form without
        // taking on a device.
        QCOMPARE(panel->decoder(), 0L);
        QCOMPARE(panel->m_cmbLinkMode->count(), 2);
        QCOMPARE(panel->m_cmbLinkMode->itemText(1), QStringLiteral("Multiple"));
        QCOMPARE(panel->m_channelList->headerItem()->text(1), QStringLiteral("ConfigureName"));
        QVERIFY(!panel->m_ckbTimeSyn->isVisibleTo(panel));
        QCOMPARE(panel->m_sbTourTime->minimum(), 10);
        QCOMPARE(panel->m_sbTourTime->maximum(), 600);
        // Values beyond the range are pulled to the nearest limit: 5 becomes 10 and 601 becomes
        // 600.
        panel->m_sbTourTime->setValue(5);
        QCOMPARE(panel->m_sbTourTime->value(), 10);
        panel->m_sbTourTime->setValue(601);
        QCOMPARE(panel->m_sbTourTime->value(), 600);

        std::unique_ptr<QMimeData> data(new QMimeData);
        // The list's format with no bytes in it: the drop is accepted by its type, but there is no
        // row to add.
        data->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel->m_channelList->viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so that an accepted drop can only be the list's doing.
        drop.setAccepted(false);
        QCoreApplication::sendEvent(panel->m_channelList->viewport(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(panel->m_channelList->topLevelItemCount(), 0);
        // Pressing these buttons on the empty form must neither close the panel nor add a row.
        for (QToolButton* b : {panel->m_btnSave, panel->m_btnUpdate, panel->m_btnInsert, panel->m_btnDelete}) {
            b->click();
            QVERIFY(panel->isVisible());
            QCOMPARE(panel->m_channelList->topLevelItemCount(), 0);
        }

        // Hidden with the page, back with it.
        p->hide();
        QVERIFY(!panel->isVisible());
        p->show();
        QVERIFY(panel->isVisible());
        panel->m_btnClose->click();
        QVERIFY(!panel->isVisible());
    }

private:
    // Installs the shared answer to the name dialog. It reads the members when a dialog runs, so
    // setting them later in a test still takes effect.
    void installNameSeam()
    {
        CSeams::get().runDialog = [this](QDialog* dialog) {
            auto* d = qobject_cast<CInputDialog*>(dialog);
            // Dialogs of another type are ended with 0, the value of QDialog::Rejected.
            if (!d)
                return 0;
            // The text is set before the choice between reject and accept, which
            // nameDialogCancel() relies on.
            if (!m_typedName.isNull())
                d->lineEdit()->setText(m_typedName);
            if (!m_acceptName) {
                d->reject();
                return 0;
            }
            // accept() can refuse the name, so the dialog's own result is returned rather than a
            // fixed Accepted.
            d->accept();
            return d->result();
        };
    }
};

// The .moc include has to follow the class, because a Q_OBJECT class defined in a source file
// needs its generated code compiled in the same unit.
KESTO_TEST(TstDecoderPage)
#include "tst_decoderpage.moc"
