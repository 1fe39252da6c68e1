// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and shutdown of the main window: the font check, the three start-up states and
// the Resources button.
#include "app/ControlsOnFirstUse.h"
#include "app/Platform.h"
#include "app/Windows.h"
#include "collections/TForm10.h"
#include "collections/TForm8.h"
#include "collections/TForm9.h"
#include "main/TForm1.h"
#include "main/TForm3.h"
#include "main/TForm6.h"
#include "main/TFrmSPIonic.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"
#include "ui_TForm5.h"
#include "ui_TForm8.h"
#include "windows/TForm2.h"
#include "windows/TForm5.h"
#include "windows/TForm7.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStringListModel>
#include <QTest>

using TestSupport::Program;

namespace {
// Drives the real main window through its start and checks what the user would then see. Apart
// from the font check, each test builds its own Program, whose options choose the state to start
// in, and then reads the windows through global pointers such as Form1 and Form5. Those pointers
// are usable only while that Program lives, so it stays a local of the test. Dialogs and opened
// files are read back from Platform::Testing. MakingWatch records windows as they are created,
// which shows the order of making that finished windows no longer reveal.
const QByteArray TwoSources = "*Colours\r\nWhite*leuko&v\r\nBlack*me&lav\r\n*Animals\r\nLion*le&wn\r\n";

QString notice()
{
    // Read as plain text, so the comparisons below cover wording and line breaks but no
    // formatting.
    return Form1->ui->Red_fileprob->toPlainText();
}
} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is no test of
// its own: it fills the table for the slot of the same name, which then runs once per row.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void fontCheckIgnoresCaseAndPosition_data();
    void fontCheckIgnoresCaseAndPosition();
    void fontMissingShowsNoticeAndTouchesNoFile();
    void readyStateShowsFirstItem();
    void picturesAndIconsAreDrawn();
    void comboListsAreMadeInTheirBoxFont();
    void missingFileWritesSampleThenReloadLoadsIt();
    void windowsAreMadeInOrderWithCaptions();
    void listWindowIsMadeOnceTheMainWindowIsOnScreen();
    void testQuestionTotalHasRoomForSevenDigits();
    void resourcesButtonOpensChosenFile();
    void startupQuotationShowsOnceAndKeepsItsQuotation_data();
    void startupQuotationShowsOnceAndKeepsItsQuotation();
};

void TestStartup::fontCheckIgnoresCaseAndPosition_data()
{
    // The column names must match the QFETCH names in the test, which looks its values up by them.
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<bool>("installed");
    QTest::newRow("first") << QStringList{ "SPIonic", "Arial" } << true;
    QTest::newRow("last, other case") << QStringList{ "Arial", "Tahoma", "SPIONIC" } << true;
    // Qt adds the foundry in square brackets when it has to tell equal family names apart, so such
    // an entry still counts as the font.
    QTest::newRow("with foundry") << QStringList{ "Arial", "SPIonic [Mnemora]" } << true;
    // A longer name that merely begins with SPIonic is another family, so matching by prefix would
    // fail this row.
    QTest::newRow("absent") << QStringList{ "Arial", "SPIonic Bold Extra" } << false;
    QTest::newRow("empty list") << QStringList{} << false;
}

void TestStartup::fontCheckIgnoresCaseAndPosition()
{
    QFETCH(QStringList, families);
    QFETCH(bool, installed);
    TForm1::SetFontFamiliesForTesting(families);
    QCOMPARE(TForm1::IsSPIonicInstalled(), installed);
    // nullopt ends the override and is not the same as an empty list: the "empty list" row passes
    // a real list with no fonts in it.
    TForm1::SetFontFamiliesForTesting(std::nullopt);
}

