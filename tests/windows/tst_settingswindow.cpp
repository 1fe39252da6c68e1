// The Settings window and the main window's keys that change the same settings: colours through
// the colour dialog, the item boxes' font size, the English font, the text colours and the
// start-up quotation, each shown at once and written to Settings.ini when the program closes.
#include "app/Controls.h"
#include "app/Platform.h"
#include "data/TextLines.h"
#include "main/StudyModes.h"
#include "support/TestSupport.h"
#include "ui_TForm2.h"
#include "windows/TForm2.h"

#include <QDir>
#include <QScrollBar>
#include <QTextEdit>
#include <QTest>

using StudyModes::onNextModal;
using TestSupport::Program;

// Drives the running program with simulated keys and mouse clicks and checks what its two windows
// show, what they hold and what ends up in Settings.ini. A test builds a Program, usually through
// start(), acts on the main window directly or inside withSettings(), then compares the controls
// with the expected colours, sizes and names. The windows are reached through the globals Form1
// and Form2, so the helpers work only while a Program is alive and only one may live at a time.
// Answers for the colour dialog are queued with setNextColour() before the key or click that opens
// it, and its titles and starting colours are read back afterwards.
Q_DECLARE_METATYPE(ColourChoice)

namespace {
const QByteArray Vocabulary = "*Colours\r\nWhite*leuko&v\r\nBlack*me&lav\r\n*Animals\r\nLion*le&wn\r\n";
const QStringList DefaultLines{ "-16777201", "-16777211", "15793151", "18", "16", "14", "14", "Times New Roman",
    "Black", "Black", "16777215", "15793151", "QuoteAtStartupNo" };

// Form2 must exist, so call this only while a Program is running; the window itself may be hidden.
Ui::TForm2& ui2()
{
    return *Form2->ui;
}

// The default settings with some lines (numbered from 1) replaced.
QByteArray settingsWith(const QMap<int, QString>& changes)
{
    // Works on a copy, so the shared defaults stay the same for the next test.
    QStringList lines = DefaultLines;
    // Keys are line numbers, so { 4, "20" } replaces lines[3], the font size. A key must lie
    // between 1 and 13, because the index is not checked here.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        lines[it.key() - 1] = it.value();
    return TextLines::joinCrLf(lines);
}

// Starts the program with `settings` as Settings.ini (none when null) and shows the main window.
std::unique_ptr<Program> start(const QByteArray& settings, bool sourcesPresent = true)
{
    // The fields are, in order, whether the SPIonic font is present, the vocabulary text and
    // whether Sources.txt exists.
    const Program::Options options{ true, Vocabulary, sourcesPresent };
    std::unique_ptr<Program> program;
    // Only a null array means "no file"; an empty but non-null one would still be written, as an
    // empty Settings.ini. The writer is passed to the constructor so that the file can be in place
    // before the program reads its settings.
    if (settings.isNull())
        program = std::make_unique<Program>(options);
    else
        program = std::make_unique<Program>(options,
            [settings](const QString& folder) { Program::writeFile(QDir(folder).filePath("Settings.ini"), settings); });
    // If Runsuccess does not come within the default wait of qWaitFor, the caller gets null and
    // the half-started program is destroyed here. That is why callers check m_program before they
    // touch Form1.
    Form1->show();
    // A start-up quotation may take the activation; the main window's own step has run by then.
    if (!QTest::qWaitFor([] { return Form1->Runsuccess; }))
        return nullptr;
    return program;
}

// The application's focus widget is null when none of its windows is active, so this is meant for
// use inside withSettings(), which waits for activation first.
QWidget* focused()
{
    return QApplication::focusWidget();
}

// Where a key pressed on the main window arrives, whichever window is active.
QWidget* mainWindowFocus()
{
    // A window remembers its own focus widget even while another window is active, which the
    // application-wide lookup would not give. When no child has had the focus, the key goes to the
    // form itself.
    return Form1->focusWidget() ? Form1->focusWidget() : Form1;
}

// Opens the Settings window as the user does (F1, or a click on the gears) and runs `action`
// once it is active; the window is closed afterwards if the action left it open.
void withSettings(const std::function<void()>& action, bool byGears = false)
{
    // The action has to be registered before the key or click, because the window is modal and the
    // press returns only after it has closed. A failed check in the action leaves only that
    // lambda, not the test that called this helper.
    bool opened = false;
    onNextModal(
        [action](QDialog& dialog) {
            // Makes sure the modal window is Form2 and not some other dialog, since the action
            // reads Form2's controls.
            QCOMPARE(&dialog, static_cast<QDialog*>(Form2));
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            action();
        },
        &opened);
    if (byGears)
        QTest::mouseClick(Form1->ui->Img_GearsGreen, Qt::LeftButton);
    else
        QTest::keyClick(mainWindowFocus(), Qt::Key_F1);
    // Without this check a key that opened nothing would skip the action, and the checks inside it
    // would silently count as passed.
    QVERIFY(opened);
    QVERIFY(Form2->isHidden());
}

// Picks an entry of a list as the user does, which runs its change handler.
void choose(QComboBox* list, const QString& entry)
{
    // An exact match also respects case, so the entry must be spelled as in the list; -1 means it
    // is not there.
    const int index = list->findText(entry, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(entry));
    list->setCurrentIndex(index);
    // Setting the index from code does not emit activated(), which Qt reserves for a choice by the
    // user, so it is emitted by hand.
    emit list->activated(index);
}

// Reads one control for each choice; verifyColours() is the wider check of the controls that share
// a colour.
TColor colourOf(ColourChoice choice)
{
    switch (choice) {
    case ColourChoice::Form:
        return ControlColours::background(Form1);
    case ColourChoice::Boxes:
        return ControlColours::background(Form1->ui->Red_Eng);
    case ColourChoice::Panel:
        return ControlColours::background(Form1->ui->Panel);
    }
    // Reached only by a value outside the three cases. Leaving out a default label lets the
    // compiler warn when ColourChoice gains a value.
    return 0;
}

// The three colours as the main window shows them, each checked on every control it paints.
void verifyColours(TColor form, TColor boxes, TColor panel)
{
    const Ui::TForm1& ui = *Form1->ui;
    QCOMPARE(ControlColours::background(Form1), form);
    QCOMPARE(ControlColours::background(ui.Panel_itemno), form);
    // The palette is compared too, because it decides what is drawn. It holds real colours, so a
    // system colour such as clBtnFace goes through toQColor() first.
    QCOMPARE(Form1->palette().color(QPalette::Window), Colours::toQColor(form));
    QCOMPARE(ControlColours::background(ui.Red_Eng), boxes);
    QCOMPARE(ControlColours::background(ui.Red_Gk), boxes);
    QCOMPARE(ui.Red_Gk->palette().color(QPalette::Base), Colours::toQColor(boxes));
    QCOMPARE(ControlColours::background(ui.Panel), panel);
}

// Checks both boxes and both labels of the Settings window. At size 18 the labels end in "[18]".
// They are read from Form2 even when it is hidden, so a size changed from the main window must
// reach them as well.
void verifySize(int size)
{
    QCOMPARE(Form1->ui->Red_Eng->font().pointSize(), size);
    QCOMPARE(Form1->ui->Red_Gk->font().pointSize(), size);
    QCOMPARE(ui2().Lbl_F6->text(), QStringLiteral("F6:  Decrease font size  [%1]").arg(size));
    QCOMPARE(ui2().Lbl_F7->text(), QStringLiteral("F7:  Increase font size  [%1]").arg(size));
}

// Parses a name such as "F3" as a key sequence and takes the key of its first combination;
// modifiers are dropped.
int keyNamed(const QString& name)
{
    return QKeySequence(name)[0].key();
}

// Presses a key, or clicks the Settings window's control of that name.
void trigger(const QString& what)
{
    // A capital F at the start marks a key name, so "F6" is pressed while "Lbl_F6" is looked up as
    // a control. A control whose name began with F could not be clicked through this helper.
    if (what.startsWith('F')) {
        // With the Settings window open the key goes to its focused control, otherwise to the main
        // window, so the same name tests both.
        QTest::keyClick(Form2->isVisible() ? focused() : mainWindowFocus(), Qt::Key(keyNamed(what)));
        return;
    }
    // The lookup goes by object name, which must match the name used in the test data. A null
    // result ends the helper before the click.
    auto* control = Form2->findChild<QWidget*>(what);
    QVERIFY2(control, qPrintable(what));
    QTest::mouseClick(control, Qt::LeftButton);
}
} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a "_data" partner once for
// each row of that table.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, also when a check has failed, so no program
    // is left over for the next one.
    void cleanup();

    void opensWithTheSettingsInForce();
    void listsMatchWithoutCaseAndRunNoHandler_data();
    void listsMatchWithoutCaseAndRunNoHandler();
    void colourDialogTitleAndTarget_data();
    void colourDialogTitleAndTarget();
    void eachDialogStartsFromTheColourInUseAndCancelChangesNothing();
    void fontSizeStaysWithinLimits_data();
    void fontSizeStaysWithinLimits();
    void fileProblemBlocksDialogAndSizesOnly();
    void fontAndTextColourFollowTheBoxes();
    void changesReachSettingsFileAndComeBack();
    void closesWithOkEnterOrEscKeepingChanges_data();
    void closesWithOkEnterOrEscKeepingChanges();
    void textColourPaintsTheTextOnly();
    void enterOutsideAButtonActsAsOk_data();
    void enterOutsideAButtonActsAsOk();
    void gearsOpenItCentredAndOkIsActiveAfterwards();
    void altF4ClosesWithoutColourDialog();
    void settingsKeysDoNothingWithoutTheFont_data();
    void settingsKeysDoNothingWithoutTheFont();

