// Settings.ini on the main window: read and applied at creation, written at closing.
#include "app/Controls.h"
#include "app/Platform.h"
#include "collections/TForm10.h"
#include "collections/TForm8.h"
#include "data/TextLines.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <QTimer>

using Platform::Testing::Kind;
using TestSupport::Program;

namespace {
// Two headings start with a star, and the three lines under them carry their star after the first
// word. verifyItemsLoaded relies on this: it expects a count of 3 and "White", the text before the
// first item's star, in the English box.
const QByteArray TwoSources = "*Colours\r\nWhite*leuko&v\r\nBlack*me&lav\r\n*Animals\r\nLion*le&wn\r\n";
const QByteArray DefaultFile = "-16777201\r\n-16777211\r\n15793151\r\n18\r\n16\r\n14\r\n14\r\nTimes New Roman\r\n"
                               "Black\r\nBlack\r\n16777215\r\n15793151\r\nQuoteAtStartupNo\r\n";

// Returns a function for Program, which hands it the folder to fill. The bytes are captured by
// value, so callers may pass a temporary such as lines(file).
std::function<void(const QString&)> settingsFile(const QByteArray& bytes)
{
    return [bytes](const QString& folder) { Program::writeFile(QDir(folder).filePath("Settings.ini"), bytes); };
}

QByteArray lines(const QStringList& list)
{
    return TextLines::joinCrLf(list);
}

// Shows the main window until its first activation has finished, then closes it.
void runAndClose()
{
    Form1->show();
    // Waiting runs the event loop until the activation work sets the flag. On a timeout the macro
    // returns from this helper alone: close() is skipped, but the calling test carries on, so its
    // later checks fail too.
    QTRY_VERIFY(Form1->Runsuccess);
    Form1->close();
}

// Picks the errors out of all boxes recorded so far. The record grows during a run, so an error
// from start-up is still counted after closing; tests compare the size before and after
// runAndClose for that reason.
QList<Platform::Testing::Shown> errors()
{
    QList<Platform::Testing::Shown> list;
    for (const auto& shown : Platform::Testing::shown()) {
        if (shown.kind == Kind::Error)
            list << shown;
    }
    return list;
}

// Shows that start-up got past the settings to the source file. Call it before anything moves to
// another item, because it expects the first one on display.
void verifyItemsLoaded()
{
    QVERIFY(!Form1->FileProbFlag);
    QCOMPARE(Form1->ItemCount, 3);
    QCOMPARE(Form1->ui->Red_Eng->toPlainText(), QStringLiteral("White"));
    QVERIFY(Form1->ui->Btn_next->isEnabled());
}
} // namespace

// Each test builds a Program, whose construction first lets a callback prepare Settings.ini and
// then creates Form1 from it. The test checks the applied values at once, lets runAndClose take
// the window through activation and closing, and finally compares the file with what it should now
// hold. Settings are identified by line position alone, so the 13 lines must keep their order. A
// slot ending in _data supplies the rows for the slot of the same name.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void noFileStartsWithDefaultsAndWritesThem();
    void handEditedChoicesAreShownAndWrittenBack();
    void unusualValuesAreKeptAsWritten();
    void faultyLinesAreReportedAndStartUpGoesOn_data();
    void faultyLinesAreReportedAndStartUpGoesOn();
    void shortFileGivesMissingLinesTheirDefaults_data();
    void shortFileGivesMissingLinesTheirDefaults();
    void unreadableAndUnwritableFileIsReported();
    void errorBoxIsCentredOnScreenThenOnMainWindow();
    void fontMissingRunNeitherReadsNorWrites();
};

