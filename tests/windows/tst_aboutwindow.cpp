// The About window: opened from the Settings window's picture, closed with OK, Enter or Esc,
// and its link, which hands the program's page to the desktop.
#include "app/Platform.h"
#include "main/StudyModes.h"
#include "support/TestSupport.h"
#include "ui_TForm2.h"
#include "ui_TForm7.h"
#include "windows/TForm2.h"
#include "windows/TForm7.h"

#include <QEnterEvent>
#include <QFileInfo>
#include <QTest>

using Platform::Testing::Kind;
using StudyModes::onNextModal;
using TestSupport::Program;

namespace {
// Follows Form7 afresh at each call, because init() has new windows made for each test; a
// reference kept from one test would dangle in the next.
Ui::TForm7& ui7()
{
    return *Form7->ui;
}

// Opens the About window as the Settings window does and runs `action` once it is active.
void withAbout(const std::function<void()>& action)
{
    // A failing QVERIFY returns from the function it stands in, here the lambda, so the checks
    // further down still run. `opened` shows that a dialog came up at all: had the picture done
    // nothing, Form7 would be hidden just the same.
    bool opened = false;
    onNextModal(
        [action](QDialog& dialog) {
            QCOMPARE(&dialog, static_cast<QDialog*>(Form7));
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            action();
        },
        &opened);
    Form2->ImgAboutClick();
    QVERIFY(opened);
    QVERIFY(Form7->isHidden());
}

// Sends the event straight to the label, so the real pointer need not be over it, and the effect
// is there as soon as sendEvent returns.
void enterLink()
{
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(ui7().LblWebsite, &enter);
}

void leaveLink()
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui7().LblWebsite, &leave);
}

bool underlined()
{
    return ui7().LblWebsite->font().underline();
}
} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openedFromSettingsPicture();
    void centredFromTheFirstOpening();
    void closesWithEnterOrEsc_data();
    void closesWithEnterOrEsc();
    void leavingAlwaysRemovesUnderline();
    void linkOpensTheProgramsPage();
    void linkThatCannotOpenIsReported();

private:
    std::unique_ptr<Program> m_program;
};