private:
    // Owns the running program and with it the windows behind Form1 and Form2. Reset it before
    // starting another in the same test.
    std::unique_ptr<Program> m_program;
};

void TestSettingsWindow::cleanup()
{
    m_program.reset();
}

void TestSettingsWindow::opensWithTheSettingsInForce()
{
    // A null array means no Settings.ini, so the values checked below are the built-in defaults.
    m_program = start(QByteArray());
    QVERIFY(m_program);
    withSettings([] {
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(ui2().CmbColTopBox->currentText(), QStringLiteral("Black"));
        QCOMPARE(ui2().CmbColBottomBox->currentText(), QStringLiteral("Black"));
        QCOMPARE(ui2().CmbFont->currentText(), QStringLiteral("Times New Roman"));
        QVERIFY(!ui2().Check_QuotesAtStartup->isChecked());
        QCOMPARE(ui2().ShpPanel->brushColour(), Colours::clCream);
        verifySize(18);
        // "Ok" has the focus on opening, so Enter closes the window at once.
        QCOMPARE(focused(), ui2().Btn_close);
        // Both colour lists offer the same names in the same order.
        QStringList top, bottom;
        for (int i = 0; i < ui2().CmbColTopBox->count(); ++i) {
            top << ui2().CmbColTopBox->itemText(i);
            bottom << ui2().CmbColBottomBox->itemText(i);
        }
        QCOMPARE(top, Colours::names());
        QCOMPARE(bottom, top);
    });
    // Nothing was chosen, so nothing changed.
    QVERIFY(Platform::Testing::colourTitles().isEmpty());
    // The lists show "Black" while the boxes still have clWindowText, which proves that filling
    // the lists did not run the handler that paints the chosen colour.
    QCOMPARE(ControlColours::text(Form1->ui->Red_Eng), Colours::clWindowText);
}