void TestSettings::noFileStartsWithDefaultsAndWritesThem()
{
    // No callback is passed, so there is no Settings.ini and each value checked below is a
    // built-in default.
    Program program(Program::Options{ true, TwoSources, true });
    const Ui::TForm1& ui = *Form1->ui;
    QCOMPARE(ControlColours::background(Form1), Colours::clBtnFace);
    QCOMPARE(ControlColours::background(ui.Red_Eng), Colours::clWindow);
    QCOMPARE(ControlColours::background(ui.Panel), Colours::clCream);
    QCOMPARE(ui.Red_Eng->font().pointSize(), 18);
    QCOMPARE(ui.RedSPIonic->font().pointSize(), 16);
    QCOMPARE(ui.Red_Eng->font().family(), QStringLiteral("Times New Roman"));
    // The default name "Black" is only written; the boxes keep the system text colour.
    QCOMPARE(Form1->FontColEnglish, QStringLiteral("Black"));
    QCOMPARE(ControlColours::text(ui.Red_Eng), Colours::clWindowText);
    QCOMPARE(ControlColours::text(ui.Red_Gk), Colours::clWindowText);
    QCOMPARE(Form1->FontSizeListVert, 14);
    QCOMPARE(Form1->Form10Colour, Colours::clCream);
    verifyItemsLoaded();

    runAndClose();
    QVERIFY(Platform::Testing::shown().isEmpty());
    // A byte comparison also fixes the line order, the CRLF endings and the line break after the
    // last entry.
    QCOMPARE(Program::readFile(program.file("Settings.ini")), DefaultFile);
}