void TestStartup::fontMissingShowsNoticeAndTouchesNoFile()
{
    // Only the first option differs from the missing-file test below, so the missing font alone
    // must lead to this state and must win over the missing file.
    Program program(Program::Options{ false, QByteArray(), false });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));

    QVERIFY(Form1->SPIonicNotInstalled);
    QCOMPARE(notice(),
        QStringLiteral("\nSPIonic font is not installed.\n\nClose program (click on 'x' at top right),\n"
                       "then right-click on file SPIonic_Windows.ttf\nin File Explorer and select Install."));
    // isHidden asks about the widget's own state, whereas isVisible would also depend on its
    // parents.
    QVERIFY(!Form1->ui->Red_fileprob->isHidden());
    QVERIFY(Form1->ui->Img_GearsGreen->isHidden());
    QVERIFY(!Form1->ui->Img_GearsGray->isHidden());
    // The casts give the list one element type. The object name in the message tells which control
    // failed.
    for (QWidget* control :
        { static_cast<QWidget*>(Form1->ui->Btn_editfile), static_cast<QWidget*>(Form1->ui->Btn_reload),
            static_cast<QWidget*>(Form1->ui->RedSPIonic), static_cast<QWidget*>(Form1->ui->Btn_next),
            static_cast<QWidget*>(Form1->ui->Combo_src), static_cast<QWidget*>(Form1->ui->BtnUp) })
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QCOMPARE(Form1->ui->Combo_src->count(), 0);
    // A missing font is not a file problem: this flag is set in the missing-file test, while here
    // both flags stay false.
    QVERIFY(!Form1->FileProbFlag);
    QVERIFY(!Form1->Runsuccess);

    // Closing comes before the file checks so that anything written at shutdown would be caught as
    // well.
    Form1->close();
    QVERIFY(!QFileInfo::exists(program.file("Sources.txt")));
    QVERIFY(!QFileInfo::exists(program.file("Settings.ini")));
    QVERIFY(!QFileInfo::exists(program.file("Resources")));
}

void TestStartup::readyStateShowsFirstItem()
{
    // The text holds two sources, each headed by a line starting with an asterisk, and three
    // items: White and Black under Colours, Lion under Animals. This is where "1 of 3" and the
    // total of 3 below come from.
    Program program(Program::Options{ true, TwoSources, true });
    Form1->show();
    // The focus check at the end needs an active window, as focusWidget() gives null while the
    // application has none.
    QVERIFY(QTest::qWaitForWindowActive(Form1));

    QVERIFY(!Form1->FileProbFlag);
    QVERIFY(Form1->Runsuccess);
    QVERIFY(QFileInfo(program.file("Resources")).isDir());
    QCOMPARE(Form1->FilePath, QDir(program.folder()).filePath("Resources"));
    QCOMPARE(Form1->ui->Combo_src->currentText(), QStringLiteral("ALL SOURCES"));
    QCOMPARE(Form1->ui->Red_Eng->toPlainText(), QStringLiteral("White"));
    QCOMPARE(Form1->ui->Red_Gk->toPlainText(), QStringLiteral("leuko&v"));
    QCOMPARE(Form1->ui->Panel_itemno->text(), QStringLiteral("1 of 3"));
    QCOMPARE(Form1->ui->Lbl_TestQTotal->text(), QStringLiteral("3"));
    // The combo box stands at ALL SOURCES, yet the label names the source of the item on show:
    // White belongs to Colours.
    QCOMPARE(Form1->ui->Lbl_source->text(), QStringLiteral("Colours"));
    QVERIFY(!Form1->ui->Lbl_source->isHidden());
    QCOMPARE(Form1->ui->Combo_mode->currentText(), QStringLiteral("Regular"));
    QCOMPARE(Form1->ui->BtnPrincPart->y(), 195);
    QCOMPARE(Form1->ui->Img_GearsGray->x(), 643);
    QVERIFY(Form1->ui->Red_fileprob->isHidden());
    QVERIFY(!Form1->ui->Img_GearsGreen->isHidden());
    QVERIFY(Form1->ui->Img_GearsGray->isHidden());
    QCOMPARE(QApplication::focusWidget(), Form1->ui->Btn_next);
    // The load itself does not fill the List source window; choosing a source or Reload does.
    QCOMPARE(Form5->ListEngModel->rowCount(), 0);
}

void TestStartup::picturesAndIconsAreDrawn()
{
    // They are drawn from their SVG files by the program itself: a wrong name would leave them
    // empty, not missing.
    Program program(Program::Options{ true, TwoSources, true });
    // True as soon as one pixel is not fully transparent. An image of no size has no pixels and so
    // counts as not drawn.
    const auto drawn = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 0)
                    return true;
            }
        }
        return false;
    };
    for (QAbstractButton* button : { static_cast<QAbstractButton*>(Form1->ui->Btn_correct),
             static_cast<QAbstractButton*>(Form1->ui->Btn_oops) }) {
        // Two buttons, two sizes and two modes make eight renderings, so an icon that works in
        // only one size or mode is noticed.
        for (int size : { 16, 32 }) {
            for (QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled })
                QVERIFY2(drawn(button->icon().pixmap(size, mode).toImage()), qPrintable(button->objectName()));
        }
    }
    TImage* gears = Form1->ui->Img_GearsGreen;
    QVERIFY(!gears->pixmap().isNull());
    QVERIFY(drawn(gears->grab().toImage()));
    // The grey gears, hidden at the start, are read when first shown.
    TImage* grey = Form1->ui->Img_GearsGray;
    QVERIFY(grey->isHidden());
    grey->show();
    // Equal sizes let one picture take the place of the other without a visible jump.
    QCOMPARE(grey->pixmap().size(), gears->pixmap().size());
    QVERIFY(drawn(grey->grab().toImage()));
}