// The first three columns go into the file as written; the last three are what the lists must show
// for them.
void TestSettingsWindow::listsMatchWithoutCaseAndRunNoHandler_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<QString>("fontShown");
    QTest::addColumn<QString>("topShown");
    QTest::addColumn<QString>("bottomShown");
    QTest::newRow("other case") << "COURIER new"
                                << "navy"
                                << "TEAL"
                                << "Courier New"
                                << "Navy"
                                << "Teal";
    QTest::newRow("unknown") << "DejaVu Serif"
                             << "Pink"
                             << ""
                             << ""
                             << ""
                             << "";
    // Names are not trimmed before the comparison: " Arial" and "Red " miss their entries because
    // of one space, while "Grey" in the same row is found.
    QTest::newRow("spaces count") << " Arial"
                                  << "Red "
                                  << "Grey"
                                  << ""
                                  << ""
                                  << "Grey";
}

void TestSettingsWindow::listsMatchWithoutCaseAndRunNoHandler()
{
    QFETCH(QString, font);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(QString, fontShown);
    QFETCH(QString, topShown);
    QFETCH(QString, bottomShown);
    m_program = start(settingsWith({ { 8, font }, { 9, top }, { 10, bottom }, { 13, "QuoteAtStartupYes" } }));
    QVERIFY(m_program);
    withSettings([&] {
        QCOMPARE(ui2().CmbFont->currentText(), fontShown);
        QCOMPARE(ui2().CmbColTopBox->currentText(), topShown);
        QCOMPARE(ui2().CmbColBottomBox->currentText(), bottomShown);
        QVERIFY(ui2().Check_QuotesAtStartup->isChecked());
    });
    // No change handler ran: the values stay as written, and the font is used though not listed.
    QCOMPARE(Form1->FontType, font);
    QCOMPARE(Form1->FontColEnglish, top);
    QCOMPARE(Form1->FontColGreek, bottom);
    QCOMPARE(Form1->ui->Red_Eng->font().family(), font);
    QCOMPARE(Form1->QuoteDisplay, QStringLiteral("QuoteAtStartupYes"));
    // The boxes are painted in the colour the lists show, or keep their text colour without one.
    const auto painted = [](const QString& shown) {
        // A name that is shown comes from the list, so fromName() must know it and its result can
        // be dereferenced.
        return shown.isEmpty() ? Colours::clWindowText : *Colours::fromName(shown);
    };
    QCOMPARE(ControlColours::text(Form1->ui->Red_Eng), painted(topShown));
    QCOMPARE(ControlColours::text(Form1->ui->Red_Gk), painted(bottomShown));
    // Names are written back as they were read.
    Form1->close();
    const QStringList written = QString::fromLatin1(Program::readFile(m_program->file("Settings.ini"))).split("\r\n");
    QVERIFY(written.size() > 10);
    QCOMPARE(written[8], top);
    QCOMPARE(written[9], bottom);
}