void TestSettings::handEditedChoicesAreShownAndWrittenBack()
{
    const QStringList edited{ "255", "clYellow", "12632256", "12", "20", "11", "DejaVu Serif", "Red", "Navy", "255",
        "65280", "QuoteAtStartupYes" };
    QStringList file = edited;
    file.insert(6, "25"); // line 7: the horizontal list size
    Program program(Program::Options{ true, TwoSources, true }, settingsFile(lines(file)));
    const Ui::TForm1& ui = *Form1->ui;

    QVERIFY(Platform::Testing::shown().isEmpty());
    QCOMPARE(ControlColours::background(Form1), Colours::clRed);
    // The stored number and the painted colour are checked separately. Red sits in the low byte of
    // the number, so 255 (0x0000FF) must paint red; read in QColor's own RGB order it would be
    // blue.
    QCOMPARE(Form1->palette().color(QPalette::Window), QColor(Qt::red));
    QCOMPARE(ControlColours::background(ui.Panel_itemno), Colours::clRed);
    QCOMPARE(ui.Panel_itemno->palette().color(QPalette::Window), QColor(Qt::red));
    for (QTextEdit* box : { ui.Red_Eng, ui.Red_Gk }) {
        QCOMPARE(ControlColours::background(box), Colours::clYellow);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(box->font().pointSize(), 12);
    }
    QCOMPARE(ControlColours::background(ui.Panel), Colours::clSilver);
    QCOMPARE(ui.RedSPIonic->font().pointSize(), 20);
    QCOMPARE(ui.Red_Eng->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(ui.Red_Gk->font().family(), QStringLiteral("SPIonic"));
    QCOMPARE(ControlColours::text(ui.Red_Eng), Colours::clRed);
    QCOMPARE(ui.Red_Eng->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(ControlColours::text(ui.Red_Gk), Colours::clNavy);
    QCOMPARE(Form1->FormColour, QStringLiteral("255"));
    QCOMPARE(Form1->RedEngColour, QStringLiteral("clYellow"));
    QCOMPARE(Form1->FontSizeListVert, 11);
    QCOMPARE(Form1->FontSizeListHor, 25);
    QCOMPARE(Form1->FontType, QStringLiteral("DejaVu Serif"));
    QCOMPARE(Form1->Form8Colour, Colours::clRed);
    // 65280 is 0x00FF00, full green with no red or blue, hence lime.
    QCOMPARE(Form1->Form10Colour, Colours::clLime);
    verifyItemsLoaded();

    runAndClose();
    // The activation step greets with a quotation and colours the collections' windows.
    QVERIFY(!Form8->isHidden());
    QCOMPARE(ControlColours::background(Form8), Colours::clRed);
    QVERIFY(Platform::Testing::shown().isEmpty());
    // Colours are written as numbers: the identifier clYellow comes back as its number.
    file[1] = QString::number(Colours::clYellow);
    QCOMPARE(Program::readFile(program.file("Settings.ini")), lines(file));
}

void TestSettings::unusualValuesAreKeptAsWritten()
{
    const QByteArray file = "-16777201\r\n-16777211\r\n15793151\r\n300\r\n16\r\n14\r\n14\r\nTimes New Roman\r\n"
                            "red\r\nGrey\r\n16777215\r\n15793151\r\nQuoteAtStartupNo\r\nlater line\r\n77\r\n";
    Program program(Program::Options{ true, TwoSources, true }, settingsFile(file));
    const Ui::TForm1& ui = *Form1->ui;

    QVERIFY(Platform::Testing::shown().isEmpty());
    QCOMPARE(Form1->FontSizeEng, 44); // 300 modulo 256
    QCOMPARE(ui.Red_Eng->font().pointSize(), 44);
    // "red" paints red, as the Settings window shows it, and is kept as written.
    QCOMPARE(Form1->FontColEnglish, QStringLiteral("red"));
    QCOMPARE(ControlColours::text(ui.Red_Eng), Colours::clRed);
    QCOMPARE(ControlColours::text(ui.Red_Gk), Colours::clGray);

    runAndClose();
    QByteArray expected = file.left(file.indexOf("later line"));
    expected.replace("300", "44");
    QCOMPARE(Program::readFile(program.file("Settings.ini")), expected);
}

namespace {
// Every line differs from its default, so what was kept and what fell back shows.
const QStringList Edited{ "255", "65535", "12632256", "12", "20", "11", "25", "DejaVu Serif", "Red", "Navy", "255",
    "65280", "QuoteAtStartupYes" };
} // namespace

void TestSettings::faultyLinesAreReportedAndStartUpGoesOn_data()
{
    // Line numbers count from 1, as in the message shown to the user. The three columns run in
    // parallel: entry i of each belongs to the same faulty line.
    QTest::addColumn<QList<int>>("faulty");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("colour") << QList<int>{ 2 } << QStringList{ "clNope" }
                            << QStringList{ "'clNope' is not a valid integer value" };
    // A line that is present but empty is an error, unlike a line missing from the end of the
    // file, which quietly takes its default.
    QTest::newRow("empty colour") << QList<int>{ 3 } << QStringList{ "" }
                                  << QStringList{ "'' is not a valid integer value" };
    QTest::newRow("size") << QList<int>{ 5 } << QStringList{ "big" } << QStringList{ "Invalid numeric input: 'big'" };
    QTest::newRow("colour number") << QList<int>{ 12 } << QStringList{ "cream" }
                                   << QStringList{ "Invalid numeric input: 'cream'" };
    // Two faults in one file, to show that both are listed in a single box.
    QTest::newRow("first and eleventh") << QList<int>{ 1, 11 } << QStringList{ "blue", "white" }
                                        << QStringList{ "'blue' is not a valid integer value",
                                               "Invalid numeric input: 'white'" };
}

void TestSettings::faultyLinesAreReportedAndStartUpGoesOn()
{
    QFETCH(QList<int>, faulty);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, problems);

    QStringList file = Edited;
    for (int i = 0; i < faulty.size(); ++i)
        file[faulty[i] - 1] = texts[i];
    Program program(Program::Options{ true, TwoSources, true }, settingsFile(lines(file)));
    const Ui::TForm1& ui = *Form1->ui;

    // One box per start-up, however many lines are faulty.
    QCOMPARE(errors().size(), 1);
    const QString message = errors().first().text;
    for (int i = 0; i < faulty.size(); ++i)
        QVERIFY2(message.contains(QStringLiteral("Line %1: %2").arg(faulty[i]).arg(problems[i])), qPrintable(message));
    // Start-up went on: the Resources folder and the items are there.
    QVERIFY(QFileInfo(program.file("Resources")).isDir());
    verifyItemsLoaded();

    // Each faulty line alone has its default; every other line is applied.
    const auto kept = [&faulty](int line) { return !faulty.contains(line); };
    QCOMPARE(ControlColours::background(Form1), kept(1) ? Colours::clRed : Colours::clBtnFace);
    QCOMPARE(ControlColours::background(ui.Red_Eng), kept(2) ? Colours::clYellow : Colours::clWindow);
    QCOMPARE(ControlColours::background(ui.Panel), kept(3) ? Colours::clSilver : Colours::clCream);
    QCOMPARE(ui.Red_Eng->font().pointSize(), kept(4) ? 12 : 18);
    QCOMPARE(ui.RedSPIonic->font().pointSize(), kept(5) ? 20 : 16);
    QCOMPARE(ui.Red_Eng->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(ControlColours::text(ui.Red_Eng), Colours::clRed);
    QCOMPARE(ControlColours::text(ui.Red_Gk), Colours::clNavy);
    QCOMPARE(Form1->Form8Colour, kept(11) ? Colours::clRed : Colours::clWhite);
    QCOMPARE(Form1->Form10Colour, kept(12) ? Colours::clLime : Colours::clCream);
    QCOMPARE(Form1->QuoteDisplay, QStringLiteral("QuoteAtStartupYes"));

    runAndClose();
    // Still one: closing adds no error, since the defaults have already taken the place of the
    // faulty values.
    QCOMPARE(errors().size(), 1);
    // Closing keeps the user's good lines; only the faulty ones are written with their defaults.
    const QStringList written = TextLines::split(Program::readFile(program.file("Settings.ini")));
    const QStringList defaults = TextLines::split(DefaultFile);
    QCOMPARE(written.size(), 13);
    for (int no = 1; no <= 13; ++no)
        QCOMPARE(written[no - 1], kept(no) ? file[no - 1] : defaults[no - 1]);
}

void TestSettings::shortFileGivesMissingLinesTheirDefaults_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("ten lines") << 10;
    QTest::newRow("twelve lines") << 12;
}

void TestSettings::shortFileGivesMissingLinesTheirDefaults()
{
    QFETCH(int, length);
    Program program(Program::Options{ true, TwoSources, true }, settingsFile(lines(Edited.mid(0, length))));
    QVERIFY(errors().isEmpty());
    QCOMPARE(ControlColours::background(Form1), Colours::clRed);
    QCOMPARE(ControlColours::text(Form1->ui->Red_Gk), Colours::clNavy);

    runAndClose();
    QVERIFY(errors().isEmpty());
    // The collections' windows get their own default colours, not black, and no quotation greets.
    QCOMPARE(ControlColours::background(Form8), length >= 11 ? Colours::clRed : Colours::clWhite);
    QCOMPARE(ControlColours::background(Form10), length >= 12 ? Colours::clLime : Colours::clCream);
    QVERIFY(Form8->isHidden());
    const QStringList written = TextLines::split(Program::readFile(program.file("Settings.ini")));
    // The kept lines followed by the default tail, always 13 in total: 10 + 3 or 12 + 1.
    QCOMPARE(written, Edited.mid(0, length) + TextLines::split(DefaultFile).mid(length));
}

void TestSettings::unreadableAndUnwritableFileIsReported()
{
    // A folder in the file's place can be neither read nor replaced, whoever runs the test.
    Program program(Program::Options{ true, TwoSources, true },
        [](const QString& folder) { QDir(folder).mkpath("Settings.ini/notes"); });
    QCOMPARE(errors().size(), 1);
    QVERIFY2(errors().first().text.startsWith("Settings.ini could not be read:\n"), qPrintable(errors().first().text));
    QCOMPARE(ControlColours::background(Form1), Colours::clBtnFace);
    QCOMPARE(Form1->ui->Red_Eng->font().pointSize(), 18);
    verifyItemsLoaded();

    runAndClose();
    // The read error is still on record, so the write error is the second and last entry.
    QCOMPARE(errors().size(), 2);
    QVERIFY2(errors().last().text.startsWith("Settings.ini could not be written:\n"), qPrintable(errors().last().text));
    // The failed write must leave what stood in its place untouched.
    QVERIFY(QFileInfo(program.file("Settings.ini/notes")).isDir());
}

namespace {
// The frame of the next modal box, which is then closed: the test shows real boxes here.
void recordNextBox(QRect* frame)
{
    *frame = QRect();
    // Opening a modal box blocks the caller, so the look at it is queued beforehand and runs
    // inside the box's own event loop. Call this before the step that opens the box, and keep the
    // rectangle alive until then. If no dialog is up when the timer fires, the rectangle stays
    // null and isValid() fails in the test.
    QTimer::singleShot(0, qApp, [frame] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            *frame = box->frameGeometry();
            // Ends the modal loop so that the blocked caller can go on; the frame is taken first,
            // while the box is still on screen.
            box->done(0);
        }
    });
}

