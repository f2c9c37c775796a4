// The channel row of the device trees against a plain QStandardItem set up with the same roles: the
// same data, flags and check behaviour, and the same change reports from the model.
#include "testregistry.h"

#include "models/cchannelitem.h"
#include "models/cmodelmanager.h"

#include <QColor>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTest>

namespace {

using ChannelMM = CModelManager;

// A channel row as the device trees made it from plain items.
QStandardItem* plainChannelRow(const QIcon& icon, const QString& text, int nChannel, int nDeviceID)
{
    // Roles that are not set here (stream, vendor, playing, name) stay empty, so the tests expect
    // an invalid value for them from both kinds of row.
    auto* channel = new QStandardItem(icon, text);
    channel->setToolTip(text);
    channel->setData(ChannelMM::Kind_Channel, ChannelMM::Role_Kind);
    channel->setData(0, ChannelMM::Role_IsIPC);
    channel->setData(1, ChannelMM::Role_HasSource);
    channel->setData(nChannel, ChannelMM::Role_ID);
    // The device number goes under Role_Online. CChannelItem has to put its fourth argument under
    // the same role, so 17 is read back there from both rows.
    channel->setData(nDeviceID, ChannelMM::Role_Online);
    // A QStandardItem is editable by default. If only one of the two rows dropped this flag, the
    // flag comparison would fail.
    channel->setEditable(false);
    channel->setSelectable(true);
    return channel;
}

} // namespace

// Each test builds its own Pair, so a change made in one test cannot reach the next; only the icon
// is shared. A slot ending in _data supplies the rows for the slot of the same name.
class TestChannelItem : public QObject
{
    Q_OBJECT

    QIcon m_icon;

    // Both kinds of row under a device of their own model.
    struct Pair {
        QStandardItemModel plainModel;
        QStandardItemModel channelModel;
        // Not owned: once appended, the items belong to the models above and are deleted with
        // them.
        QStandardItem* plain = nullptr;
        QStandardItem* channel = nullptr;
    };

    void makePair(Pair& p, bool bCheckable)
    {
        p.plain = plainChannelRow(m_icon, "Channel3", 2, 17);
        p.channel = new CChannelItem(m_icon, "Channel3", 2, 17);
        // Making an item checkable also gives it an unchecked state when it has none, so both rows
        // then carry a value under CheckStateRole.
        for (QStandardItem* item : {p.plain, p.channel})
            if (bCheckable)
                item->setCheckable(true);
        p.plainModel.appendRow(new QStandardItem("device"));
        p.plainModel.item(0)->appendRow(p.plain);
        p.channelModel.appendRow(new QStandardItem("device"));
        p.channelModel.item(0)->appendRow(p.channel);
    }

private slots:
    void initTestCase()
    {
        // A pixmap needs the running GUI application, so the icon is made here and not with the
        // member. It must not be empty, because empty icons all have the cache key 0 and a lost
        // icon would go unnoticed.
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        m_icon = QIcon(pixmap);
    }

