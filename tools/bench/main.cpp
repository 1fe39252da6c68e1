// Measures what grows with the size of Sources.txt: the check and load, choosing a source,
// the List source window, the search, and the random order. Run from the build folder:
//   ./mnemora-bench [items ...]      (default: 50000 1000000)
#include "app/GreekText.h"
#include "app/Platform.h"
#include "app/Windows.h"
#include "data/Random.h"
#include "data/SourcesFile.h"
#include "main/TForm1.h"
#include "ui_TForm1.h"
#include "ui_TForm5.h"
#include "windows/TForm5.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QByteArray generateSources(int items)
{
    // Sources of 40 items each, English texts of a few words, Greek of plausible length.
    static const char* const words[] = { "the", "house", "of", "a", "good", "man", "to", "run", "river", "cat", "city",
        "war", "stone", "ship", "into", "light" };
    QByteArray out;
    out.reserve(static_cast<qsizetype>(items) * 34);
    for (int i = 0; i < items; ++i) {
        if (i % 40 == 0)
            out += "*Source " + QByteArray::number(i / 40 % 997) + "\r\n";
        out += words[i % 16];
        out += ' ';
        out += words[(i / 16) % 16];
        out += ' ';
        out += QByteArray::number(i);
        out += "*a)gge/llw lo&gov\r\n";
    }
    return out;
}

double ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void report(const char* what, int items, double millis)
{
    std::printf("%-44s %9d items %10.1f ms\n", what, items, millis);
}

// The first way of ordering the List source window at random, kept here only to compare: draw
// until a row comes up that a linear search of the rows drawn so far does not find.
std::vector<int> redrawUntilNew(int rows)
{
    std::vector<int> record;
    record.reserve(static_cast<size_t>(rows));
    if (rows < 1)
        return record;
    record.push_back(Random::between(1, rows));
    for (int i = 1; i < rows; ++i) {
        int r;
        do
            r = Random::between(1, rows);
        while (std::find(record.begin(), record.end(), r) != record.end());
        record.push_back(r);
    }
    return record;
}

// Runs an action of the List source window and reports it with the paint it causes.
template <typename Action> void timeListAction(const char* what, Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    report(what, Form1->WorkingCount, ms(timer));
}