bool centredOn(const QRect& box, const QRect& area)
{
    // The tolerance covers whole-pixel rounding of centres: an offset of (1, 1) passes, (2, 1)
    // does not.
    return (box.center() - area.center()).manhattanLength() <= 2;
}
} // namespace

void TestSettings::errorBoxIsCentredOnScreenThenOnMainWindow()
{
    // At start-up the main window is not on screen yet: the box stands in the screen's centre.
    QRect box;
    recordNextBox(&box);
    // The fourth option makes boxes really appear instead of only being recorded. The faulty first
    // line is what triggers one, inside this constructor, so the recorder has to be queued
    // already.
    Program program(Program::Options{ true, TwoSources, true, true }, settingsFile("not a colour\r\n"));
    QVERIFY(box.isValid());
    const QRect screen = Form1->screen()->availableGeometry();
    QVERIFY2(centredOn(box, screen),
        qPrintable(QStringLiteral("box centre %1,%2").arg(box.center().x()).arg(box.center().y())));

    // Once it is shown, boxes are centred on it, wherever it stands.
    Form1->move(screen.topLeft() + QPoint(20, 30));
    Form1->show();
    // The window must be on screen before its frame can serve as the area to centre on.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    recordNextBox(&box);
    // The parent passed is a button, yet the box must be centred on the whole window around it.
    Platform::error(Form1->ui->Btn_next, QStringLiteral("Centred?"));
    QVERIFY(box.isValid());
    QVERIFY(centredOn(box, Form1->frameGeometry()));
    // Guards the check above: the window was moved towards a corner so that its centre and the
    // screen's differ. Were they the same, a box wrongly centred on the screen would pass.
    QVERIFY(!centredOn(box, screen));
}

void TestSettings::fontMissingRunNeitherReadsNorWrites()
{
    // Both lines would leave a trace if read: the first would turn the form red, the second would
    // raise an error box.
    const QByteArray file = "255\r\nnot a colour\r\n";
    Program program(Program::Options{ false, TwoSources, true }, settingsFile(file));
    QCOMPARE(ControlColours::background(Form1), Colours::clBtnFace);
    Form1->show();
    // Waits for activation directly instead of using runAndClose, which depends on Runsuccess
    // being set.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->close();
    QVERIFY(Platform::Testing::shown().isEmpty());
    // A write at closing would have filled the file up to 13 lines, so identical bytes show that
    // none took place.
    QCOMPARE(Program::readFile(program.file("Settings.ini")), file);
}

// Supplies main() with the application object that the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
