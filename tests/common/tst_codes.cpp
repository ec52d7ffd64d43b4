/*
 * Pins the numbers behind the drawing codes and a few colour and font constants, so that a change
 * to one of them fails here. The codes go through one table: codes_data() adds a row per constant
 * with the number it must equal, and codes() runs once for each row and compares the pair. The
 * remaining tests use no table and compare their constants directly.
 */
#include "common/gui/fillcolor.h"
#include "common/resources.h"

#include <QTest>

class TestCodes : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void colours();
    void font();
};

void TestCodes::codes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("value");
    QTest::newRow("acRed") << acRed << 1;
    QTest::newRow("acYellow") << acYellow << 2;
    QTest::newRow("acGreen") << acGreen << 3;
    QTest::newRow("acCyan") << acCyan << 4;
    QTest::newRow("acBlue") << acBlue << 5;
    QTest::newRow("acMagenta") << acMagenta << 6;
    QTest::newRow("acWhite") << acWhite << 7;
    QTest::newRow("acDarkGray") << acDarkGray << 8;
    QTest::newRow("acGray") << acGray << 9;
    // The alignment codes start again at 0, so equal numbers occur in several groups and the row
    // name tells them apart.
    QTest::newRow("acHorizontalAlignmentLeft") << acHorizontalAlignmentLeft << 0;
    QTest::newRow("acHorizontalAlignmentCenter") << acHorizontalAlignmentCenter << 1;
    QTest::newRow("acHorizontalAlignmentRight") << acHorizontalAlignmentRight << 2;
    QTest::newRow("acVerticalAlignmentBottom") << acVerticalAlignmentBottom << 0;
    QTest::newRow("acVerticalAlignmentMiddle") << acVerticalAlignmentMiddle << 1;
    QTest::newRow("acVerticalAlignmentTop") << acVerticalAlignmentTop << 2;
    QTest::newRow("STD_LINE_NO") << STD_LINE_NO << 0;
    QTest::newRow("STD_LINE_HT") << STD_LINE_HT << 1;
    QTest::newRow("STD_LINE_VR") << STD_LINE_VR << 2;
    QTest::newRow("STD_LINE_HB") << STD_LINE_HB << 4;
    QTest::newRow("STD_LINE_VL") << STD_LINE_VL << 8;
    QTest::newRow("STD_TB_ALIGNRIGHT") << STD_TB_ALIGNRIGHT << 0;
    QTest::newRow("STD_TB_ALIGNBOTTOM") << STD_TB_ALIGNBOTTOM << 1;
    QTest::newRow("STD_TB_ALIGNBOTTOMRIGHT") << STD_TB_ALIGNBOTTOMRIGHT << 2;
    QTest::newRow("STD_TB_ALIGNBOTTOMLEFT") << STD_TB_ALIGNBOTTOMLEFT << 3;
    // The cast is needed because the column is declared as int: a row refuses a value of another
    // type, here Qt::PenStyle, when the test runs.
    QTest::newRow("noLine") << noLine << int(Qt::NoPen);
    QTest::newRow("solidLine") << solidLine << int(Qt::SolidLine);
    QTest::newRow("dashLine") << dashLine << int(Qt::DashLine);
    QTest::newRow("dotLine") << dotLine << int(Qt::DotLine);
    QTest::newRow("dashDotLine") << dashDotLine << int(Qt::DashDotLine);
    QTest::newRow("dashDotDotLine") << dashDotDotLine << int(Qt::DashDotDotLine);
}

void TestCodes::codes()
{
    QFETCH(int, code);
    QFETCH(int, value);
    QCOMPARE(code, value);
}

void TestCodes::colours()
{
    QCOMPARE(GRID_FCOLOR, Qt::gray);
    QCOMPARE(FILL_BCOLOR, QColor(142, 155, 207, 100));
    // Alpha runs from 0 to 255, so 100 is about 39 percent opacity.
    QCOMPARE(FILL_BCOLOR.alpha(), 100);
}

void TestCodes::font()
{
    QCOMPARE(THAI_FONT_NAME, QStringLiteral("Arial"));
    QCOMPARE(THAI_FONT_SIZE, 12);
}

QTEST_GUILESS_MAIN(TestCodes)
#include "tst_codes.moc"
