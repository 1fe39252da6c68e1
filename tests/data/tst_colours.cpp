/*
 * Checks how colours pass between text, numbers, names and QColor. One table drives the text
 * conversion, each row giving an input, whether it must convert and the number expected; the other
 * tests hold the colour names and the byte order of a number against values written out here.
 * Identifiers such as clRed belong to the text conversion and names such as Red to the name
 * lookup, and neither lookup takes the other's form. The tests share no state, so their order does
 * not matter.
 */
#include "data/Colours.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

class TestColours : public QObject
{
    Q_OBJECT

private slots:
    void convertsText_data();
    void convertsText();
    void namesAreExactAndComplete();
    void colourNumbersPaint();
};

void TestColours::convertsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("colour");

    QTest::newRow("decimal red") << "255" << true << int(Colours::clRed);
    QTest::newRow("decimal zero") << "0" << true << int(Colours::clBlack);
    QTest::newRow("plus sign") << "+12" << true << 12;
    // -16777201 is 15 - 16777216, which as 32 bits reads FF00000F, the number the hex system
    // colour row below spells out.
    QTest::newRow("negative is a system colour") << "-16777201" << true << int(Colours::clBtnFace);
    // 15793151 is F0FBFF in hex: blue 240, green 251, red 255.
    QTest::newRow("cream as written") << "15793151" << true << int(Colours::clCream);
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // Built by subtraction because 2147483648, without its sign, does not fit an int.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("too small") << "-2147483649" << false << 0;
    QTest::newRow("hex") << "$FF" << true << int(Colours::clRed);
    QTest::newRow("hex with leading zeros") << "$0000FF" << true << int(Colours::clRed);
    QTest::newRow("hex blue, lower case") << "$ff0000" << true << int(Colours::clBlue);
    QTest::newRow("hex system colour") << "$FF00000F" << true << int(Colours::clBtnFace);
    // The 32 bits are read as a signed number, hence -1 and not an overflow; a 33rd bit, as in the
    // next row, is refused.
    QTest::newRow("hex all 32 bits") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex over 32 bits") << "$100000000" << false << 0;
    QTest::newRow("dollar alone") << "$" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("C hex is not the toolkit's") << "0x10" << false << 0;
    QTest::newRow("identifier") << "clRed" << true << int(Colours::clRed);
    QTest::newRow("system identifier") << "clBtnFace" << true << int(Colours::clBtnFace);
    QTest::newRow("cream identifier") << "clCream" << true << int(Colours::clCream);
    QTest::newRow("tooltip identifier") << "clInfoBk" << true << int(Colours::clInfoBk);
    QTest::newRow("identifiers ignore case, as the toolkit's do") << "CLYELLOW" << true << int(Colours::clYellow);
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("name without cl") << "red" << false << 0;
    QTest::newRow("a text colour name is no identifier") << "Red" << false << 0;
    QTest::newRow("trailing letters") << "12abc" << false << 0;
    QTest::newRow("leading space") << " 12" << false << 0;
    QTest::newRow("trailing space") << "12 " << false << 0;
    QTest::newRow("space in identifier") << "clRed " << false << 0;
    // Arabic-Indic one and two: QChar::isDigit accepts them, so a check built on it would let them
    // through.
    QTest::newRow("digits of another script") << QString::fromUtf8("\u0661\u0662") << false << 0;
}

void TestColours::convertsText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, colour);

    QString error;
    const std::optional<TColor> converted = Colours::fromText(text, &error);
    QCOMPARE(converted.has_value(), ok);
    if (ok) {
        QCOMPARE(*converted, colour);
        QVERIFY(error.isEmpty());
    } else {
        // The message quotes the input unchanged, blanks included. The colour column is not looked
        // at for a refused text; its 0 only fills the row.
        QCOMPARE(error, QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

void TestColours::namesAreExactAndComplete()
{
    // Kept in the order names() must return, since the names gathered from it are compared with
    // that list as a whole.
    const QList<QPair<QString, QColor>> table{ { "Aqua", QColor(0, 255, 255) }, { "Black", QColor(0, 0, 0) },
        { "Blue", QColor(0, 0, 255) }, { "Fuchsia", QColor(255, 0, 255) }, { "Green", QColor(0, 128, 0) },
        { "Grey", QColor(128, 128, 128) }, { "Lime", QColor(0, 255, 0) }, { "Maroon", QColor(128, 0, 0) },
        { "Navy", QColor(0, 0, 128) }, { "Olive", QColor(128, 128, 0) }, { "Purple", QColor(128, 0, 128) },
        { "Red", QColor(255, 0, 0) }, { "Silver", QColor(192, 192, 192) }, { "Teal", QColor(0, 128, 128) },
        { "Yellow", QColor(255, 255, 0) } };
    QStringList expectedNames;
    for (const auto& [name, colour] : table) {
        expectedNames << name;
        const std::optional<TColor> found = Colours::fromName(name);
        QVERIFY2(found.has_value(), qPrintable(name));
        QCOMPARE(Colours::toQColor(*found), colour);
    }
    QCOMPARE(Colours::names(), expectedNames);

    // Letter case does not count; spelling, spaces and other names do.
    for (const auto& [written, colour] : QList<QPair<const char*, TColor>>{
             { "grey", Colours::clGray }, { "RED", Colours::clRed }, { "nAVY", Colours::clNavy } })
        QCOMPARE(Colours::fromName(QString::fromLatin1(written)), std::optional<TColor>(colour));
    // Gray fails although the constant is clGray: the lookup knows only the spelling Grey.
    for (const char* other : { "Gray", "Black ", "", "clRed", "White" })
        QVERIFY2(!Colours::fromName(QString::fromLatin1(other)).has_value(), other);
}

void TestColours::colourNumbersPaint()
{
    // Red lives in the lowest byte, blue in the third.
    QCOMPARE(Colours::toQColor(0x00030201), QColor(1, 2, 3));
    // 1 + 2 * 256 + 3 * 65536 = 197121. QRgb has the opposite order, with red in the third byte.
    QCOMPARE(Colours::fromQColor(QColor(1, 2, 3)), 0x00030201);
    // System colours paint what the palette says today and stay system colours.
    const QPalette palette = QGuiApplication::palette();
    QVERIFY(Colours::isSystem(Colours::clBtnFace));
    QVERIFY(!Colours::isSystem(Colours::clCream));
    // The expected colours are read from the palette and not fixed, so they follow the theme the
    // test runs under.
    QCOMPARE(Colours::toQColor(Colours::clBtnFace), palette.color(QPalette::Button));
    QCOMPARE(Colours::toQColor(Colours::clWindow), palette.color(QPalette::Base));
    QCOMPARE(Colours::toQColor(Colours::clWindowText), palette.color(QPalette::Text));
    QCOMPARE(Colours::toQColor(Colours::clInfoBk), palette.color(QPalette::ToolTipBase));
}

// The palette needs a GUI application object, which this main creates before the tests run.
QTEST_MAIN(TestColours)
#include "tst_colours.moc"