void TestStartup::comboListsAreMadeInTheirBoxFont()
{
    Program program(Program::Options{ true, TwoSources, true });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    for (QComboBox* box : { static_cast<QComboBox*>(Form1->ui->Combo_src), static_cast<QComboBox*>(Form1->ui->Combo_mode) }) {
        // The start has not made the drop-down list.
        QVERIFY2(!box->findChild<QAbstractItemView*>(), qPrintable(box->objectName()));
        box->showPopup();
        // view() makes the list itself if there is none yet, which is why the check before the
        // popup searches for a child instead of calling it.
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(list->font().pointSize(), 12);
        QCOMPARE(list->model()->rowCount(), box->count());
        // An open popup takes the mouse and keyboard, so it is closed before the next box opens
        // its own.
        box->hidePopup();
    }
}

void TestStartup::missingFileWritesSampleThenReloadLoadsIt()
{
    // The font is there but no source text is given, so the start finds no Sources.txt.
    Program program(Program::Options{ true, QByteArray(), false });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));

    QVERIFY(Form1->FileProbFlag);
    QVERIFY(QFileInfo::exists(program.file("Sources.txt")));
    QCOMPARE(notice(),
        QStringLiteral("File <SOURCES.TXT> was not found.\n\nA sample file has been created, which you \n"
                       "can edit using a text editor such as Notepad\nor Notepad++.\n\n"
                       "Click on Reload to load the sample file."));
    // The edit button gets the focus here, not Next as in the ready state, since Next is disabled
    // until a file is loaded.
    QCOMPARE(QApplication::focusWidget(), Form1->ui->Btn_editfile);
    QVERIFY(Form1->ui->Panel_itemno->isHidden());
    QVERIFY(!Form1->ui->Btn_next->isEnabled());
    QVERIFY(Form1->ui->Btn_reload->isEnabled());

    QTest::mouseClick(Form1->ui->Btn_reload, Qt::LeftButton);
    QVERIFY(!Form1->FileProbFlag);
    QCOMPARE(Form1->ItemCount, 14);
    // The three sources of the sample plus the ALL SOURCES entry make four.
    QCOMPARE(Form1->ui->Combo_src->count(), 4);
    QCOMPARE(Platform::Testing::shown().size(), 1);
    QCOMPARE(Platform::Testing::shown().first().text, QStringLiteral("Success: 3 Sources reloaded. Total items: 14"));
    QVERIFY(Form1->ui->Red_fileprob->isHidden());
    QVERIFY(Form1->ui->Btn_next->isEnabled());
    QCOMPARE(Form1->ui->Panel_itemno->text(), QStringLiteral("1 of 14"));
    // Reload fills the List source window too, unlike the first load, after which its model is
    // still empty.
    QCOMPARE(Form5->ListEngModel->rowCount(), 14);
    // Rows count from 0, so 13 is the last of the 14 items; finding it there shows the list is
    // filled to its end.
    QCOMPARE(Form5->ListGkModel->index(13).data().toString(), QStringLiteral("ku&wn"));
}

namespace {
// Watches the windows being made: every widget is told of its creation as its making begins.
// For each window it notes what existed at that moment.
class MakingWatch : public QObject
{
public:
    struct Start
    {
        QPointer<QWidget> window; // a popup that goes again leaves its place free for another one
        int otherWindowsMade; // how many of the program's windows other than the main one existed
        int itemsLoaded; // the main window's item count, -1 while there is no main window
    };
    // In order of creation, including windows that are not the program's own; the test sorts those
    // out.
    QList<Start> starts;

protected:
    // Installed on the application, this sees the events of all its objects. It returns false on
    // every path, so it only watches and no event is held back.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Create || !watched->isWidgetType())
            return false;
        // Still being made: only its QWidget part exists yet.
        auto* window = static_cast<QWidget*>(watched);
        // Child widgets announce their creation in the same way and would swamp the list.
        if (!window->isWindow())
            return false;
        int others = 0;
        for (QWidget* made :
            std::initializer_list<QWidget*>{ Form2, Form3, FrmSPIonic, Form5, Form6, Form7, Form8, Form9, Form10 })
            others += made != nullptr;
        // The item count is copied now because it changes later: -1 for the main window itself, 3
        // for the windows begun after the load.
        starts.append({ window, others, Form1 ? Form1->ItemCount : -1 });
        return false;
    }
};
} // namespace