void TestSettingsWindow::colourDialogTitleAndTarget_data()
{
    QTest::addColumn<bool>("inSettings");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<ColourChoice>("choice");
    QTest::addColumn<QString>("title");
    const QString form = "Set Colour: Form background";
    const QString boxes = "Set Colour: Top + bottom boxes";
    const QString panel = "Set Colour: Prac / Test panel";
    // The main window offers only the keys; the Settings window adds labels and the panel's
    // swatch, which must lead to the same dialog and the same target.
    QTest::newRow("main F3") << false << "F3" << ColourChoice::Form << form;
    QTest::newRow("main F4") << false << "F4" << ColourChoice::Boxes << boxes;
    QTest::newRow("main F5") << false << "F5" << ColourChoice::Panel << panel;
    QTest::newRow("settings F3") << true << "F3" << ColourChoice::Form << form;
    QTest::newRow("settings F4") << true << "F4" << ColourChoice::Boxes << boxes;
    QTest::newRow("settings F5") << true << "F5" << ColourChoice::Panel << panel;
    QTest::newRow("form label") << true << "Lbl_form" << ColourChoice::Form << form;
    QTest::newRow("boxes label") << true << "Lbl_EngGk" << ColourChoice::Boxes << boxes;
    QTest::newRow("panel label") << true << "Lbl_panel" << ColourChoice::Panel << panel;
    QTest::newRow("panel swatch") << true << "ShpPanel" << ColourChoice::Panel << panel;
}

void TestSettingsWindow::colourDialogTitleAndTarget()
{
    QFETCH(bool, inSettings);
    // This local hides the helper of the same name, so the helper is called as ::trigger below.
    QFETCH(QString, trigger);
    QFETCH(ColourChoice, choice);
    QFETCH(QString, title);
    m_program = start(QByteArray());
    QVERIFY(m_program);
    const QColor chosen(10, 120, 230);
    // Must come before the trigger, as the dialog takes its answer from here instead of waiting
    // for a user.
    Platform::Testing::setNextColour(chosen);
    if (inSettings)
        withSettings([&] {
            ::trigger(trigger);
            // Checked while the window is still open: the swatch follows a new panel colour at
            // once and ignores the other two.
            QCOMPARE(ui2().ShpPanel->brushColour(),
                choice == ColourChoice::Panel ? Colours::fromQColor(chosen) : Colours::clCream);
        });
    else
        ::trigger(trigger);

    // Comparing the whole list also proves that exactly one dialog was opened.
    QCOMPARE(Platform::Testing::colourTitles(), QStringList{ title });
    // Just the flag of the chosen colour may be set.
    QCOMPARE(Form1->F3Pressed, choice == ColourChoice::Form);
    QCOMPARE(Form1->F4Pressed, choice == ColourChoice::Boxes);
    QCOMPARE(Form1->F5Pressed, choice == ColourChoice::Panel);
    const TColor painted = Colours::fromQColor(chosen);
    // The two colours that were not chosen must still have their defaults, so a dialog that paints
    // the wrong target fails here.
    verifyColours(choice == ColourChoice::Form ? painted : Colours::clBtnFace,
        choice == ColourChoice::Boxes ? painted : Colours::clWindow,
        choice == ColourChoice::Panel ? painted : Colours::clCream);
}

void TestSettingsWindow::eachDialogStartsFromTheColourInUseAndCancelChangesNothing()
{
    m_program = start(QByteArray());
    QVERIFY(m_program);
    const QColor red(200, 0, 0), blue(0, 0, 200);
    using Platform::Testing::setNextColour;

    setNextColour(red);
    QTest::keyClick(mainWindowFocus(), Qt::Key_F3);
    // An empty optional stands for a cancelled dialog.
    setNextColour(std::nullopt);
    QTest::keyClick(mainWindowFocus(), Qt::Key_F5);
    // Checked now because the panel turns blue further down, which would hide a change made by
    // this cancelled dialog.
    QCOMPARE(colourOf(ColourChoice::Panel), Colours::clCream);
    withSettings([&] {
        setNextColour(std::nullopt);
        QTest::mouseClick(ui2().Lbl_EngGk, Qt::LeftButton);
        setNextColour(blue);
        QTest::mouseClick(ui2().ShpPanel, Qt::LeftButton);
        setNextColour(std::nullopt);
        // The form is red by now, so this dialog must start from red and, when cancelled, leave it
        // red.
        QTest::keyClick(focused(), Qt::Key_F3);
        QCOMPARE(ui2().ShpPanel->brushColour(), Colours::fromQColor(blue));
    });
    setNextColour(std::nullopt);
    QTest::keyClick(mainWindowFocus(), Qt::Key_F4);

    // Every dialog, from either window, opens at the colour of what it changes, so Enter keeps
    // it; a cancelled dialog changes nothing.
    const QColor face = Colours::toQColor(Colours::clBtnFace), window = Colours::toQColor(Colours::clWindow),
                 cream = Colours::toQColor(Colours::clCream);
    // In order: F3 starts at the button face and picks red, F5 starts at cream and is cancelled,
    // the boxes label starts at the window colour and is cancelled. Then the swatch starts at
    // cream and picks blue, F3 starts at red, and F4 at the window colour.
    const QList<QColor> starts{ face, cream, window, cream, red, window };
    QCOMPARE(Platform::Testing::colourStarts(), starts);
    verifyColours(Colours::fromQColor(red), Colours::clWindow, Colours::fromQColor(blue));
}

