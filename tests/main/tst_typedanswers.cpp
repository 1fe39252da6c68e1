// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed answers in Practice and Test: the typing box as the answer box, Enter checking the
// typed text, the verdict and the marked answer, scoring through the answer buttons' path, the
// key that goes on, and the typing box's Regular-mode text kept aside meanwhile.
#include "StudyModes.h"
#include "app/Platform.h"
#include "data/Random.h"
#include "main/TForm3.h"
#include "support/TestSupport.h"
#include "ui_TForm3.h"

#include <QAccessible>
#include <QTest>
#include <QTextBlock>

using namespace StudyModes;
using TestSupport::Program;

namespace {
// Each source holds two items with one answer, so whichever is asked, the answer is known.
const QByteArray Vocabulary = "*Horse\r\nHorse*i3ppov\r\nSteed*i3ppov\r\n"
                              "*White\r\nWhite*leuko&v\r\nPale*leuko&v\r\n"
                              "*Save\r\nSave*sw&|zw\r\nRescue*sw&|zw\r\n"
                              "*Said\r\nI said*ei]pon, ei]pa\r\nI spoke*ei]pon, ei]pa\r\n"
                              "*Athenians\r\nAthenians*0Aqhnai=oi\r\nMen of Athens*0Aqhnai=oi\r\n"
                              "*Mild\r\nMild*prau5v\r\nGentle*prau5v\r\n"
                              "*Judge\r\nthe judge*krith&v\r\nA judge*krith&v\r\n";

// The bottom box as the user sees it: text in the marking colour in { }, underlined in [ ].
QString markedInBox()
{
    QString out;
    QString open;
    for (QTextBlock block = ui().Red_Gk->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool coloured = format.hasProperty(QTextFormat::ForegroundBrush)
                && format.foreground().color() == QColor(255, 0, 0);
            if (!coloured)
                out += fragment.text();
            else if (format.fontUnderline())
                out += "[" + fragment.text() + "]";
            else
                out += "{" + fragment.text() + "}";
        }
    }
    return out;
}

void type(const QString& text)
{
    QTest::keyClicks(ui().RedSPIonic, text);
}

void enter()
{
    QTest::keyClick(ui().RedSPIonic, Qt::Key_Return);
}

void startWithTypedAnswers(const QString& mode)
{
    Form1->TypeAnswers = true;
    if (mode == "Test")
        ui().EdtTestQ->setText("2");
    chooseMode(mode);
}

QString verdictShown()
{
    return ui().Lbl_verdict->text();
}
} // namespace

class TestTypedAnswers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answerBoxReplacesTheButtons_data();
    void answerBoxReplacesTheButtons();
    void verdictsAndScoring_data();
    void verdictsAndScoring();
    void englishAnswerWithGreekOnTop();
    void unicodeFromAGreekKeyboard();
    void keyboardAlonePractisesARound();
    void regularTextIsSetAsideAndRestored_data();
    void regularTextIsSetAsideAndRestored();
    void escWhileAnAnswerWaits();
    void verdictIsReadableThroughAccessibility();

private:
    std::unique_ptr<Program> m_program;
};

void TestTypedAnswers::init()
{
    Random::seed(11);
    m_program = TestSupport::startShown(Vocabulary);
    QVERIFY(m_program);
    Platform::Testing::reset();
}

void TestTypedAnswers::cleanup()
{
    Platform::Testing::setWhileShown(nullptr);
    m_program.reset();
}

void TestTypedAnswers::answerBoxReplacesTheButtons_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("byTestBox"); // a test started by Enter in the test-question box
    QTest::newRow("practice") << "Practice" << false;
    QTest::newRow("test") << "Test" << false;
    QTest::newRow("test by Enter") << "Test" << true;
}

void TestTypedAnswers::answerBoxReplacesTheButtons()
{
    QFETCH(QString, mode);
    QFETCH(bool, byTestBox);

    choose("Horse");
    Form1->TypeAnswers = true;
    if (byTestBox) {
        ui().EdtTestQ->setText("2");
        ui().EdtTestQ->setFocus();
        QTest::keyClick(ui().EdtTestQ, Qt::Key_Return);
    } else {
        startWithTypedAnswers(mode);
    }
    QCOMPARE(Form1->CurrentMode(), mode);
    QVERIFY(Form1->AnswerBoxInUse());
    // Enabled, empty, labelled, and where the focus would have gone to Next or the panel.
    QVERIFY(ui().RedSPIonic->isEnabled());
    QVERIFY(ui().RedSPIonic->toPlainText().isEmpty());
    QCOMPARE(QApplication::focusWidget(), ui().RedSPIonic);
    QVERIFY(!ui().Lbl_answer->isHidden());
    QCOMPARE(ui().Lbl_answer->text(), QStringLiteral("Type the answer in Greek, then press Enter"));
    QVERIFY(ui().Edt_search->isHidden());
    QVERIFY(!ui().Panel->isHidden());
    // The typing box's font buttons and label stay as the Parts leave them.
    QVERIFY(!ui().BtnUp->isEnabled());
    QVERIFY(ui().Lbl_GkEditor->isHidden());

    // A click on the top box sends the focus back to the answer box, not to Next.
    ui().Btn_oops->setFocus();
    QTest::mouseClick(ui().Red_Eng->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ui().RedSPIonic);

    QTest::keyClick(ui().RedSPIonic, Qt::Key_Escape);
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    QVERIFY(!Form1->AnswerBoxInUse());
    QVERIFY(ui().Lbl_answer->isHidden());
    QVERIFY(ui().Lbl_verdict->isHidden());
    QVERIFY(!ui().Edt_search->isHidden());
    QVERIFY(!ui().Btn_search->isHidden());
    QVERIFY(!ui().ChkWholeWord->isHidden());
}