void TestStartup::windowsAreMadeInOrderWithCaptions()
{
    MakingWatch watch;
    // The filter must be in place before the Program is built, or the main window's creation would
    // be missed. It goes again straight afterwards, so that windows made later are not recorded.
    qApp->installEventFilter(&watch);
    Program program(Program::Options{ true, TwoSources, true });
    qApp->removeEventFilter(&watch);

    const QList<QPair<QWidget*, QString>> expected{ { Form1, "Mnemora" }, { Form2, "Settings" },
        { Form3, "Test Result" }, { FrmSPIonic, "SPIonic Keyboard Mapping" }, { Form5, "List source" },
        { Form6, "Automatic advance" }, { Form7, "About" }, { Form8, "Quotations and sayings" }, { Form9, "" },
        { Form10, "Principal parts" } };
    const QStringList names{ "Form1", "Form2", "Form3", "FrmSPIonic", "Form5", "Form6", "Form7", "Form8", "Form9",
        "Form10" };
    QList<MakingWatch::Start> ours; // the program's windows, leaving out dialogs they own
    // The outer loop runs over the recorded starts, so the result keeps the order of creation, not
    // the order of the expected list.
    for (const MakingWatch::Start& start : watch.starts) {
        for (const auto& [window, caption] : expected) {
            // The first half of the condition skips windows destroyed since: their QPointer is
            // null and would otherwise equal a null entry in the expected list.
            if (start.window && start.window == window)
                ours << start;
        }
    }
    QStringList order;
    for (const MakingWatch::Start& start : ours)
        order << start.window->objectName();
    QCOMPARE(order, names);
    for (const auto& [window, caption] : expected)
        QCOMPARE(window->windowTitle(), caption);
    // The start has not made the controls of the windows that wait for first use; they are
    // named and captioned as their controls name them once made.
    QVERIFY(!Form2->ui.made());
    QVERIFY(!Form5->ui.made());
    QVERIFY(!Form7->ui.made());
    QVERIFY(!Form8->ui.made());
    QVERIFY(!Form10->ui.made());
    for (const auto& [window, caption] : expected) {
        const QString name = window->objectName();
        // Making the controls must not change the name or caption the window already had. This
        // runs for all ten windows, including those whose controls exist by now.
        ControlsLater::makeFor(window);
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), caption);
    }

    // The main window came first, and its creation step (which loads the items) had run
    // before any other window was begun.
    QCOMPARE(ours.first().otherWindowsMade, 0);
    QCOMPARE(ours.first().itemsLoaded, -1);
    // mid(1) leaves out the main window, which cannot have loaded anything when its own making
    // began.
    for (const MakingWatch::Start& start : ours.mid(1))
        QCOMPARE(start.itemsLoaded, 3);
    QCOMPARE(Form1->size(), QSize(760, 344));
    QVERIFY(Form1->ui->Red_fileprob->isHidden());
}

void TestStartup::listWindowIsMadeOnceTheMainWindowIsOnScreen()
{
    Program program(Program::Options{ true, TwoSources, true });
    // Checked before show(), so the making seen below must come from the main window appearing.
    QVERIFY(!Form5->ui.made());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    // Made after the first paint, without being opened; opening it then fills its lists.
    QTRY_VERIFY(Form5->ui.made());
    QVERIFY(Form5->isHidden());
    Form1->Btn_listClick();
    // Waits because the lists need not be full when the click handler returns. The Greek list is
    // then read without waiting, so it has to be complete by the time the English one is.
    QTRY_COMPARE(Form5->ui->ListEng->model()->rowCount(), Form1->WorkingCount);
    QCOMPARE(Form5->ui->ListGk->model()->rowCount(), Form1->WorkingCount);
    QVERIFY(Form5->isVisible());
}

void TestStartup::testQuestionTotalHasRoomForSevenDigits()
{
    RegisterDesignFonts(); // measured in the design font, as the program shows it
    Program program(Program::Options{ true, TwoSources, true });
    const Ui::TForm1& ui = *Form1->ui;
    // The most items a file can hold, 1000000, beside "/" and inside the group's frame.
    ui.Lbl_TestQTotal->setText(QStringLiteral("1000000"));
    const QRect total = ui.Lbl_TestQTotal->geometry();
    // sizeHint is the room the text needs and width the room it has, so this fails if the number
    // would be cut off.
    QVERIFY(ui.Lbl_TestQTotal->sizeHint().width() <= total.width());
    QVERIFY(ui.Label1->sizeHint().width() <= ui.Label1->width());
    // geometry() is relative to the parent, so these comparisons need widgets with a common
    // parent. right() is the last column inside: a label at 10 with width 5 ends at 14, and a
    // neighbour at 15 touches it without overlapping.
    QVERIFY(ui.Label1->geometry().right() < total.left());
    QVERIFY(ui.EdtTestQ->geometry().right() < ui.Label1->geometry().left());
    QVERIFY(ui.ShpTest->geometry().contains(total));
    QVERIFY(ui.ShpTest->geometry().contains(ui.EdtTestQ->geometry()));
}