    void sameDataAndFlags_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::newRow("tree") << false;
        QTest::newRow("check tree") << true;
    }

    void sameDataAndFlags()
    {
        QFETCH(bool, checkable);
        Pair p;
        makePair(p, checkable);
        QCOMPARE(p.channel->flags(), p.plain->flags());
        // Compared with a fixed number, as the plain row has the type of QStandardItem and must
        // differ here.
        QCOMPARE(p.channel->type(), int(QStandardItem::UserType + 1));
        // The inner index is the device at the top level, the outer one its first child, the
        // channel.
        const QModelIndex plainAt = p.plainModel.index(0, 0, p.plainModel.index(0, 0));
        const QModelIndex channelAt = p.channelModel.index(0, 0, p.channelModel.index(0, 0));
        QCOMPARE(p.channelModel.flags(channelAt), p.plainModel.flags(plainAt));
        for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::ToolTipRole), int(Qt::CheckStateRole),
                         int(ChannelMM::Role_Kind), int(ChannelMM::Role_IsIPC), int(ChannelMM::Role_HasSource),
                         int(ChannelMM::Role_ID), int(ChannelMM::Role_Online), int(ChannelMM::Role_Stream),
                         int(ChannelMM::Role_Vendor), int(ChannelMM::Role_Playing), int(ChannelMM::Role_Name)})
            QCOMPARE(channelAt.data(role), plainAt.data(role));
        // QIcon has no equality operator, so the cache key stands in for it; copies of one icon
        // share the key.
        QCOMPARE(channelAt.data(Qt::DecorationRole).value<QIcon>().cacheKey(), m_icon.cacheKey());
    }

    // Each change through the item or through the model: the same value read back and the same
    // reports (the changed roles, then itemChanged), none when the value is unchanged.
    void sameChangeReports_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("throughModel");
        QTest::newRow("text") << int(Qt::DisplayRole) << QVariant("Gate") << false;
        QTest::newRow("text by edit role") << int(Qt::EditRole) << QVariant("Gate") << true;
        QTest::newRow("tooltip") << int(Qt::ToolTipRole) << QVariant("Gate") << false;
        // This row needs the checkable pair: the state starts as unchecked, so checked is a real
        // change.
        QTest::newRow("check state") << int(Qt::CheckStateRole) << QVariant(int(Qt::Checked)) << true;
        QTest::newRow("online") << int(ChannelMM::Role_Online) << QVariant(18) << false;
        QTest::newRow("playing") << int(ChannelMM::Role_Playing) << QVariant(1) << false;
        QTest::newRow("stream") << int(ChannelMM::Role_Stream) << QVariant(2) << true;
        QTest::newRow("role kept by the base") << int(ChannelMM::Role_Name) << QVariant("Gate") << false;
        // This row and the next two give a role a value of another type than the row was built
        // with. The item has to return what it was given: a colour set as decoration must come
        // back as that colour, not as an icon.
        QTest::newRow("number of another type") << int(ChannelMM::Role_Online) << QVariant(qlonglong(18)) << false;
        QTest::newRow("text of another type") << int(Qt::DisplayRole) << QVariant(42) << true;
        QTest::newRow("icon of another type") << int(Qt::DecorationRole) << QVariant(QColor(Qt::blue)) << false;
        // An invalid QVariant takes the role away, and reading it afterwards must give an invalid
        // value again.
        QTest::newRow("role removed") << int(ChannelMM::Role_HasSource) << QVariant() << false;
        QTest::newRow("text removed") << int(Qt::ToolTipRole) << QVariant() << true;
    }

    void sameChangeReports()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(bool, throughModel);
        Pair p;
        makePair(p, true);
        // Index 0 is the plain row, index 1 the channel row. The plain row runs first and its
        // reports are the reference.
        QVector<int> roles[2];
        QStringList logs[2];
        QStandardItemModel* models[2] = {&p.plainModel, &p.channelModel};
        QStandardItem* items[2] = {p.plain, p.channel};
        for (int k = 0; k < 2; ++k) {
            // What the model reported, in order.
            QStringList log;
            // Context object of both connections. Declared after the log, it is destroyed first,
            // which disconnects the lambdas before the log they write to is gone.
            QObject guard;
            connect(models[k], &QAbstractItemModel::dataChanged, &guard,
                    [&, k](const QModelIndex& from, const QModelIndex& to, const QVector<int>& changed) {
                        log << (from == items[k]->index() && to == from ? "dataChanged" : "dataChanged elsewhere");
                        roles[k] = changed;
                    });
            connect(models[k], &QStandardItemModel::itemChanged, &guard, [&, k](QStandardItem* item) {
                log << (item == items[k] ? "itemChanged" : "itemChanged elsewhere");
            });
            for (int pass = 0; pass < 2; ++pass) { // the second time the value is unchanged
                // The model's setData has to return true on the second pass too, although nothing
                // changes then.
                if (throughModel)
                    QVERIFY(models[k]->setData(items[k]->index(), value, role));
                else
                    items[k]->setData(value, role);
            }
            QCOMPARE(items[k]->data(role), value);
            // One change: the model's own itemChanged (connected first) and dataChanged, nothing for the
            // unchanged value; a removal is reported each time.
            QCOMPARE(log.size(), value.isValid() ? 2 : 4);
            // With two entries for a valid value, this leaves exactly one of each kind, and an
            // "elsewhere" entry fails the test.
            QVERIFY(log.contains("dataChanged") && log.contains("itemChanged"));
            logs[k] = log;
        }
        QCOMPARE(logs[1], logs[0]);
        // Holds the roles of the last report only, so for a removal those of the second pass.
        QCOMPARE(roles[1], roles[0]);
    }

    void cloneKeepsTheRoles()
    {
        CChannelItem channel(m_icon, "Channel1", 0, 5);
        // Vendor and name are set after construction, so the copy must also carry values that the
        // constructor never received.
        channel.setData(3, ChannelMM::Role_Vendor);
        channel.setData("named", ChannelMM::Role_Name);
        // The caller owns a clone. A clone made by the base class would be a plain QStandardItem,
        // which the type comparison below would catch.
        QScopedPointer<QStandardItem> copy(channel.clone());
        QCOMPARE(copy->type(), channel.type());
        for (int role : {int(Qt::DisplayRole), int(ChannelMM::Role_Kind), int(ChannelMM::Role_Online),
                         int(ChannelMM::Role_Vendor), int(ChannelMM::Role_Name)})
            QCOMPARE(copy->data(role), channel.data(role));
    }
};

KESTO_TEST(TestChannelItem)
#include "tst_channelitem.moc"