void TestTypedAnswers::verdictsAndScoring_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("accentsCount");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("countsRight");
    QTest::addColumn<QString>("shown"); // the answer in view while it waits for a key; empty: no wait

    for (const QString mode : { "Practice", "Test" }) {
        auto row = [&mode](const char* name) -> QTestData& { return QTest::newRow(qPrintable(mode + ": " + name)) << mode; };
        row("right") << "Horse" << true << "i3ppov"
                     << "right" << true << "";
        row("right, wide codes and final s") << "Horse" << true << "i#ppos"
                                             << "right" << true << "";
        row("accent, counted") << "White" << true << "leukov"
                               << "nearly right: accent" << false << "leuko{&}v";
        row("accent, not counted") << "White" << false << "leukov"
                                   << "nearly right: accent" << true << "leuko{&}v";
        row("breathing") << "Athenians" << true << "Aqhnai=oi"
                         << "nearly right: breathing" << false << "{0}Aqhnai=oi";
        row("iota subscript") << "Save" << false << "sw&zw"
                              << "nearly right: iota subscript" << true << "sw&{|}zw";
        row("diaeresis") << "Mild" << true << "prau/v"
                         << "nearly right: diaeresis" << false << "prau{5}v";
        row("second of two forms") << "Said" << true << "ei]pa"
                                   << "right" << true << "";
        row("wrong letter") << "Judge" << false << "krita&v"
                            << "wrong" << false << "krit[h&]v";
        row("nothing typed") << "Judge" << true << ""
                             << "wrong" << false << "krith&v";
    }
}

void TestTypedAnswers::verdictsAndScoring()
{
    QFETCH(QString, mode);
    QFETCH(QString, source);
    QFETCH(bool, accentsCount);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    QFETCH(bool, countsRight);
    QFETCH(QString, shown);

    choose(source);
    Form1->AccentsCount = accentsCount;
    startWithTypedAnswers(mode);
    const int asked = Form1->ItemNo;
    type(typed);
    enter();

    QCOMPARE(verdictShown(), verdict);
    if (!shown.isEmpty()) {
        // Not scored yet: the answer is in view with what differs marked, until a key.
        QCOMPARE(Form1->Total, 0);
        QVERIFY(ui().Panel->isHidden());
        QCOMPARE(markedInBox(), shown);
        QCOMPARE(ui().RedSPIonic->toPlainText(), typed);
        QTest::keyClick(ui().RedSPIonic, Qt::Key_Space);
    }
    // Scored as the answer buttons score, and the next question is up, its answer hidden.
    QCOMPARE(Form1->Total, 1);
    QCOMPARE(Form1->RightSoFar, countsRight ? 1 : 0);
    QCOMPARE(Form1->WrongSoFar, countsRight ? 0 : 1);
    QCOMPARE(ui().Pnl_right->text(), QString::number(Form1->RightSoFar));
    QVERIFY(Form1->ItemNo != asked); // the other item of the two
    QVERIFY(!ui().Panel->isHidden());
    QVERIFY(ui().RedSPIonic->toPlainText().isEmpty()); // the key that went on typed nothing
    QCOMPARE(markedInBox(), ui().Red_Gk->toPlainText());
    QCOMPARE(verdictShown(), verdict); // until the next answer is begun
    type("a");
    QCOMPARE(verdictShown(), QString());
}

void TestTypedAnswers::englishAnswerWithGreekOnTop()
{
    choose("Judge");
    const QString typingFamily = ui().RedSPIonic->font().family();
    ui().Check_top->setChecked(true);
    startWithTypedAnswers("Practice");
    QCOMPARE(ui().Lbl_answer->text(), QStringLiteral("Type the answer in English, then press Enter"));
    QCOMPARE(ui().RedSPIonic->font().family(), ui().Red_Gk->font().family()); // the English font
    QVERIFY(ui().RedSPIonic->font().family() != typingFamily);

    // Either item: "the judge" or "A judge"; the article and the case do not count.
    type("JUDGE.");
    enter();
    QCOMPARE(verdictShown(), QStringLiteral("right"));
    QCOMPARE(Form1->RightSoFar, 1);
    type("judges");
    enter();
    QCOMPARE(verdictShown(), QStringLiteral("wrong"));

    QTest::keyClick(ui().RedSPIonic, Qt::Key_Escape);
    QCOMPARE(ui().RedSPIonic->font().family(), typingFamily);
}

