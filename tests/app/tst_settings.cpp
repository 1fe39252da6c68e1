// Settings.ini on the main window: read and applied at creation, written at closing.
#include "app/Controls.h"
#include "app/Platform.h"
#include "collections/TForm8.h"
#include "data/TextLines.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using Platform::Testing::Kind;
using TestSupport::Program;

namespace {
const QByteArray TwoSources = "*Colours\r\nWhite*leuko&v\r\nBlack*me&lav\r\n*Animals\r\nLion*le&wn\r\n";
const QByteArray DefaultFile = "-16777201\r\n-16777211\r\n15793151\r\n18\r\n16\r\n14\r\n14\r\nTimes New Roman\r\n"
                               "Black\r\nBlack\r\n16777215\r\n15793151\r\nQuoteAtStartupNo\r\n";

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
    QTRY_VERIFY(Form1->Runsuccess);
    Form1->close();
}

QList<Platform::Testing::Shown> errors()
{
    QList<Platform::Testing::Shown> list;
    for (const auto& shown : Platform::Testing::shown()) {
        if (shown.kind == Kind::Error)
            list << shown;
    }
    return list;
}

void verifyItemsLoaded()
{
    QVERIFY(!Form1->FileProbFlag);
    QCOMPARE(Form1->ItemCount, 3);
    QCOMPARE(Form1->ui->Red_Eng->toPlainText(), QStringLiteral("White"));
    QVERIFY(Form1->ui->Btn_next->isEnabled());
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void noFileStartsWithDefaultsAndWritesThem();
    void handEditedChoicesAreShownAndWrittenBack();
    void unusualValuesAreKeptAsWritten();
    void faultyLineIsReportedAndStartUpGoesOn_data();
    void faultyLineIsReportedAndStartUpGoesOn();
    void unreadableAndUnwritableFileIsReported();
    void fontMissingRunNeitherReadsNorWrites();
};

void TestSettings::noFileStartsWithDefaultsAndWritesThem()
{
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
    // "red" is no name of the table: kept, colours nothing.
    QCOMPARE(Form1->FontColEnglish, QStringLiteral("red"));
    QCOMPARE(ControlColours::text(ui.Red_Eng), Colours::clWindowText);
    QCOMPARE(ControlColours::text(ui.Red_Gk), Colours::clGray);

    runAndClose();
    QByteArray expected = file.left(file.indexOf("later line"));
    expected.replace("300", "44");
    QCOMPARE(Program::readFile(program.file("Settings.ini")), expected);
}

void TestSettings::faultyLineIsReportedAndStartUpGoesOn_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    QTest::newRow("colour") << 2 << "clNope"
                            << "'clNope' is not a valid integer value";
    QTest::newRow("empty colour") << 3 << ""
                                  << "'' is not a valid integer value";
    QTest::newRow("size") << 5 << "big"
                          << "Invalid numeric input: 'big'";
    QTest::newRow("colour number") << 12 << "cream"
                                   << "Invalid numeric input: 'cream'";
}

void TestSettings::faultyLineIsReportedAndStartUpGoesOn()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, problem);

    // Every line differs from its default, so what was kept and what fell back shows.
    QStringList file{ "255", "65535", "12632256", "12", "20", "11", "25", "DejaVu Serif", "Red", "Navy", "255", "65280",
        "QuoteAtStartupYes" };
    file[line - 1] = text;
    Program program(Program::Options{ true, TwoSources, true }, settingsFile(lines(file)));
    const Ui::TForm1& ui = *Form1->ui;

    QCOMPARE(errors().size(), 1);
    const QString message = errors().first().text;
    QVERIFY2(message.contains(QStringLiteral("line %1").arg(line)), qPrintable(message));
    QVERIFY2(message.contains(problem), qPrintable(message));
    // Start-up went on: the Resources folder and the items are there.
    QVERIFY(QFileInfo(program.file("Resources")).isDir());
    verifyItemsLoaded();

    // Lines before the faulty one are applied; it and the lines after it have their defaults.
    QCOMPARE(ControlColours::background(Form1), Colours::clRed);
    QCOMPARE(ControlColours::background(ui.Red_Eng), line > 2 ? Colours::clYellow : Colours::clWindow);
    QCOMPARE(ControlColours::background(ui.Panel), line > 3 ? Colours::clSilver : Colours::clCream);
    QCOMPARE(ui.Red_Eng->font().pointSize(), line > 4 ? 12 : 18);
    QCOMPARE(ui.RedSPIonic->font().pointSize(), line > 5 ? 20 : 16);
    QCOMPARE(ControlColours::text(ui.Red_Eng), line > 9 ? Colours::clRed : Colours::clWindowText);
    QCOMPARE(Form1->Form10Colour, line > 12 ? Colours::clLime : Colours::clCream);
    QCOMPARE(Form1->QuoteDisplay, QStringLiteral("QuoteAtStartupNo"));

    runAndClose();
    QCOMPARE(errors().size(), 1);
    const QStringList written = TextLines::split(Program::readFile(program.file("Settings.ini")));
    const QStringList defaults = TextLines::split(DefaultFile);
    QCOMPARE(written.size(), 13);
    for (int no = 1; no <= 13; ++no)
        QCOMPARE(written[no - 1], no < line ? file[no - 1] : defaults[no - 1]);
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
    QCOMPARE(errors().size(), 2);
    QVERIFY2(errors().last().text.startsWith("Settings.ini could not be written:\n"), qPrintable(errors().last().text));
    QVERIFY(QFileInfo(program.file("Settings.ini/notes")).isDir());
}

void TestSettings::fontMissingRunNeitherReadsNorWrites()
{
    const QByteArray file = "255\r\nnot a colour\r\n";
    Program program(Program::Options{ false, TwoSources, true }, settingsFile(file));
    QCOMPARE(ControlColours::background(Form1), Colours::clBtnFace);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->close();
    QVERIFY(Platform::Testing::shown().isEmpty());
    QCOMPARE(Program::readFile(program.file("Settings.ini")), file);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