void TestStartup::resourcesButtonOpensChosenFile()
{
    Program program(Program::Options{ true, TwoSources, true });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const QString chosen = program.file("Resources/notes.pdf");

    // Cancel: nothing opened, nothing said.
    QTest::mouseClick(Form1->ui->BtnResources, Qt::LeftButton);
    // Exactly one file dialog was asked for, and it began in the Resources folder. No file has
    // been set as its answer yet, which stands for Cancel.
    QCOMPARE(Platform::Testing::fileFolders(), QStringList{ Form1->FilePath });
    QVERIFY(Platform::Testing::opened().isEmpty());
    QVERIFY(Platform::Testing::shown().isEmpty());

    Platform::Testing::setNextFile(chosen);
    QTest::mouseClick(Form1->ui->BtnResources, Qt::LeftButton);
    QCOMPARE(Platform::Testing::opened(), QStringList{ chosen });
    QVERIFY(Platform::Testing::shown().isEmpty());

    Platform::Testing::setNextFile(chosen);
    // The same file is chosen again, but now opening fails, which must give one error message
    // naming the file.
    Platform::Testing::setOpenSucceeds(false);
    QTest::mouseClick(Form1->ui->BtnResources, Qt::LeftButton);
    // The record covers the whole test, so a size of 1 also confirms that the two earlier clicks
    // showed nothing.
    QCOMPARE(Platform::Testing::shown().size(), 1);
    QCOMPARE(Platform::Testing::shown().first().kind, Platform::Testing::Kind::Error);
    QVERIFY(Platform::Testing::shown().first().text.contains("notes.pdf"));
}

void TestStartup::startupQuotationShowsOnceAndKeepsItsQuotation_data()
{
    // Whether "Display quote at startup" is on when the run starts, or only turned on later.
    QTest::addColumn<bool>("onAtStart");
    QTest::newRow("on at the start") << true;
    QTest::newRow("turned on during the run") << false;
}

void TestStartup::startupQuotationShowsOnceAndKeepsItsQuotation()
{
    QFETCH(bool, onAtStart);
    const QByteArray quoteLine = onAtStart ? "QuoteAtStartupYes\r\n" : "QuoteAtStartupNo\r\n";
    // The function receives the program's folder and writes Settings.ini there. The quotation
    // setting is its last line, after twelve others.
    Program program(Program::Options{ true, TwoSources, true }, [&](const QString& folder) {
        Program::writeFile(QDir(folder).filePath("Settings.ini"),
            "-16777201\r\n-16777211\r\n15793151\r\n18\r\n16\r\n14\r\n14\r\nTimes New Roman\r\nBlack\r\n"
            "Black\r\n16777215\r\n15793151\r\n"
            + quoteLine);
    });
    Form1->show();
    if (!onAtStart) {
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QVERIFY(Form8->isHidden());
        Form1->QuoteDisplay = QStringLiteral("QuoteAtStartupYes"); // as the Settings window's check box does
        // Activating a window that is already active brings no new activation, so the focus has to
        // leave the main window first.
        QWidget elsewhere; // the user goes to another window and comes back
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        Form1->activateWindow();
    }
    QTRY_VERIFY(Form8->isVisible());
    const QString quotation = Form8->ui->MemQuote->toPlainText();
    QVERIFY(!quotation.isEmpty());

    // Coming back to the main window brings it to the front and leaves the quotation alone.
    for (int i = 0; i < 2; ++i) {
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // Gives late events time to open a new quotation or take the focus before the checks.
        QTest::qWait(50);
        QVERIFY(Form1->isActiveWindow());
        QVERIFY(Form8->isVisible());
        QCOMPARE(Form8->ui->MemQuote->toPlainText(), quotation);
        // Comparing the text alone could miss a second draw that happened to pick the same
        // quotation; the count would then be 2.
        QCOMPARE(Form8->RandomQuotesTillNow(), 1);
    }

    Form8->close();
    // The flag outlasts the closing of the window, and the activation that follows must not bring
    // the quotation back.
    QVERIFY(Form1->QuoteRunOnceAtStartup);
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(Form8->isHidden());
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