void TestTypedAnswers::unicodeFromAGreekKeyboard()
{
    choose("Horse");
    startWithTypedAnswers("Practice");
    // A Greek layout sends each letter as Unicode text; the box writes it in SPIonic.
    for (const QChar c : QStringLiteral("ἵππος"))
        QTest::sendKeyEvent(QTest::Click, ui().RedSPIonic, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(ui().RedSPIonic->toPlainText(), QStringLiteral("i3ppov"));
    enter();
    QCOMPARE(verdictShown(), QStringLiteral("right"));
}

void TestTypedAnswers::keyboardAlonePractisesARound()
{
    // A round of two by keys alone: one right, one wrong and gone on from; then the end-of-round
    // question, answered No, returns to Regular mode.
    choose("White");
    startWithTypedAnswers("Practice");
    Platform::Testing::setNextConfirm(false);
    type("leuko&v");
    enter();
    type("leuko&n");
    enter();
    QCOMPARE(verdictShown(), QStringLiteral("wrong"));
    QCOMPARE(markedInBox(), QStringLiteral("leuko&[v]"));
    QTest::keyClick(ui().RedSPIonic, Qt::Key_Return);
    QCOMPARE(Platform::Testing::shown().size(), 1);
    QCOMPARE(Platform::Testing::shown().first().text, QStringLiteral("You scored 50%. Another practice round?"));
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
}

void TestTypedAnswers::regularTextIsSetAsideAndRestored_data()
{
    QTest::addColumn<QString>("via"); // how Practice or Test ends
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Regular chosen") << "Regular";
    QTest::newRow("Practice, then Test, then Esc") << "Test";
    QTest::newRow("test result closed") << "Result";
    QTest::newRow("typed answers turned off, Practice chosen again, Esc") << "Off";
}

void TestTypedAnswers::regularTextIsSetAsideAndRestored()
{
    QFETCH(QString, via);

    choose("Horse");
    type("a)gge/llw");
    startWithTypedAnswers(via == "Result" ? "Test" : "Practice");
    QVERIFY(ui().RedSPIonic->toPlainText().isEmpty());
    type("i3pp");
    if (via == "Esc") {
        QTest::keyClick(ui().RedSPIonic, Qt::Key_Escape);
    } else if (via == "Regular") {
        chooseMode("Regular");
    } else if (via == "Off") {
        Form1->TypeAnswers = false;
        chooseMode("Practice");
        // A plain round: the box empty and disabled, the search row back.
        QVERIFY(!Form1->AnswerBoxInUse());
        QVERIFY(!ui().RedSPIonic->isEnabled());
        QVERIFY(ui().RedSPIonic->toPlainText().isEmpty());
        QVERIFY(!ui().Edt_search->isHidden());
        QVERIFY(ui().Lbl_answer->isHidden());
        QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    } else if (via == "Test") {
        startWithTypedAnswers("Test");
        QVERIFY(ui().RedSPIonic->toPlainText().isEmpty());
        type("i3pp");
        QTest::keyClick(ui().RedSPIonic, Qt::Key_Escape);
    } else {
        bool resultShown = false;
        for (int question = 1; question <= 2; ++question) {
            ui().RedSPIonic->clear();
            type("i3ppov");
            if (question == 2)
                onNextModal([](QDialog&) {}, &resultShown);
            enter();
        }
        QVERIFY(resultShown);
    }
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    QCOMPARE(ui().RedSPIonic->toPlainText(), QStringLiteral("a)gge/llw"));
    QVERIFY(ui().RedSPIonic->isEnabled());
}

void TestTypedAnswers::escWhileAnAnswerWaits()
{
    choose("White");
    startWithTypedAnswers("Test");
    type("leukov");
    enter();
    QVERIFY(Form1->AnswerAwaitsKey());
    QTest::keyClick(ui().RedSPIonic, Qt::Key_Escape);
    // The test is abandoned with the answer unscored; the next start waits for no key.
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    QVERIFY(!Form1->AnswerAwaitsKey());
    QCOMPARE(Form1->Total, 0);
    startWithTypedAnswers("Practice");
    QVERIFY(!Form1->AnswerAwaitsKey());
}

void TestTypedAnswers::verdictIsReadableThroughAccessibility()
{
    choose("White");
    startWithTypedAnswers("Practice");
    type("leukov");
    enter();
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(ui().Lbl_verdict);
    QVERIFY(label);
    // The shown text is the name; the description says what it is.
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("nearly right: accent"));
    QCOMPARE(label->text(QAccessible::Description), QStringLiteral("Verdict on the typed answer"));
    QVERIFY(!label->state().invisible);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(ui().RedSPIonic);
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("Type the answer in Greek, then press Enter"));
}

QTEST_MAIN(TestTypedAnswers)
#include "tst_typedanswers.moc"