void TestSettingsWindow::fontSizeStaysWithinLimits_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("inSettings");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("expected");
    // Sizes run from 8 to 36 in steps of one. Rows start on a limit and one step from it: F6 takes
    // 9 to 8 and leaves 8 alone, F7 takes 35 to 36 and leaves 36 alone.
    QTest::newRow("main F6 at 9") << 9 << false << "F6" << 8;
    QTest::newRow("main F6 at 8") << 8 << false << "F6" << 8;
    QTest::newRow("main F7 at 35") << 35 << false << "F7" << 36;
    QTest::newRow("main F7 at 36") << 36 << false << "F7" << 36;
    QTest::newRow("main F7 at 8") << 8 << false << "F7" << 9;
    QTest::newRow("settings F6 at 20") << 20 << true << "F6" << 19;
    QTest::newRow("settings F6 at 8") << 8 << true << "F6" << 8;
    QTest::newRow("settings F7 at 36") << 36 << true << "F7" << 36;
    QTest::newRow("settings label F6 at 9") << 9 << true << "Lbl_F6" << 8;
    QTest::newRow("settings label F6 at 8") << 8 << true << "Lbl_F6" << 8;
    QTest::newRow("settings label F7 at 35") << 35 << true << "Lbl_F7" << 36;
    QTest::newRow("settings label F7 at 36") << 36 << true << "Lbl_F7" << 36;
}

void TestSettingsWindow::fontSizeStaysWithinLimits()
{
    QFETCH(int, size);
    QFETCH(bool, inSettings);
    QFETCH(QString, trigger);
    QFETCH(int, expected);
    m_program = start(settingsWith({ { 4, QString::number(size) } }));
    QVERIFY(m_program);
    if (inSettings)
        withSettings([&] {
            ::trigger(trigger);
            verifySize(expected);
        });
    else
        ::trigger(trigger);
    // Checked again after the window has closed, so closing must not undo the change.
    verifySize(expected);
}

void TestSettingsWindow::fileProblemBlocksDialogAndSizesOnly()
{
    // Sources.txt missing, and colours that differ from the defaults the Reset buttons bring back.
    m_program = start(settingsWith({ { 1, "255" }, { 2, "65535" }, { 3, "12632256" }, { 4, "20" } }), false);
    QVERIFY(m_program);
    // The missing Sources.txt is what raises this flag, on which the rest of the test depends.
    QVERIFY(Form1->FileProbFlag);
    for (const char* key : { "F3", "F4", "F5", "F6", "F7" })
        trigger(key);
    // Five keys were pressed, F6 and F7 among them. One step down and one up would cancel out, so
    // the checks of flags and dialog titles cover the colour keys separately.
    QCOMPARE(Form1->ui->Red_Eng->font().pointSize(), 20);
    QVERIFY(!Form1->F3Pressed && !Form1->F4Pressed && !Form1->F5Pressed);

    withSettings([] {
        // The order matters: Lbl_EngGk is clicked last, so its flag is the one left set, and
        // F3Pressed is false although Lbl_form was clicked just before.
        for (const char* what : { "F3", "F4", "F5", "F6", "F7", "Lbl_F6", "Lbl_F7", "Lbl_form", "Lbl_EngGk" })
            trigger(what);
        verifySize(20);
        // A click chooses its colour though no dialog comes.
        QVERIFY(!Form1->F3Pressed && Form1->F4Pressed && !Form1->F5Pressed);

        // The form, boxes and panel started at 255, 65535 and 12632256, so the defaults found at
        // the end can only come from these three buttons.
        QTest::mouseClick(ui2().Btn_resetF3, Qt::LeftButton);
        QTest::mouseClick(ui2().Btn_resetF4, Qt::LeftButton);
        QTest::mouseClick(ui2().Btn_resetf5, Qt::LeftButton);
        QCOMPARE(ui2().ShpPanel->brushColour(), Colours::clCream);
        QCOMPARE(focused(), ui2().Btn_close);
        choose(ui2().CmbColTopBox, "Red");
        choose(ui2().CmbColBottomBox, "Green");
        choose(ui2().CmbFont, "Arial");
        QTest::mouseClick(ui2().Check_QuotesAtStartup, Qt::LeftButton);
    });
    // Covers both windows: no colour dialog was opened at any point of the run.
    QVERIFY(Platform::Testing::colourTitles().isEmpty());
    verifyColours(Colours::clBtnFace, Colours::clWindow, Colours::clCream);
    QCOMPARE(ControlColours::text(Form1->ui->Red_Eng), Colours::clRed);
    QCOMPARE(ControlColours::text(Form1->ui->Red_Gk), Colours::clGreen);
    QCOMPARE(Form1->ui->Red_Eng->font().family(), QStringLiteral("Arial"));
    QCOMPARE(Form1->QuoteDisplay, QStringLiteral("QuoteAtStartupYes"));
}

