// Measures what grows with the size of Sources.txt (the check and load, source choice, search,
// the random order, the List source window), at several sizes in one run, and prints one
// table. Beside the steps that once scanned or copied everything, the table shows that first
// method too (a linear scan of the random record, whole tables copied), implemented here only,
// and how many times slower it is. Run from the build folder:
//   ./mnemora-bench [--repeat N] [items ...]      (default: --repeat 3, 1000 50000 1000000)
//   ./mnemora-bench --write-sources ITEMS FILE    (writes the Sources.txt measured on)
// The launch of the program itself is timed under Xvfb by launch_time.py beside this file.
// Each figure is the median of N runs; the memory figures are from the first run of each size.
// A first method's figure is the action as it runs now plus the work that method did on top:
// the part of the action around it (the display, the list window) is the same in both.
#include "app/GreekText.h"
#include "app/Platform.h"
#include "app/Windows.h"
#include "data/Random.h"
#include "data/SourcesFile.h"
#include "main/TForm1.h"
#include "ui_TForm1.h"
#include "windows/TForm5.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <map>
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
        const Item& item = full.row(row);
        if (item.source == name)
            work.append(item);
    }
    return work;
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

// "Greek on top" on and off by swapping the texts of every row of a working list of its own.
double swapEveryRowTwice(const ItemTable& work)
{
    return timeMs([&] {
        std::vector<Item> rows = copyWhole(work); // the working list stops sharing the full table
        for (int pass = 0; pass < 2; ++pass) {
            for (Item& item : rows)
                std::swap(item.top, item.bottom);
        }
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
            const std::string label = units.at(what) == "MiB" ? what + " (MiB)" : what;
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
    });
    if (Form1->ItemCount != items)
        std::exit(2);
    table.add("start to ready (windows, load, lists, show)", items, start);
    if (measureMemory) {
        table.addMemory("memory after load", items, statusMiB("VmRSS"));
        table.addMemory("peak memory up to here", items, statusMiB("VmHWM"));
    }

    const double check = timeMs([] { Form1->CheckFileProblems(); });
    const double load = timeMs([] { Form1->ContinueLoad(); });
    table.add("check + load Sources.txt", items, check + load);
    table.add("  of which the check (read and parse)", items, check);

    // A named source: 40 items under each name.
    const QString named = QStringLiteral("Source 5");
    const double choose = timeMs([&] { chooseSource(named); });
    double scan = 0;
    {
        ItemTable scanned;
        scan = timeMs([&] { scanned = scanForSource(Form1->Arr_full, named); });
        if (scanned.count() != Form1->WorkingCount)
            std::exit(3);
    }
    table.addWithFirst("choose a source", items, choose, choose + scan);

    const double all = timeMs([] { chooseSource(QStringLiteral("ALL SOURCES")); });
    table.addWithFirst("choose ALL SOURCES", items, all, all + timeMs([] { copyWhole(Form1->Arr_full); }));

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
            table.addWithFirst("End search", items, end, end + timeMs([] { copyWhole(Form1->Arr_work_prev); }));
    }
    Form1->ui->ChkWholeWord->setChecked(false);

    // The List source window over the whole working list; each figure includes the paint.
    table.add("List source: open (fill, lay out, show)", items, timeMs([] {
        Form1->Btn_listClick();
        QCoreApplication::processEvents();
    }));
    const double shuffle = timeMs([] {
        Form5->BtnRandomClick();
        QCoreApplication::processEvents();
    });
    // The first method drew the order like a random cycle, searching the record linearly.
    table.addWithFirst("List source: \"Randomize\"", items, shuffle, shuffle + firstCycle, firstCycleEstimated);
    Form5->BtnRandomClick(); // back to the working list's order
    Form5->close();
    Form1->ui->Check_top->setChecked(true);
    table.add("List source: open with Greek on top", items, timeMs([] {
        Form1->Btn_listClick();
        QCoreApplication::processEvents();
    }));
    Form5->close();
    Form1->ui->Check_top->setChecked(false);

    DestroyWindows();
}
// A Greek box that breaks only between words, holding a long pasted text: showing it, and
// typing at its end (each key lays its paragraph out again). Printed after the table.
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
        const double show = timeMs([&] { box.setPlainText(text); });
        box.moveCursor(QTextCursor::End);
        const double type = timeMs([&] {
            for (int key = 0; key < 100; ++key)
                box.insertPlainText(QStringLiteral("a"));
        });
        std::printf("Greek box, 20000 characters in %d paragraph(s): show %.1f ms, 100 keys typed at its end %.1f ms\n",
            paragraphs, show, type);
    }
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> sizes;
    int repeats = 3;
    if (argc == 4 && QByteArray(argv[1]) == "--write-sources") {
        // For the launch measurement (launch_time.py): the same file the table is measured on.
        QFile file(QString::fromLocal8Bit(argv[3]));
        return file.open(QIODevice::WriteOnly) && file.write(generateSources(QByteArray(argv[2]).toInt())) >= 0 ? 0 : 1;
    }
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--repeat" && i + 1 < argc)
            repeats = std::max(1, QByteArray(argv[++i]).toInt());
        else
            sizes.push_back(arg.toInt());
    }
    if (sizes.empty())
        sizes = { 1000, 50000, 1000000 };
    std::sort(sizes.begin(), sizes.end()); // the memory peak of a size then includes no larger one

    Platform::Testing::enable();
    TForm1::SetFontFamiliesForTesting(QStringList{ QStringLiteral("SPIonic") });
    Random::seed(1);
    Table table;
    for (int items : sizes) {
        for (int run = 0; run < repeats; ++run)
            runOnce(table, items, run == 0);
        std::fprintf(stderr, "%d items done\n", items);
    }
    table.print(sizes, repeats);
    benchGreekBox();
    return 0;
}
