/*
 * Runs a row rename in a tree view through the delegate's line edit, once confirmed with Return
 * and once dropped with Escape. Both edits share one counter of closed editors, so the second wait
 * expects 2.
 */
#include "testregistry.h"

#include "widgets/citemdevicenamedelegate.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

class TestItemDeviceNameDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editsTheNameOfTheRow()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem("Tour List"));
        model.appendRow(new QStandardItem("Night rounds"));
        QTreeView view;
        auto* delegate = new CItemDeviceNameDelegate(&view);
        view.setItemDelegate(delegate);
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, kWaitMs));

        const QModelIndex index = model.index(1, 0);
        int closed = 0;
        connect(delegate, &QAbstractItemDelegate::closeEditor, this, [&closed] { ++closed; });
        view.edit(index);
        auto* editor = view.findChild<QLineEdit*>();
        QVERIFY(editor);
        // The placeholder holds the row number, while the text holds the current name.
        QCOMPARE(editor->placeholderText(), QString("1"));
        QCOMPARE(editor->text(), QString("Night rounds"));
        QCOMPARE(editor->geometry(), view.visualRect(index));

        editor->setText("Day rounds");
        QTest::keyClick(editor, Qt::Key_Return);
        // Closing may happen after the key event returns, so the model is read only once the
        // counter has moved.
        QTRY_COMPARE_WITH_TIMEOUT(closed, 1, 5000);
        QCOMPARE(model.item(1)->text(), QString("Day rounds"));

        // Escape leaves the name as it was.
        view.edit(model.index(0, 0));
        editor = view.findChild<QLineEdit*>();
        QVERIFY(editor);
        // Row 0 in the placeholder shows that the search found the new editor and not the one from
        // row 1.
        QCOMPARE(editor->placeholderText(), QString("0"));
        editor->setText("changed");
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(closed, 2, 5000);
        QCOMPARE(model.item(0)->text(), QString("Tour List"));
    }
};

KESTO_TEST(TestItemDeviceNameDelegate)
#include "tst_itemdevicenamedelegate.moc"
