// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures what grows with the size of Sources.txt (the check and load, source choice, search,
// the random order, the List source window), at several sizes in one run, and prints one
// table. Beside the steps that once scanned or copied everything, the table shows that first
// method too (a linear scan of the random record, whole tables copied), implemented here only,
// and how many times slower it is. Run from the build folder:
//   ./mnemora-bench [--repeat N] [items ...]      (default: --repeat 3, 1000 50000 1000000)
//   ./mnemora-bench [--repeat N] --greek-box      (only the Greek typing box's rows)
//   ./mnemora-bench --write-sources ITEMS FILE    (writes the Sources.txt measured on)
//   ./mnemora-bench --memory FOLDER               (memory after a launch in FOLDER, peak; run by the table)
// The launch of the program itself is timed under Xvfb by launch_time.py beside this file.
// Each figure is the median of N runs; the memory figures are from the first run of each size.
// A first method's figure is the action as it runs now plus the work that method did on top:
// the part of the action around it (the display, the list window) is the same in both.
#include "app/GreekText.h"
#include "app/Platform.h"
#include "app/Windows.h"
#include "data/Clock.h"
#include "data/ProgressStore.h"
#include "data/Random.h"
#include "data/SearchMatch.h"
#include "data/SourcesFile.h"
#include "data/SourcesReader.h"
#include "main/TForm1.h"
#include "ui_TForm1.h"
#include "collections/TForm10.h"
#include "collections/TForm8.h"
#include "collections/TForm9.h"
#include "main/TForm3.h"
#include "main/TForm6.h"
#include "main/TFrmSPIonic.h"
#include "windows/TForm2.h"
#include "windows/TForm5.h"
#include "windows/TForm7.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QProcess>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextEdit>
#include "windows/TFormProgress.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
QByteArray generateSources(int items)
{
    // Sources of 40 items each, every one with a name of its own (so 75,000 sources at three
    // million items, as in a large real file), English texts of a few words, Greek of plausible length.
    static const char* const words[] = { "the", "house", "of", "a", "good", "man", "to", "run", "river", "cat", "city",
        "war", "stone", "ship", "into", "light" };
    QByteArray out;
    out.reserve(static_cast<qsizetype>(items) * 34);
    for (int i = 0; i < items; ++i) {
        if (i % 40 == 0)
            out += "*Source " + QByteArray::number(i / 40) + "\r\n";
        out += words[i % 16];
        out += ' ';
        out += words[(i / 16) % 16];
        out += ' ';
        out += QByteArray::number(i);
        out += "*a)gge/llw lo&gov\r\n";
    }
    return out;
}

// The texts of item i of generateSources, as the progress store keys it.
ItemKey itemKey(int i)
{
    static const char* const words[] = { "the", "house", "of", "a", "good", "man", "to", "run", "river", "cat", "city",
        "war", "stone", "ship", "into", "light" };
    return { QStringLiteral("Source %1").arg(i / 40),
        QStringLiteral("%1 %2 %3").arg(QLatin1String(words[i % 16]), QLatin1String(words[(i / 16) % 16])).arg(i),
        QStringLiteral("a)gge/llw lo&gov") };
}

constexpr qint64 benchDayMs = 24LL * 60 * 60 * 1000;

