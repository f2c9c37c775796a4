// The eliding label of the video windows' title bars: in a crowded row it gives its width to the
// widgets beside it and writes its text cut with an ellipsis, keeping the whole text as its text.
#include "testregistry.h"

#include "widgets/celidedlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestElidedLabel : public QObject
{
    Q_OBJECT

    static const char* const kLook;

    // What a plain label of the same size and look paints with that text.
    static QImage plainPainting(const CElidedLabel& label, const QString& text)
    {
        QLabel plain(text);
        plain.setFont(label.font());
        plain.setStyleSheet(QLatin1String(kLook));
        plain.setAlignment(label.alignment());
        plain.resize(label.size());
        return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void givesWayInARow_data()
    {
        QTest::addColumn<int>("rowWidth");
        QTest::addColumn<bool>("cut");
        QTest::newRow("room for the whole title") << 400 << false;
        QTest::newRow("a crowded row") << 180 << true;
        QTest::newRow("room for little more than the ellipsis") << 140 << true;
    }
    void givesWayInARow()
    {
        QFETCH(int, rowWidth);
        QFETCH(bool, cut);
        const QString title = QStringLiteral("Front Office DVR_CH01");
        QWidget row;
        row.setStyleSheet(QLatin1String(kLook));
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* label = new CElidedLabel(&row);
        label->setText(title);
        auto* button = new QPushButton(QStringLiteral("Original"), &row);
        button->setFixedWidth(120);
        layout->addWidget(label);
        layout->addWidget(button);
        row.setFixedWidth(rowWidth);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row, kWaitMs));

        // The button keeps its place whole; the label takes the rest, and its text stays whole.
        QCOMPARE(button->geometry().right(), rowWidth - 1);
        QCOMPARE(label->width(), rowWidth - 120);
        QCOMPARE(label->text(), title);
        const QString shown = label->fontMetrics().elidedText(title, Qt::ElideRight, label->contentsRect().width());
        QCOMPARE(shown != title, cut);
        QCOMPARE(label->grab().toImage().convertToFormat(QImage::Format_RGB32), plainPainting(*label, shown));
    }

    // However short the room, the label asks for no more than an ellipsis, and as much height as a
    // plain label.
    void asksForAnEllipsis()
    {
        CElidedLabel label;
        label.setText(QStringLiteral("A title much longer than any window of a split of 25 is wide"));
        QLabel plain(label.text());
        QVERIFY(label.minimumSizeHint().width() <= label.fontMetrics().horizontalAdvance(QChar(0x2026)));
        QCOMPARE(label.minimumSizeHint().height(), plain.minimumSizeHint().height());
        QCOMPARE(label.sizeHint(), plain.sizeHint());
    }
};

// The look of the video windows' titles, on a black strip.
const char* const TestElidedLabel::kLook = "QLabel{color:white;background:black}";

KESTO_TEST(TestElidedLabel)
#include "tst_elidedlabel.moc"