void TestSettingsWindow::fontAndTextColourFollowTheBoxes()
{
    m_program = start(QByteArray());
    QVERIFY(m_program);
    const Ui::TForm1& ui = *Form1->ui;
    QTest::mouseClick(ui.Check_top, Qt::LeftButton);
    // Confirms that the click hit the box, since everything below assumes that Greek is on top.
    QVERIFY(ui.Check_top->isChecked());
    withSettings([] {
        choose(ui2().CmbFont, "Georgia");
        // Choosing from a list hands the focus back to "Ok".
        QCOMPARE(focused(), ui2().Btn_close);
        choose(ui2().CmbColTopBox, "Maroon");
    });
    // With Greek on top the English is in the bottom box; the top colour stays with the top box.
    QCOMPARE(ui.Red_Gk->font().family(), QStringLiteral("Georgia"));
    // The font follows the language: the top box now holds Greek and so keeps SPIonic, whatever
    // English font is chosen.
    QCOMPARE(ui.Red_Eng->font().family(), QStringLiteral("SPIonic"));
    QCOMPARE(Form1->FontType, QStringLiteral("Georgia"));
    QCOMPARE(ControlColours::text(ui.Red_Eng), Colours::clMaroon);
    QCOMPARE(ui.Red_Eng->palette().color(QPalette::Text), Colours::toQColor(Colours::clMaroon));
    QCOMPARE(ControlColours::text(ui.Red_Gk), Colours::clWindowText);

    // Back to English on top, the English keeps the chosen font.
    QTest::mouseClick(ui.Check_top, Qt::LeftButton);
    QCOMPARE(ui.Red_Eng->font().family(), QStringLiteral("Georgia"));
}

void TestSettingsWindow::changesReachSettingsFileAndComeBack()
{
    m_program = start(QByteArray());
    QVERIFY(m_program);
    // Nine different components, so a swapped colour or channel would show in the file.
    const QColor form(1, 2, 3), boxes(4, 5, 6), panel(7, 8, 9);
    withSettings([&] {
        Platform::Testing::setNextColour(form);
        QTest::keyClick(focused(), Qt::Key_F3);
        Platform::Testing::setNextColour(boxes);
        QTest::mouseClick(ui2().Lbl_EngGk, Qt::LeftButton);
        Platform::Testing::setNextColour(panel);
        QTest::keyClick(focused(), Qt::Key_F5);
        // The key and the label each add one point, taking the size from 18 through 19 to 20.
        QTest::keyClick(focused(), Qt::Key_F7);
        QTest::mouseClick(ui2().Lbl_F7, Qt::LeftButton);
        choose(ui2().CmbColTopBox, "Navy");
        choose(ui2().CmbColBottomBox, "Teal");
        choose(ui2().CmbFont, "Lucida Sans Typewriter");
        QTest::mouseClick(ui2().Check_QuotesAtStartup, Qt::LeftButton);
    });
    // Closing the main window is what writes Settings.ini; until then the choices live only in the
    // program.
    Form1->close();
    const QStringList expected{ QString::number(Colours::fromQColor(form)), QString::number(Colours::fromQColor(boxes)),
        QString::number(Colours::fromQColor(panel)), "20", "16", "14", "14", "Lucida Sans Typewriter", "Navy", "Teal",
        "16777215", "15793151", "QuoteAtStartupYes" };
    const QByteArray written = Program::readFile(m_program->file("Settings.ini"));
    QCOMPARE(written, TextLines::joinCrLf(expected));

    // The next start shows every choice again, on the main window and in the Settings window.
    m_program.reset();
    // The old program has to be gone before this call, because the assignment would destroy it
    // only after the new one had been built.
    m_program = start(written);
    QVERIFY(m_program);
    verifyColours(Colours::fromQColor(form), Colours::fromQColor(boxes), Colours::fromQColor(panel));
    withSettings([&] {
        verifySize(20);
        QCOMPARE(ui2().ShpPanel->brushColour(), Colours::fromQColor(panel));
        QCOMPARE(ui2().CmbColTopBox->currentText(), QStringLiteral("Navy"));
        QCOMPARE(ui2().CmbColBottomBox->currentText(), QStringLiteral("Teal"));
        QCOMPARE(ui2().CmbFont->currentText(), QStringLiteral("Lucida Sans Typewriter"));
        QVERIFY(ui2().Check_QuotesAtStartup->isChecked());
    });
    // The text colour is painted from the file at start-up, without a choice from the list.
    QCOMPARE(ControlColours::text(Form1->ui->Red_Gk), Colours::clTeal);
}