void TestAboutWindow::init()
{
    // One heading, "A", with two items. realDialogs keeps its default of false, so the test
    // answers the dialogs.
    m_program = std::make_unique<Program>(Program::Options{ true, "*A\r\na*1\r\nb*2\r\n", true });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void TestAboutWindow::cleanup()
{
    // Destroys the windows before the next init(). The assignment there would otherwise make the
    // new Program while the old one still lived.
    m_program.reset();
}

void TestAboutWindow::openedFromSettingsPicture()
{
    bool settingsOpened = false;
    bool aboutOpened = false;
    // The handler for the About window is set inside the one for the Settings window, and before
    // the click on the picture, since that click does not return until the About window has
    // closed.
    onNextModal(
        [&aboutOpened](QDialog&) {
            QCOMPARE(Form2->ui->ImgAbout->toolTip(), QStringLiteral("About"));
            QCOMPARE(Form2->ui->ImgAbout->cursor().shape(), Qt::PointingHandCursor);
            onNextModal(
                [](QDialog& dialog) {
                    QVERIFY(QTest::qWaitForWindowActive(&dialog));
                    QCOMPARE(Form7->windowTitle(), QStringLiteral("About"));
                    QCOMPARE(ui7().LblHeading->text(), QStringLiteral("Mnemora 3.1.1"));
                    QCOMPARE(ui7().LblWebsite->text(), TForm7::Address());
                    QCOMPARE(ui7().LblWebsite->cursor().shape(), Qt::PointingHandCursor);
                    QCOMPARE(ui7().LblWebsite->toolTip(), QStringLiteral("Website"));
                    QTest::mouseClick(ui7().BtnOK, Qt::LeftButton);
                },
                &aboutOpened);
            QTest::mouseClick(Form2->ui->ImgAbout, Qt::LeftButton);
            // The Settings window goes on once the About window has closed.
            QVERIFY(Form7->isHidden());
            QVERIFY(Form2->isVisible());
        },
        &settingsOpened);
    QTest::keyClick(Form1, Qt::Key_F1);
    QVERIFY(settingsOpened);
    QVERIFY(aboutOpened);
}

void TestAboutWindow::centredFromTheFirstOpening()
{
    QList<QPoint> offsets;
    bool settingsOpened = false;
    onNextModal(
        [&offsets](QDialog&) {
            for (int opening = 0; opening < 2; ++opening) {
                bool aboutOpened = false;
                onNextModal(
                    [&offsets](QDialog& dialog) {
                        QVERIFY(QTest::qWaitForWindowActive(&dialog));
                        // QRect::center() works in whole pixels: a frame spanning x 0 to 299 has
                        // its centre at 149, and one from 100 to 200, as central as it can be, at
                        // 150. Hence the pixel of tolerance below.
                        offsets << Form7->frameGeometry().center() - Form2->frameGeometry().center();
                    },
                    &aboutOpened);
                QTest::mouseClick(Form2->ui->ImgAbout, Qt::LeftButton);
                QVERIFY(aboutOpened);
            }
        },
        &settingsOpened);
    QTest::keyClick(Form1, Qt::Key_F1);
    QVERIFY(settingsOpened);
    // Both openings must have left an offset, or the loop below could pass with nothing to check.
    QCOMPARE(offsets.size(), 2);
    // Within the rounding of two centres, the first time as every later time.
    for (const QPoint& offset : offsets)
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
            qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void TestAboutWindow::closesWithEnterOrEsc_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("overLink");
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    // Qt gives the main Enter key and the keypad one separate codes, so each needs its row.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("Esc over the link") << int(Qt::Key_Escape) << true;
}

void TestAboutWindow::closesWithEnterOrEsc()
{
    QFETCH(int, key);
    QFETCH(bool, overLink);
    bool closedByKey = false;
    withAbout([&] {
        QCOMPARE(QApplication::focusWidget(), ui7().BtnOK);
        if (overLink)
            enterLink();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // Noted while the handler still runs: withAbout() finds the window hidden afterwards even
        // for actions that do not close it, so its own check cannot credit the key.
        closedByKey = Form7->isHidden();
    });
    QVERIFY(closedByKey);
    QVERIFY(!underlined());
    // Enter must have pressed OK, not followed the link, even with the mouse over it.
    QVERIFY(Platform::Testing::opened().isEmpty());
}

void TestAboutWindow::leavingAlwaysRemovesUnderline()
{
    withAbout([] {
        QVERIFY(!underlined());
        enterLink();
        QVERIFY(underlined());
        leaveLink();
        QVERIFY(!underlined());
        // Entered twice, left once: still plain.
        enterLink();
        // Code that saved the label's font on each entering would now save the underlined one and
        // put that back on leaving.
        enterLink();
        leaveLink();
        QVERIFY(!underlined());
    });
}

void TestAboutWindow::linkOpensTheProgramsPage()
{
    withAbout([] {
        QTest::mouseClick(ui7().LblWebsite, Qt::LeftButton);
        QVERIFY(Form7->isVisible());
    });
    QCOMPARE(Platform::Testing::opened(), QStringList{ TForm7::PageTarget() });
    QVERIFY(Platform::Testing::shown().isEmpty());
    // Built with the default address, the link opens the README that came with the program.
    if (TForm7::Address() == QLatin1String("README.md")) {
        const QFileInfo page(TForm7::PageTarget());
        QVERIFY2(page.isFile(), qPrintable(page.filePath()));
        QCOMPARE(page.fileName(), QStringLiteral("README.md"));
        QVERIFY(Program::readFile(page.filePath()).startsWith("# Mnemora"));
    }
}

void TestAboutWindow::linkThatCannotOpenIsReported()
{
    // Has to come before the click, which is what tries to open the page.
    Platform::Testing::setOpenSucceeds(false);
    withAbout([] { QTest::mouseClick(ui7().LblWebsite, Qt::LeftButton); });
    // The count is checked first because first() must not be called on an empty list; a failing
    // QCOMPARE returns before reaching it.
    QCOMPARE(Platform::Testing::shown().size(), 1);
    QCOMPARE(Platform::Testing::shown().first().kind, Kind::Error);
    QVERIFY(Platform::Testing::shown().first().text.contains(TForm7::PageTarget()));
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