// A Greek box that breaks only between words, holding a long pasted text: showing it, and
// typing at its end (each key lays the text out again).
void benchGreekBox()
{
    const QString passage = QStringLiteral("0En a)rxh~| h}n o9 lo/gov, kai\\ o9 lo/gov h}n pro\\v to\\n qeo/n. ");
    for (int paragraphs : { 1, 100 }) {
        QString text;
        while (text.size() < 20000)
            text += passage + (text.size() % (20000 / paragraphs) < passage.size() ? QStringLiteral("\n") : QString());
        QTextEdit box;
        box.setFont(QFont(QStringLiteral("SPIonic"), 16));
        box.resize(309, 75);
        GreekText::wrapBetweenWords(&box);
        box.show();
        QElapsedTimer timer;
        timer.start();
        box.setPlainText(text);
        const QByteArray what = "Greek box: show 20000 characters, " + QByteArray::number(paragraphs) + " par.";
        report(what.constData(), int(text.size()), ms(timer));
        box.moveCursor(QTextCursor::End);
        timer.start();
        for (int key = 0; key < 100; ++key)
            box.insertPlainText(QStringLiteral("a"));
        report("Greek box: type 100 keys at its end", int(text.size()), ms(timer));
    }
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = { 50000, 1000000 };

    benchGreekBox();
    Platform::Testing::enable();
    TForm1::SetFontFamiliesForTesting(QStringList{ QStringLiteral("SPIonic") });
    for (int items : sizes) {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        QFile file(dir.filePath(QStringLiteral("Sources.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(generateSources(items)) < 0)
            return 1;
        file.close();

        QElapsedTimer timer;
        timer.start();
        const SourcesFile::ReadResult read = SourcesFile::read(file.fileName());
        report("check and parse Sources.txt", read.contents.items.count(), ms(timer));

        timer.start();
        CreateWindows(); // the creation step checks and loads the file
        report("start-up: make windows, check and load", Form1->ItemCount, ms(timer));

        timer.start();
        Form1->Btn_reloadClick(); // check, load, fill the List source window
        report("Reload: check, load, fill the list window", Form1->ItemCount, ms(timer));

        QComboBox* sources = Form1->ui->Combo_src;
        timer.start();
        sources->setCurrentIndex(sources->findText(QStringLiteral("Source 5")));
        Form1->Combo_srcChange();
        report("choose a source (scan all items)", Form1->WorkingCount, ms(timer));

        timer.start();
        sources->setCurrentIndex(sources->findText(QStringLiteral("ALL SOURCES")));
        Form1->Combo_srcChange();
        report("choose ALL SOURCES (copy, fill lists)", Form1->WorkingCount, ms(timer));

        timer.start();
        Form1->ui->Check_top->setChecked(true);
        Form1->ui->Check_top->setChecked(false);
        report("Greek on top on and off (two swaps)", Form1->WorkingCount, ms(timer));

        // Each search starts from the idle state, so it also saves the working list.
        const struct
        {
            const char* text;
            bool wholeWord;
        } searches[] = { { "to", false }, { "to", true }, { "zebra", false }, { "zebra", true } };
        for (const auto& search : searches) {
            Form1->ui->ChkWholeWord->setChecked(search.wholeWord);
            Form1->ui->Edt_search->setText(QString::fromLatin1(search.text));
            timer.start();
            Form1->Btn_searchClick();
            const double searchMs = ms(timer);
            const QByteArray what = QByteArray("search \"") + search.text + "\"" + (search.wholeWord ? " whole" : "")
                + " (" + QByteArray::number(Form1->WorkingCount) + " hits)";
            report(what.constData(), Form1->ItemCount, searchMs);
            timer.start();
            Form1->Btn_searchClick(); // "End search"
            if (&search == searches)
                report("End search (restore the working list)", Form1->WorkingCount, ms(timer));
        }
        Form1->ui->ChkWholeWord->setChecked(false);

        // The List source window over the whole working list; each figure includes the paint.
        Ui::TForm5& list = *Form5->ui;
        timeListAction("List source: open (fill, layout, show)", [] { Form1->Btn_listClick(); });
        timeListAction("List source: select the last row (mirrored)", [&] {
            list.ListEng->setCurrentIndex(list.ListEng->model()->index(Form1->WorkingCount - 1, 0));
        });
        timeListAction("List source: Horizontal", [&] { list.RadHor->setChecked(true); });
        timeListAction("List source: font size up", [] { Form5->BtnUpHorClick(); });
        timeListAction("List source: Vertical, wide", [&] {
            list.RadVer->setChecked(true);
            Form5->BtnVertWidthClick();
        });
        timeListAction("List source: Show / Hide", [] { Form5->BtnShowHideGkClick(); });
        timeListAction("List source: Randomize (shuffle)", [] { Form5->BtnRandomClick(); });
        timeListAction("List source: Regular (working-list order)", [] { Form5->BtnRandomClick(); });
        Form5->close();
        if (items <= 50000) {
            timer.start();
            const std::vector<int> order = redrawUntilNew(Form1->WorkingCount);
            report("random order by redrawing until new", static_cast<int>(order.size()), ms(timer));
        }

        if (items <= 50000) {
            timer.start();
            Form1->ui->Check_random->setChecked(true);
            for (int step = 1; step < Form1->WorkingCount; ++step)
                Form1->RandomStep();
            report("full Randomise cycle (first draw + steps)", Form1->WorkingCount, ms(timer));
            Form1->ui->Check_random->setChecked(false);
        }
        DestroyWindows();
    }
    return 0;
}