void TestSettingsWindow::closesWithOkEnterOrEscKeepingChanges_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ok") << "Ok";
    QTest::newRow("Enter on Ok") << "Enter";
    QTest::newRow("Esc from a list") << "Esc";
}

void TestSettingsWindow::closesWithOkEnterOrEscKeepingChanges()
{
    QFETCH(QString, how);
    // The panel starts at a colour other than its default, so the Reset below makes a change that
    // closing could lose.
    m_program = start(settingsWith({ { 3, "255" } }));
    QVERIFY(m_program);
    // withSettings() closes a window that the action leaves open, so its own check cannot tell who
    // closed it. The state is therefore recorded at the end of the action.
    bool closedByItself = false;
    withSettings([&] {
        QTest::mouseClick(ui2().Btn_resetf5, Qt::LeftButton);
        if (how == "Ok") {
            QTest::mouseClick(ui2().Btn_close, Qt::LeftButton);
        } else if (how == "Enter") {
            // The click on Reset has passed the focus back to "Ok", so Enter reaches that button.
            QCOMPARE(focused(), ui2().Btn_close);
            QTest::keyClick(focused(), Qt::Key_Return);
        } else {
            // Esc is sent from a list, to show that the list does not keep the key for itself.
            ui2().CmbFont->setFocus();
            QTest::keyClick(ui2().CmbFont, Qt::Key_Escape);
        }
        closedByItself = Form2->isHidden();
    });
    QVERIFY(closedByItself);
    QCOMPARE(colourOf(ColourChoice::Panel), Colours::clCream);
}

void TestSettingsWindow::textColourPaintsTheTextOnly()
{
    m_program = start(QByteArray());
    QVERIFY(m_program);
    withSettings([] {
        choose(ui2().CmbColTopBox, "Red");
        choose(ui2().CmbColBottomBox, "Yellow");
    });
    for (QTextEdit* box : { Form1->ui->Red_Eng, Form1->ui->Red_Gk }) {
        QCOMPARE(box->palette().color(QPalette::Text),
            Colours::toQColor(box == Form1->ui->Red_Eng ? Colours::clRed : Colours::clYellow));
        // Child widgets inherit palette colours from their parent, so a text colour set on the box
        // could also tint its scroll bars. Their text roles must equal the application's own
        // palette for that kind of widget.
        const QList<QScrollBar*> bars = box->findChildren<QScrollBar*>();
        // Without any bars the loop below would check nothing and still pass.
        QVERIFY(!bars.isEmpty());
        for (QScrollBar* bar : bars) {
            for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
                QCOMPARE(bar->palette().color(role), QApplication::palette(bar).color(role));
        }
    }
}

void TestSettingsWindow::enterOutsideAButtonActsAsOk_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<TColor>("form");
    // The form starts at 255, which is clRed, and only the Reset of F3 may bring back clBtnFace.
    // The last column thus tells whether Enter clicked that button.
    QTest::newRow("top colour list") << "CmbColTopBox" << true << Colours::clRed;
    QTest::newRow("bottom colour list") << "CmbColBottomBox" << true << Colours::clRed;
    QTest::newRow("font list") << "CmbFont" << true << Colours::clRed;
    QTest::newRow("quote check box") << "Check_QuotesAtStartup" << true << Colours::clRed;
    // Enter on a focused button clicks that button, and "Reset" leaves the window open.
    QTest::newRow("Reset of F3") << "Btn_resetF3" << false << Colours::clBtnFace;
    QTest::newRow("Reset of F4") << "Btn_resetF4" << false << Colours::clRed;
}