// A progress store for `items` items, as after a year of use: up to 50,000 items every item
// kept with an answer every two weeks or so and a tenth of them due; beyond that every tenth
// item kept, all of them due (100,000 at a million).
void writeProgressStore(const QString& path, int items, qint64 now)
{
    {
        ProgressStore store(path); // the schema, through the program's own code
        if (!store.record(itemKey(0), true, now - 365 * benchDayMs))
            std::exit(5);
    }
    const QString name = QStringLiteral("bench-store");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            std::exit(6);
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN"));
        q.exec(QStringLiteral("DELETE FROM answers"));
        q.exec(QStringLiteral("DELETE FROM items"));
        QSqlQuery item(db), answer(db);
        item.prepare(QStringLiteral("INSERT INTO items(id, source, english, greek, stability, difficulty, last_review,"
                                    " due, reps, lapses, key) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        answer.prepare(QStringLiteral("INSERT INTO answers(item, at, right) VALUES(?, ?, ?)"));
        const bool all = items <= 50000;
        const int answersEach = all ? 26 : 1;
        for (int i = 0; i < items; i += all ? 1 : 10) {
            const ItemKey key = itemKey(i);
            const bool due = !all || i % 10 == 0;
            const qint64 last = now - qint64(1 + i % 13) * benchDayMs;
            item.addBindValue(i + 1);
            item.addBindValue(key.source);
            item.addBindValue(key.english);
            item.addBindValue(key.greek);
            item.addBindValue(1.0 + i % 60);
            item.addBindValue(5.0);
            item.addBindValue(last);
            item.addBindValue(due ? now - qint64(i % 1000) * 60000 : now + qint64(1 + i % 60) * benchDayMs);
            item.addBindValue(answersEach);
            item.addBindValue(0);
            item.addBindValue(qint64(itemKeyHash(key)));
            if (!item.exec())
                std::exit(7);
            for (int a = 0; a < answersEach; ++a) {
                answer.addBindValue(i + 1);
                answer.addBindValue(last - qint64(a) * 14 * benchDayMs);
                answer.addBindValue((i + a) % 4 ? 1 : 0);
                answer.exec();
            }
        }
        q.exec(QStringLiteral("DELETE FROM answer_counts"));
        q.exec(QStringLiteral("INSERT INTO answer_counts SELECT a.at / 900000, i.source, count(*), sum(a.right)"
                              " FROM answers a JOIN items i ON i.id = a.item GROUP BY 1, 2"));
        q.exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

double ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

template <typename Action> double timeMs(Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return ms(timer);
}

// Runs the event loop until the List window has shown every row of its last fill; timed
// with the action that filled it, so that a fill left to later turns is still counted.
void finishListFill()
{
    while (Form5 && Form5->Filling())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Runs the event loop until the main window's load has ended, and the List window's fill after
// it; returns the longest the loop went without turning (what the user waits for the window), in
// ms.
double waitForLoad()
{
    double longest = 0;
    const auto busy = [] { return Form1->Loading() || (Form5 && Form5->Filling()); };
    if (!busy())
        return longest;
    QEventLoop loop;
    QElapsedTimer since;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, ms(since));
        since.restart();
        if (!busy())
            loop.quit();
    });
    since.start();
    probe.start();
    loop.exec();
    return longest;
}

// A line of /proc/self/status in MiB ("VmRSS" now, "VmHWM" the peak so far); 0 elsewhere.
double statusMiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// --- The first methods, kept here only to compare ---

// Choosing a source by scanning every item of the full table.
ItemTable scanForSource(const ItemTable& full, const QString& name)
{
    ItemTable work;
    for (int row = 1; row <= full.count(); ++row) {
        const Item item = full.row(row);
        if (item.source == name)
            work.append(item);
    }
    return work;
}

// The million small strings a first method frees are put in order by the allocator at its next
// large request: made here, that cost is the first method's, not the next action's.
void settleHeap()
{
    // glibc merges what was freed, and gives the top of its heap back to the system, only when
    // a block of 64 KiB or more is freed: without one here, that work fell to the next action
    // timed (7 ms of a search once a million copied rows had gone). Below the size it maps
    // apart (128 KiB at first), so that the block comes from the heap. Volatile, so that the
    // compiler cannot leave the request out.
    char* volatile block = static_cast<char*>(std::malloc(96 * 1024));
    std::free(block);
}

// A whole table copied row by row, as the fixed-size tables were ("ALL SOURCES", End search).
std::vector<Item> copyWhole(const ItemTable& table)
{
    std::vector<Item> copy;
    copy.reserve(static_cast<size_t>(table.count()));
    for (int row = 1; row <= table.count(); ++row)
        copy.push_back(table.row(row));
    return copy;
}

double timeOfCopyWhole(const ItemTable& table)
{
    return timeMs([&] {
        copyWhole(table);
        settleHeap();
    });
}

// "Greek on top" on and off by swapping the texts of every row of a working list of its own.
double swapEveryRowTwice(const ItemTable& work)
{
    return timeMs([&] {
        std::vector<Item> rows = copyWhole(work); // the working list stops sharing the full table
        for (int pass = 0; pass < 2; ++pass) {
            for (Item& item : rows)
                std::swap(item.top, item.bottom);
        }
        rows = {};
        settleHeap();
    });
}

// The random step that redraws while a linear search of the drawn record finds the number.
int linearRandomStep(std::vector<int>& record, int rows)
{
    int drawn;
    do
        drawn = Random::between(1, rows);
    while (std::find(record.begin(), record.end(), drawn) != record.end());
    record.push_back(drawn);
    return drawn;
}

// Too slow to run at large sizes: estimated from the time of one scan of a record of
// rows - 1 entries (a miss reads all of it). The last step draws `rows` times on average, each
// try scanning the whole record; a full cycle's draw k tries rows / (rows - k) times, each
// failed try reading half the record on average.
double timeOfOneScan(int rows)
{
    std::vector<int> record(static_cast<size_t>(std::max(rows - 1, 1)));
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<int>(i) + 2;
    volatile bool found = false;
    const int repeats = 20;
    const double total = timeMs([&] {
        for (int i = 0; i < repeats; ++i)
            found = std::find(record.begin(), record.end(), 1) != record.end();
    });
    return total / repeats;
}

double estimatedLastStep(int rows)
{
    return timeOfOneScan(rows) * rows;
}

double estimatedFullCycle(int rows)
{
    double scans = 0; // in units of a whole record read
    for (int k = 0; k < rows; ++k) {
        const double fraction = static_cast<double>(k) / rows; // how full the record is
        const double tries = static_cast<double>(rows) / (rows - k);
        scans += fraction * ((tries - 1) / 2 + 1);
    }
    return timeOfOneScan(rows) * scans;
}

// --- The table ---

struct Figure
{
    std::vector<double> now;
    std::vector<double> first; // the first method, where there is one
    bool firstEstimated = false;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Table
{
    std::vector<std::string> order; // rows in the order first measured
    std::map<std::string, std::map<int, Figure>> figures; // row -> items -> figure
    std::map<std::string, std::string> units;

    Figure& at(const std::string& what, int items, const char* unit = "ms")
    {
        if (!figures.count(what)) {
            order.push_back(what);
            units[what] = unit;
        }
        return figures[what][items];
    }
    void add(const std::string& what, int items, double now) { at(what, items).now.push_back(now); }
    void addWithFirst(const std::string& what, int items, double now, double first, bool estimated = false)
    {
        Figure& figure = at(what, items);
        figure.now.push_back(now);
        figure.first.push_back(first);
        figure.firstEstimated = estimated;
    }
    void addMemory(const std::string& what, int items, double mib) { at(what, items, "MiB").now.push_back(mib); }

    static std::string cell(double value)
    {
        char text[32];
        if (value < 0)
            return "-";
        std::snprintf(text, sizeof text, value < 10 ? "%.2f" : value < 1000 ? "%.1f" : "%.0f", value);
        return text;
    }

    void print(const std::vector<int>& sizes, int repeats) const
    {
        std::printf("Median of %d runs; ms unless marked MiB. \"first\": the first method, implemented only in "
                    "the benchmark; \"x\": how many times slower it is; ~ estimated.\n\n",
            repeats);
        std::printf("| %-44s |", "action");
        for (int items : sizes)
            std::printf(" %9d now | first | x |", items);
        std::printf("\n|%s|", std::string(46, '-').c_str());
        for (size_t i = 0; i < sizes.size(); ++i)
            std::printf("---:|---:|---:|");
        std::printf("\n");
        for (const std::string& what : order) {
            const auto& bySize = figures.at(what);
            const std::string label = units.at(what) == "ms" ? what : what + " (" + units.at(what) + ")";
            std::printf("| %-44s |", label.c_str());
            for (int items : sizes) {
                const auto found = bySize.find(items);
                if (found == bySize.end()) {
                    std::printf(" %13s | %5s | %s |", "-", "-", "-");
                    continue;
                }
                const Figure& figure = found->second;
                const double now = median(figure.now);
                const double first = median(figure.first);
                std::string firstCell = first < 0 ? "-" : (figure.firstEstimated ? "~" : "") + cell(first);
                std::string ratio = first < 0 ? "-" : (figure.firstEstimated ? "~" : "") + cell(first / std::max(now, 1e-3));
                std::printf(" %13s | %5s | %s |", cell(now).c_str(), firstCell.c_str(), ratio.c_str());
            }
            std::printf("\n");
        }
    }
};

void chooseSource(const QString& name)
{
    QComboBox* sources = Form1->ui->Combo_src;
    sources->setCurrentIndex(sources->findText(name));
    Form1->Combo_srcChange();
}

void runOnce(Table& table, int items, bool measureMemory)
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    {
        QFile file(dir.filePath(QStringLiteral("Sources.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(generateSources(items)) < 0)
            std::exit(1);
    }

    // Launch to a ready window: the windows made (the main window's creation step checks and
    // loads the file and fills the lists), the main window shown and its events handled.
    const double start = timeMs([] {
        CreateWindows();
        Form1->show();
        QCoreApplication::processEvents();
        waitForLoad();
    });
    if (Form1->ItemCount != items)
        std::exit(2);
    table.add("start to ready (windows, load, lists, show)", items, start);
    {
        // What the nine windows not shown at start cost to make, on copies made beside them.
        std::vector<std::unique_ptr<QWidget>> made;
        table.add("make the nine windows not shown at start", items, timeMs([&made] {
            made.emplace_back(new TForm2);
            made.emplace_back(new TForm3);
            made.emplace_back(new TFrmSPIonic);
            made.emplace_back(new TForm5);
            made.emplace_back(new TForm6);
            made.emplace_back(new TForm7);
            made.emplace_back(new TForm8);
            made.emplace_back(new TForm9);
            made.emplace_back(new TForm10);
        }));
    }
    if (measureMemory) {
        // In a process of its own, so that no size before it (nor the benchmark's own work)
        // leaves memory behind in the figures.
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--memory"), dir.path() });
        child.waitForFinished(-1);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || figures.size() != 2)
            std::exit(10);
        table.addMemory("memory after load", items, figures[0].toDouble());
        table.addMemory("peak memory up to here", items, figures[1].toDouble());
    }

    const double check = timeMs([] { Form1->CheckFileProblems(); });
    const double load = timeMs([] { Form1->ContinueLoad(); });
    table.add("check + load Sources.txt", items, check + load);
    table.add("  of which the check (read and parse)", items, check);

    // The same, as start-up and Reload run it (on a thread of its own, its progress shown past
    // half a second), beside one bare read of the file through the same parser.
    {
        SourcesFile::ReadResult bare;
        const double read
            = timeMs([&] { bare = SourcesFile::read(dir.filePath(QStringLiteral("Sources.txt"))); });
        if (bare.contents.items.count() != items)
            std::exit(11);
        bare = {};
        double held = 0, longest = 0;
        const auto checkAndLoad = [&] {
            return timeMs([&] {
                held = timeMs([] {
                    Form1->CheckFileProblemsThen([] {
                        if (!Form1->FileProbFlag)
                            Form1->ContinueLoad();
                    });
                });
                longest = waitForLoad();
            });
        };
        const double withProgress = checkAndLoad();
        if (Form1->ItemCount != items)
            std::exit(12);
        table.add("one read of Sources.txt (the parser alone)", items, read);
        table.add("check + load with progress (start-up)", items, withProgress);
        table.at("  times one read (under 3)", items, "x").now.push_back(withProgress / read);
        table.add("  window held before the progress shows", items, held);
        // The loading state whatever the machine's speed: its progress shown from the start.
        TForm1::SetSlowLoadForTesting(std::chrono::milliseconds(0));
        const double shown = checkAndLoad();
        table.add("the same, its progress shown at once", items, shown);
        table.at("  times one read", items, "x").now.push_back(shown / read);
        table.add("  the longest wait for the window in it", items, longest);
        const double reload = timeMs([&] {
            Form1->Btn_reloadClick();
            longest = waitForLoad();
        });
        TForm1::SetSlowLoadForTesting(std::nullopt);
        if (Form1->ItemCount != items)
            std::exit(13);
        table.add("Reload, its progress shown at once", items, reload);
        table.add("  the longest wait for the window in it ", items, longest);
    }

    // A named source: 40 items under each name.
    const QString named = QStringLiteral("Source 5");
    const double choose = timeMs([&] { chooseSource(named); });
    double scan = 0;
    {
        ItemTable scanned;
        scan = timeMs([&] {
            scanned = scanForSource(Form1->Arr_full, named);
            settleHeap();
        });
        if (scanned.count() != Form1->WorkingCount)
            std::exit(3);
    }
    table.addWithFirst("choose a source", items, choose, choose + scan);

    const double all = timeMs([] {
        chooseSource(QStringLiteral("ALL SOURCES"));
        finishListFill();
    });
    table.addWithFirst("choose ALL SOURCES", items, all, all + timeOfCopyWhole(Form1->Arr_full));

    const double top = timeMs([] {
        Form1->ui->Check_top->setChecked(true);
        Form1->ui->Check_top->setChecked(false);
    });
    table.addWithFirst("\"Greek on top\" on and off", items, top, top + swapEveryRowTwice(Form1->Arr_work));

    // A step: the median of a few presses of Next in Regular mode, with the paint they cause.
    const auto step = [] {
        Form1->Btn_NextClick();
        QCoreApplication::processEvents();
    };
    QCoreApplication::processEvents();
    std::vector<double> steps;
    for (int i = 0; i < 9; ++i)
        steps.push_back(timeMs(step));
    table.add("a step (Next, with the paint)", items, median(steps));

    // The last step of a random cycle: every row but one already drawn.
    Form1->ui->Check_random->setChecked(true);
    const int rows = Form1->WorkingCount;
    const int left = Random::between(1, rows);
    Form1->ResetRandomArray();
    for (int row = 1; row <= rows; ++row) {
        if (row != left)
            Form1->Arr_random.add(row);
    }
    QCoreApplication::processEvents();
    const double last = timeMs(step);
    if (Form1->ItemNo != left)
        std::exit(4);
    if (items <= 50000) {
        std::vector<int> record;
        for (int row = 1; row <= rows; ++row) {
            if (row != left)
                record.push_back(row);
        }
        table.addWithFirst(
            "last step of a random cycle", items, last, last + timeMs([&] { linearRandomStep(record, rows); }));
    } else {
        table.addWithFirst("last step of a random cycle", items, last, last + estimatedLastStep(rows), true);
    }

    // A full random cycle: the first draw and every step after it.
    Form1->ui->Check_random->setChecked(false);
    const double cycle = timeMs([] {
        Form1->ui->Check_random->setChecked(true);
        for (int step = 1; step < Form1->WorkingCount; ++step)
            Form1->RandomStep();
    });
    Form1->ui->Check_random->setChecked(false);
    const bool firstCycleEstimated = items > 1000;
    const double firstCycle = firstCycleEstimated ? estimatedFullCycle(rows) : timeMs([&] {
        std::vector<int> record;
        for (int step = 0; step < rows; ++step)
            linearRandomStep(record, rows);
    });
    table.addWithFirst("full random cycle", items, cycle, firstCycle, firstCycleEstimated);

    // Each search starts from the idle state, so it also saves the working list.
    const struct
    {
        const char* text;
        bool wholeWord;
        const char* label;
    } searches[] = { { "to", false, "search \"to\" (a third are hits)" },
        { "to", true, "search \"to\", whole word" }, { "zebra", false, "search \"zebra\" (no hits)" },
        { "zebra", true, "search \"zebra\", whole word" } };
    for (const auto& search : searches) {
        Form1->ui->ChkWholeWord->setChecked(search.wholeWord);
        Form1->ui->Edt_search->setText(QString::fromLatin1(search.text));
        table.add(search.label, items, timeMs([] { Form1->Btn_searchClick(); }));
        const double end = timeMs([] { Form1->Btn_searchClick(); }); // "End search"
        if (&search == searches)
            table.addWithFirst("End search", items, end, end + timeOfCopyWhole(Form1->Arr_work_prev));
    }
    Form1->ui->ChkWholeWord->setChecked(false);

    // The List source window over the whole working list; each figure includes the paint.
    table.add("List source: open (fill, lay out, show)", items, timeMs([] {
        Form1->Btn_listClick();
        finishListFill();
        QCoreApplication::processEvents();
    }));
    const double shuffle = timeMs([] {
        Form5->BtnRandomClick();
        finishListFill();
        QCoreApplication::processEvents();
    });
    // The first method drew the order like a random cycle, searching the record linearly.
    table.addWithFirst("List source: \"Randomize\"", items, shuffle, shuffle + firstCycle, firstCycleEstimated);
    Form5->BtnRandomClick(); // back to the working list's order
    Form5->close();
    Form1->ui->Check_top->setChecked(true);
    table.add("List source: open with Greek on top", items, timeMs([] {
        Form1->Btn_listClick();
        finishListFill();
        QCoreApplication::processEvents();
    }));
    Form5->close();
    Form1->ui->Check_top->setChecked(false);
    DestroyWindows();

    // The same launch beside a progress store with a year of history: the store is not read
    // until it is needed, so this should match the launch above.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    static std::map<int, QByteArray> stores; // one store per size, made once
    if (!stores.count(items)) {
        writeProgressStore(dir.filePath(QStringLiteral("Progress.db")), items, now);
        QFile made(dir.filePath(QStringLiteral("Progress.db")));
        made.open(QIODevice::ReadOnly);
        stores[items] = made.readAll();
    } else {
        QFile file(dir.filePath(QStringLiteral("Progress.db")));
        if (!file.open(QIODevice::WriteOnly) || file.write(stores[items]) < 0)
            std::exit(8);
    }
    Clock::setForTesting(now);
    table.add("start to ready, with a year of progress", items, timeMs([] {
        CreateWindows();
        Form1->show();
        QCoreApplication::processEvents();
        waitForLoad();
    }));
    // Review: the due items found and shown in Practice; then back.
    const double review = timeMs([] {
        Form1->Btn_reviewClick();
        QCoreApplication::processEvents();
    });
    if (!Form1->ReviewActive())
        std::exit(9);
    table.add("Review: press (items due: a tenth)", items, review);
    // Recording an answer: the median of a few answers in the review, without the step.
    std::vector<double> answers;
    for (int i = 0; i < 9; ++i) {
        Form1->ItemNo = 1 + i;
        answers.push_back(timeMs([i] { Form1->RecordAnswer(i % 3 != 0); }));
    }
    table.add("record an answer", items, median(answers));
    table.add("End review", items, timeMs([] {
        Form1->Btn_reviewClick();
        QCoreApplication::processEvents();
    }));
    table.add("progress window: open (made, charts drawn)", items, timeMs([] {
        Form1->ShowProgressWindow();
        QCoreApplication::processEvents();
    }));
    Clock::resetForTesting();
    DestroyWindows();
}
// Lays the whole document out and paints the box, as the screen would show it.
void finishShowing(QTextEdit& box)
{
    QTextDocument* doc = box.document();
    doc->documentLayout()->blockBoundingRect(doc->lastBlock()); // a lazy layout finishes here
    box.viewport()->repaint();
}

// Long Greek text in a typing box as the program has it (breaking only between words) and in a
// plain QTextEdit: showing it, and one key typed at its end (each key lays its paragraph out
// again). Printed after the table.
void benchGreekBox(int repeats)
{
    const QString passage = QStringLiteral("0En a)rxh~| h}n o9 lo/gov, kai\\ o9 lo/gov h}n pro\\v to\\n qeo/n. ");
    struct Case
    {
        const char* name;
        int length;
        int paragraphs;
        bool spaces;
    };
    const Case cases[] = { { "20000 characters in 1 paragraph", 20000, 1, true },
        { "20000 characters in 100 paragraphs", 20000, 100, true },
        { "200000 characters with spaces", 200000, 1, true },
        { "200000 characters without a space", 200000, 1, false } };
    const int keys = 10;
    for (const Case& c : cases) {
        QString text;
        while (text.size() < c.length) {
            text += c.spaces ? passage : QString(passage).remove(QLatin1Char(' '));
            if (c.paragraphs > 1 && text.size() % (c.length / c.paragraphs) < passage.size())
                text += QLatin1Char('\n');
        }
        text.truncate(c.length);
        for (const bool plain : { false, true }) {
            std::vector<double> shows;
            std::vector<double> typed;
            for (int run = 0; run < repeats; ++run) {
                QTextEdit box;
                box.setFont(QFont(QStringLiteral("SPIonic"), 16));
                box.resize(309, 75);
                if (!plain)
                    GreekText::wrapBetweenWords(&box);
                box.show();
                QCoreApplication::processEvents();
                shows.push_back(timeMs([&] {
                    box.setPlainText(text);
                    finishShowing(box);
                }));
                box.moveCursor(QTextCursor::End);
                typed.push_back(timeMs([&] {
                    for (int key = 0; key < keys; ++key) {
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                        QApplication::sendEvent(&box, &press);
                        finishShowing(box);
                    }
                }) / keys);
            }
            std::sort(shows.begin(), shows.end());
            std::sort(typed.begin(), typed.end());
            std::printf("%-10s %-36s show %9.1f ms   a key typed at its end %8.2f ms\n",
                plain ? "QTextEdit" : "Greek box", c.name, shows[shows.size() / 2], typed[typed.size() / 2]);
        }
    }
}
// Search texts that defeat a scan without a failure table: 200 items of "a" x9990, searched for
// "a" x5000 + "b" and its mirror. Beside the search as it runs now, the scan it replaced (each
// position compared until a mismatch) and Qt's own case-insensitive indexOf. Printed after the table.
void benchLongSearch()
{
    const QString item(9990, u'a');
    const QString searches[] = { QString(5000, u'a') + u'b', u'b' + QString(5000, u'a') };
    const char* const names[] = { "\"a\" x5000 + \"b\"", "\"b\" + \"a\" x5000" };
    for (int s = 0; s < 2; ++s) {
        const QString& search = searches[s];
        int hits = 0;
        const double now = timeMs([&] {
            const SearchMatch::Matcher matcher(search, false);
            for (int i = 0; i < 200; ++i)
                hits += matcher.matches(item);
            hits += int(SearchMatch::occurrencesToMark(item, search, false).size());
        });
        const double naive = timeMs([&] {
            for (int i = 0; i < 200; ++i) {
                for (qsizetype at = 0; at + search.size() <= item.size(); ++at) {
                    qsizetype k = 0;
                    while (k < search.size() && item[at + k].toLower() == search[k].toLower())
                        ++k;
                    if (k == search.size()) {
                        ++hits;
                        break;
                    }
                }
            }
        });
        const double qt = timeMs([&] {
            for (int i = 0; i < 200; ++i)
                hits += item.indexOf(search, 0, Qt::CaseInsensitive) >= 0;
        });
        std::printf("search %s over 200 items of \"a\" x9990: now %.2f ms, position by position %.0f ms, "
                    "QString::indexOf %.0f ms (%d hits)\n",
            names[s], now, naive, qt, hits);
    }
}
} // namespace

int main(int argc, char* argv[])
{
    SourcesReader::shareOneHeap(); // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> sizes;
    int repeats = 3;
    bool greekBoxOnly = false;
    if (argc == 4 && QByteArray(argv[1]) == "--write-sources") {
        // For the launch measurement (launch_time.py): the same file the table is measured on.
        QFile file(QString::fromLocal8Bit(argv[3]));
        return file.open(QIODevice::WriteOnly) && file.write(generateSources(QByteArray(argv[2]).toInt())) >= 0 ? 0 : 1;
    }
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--greek-box")
            greekBoxOnly = true;
        else if (arg == "--repeat" && i + 1 < argc)
            repeats = std::max(1, QByteArray(argv[++i]).toInt());
        else
            sizes.push_back(arg.toInt());
    }
    if (sizes.empty())
        sizes = { 1000, 50000, 1000000 };
    std::sort(sizes.begin(), sizes.end()); // the memory peak of a size then includes no larger one

    QFontDatabase::addApplicationFont(QStringLiteral(MNEMORA_SPIONIC_FONT));
    if (greekBoxOnly) {
        benchGreekBox(repeats);
        return 0;
    }
    Platform::Testing::enable();
    TForm1::SetFontFamiliesForTesting(QStringList{ QStringLiteral("SPIonic") });
    Random::seed(1);
    if (argc == 3 && QByteArray(argv[1]) == "--memory") {
        // The memory after a launch in the folder given (its Sources.txt already written), and
        // the peak up to it, in MiB.
        QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
        CreateWindows();
        Form1->show();
        QCoreApplication::processEvents();
        waitForLoad();
        std::printf("%.1f %.1f\n", statusMiB("VmRSS"), statusMiB("VmHWM"));
        return Form1->ItemCount > 0 ? 0 : 1;
    }
    Table table;
    for (int items : sizes) {
        for (int run = 0; run < repeats; ++run)
            runOnce(table, items, run == 0);
        std::fprintf(stderr, "%d items done\n", items);
    }
    table.print(sizes, repeats);
    benchGreekBox(repeats);
    benchLongSearch();
    return 0;
}