void TestSettingsWindow::enterOutsideAButtonActsAsOk()
{
    QFETCH(QString, control);
    QFETCH(bool, closes);
    QFETCH(TColor, form);
    // The quotation starts switched on, so an Enter that toggled the focused check box would be
    // noticed.
    m_program = start(settingsWith({ { 1, "255" }, { 13, "QuoteAtStartupYes" } }));
    QVERIFY(m_program);
    bool closed = false;
    withSettings([&] {
        auto* widget = Form2->findChild<QWidget*>(control);
        QVERIFY(widget);
        widget->setFocus();
        // Makes sure the control took the focus, as otherwise the key would test something else.
        QCOMPARE(focused(), widget);
        QTest::keyClick(widget, Qt::Key_Return);
        closed = Form2->isHidden();
    });
    QCOMPARE(closed, closes);
    QCOMPARE(colourOf(ColourChoice::Form), form);
    QVERIFY(ui2().Check_QuotesAtStartup->isChecked());
    QCOMPARE(Form1->QuoteDisplay, QStringLiteral("QuoteAtStartupYes"));
    // QDialog gives its push buttons autoDefault unless told otherwise, and such a button can take
    // an Enter meant for "Ok". A button added to this window needs it switched off, or this check
    // fails.
    for (auto* button : Form2->findChildren<QPushButton*>())
        QVERIFY2(button->autoDefault() == (button == ui2().Btn_close), qPrintable(button->objectName()));
}

void TestSettingsWindow::gearsOpenItCentredAndOkIsActiveAfterwards()
{
    m_program = start(QByteArray());
    QVERIFY(m_program);
    // Far enough from the screen's edges for the centred window to fit on it.
    Form1->move(20, 120);
    QCOMPARE(Form1->ui->Img_GearsGreen->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Form1->ui->Img_GearsGreen->toolTip(), QStringLiteral("Settings (F1)"));
    withSettings(
        [] {
            // Within the rounding of two centres.
            const QPoint offset = Form2->frameGeometry().center() - Form1->frameGeometry().center();
            // Allows two pixels in each direction, and a failure prints both offsets.
            QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
                qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
            // Moves the focus off "Ok" before closing, so the next opening cannot simply find it
            // there.
            ui2().CmbFont->setFocus();
            QTest::keyClick(ui2().CmbFont, Qt::Key_Escape);
        },
        true);
    // F1 leaves "Ok" as the window's active control for the next opening.
    withSettings([] {
        // Leaves the window with the check box focused, so finding "Ok" active afterwards is the
        // work of the F1 handling and not of this action.
        ui2().Check_QuotesAtStartup->setFocus();
        QTest::keyClick(ui2().Check_QuotesAtStartup, Qt::Key_Escape);
    });
    // The window is hidden here, so its own remembered focus widget is asked instead of the
    // application's.
    QCOMPARE(Form2->focusWidget(), ui2().Btn_close);
}

void TestSettingsWindow::altF4ClosesWithoutColourDialog()
{
    m_program = start(QByteArray());
    QVERIFY(m_program);
    // The simulated press goes straight to the widget and no window manager sees it, so the
    // program must close the window itself and must not take the key for a plain F4.
    QTest::keyClick(mainWindowFocus(), Qt::Key_F4, Qt::AltModifier);
    QVERIFY(Form1->isHidden());
    QVERIFY(Platform::Testing::colourTitles().isEmpty());
    QVERIFY(!Form1->F4Pressed);
    // There was no file at the start, yet closing without any change still writes the full set of
    // defaults.
    QCOMPARE(Program::readFile(m_program->file("Settings.ini")), TextLines::joinCrLf(DefaultLines));
}

void TestSettingsWindow::settingsKeysDoNothingWithoutTheFont_data()
{
    QTest::addColumn<QString>("key");
    for (const char* key : { "F1", "F3", "F4", "F5", "F6", "F7" })
        QTest::newRow(key) << key;
}

void TestSettingsWindow::settingsKeysDoNothingWithoutTheFont()
{
    QFETCH(QString, key);
    // The run reads no Settings.ini, so it must offer no change that it would not keep.
    m_program = std::make_unique<Program>(Program::Options{ false, Vocabulary, true },
        [](const QString& folder) { Program::writeFile(QDir(folder).filePath("Settings.ini"), settingsWith({ { 4, "20" } })); });
    Form1->show();
    // Waits for activation instead of Runsuccess, which is the reason start() is not used here.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(Form1->SPIonicNotInstalled);
    // Takes the size in use as the reference instead of a fixed number, as this test is about the
    // keys changing nothing.
    const int size = Form1->ui->Red_Eng->font().pointSize();
    bool opened = false;
    // The empty action is there only so that `opened` reports whether a modal window appeared.
    onNextModal([](QDialog&) {}, &opened);
    QTest::keyClick(mainWindowFocus(), Qt::Key(keyNamed(key)));
    QTest::qWait(10); // the check for a modal window runs from the event loop
    QVERIFY(!opened);
    QVERIFY(Form2->isHidden());
    QVERIFY(Platform::Testing::colourTitles().isEmpty());
    QCOMPARE(Form1->ui->Red_Eng->font().pointSize(), size);
    verifyColours(Colours::clBtnFace, Colours::clWindow, Colours::clCream);
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
