// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/TForm5.h"

#include "app/Accessibility.h"
#include "app/Controls.h"
#include "app/GreekClipboard.h"
#include "app/Hints.h"
#include "data/Random.h"
#include "main/TForm1.h"
#include "ui_TForm1.h"
#include "ui_TForm5.h"

#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

TForm5* Form5 = nullptr;

namespace {
const QString SPIonic = QStringLiteral("SPIonic");
const QString Randomize = QStringLiteral("Randomize");
const QString Regular = QStringLiteral("Regular");
const QString WidthIncrease = QStringLiteral("Width increase");
const QString WidthDecrease = QStringLiteral("Width decrease");
const QString Widen = QStringLiteral("<< >>");
const QString Narrow = QStringLiteral(">> <<");

constexpr int WindowHeight = 662;
constexpr int PanelPointSize = 10;
constexpr int SmallestSize = 10;
constexpr int LargestVertSize = 20;
constexpr int LargestHorSize = 30;

struct Layout
{
    int windowWidth;
    QRect listEng;
    QRect listGk;
    int showHideEng, pnlItem, showHideGk; // left edges
    int radVer, radHor, btnRandom; // left edges; BtnVertWidth stands under RadVer
};
const Layout VerticalNarrow{ 476, { 18, 14, 208, 529 }, { 243, 14, 208, 529 }, 68, 189, 295, 144, 243, 362 };
const Layout VerticalWide{ 730, { 18, 14, 336, 529 }, { 371, 14, 336, 529 }, 126, 310, 495, 269, 368, 614 };
const Layout HorizontalLayout{ 730, { 18, 14, 687, 257 }, { 18, 286, 687, 256 }, 126, 310, 495, 269, 368, 614 };

void moveLeft(QWidget* widget, int left)
{
    widget->move(left, widget->y());
}

// Sizes the window and places the two lists and the controls under them.
void applyLayout(QWidget* window, Ui::TForm5& ui, const Layout& layout)
{
    window->setFixedSize(layout.windowWidth, WindowHeight);
    ui.ListEng->setGeometry(layout.listEng);
    ui.ListGk->setGeometry(layout.listGk);
    moveLeft(ui.BtnShowHideEng, layout.showHideEng);
    moveLeft(ui.PnlItem, layout.pnlItem);
    moveLeft(ui.BtnShowHideGk, layout.showHideGk);
    moveLeft(ui.RadVer, layout.radVer);
    moveLeft(ui.BtnVertWidth, layout.radVer);
    moveLeft(ui.RadHor, layout.radHor);
    moveLeft(ui.BtnRandom, layout.btnRandom);
}

void selectIn(QTableView* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    if (!index.isValid()) {
        list->selectionModel()->clear();
        return;
    }
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(index);
}
} // namespace

TForm5::TForm5(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm5>(), [this] { MakeControlsNow(); })
    , ListEngModel(new ListColumnModel(m_rows, ListColumnModel::Top, this))
    , ListGkModel(new ListColumnModel(m_rows, ListColumnModel::Bottom, this))
    , m_rowHintTimer(new QTimer(this))
    , m_fillTimer(new QTimer(this))
{
    // Named and captioned from the start, as the controls will name it when they are made.
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("List source"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(VerticalNarrow.windowWidth, WindowHeight);
    m_rowHintTimer->setSingleShot(true);
    m_fillTimer->setSingleShot(true);
    connect(m_fillTimer, &QTimer::timeout, this, [this] {
        QElapsedTimer turn;
        turn.start();
        ShowMoreRows(turn, false);
    });
    connect(m_rowHintTimer, &QTimer::timeout, this, [this] {
        if (m_hintHeld && !m_hintHeld->toolTip().isEmpty())
            QToolTip::showText(QCursor::pos(), m_hintHeld->toolTip(), m_hintHeld, QRect(), Hints::displayTime());
    });
    FormCreate();
}

void TForm5::MakeControlsNow()
{
    ui.unmade()->setupUi(this);
    // The lists start empty and take the models' rows in steps, as after a fill.
    ListEngModel->beginChange();
    ListGkModel->beginChange();
    ListEngModel->endChange(0);
    ListGkModel->endChange(0);
    ui->ListEng->setModel(ListEngModel);
    ui->ListGk->setModel(ListGkModel);
    // Whichever list shows the Greek copies it as Unicode.
    GreekClipboard::install(ui->ListEng);
    GreekClipboard::install(ui->ListGk);
    ControlColours::setBackground(ui->PnlItem, Colours::clInfoBk);
    moveLeft(ui->BtnUpVert, 18);
    moveLeft(ui->BtnDownVert, 18);

    connect(ui->ListEng->selectionModel(), &QItemSelectionModel::currentChanged, this, &TForm5::ListEngClick);
    connect(ui->ListGk->selectionModel(), &QItemSelectionModel::currentChanged, this, &TForm5::ListGkClick);
    connect(ui->ListEng, &QWidget::customContextMenuRequested, this, &TForm5::ListEngContextPopup);
    connect(ui->ListGk, &QWidget::customContextMenuRequested, this, &TForm5::ListGkContextPopup);
    connect(ui->BtnShowHideEng, &QPushButton::clicked, this, &TForm5::BtnShowHideEngClick);
    connect(ui->BtnShowHideGk, &QPushButton::clicked, this, &TForm5::BtnShowHideGkClick);
    connect(ui->RadVer, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadVerClick();
    });
    connect(ui->RadHor, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadHorClick();
    });
    connect(ui->BtnUpVert, &QPushButton::clicked, this, &TForm5::BtnUpVertClick);
    connect(ui->BtnDownVert, &QPushButton::clicked, this, &TForm5::BtnDownVertClick);
    connect(ui->BtnUpHor, &QPushButton::clicked, this, &TForm5::BtnUpHorClick);
    connect(ui->BtnDownHor, &QPushButton::clicked, this, &TForm5::BtnDownHorClick);
    connect(ui->BtnVertWidth, &QPushButton::clicked, this, &TForm5::BtnVertWidthClick);
    connect(ui->BtnRandom, &QPushButton::clicked, this, &TForm5::BtnRandomClick);
    // The rows stand side by side or one above the other: the lists scroll together.
    connect(ui->ListEng->verticalScrollBar(), &QScrollBar::valueChanged, ui->ListGk->verticalScrollBar(),
        &QScrollBar::setValue);
    connect(ui->ListGk->verticalScrollBar(), &QScrollBar::valueChanged, ui->ListEng->verticalScrollBar(),
        &QScrollBar::setValue);
    for (QTableView* list : { ui->ListEng, ui->ListGk }) {
        list->verticalHeader()->setMinimumSectionSize(1);
        list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    FitRowHeights();
    for (QWidget* control : std::initializer_list<QWidget*>{ ui->RadVer, ui->RadHor, ui->BtnVertWidth })
        control->installEventFilter(this);
    Accessibility::nameControls(this);
    if (m_rowsGiven) {
        ListEngModel->beginChange();
        ListGkModel->beginChange();
        ShowRowsFromFirst();
    }
}

TForm5::~TForm5() = default;

void TForm5::setVisible(bool visible)
{
    if (visible)
        ui.make();
    QWidget::setVisible(visible);
}

bool TForm5::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TForm5::closeEvent(QCloseEvent* event)
{
    if (ui.made()) // a window never made was never open
        FormClose();
    event->accept();
}

bool TForm5::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool eng = watched == ui->ListEng || watched == ui->ListEng->viewport();
    const bool gk = watched == ui->ListGk || watched == ui->ListGk->viewport();
    if ((eng || gk) && type == QEvent::ToolTip && watched != ui->ListEng && watched != ui->ListGk) {
        const auto* help = static_cast<QHelpEvent*>(event);
        return ShowCutRow(eng ? ui->ListEng : ui->ListGk, help->pos(), help->globalPos());
    }
    if ((type == QEvent::KeyPress) && (watched == ui->ListEng || watched == ui->ListGk)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && GoToEnd(static_cast<QTableView*>(watched), key->key()))
            return true;
    }
    if ((eng || gk) && watched != ui->ListEng && watched != ui->ListGk) {
        // The right button is for Show / Hide: it must not select the row under it.
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            return true;
        if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            eng ? ListEngMouseDown(pos) : ListGkMouseDown(pos);
        } else if (type == QEvent::MouseButtonRelease) {
            eng ? ListEngMouseUp() : ListGkMouseUp();
        }
    } else if (eng || gk) {
        if (type == QEvent::Enter)
            eng ? ListEngMouseEnter() : ListGkMouseEnter();
        else if (type == QEvent::Leave)
            eng ? ListEngMouseLeave() : ListGkMouseLeave();
    } else if (watched == ui->BtnVertWidth && type == QEvent::Enter) {
        BtnVertWidthMouseEnter();
    } else if (type == QEvent::MouseButtonRelease && (watched == ui->RadVer || watched == ui->RadHor)) {
        // After the button has taken the release: moving the focus first would cancel its click.
        QMetaObject::invokeMethod(
            this, watched == ui->RadVer ? &TForm5::RadVerMouseUp : &TForm5::RadHorMouseUp, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm5::FormCreate()
{
    LastLayout = QLatin1Char('V');
    LastVertWidth = QStringLiteral("narrow");
    Hints::setTimes(500, 5000);
}

void TForm5::Open()
{
    ui.make(); // before the fill, which then comes to the lists at once
    FillLists(Form1->Arr_work, Form1->WorkingCount);
    if (LastLayout == QLatin1Char('V')) {
        ui->RadVer->setChecked(true);
        ui->RadHor->setChecked(false);
        Vertical();
    } else {
        ui->RadHor->setChecked(true);
        ui->RadVer->setChecked(false);
        Horizontal();
    }
    Form1->CentreOnMainWindow(this);
    ShowItemPanel();
    show();
    // The frame is known only once the window shows.
    Form1->CentreOnMainWindow(this);
    raise();
    activateWindow();
    ui->ListEng->setFocus();
}

void TForm5::ClearLists()
{
    SetRows(ListRows());
}

void TForm5::FillLists(const ItemTable& table, int rows)
{
    SetRows(ListRows{ table, std::max(rows, 0), {} });
}

namespace {
// A step of a fill beyond the most rows the lists have held. A list keeps the height of every
// row, 8 bytes a row: in memory the process has not used yet, a step took about 2 ms on a slow
// machine.
constexpr int FillStep = 1 << 16;
// What a turn of a fill may take before it leaves the rest to the next turn.
constexpr qint64 FillTurnMs = 20;
std::optional<int> fillStepForTesting;
}

void TForm5::SetFillStepForTesting(std::optional<int> rows)
{
    fillStepForTesting = rows;
}

bool TForm5::Filling() const
{
    return m_fillTimer->isActive();
}

void TForm5::SetRows(ListRows rows)
{
    m_fillTimer->stop();
    // The window starts again at its first row, and in order unless the caller says otherwise.
    m_greekOnTop = Form1 && Form1->ui->Check_top->isChecked();
    LastIndex = 0;
    ListEngModel->beginChange();
    ListGkModel->beginChange();
    m_rows = std::move(rows);
    m_rowsGiven = true;
    if (!ui.made()) {
        // No list shows the models yet: they hold every row at once.
        ListEngModel->endChange(m_rows.count);
        ListGkModel->endChange(m_rows.count);
        setWindowTitle(Caption(LastIndex));
        return;
    }
    ShowRowsFromFirst();
}

void TForm5::ShowRowsFromFirst()
{
    QElapsedTimer turn;
    turn.start();
    ui->BtnRandom->setText(Randomize);
    // Rows added one step at a time cost twice what they cost at once: only the rows the
    // lists have never held come in steps.
    const int first = std::min(m_rows.count, std::max(m_rowsLaidOut, fillStepForTesting.value_or(FillStep)));
    ListEngModel->endChange(first);
    ListGkModel->endChange(first);
    m_rowsLaidOut = std::max(m_rowsLaidOut, first);
    SelectRow(LastIndex);
    ShowItemPanel();
    ApplyLanguageFonts();
    setWindowTitle(Caption(LastIndex));
    ShowMoreRows(turn, true);
}

void TForm5::ShowMoreRows(const QElapsedTimer& turn, bool stepTaken)
{
    const int step = fillStepForTesting.value_or(FillStep);
    // The lists grow by turns, never both in one step: as a list grows, its row heights move
    // to larger memory now and then, and into new memory that move took 27 ms at a million rows
    // and up to 65 ms at two million.
    for (;;) {
        ListColumnModel* behind
            = ListGkModel->shownRows() < ListEngModel->shownRows() ? ListGkModel : ListEngModel;
        if (behind->shownRows() >= m_rows.count)
            return;
        if (stepTaken && (fillStepForTesting || turn.elapsed() >= FillTurnMs)) {
            m_fillTimer->start(0);
            return;
        }
        behind->showRows(behind->shownRows() + std::min(step, m_rows.count - behind->shownRows()));
        m_rowsLaidOut = std::max(m_rowsLaidOut, std::min(ListEngModel->shownRows(), ListGkModel->shownRows()));
        stepTaken = true;
    }
}

void TForm5::ShowAllRows()
{
    m_fillTimer->stop();
    ListEngModel->showRows(m_rows.count);
    ListGkModel->showRows(m_rows.count);
    m_rowsLaidOut = std::max(m_rowsLaidOut, m_rows.count);
}

bool TForm5::RowsInRandomOrder() const
{
    // Only the window's own button shuffles the rows.
    return ui.made() && ui->BtnRandom->text() == Regular;
}

void TForm5::FormActivate()
{
    // A return from another window keeps the rows, their order and the row selected; the
    // fonts follow the English font that the settings may have changed meanwhile.
    ApplyLanguageFonts();
    setWindowTitle(Caption(LastIndex));
    ui->ListEng->setFocus();
}

void TForm5::ApplyLanguageFonts()
{
    const QString english = Form1 ? Form1->FontType : QStringLiteral("Times New Roman");
    QFont top = ui->ListEng->font();
    QFont bottom = ui->ListGk->font();
    top.setFamily(m_greekOnTop ? SPIonic : english);
    bottom.setFamily(m_greekOnTop ? english : SPIonic);
    ui->ListEng->setFont(top);
    ui->ListGk->setFont(bottom);
    FitRowHeights();
    ui->BtnShowHideEng->setToolTip(m_greekOnTop ? QStringLiteral("Greek") : QStringLiteral("English"));
    ui->BtnShowHideGk->setToolTip(m_greekOnTop ? QStringLiteral("English") : QStringLiteral("Greek"));
}

QString TForm5::Caption(int row) const
{
    const QString source = Form1 ? Form1->ui->Combo_src->currentText() : QString();
    const bool random = RowsInRandomOrder();
    if (source != QLatin1String("ALL SOURCES"))
        return random ? source + QStringLiteral("  (Randomized)") : source;
    return (random ? QStringLiteral("ALL SOURCES (Randomized): ") : QStringLiteral("ALL SOURCES: "))
        + Arr_PanelCaption(row + 1);
}

QString TForm5::Arr_PanelCaption(int k) const
{
    return m_rows.source(k - 1);
}

void TForm5::ShowItemPanel()
{
    const int rows = m_rows.count; // rows still to come in a fill count too
    const QString text = QStringLiteral("%1 / %2").arg(rows > 0 ? LastIndex + 1 : 0).arg(rows);
    // Counts of a million rows do not fit the panel at its design size.
    QFont font = ui->PnlItem->font();
    font.setPointSize(PanelPointSize);
    const int room = ui->PnlItem->contentsRect().width() - 4;
    while (font.pointSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSize(font.pointSize() - 1);
    ui->PnlItem->setFont(font);
    ui->PnlItem->setText(text);
}

// The lists are one-column tables: unlike a list view, a table lays out no row until it shows,
// so a million rows cost nothing more than a hundred. The rows of both are as high as the taller
// of the two fonts' lines, so that side by side each row stands level with its partner.
void TForm5::FitRowHeights()
{
    const int height
        = std::max(QFontMetrics(ui->ListEng->font()).height(), QFontMetrics(ui->ListGk->font()).height()) + 2;
    for (QTableView* list : { ui->ListEng, ui->ListGk }) {
        QHeaderView* rows = list->verticalHeader();
        if (rows->defaultSectionSize() == height)
            continue;
        // A new height is given to every row one by one, with a signal each: emptied for the
        // moment, the table takes it at once, and its rows come back with it.
        auto* model = static_cast<ListColumnModel*>(list->model());
        model->setSuspended(true);
        rows->setDefaultSectionSize(height);
        model->setSuspended(false);
        m_selectingFromCode = true;
        selectIn(list, LastIndex);
        m_selectingFromCode = false;
    }
}

void TForm5::SelectRow(int row)
{
    m_selectingFromCode = true;
    selectIn(ui->ListEng, row);
    selectIn(ui->ListGk, row);
    m_selectingFromCode = false;
}

void TForm5::RowSelected(QTableView* list, QTableView* other)
{
    if (m_selectingFromCode)
        return;
    const int row = list->currentIndex().row();
    if (row < 0)
        return;
    m_selectingFromCode = true;
    selectIn(other, row);
    m_selectingFromCode = false;
    LastIndex = row;
    ShowItemPanel();
    setWindowTitle(Caption(row));
}

void TForm5::ListEngClick()
{
    RowSelected(ui->ListEng, ui->ListGk);
}

void TForm5::ListGkClick()
{
    RowSelected(ui->ListGk, ui->ListEng);
}

// --- Layouts ---

void TForm5::Vertical()
{
    TForm1::SetVisible({ ui->BtnUpVert, ui->BtnDownVert }, true);
    TForm1::SetVisible({ ui->BtnUpHor, ui->BtnDownHor }, false);
    ui->BtnVertWidth->setEnabled(true);
    SetListFontSize(Form1->FontSizeListVert, LargestVertSize);
    ui->LblFontSizeListVert->setText(QStringLiteral("[%1]").arg(ui->ListEng->font().pointSize()));
    ui->LblFontSizeListVert->show();
    ui->LblFontSizeListHor->hide();
    applyLayout(this, *ui, LastVertWidth == QLatin1String("narrow") ? VerticalNarrow : VerticalWide);
    PlaceAfterLayout();
    SelectRow(LastIndex);
}

void TForm5::Horizontal()
{
    TForm1::SetVisible({ ui->BtnUpHor, ui->BtnDownHor }, true);
    TForm1::SetVisible({ ui->BtnUpVert, ui->BtnDownVert }, false);
    ui->BtnVertWidth->setEnabled(false);
    SetListFontSize(Form1->FontSizeListHor, LargestHorSize);
    ui->LblFontSizeListHor->setText(QStringLiteral("[%1]").arg(ui->ListEng->font().pointSize()));
    moveLeft(ui->LblFontSizeListHor, 68);
    ui->LblFontSizeListHor->show();
    ui->LblFontSizeListVert->hide();
    applyLayout(this, *ui, HorizontalLayout);
    PlaceAfterLayout();
    SelectRow(LastIndex);
}

void TForm5::PlaceAfterLayout()
{
    // A window on show keeps its left and top edges where the user put them.
    if (isVisible())
        TForm1::KeepOnScreen(this);
    else
        Form1->CentreOnMainWindow(this);
}

void TForm5::RadVerClick()
{
    Vertical();
}

void TForm5::RadHorClick()
{
    Horizontal();
}

void TForm5::RadVerMouseUp()
{
    ui->ListEng->setFocus();
}

void TForm5::RadHorMouseUp()
{
    ui->ListEng->setFocus();
}

void TForm5::BtnVertWidthClick()
{
    if (LastVertWidth == QLatin1String("wide")) {
        ui->BtnVertWidth->setText(Widen);
        LastVertWidth = QStringLiteral("narrow");
        ui->BtnVertWidth->setToolTip(WidthIncrease);
    } else {
        ui->BtnVertWidth->setText(Narrow);
        LastVertWidth = QStringLiteral("wide");
        ui->BtnVertWidth->setToolTip(WidthDecrease);
    }
    Vertical();
}

void TForm5::BtnVertWidthMouseEnter()
{
    ui->BtnVertWidth->setToolTip(ui->BtnVertWidth->text() == Widen ? WidthIncrease : WidthDecrease);
}

// --- Font size ---

void TForm5::SetListFontSize(int points, int highest)
{
    // A size edited by hand into Settings.ini outside the layout's range would leave the lists
    // unreadable or out of reach of the buttons; it is shown within the range and kept as it is.
    const int shown = std::clamp(points, SmallestSize, highest);
    for (QTableView* list : { ui->ListEng, ui->ListGk }) {
        QFont font = list->font();
        font.setPointSize(shown);
        list->setFont(font);
    }
    FitRowHeights();
}

void TForm5::ChangeFontSize(int step, int limit, int highest, std::uint8_t& setting, QLabel* label)
{
    const int size = ui->ListEng->font().pointSize();
    if (step > 0 ? size < limit : size > limit) {
        SetListFontSize(size + step, highest);
        setting = std::uint8_t(size + step);
        label->setText(QStringLiteral("[%1]").arg(size + step));
    }
    ui->ListEng->setFocus();
    ui->ListGk->setFocus();
}

void TForm5::BtnUpVertClick()
{
    ChangeFontSize(+1, LargestVertSize, LargestVertSize, Form1->FontSizeListVert, ui->LblFontSizeListVert);
}

void TForm5::BtnDownVertClick()
{
    ChangeFontSize(-1, SmallestSize, LargestVertSize, Form1->FontSizeListVert, ui->LblFontSizeListVert);
}

void TForm5::BtnUpHorClick()
{
    ChangeFontSize(+1, LargestHorSize, LargestHorSize, Form1->FontSizeListHor, ui->LblFontSizeListHor);
}

void TForm5::BtnDownHorClick()
{
    ChangeFontSize(-1, SmallestSize, LargestHorSize, Form1->FontSizeListHor, ui->LblFontSizeListHor);
}

// --- Hints of the rows ---

void TForm5::RowHintDown(QTableView* list, bool showsEnglish, const QPoint& pos)
{
    // Only English rows get a hint: a hint cannot show Greek in its own font.
    if (!showsEnglish) {
        list->setToolTip(QString());
        return;
    }
    QModelIndex index = list->indexAt(pos);
    if (!index.isValid())
        index = list->currentIndex();
    list->setToolTip(index.data().toString());
    // Qt wakes hints only for a mouse at rest with no button down: the held button shows it here.
    m_hintHeld = list;
    m_rowHintTimer->start(Hints::delay());
}

bool TForm5::ShowCutRow(QTableView* list, const QPoint& pos, const QPoint& globalPos)
{
    // The hint of a held mouse button has its own timing.
    if (!list->toolTip().isEmpty())
        return false;
    const QModelIndex index = list->indexAt(pos);
    const QString text = index.isValid() ? index.data().toString() : QString();
    const QRect cell = list->visualRect(index);
    // The room the view leaves for the text: the cell less the margins of its item.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    if (text.isEmpty() || QFontMetrics(list->font()).horizontalAdvance(text) <= cell.width() - 2 * margin) {
        QToolTip::hideText();
        return true;
    }
    // Rich text carries the font: a Greek row shows in SPIonic, never as its codes.
    const QString html = QStringLiteral("<p style=\"white-space:pre-wrap; font-family:'%1'; font-size:%2pt\">%3</p>")
                             .arg(list->font().family())
                             .arg(list->font().pointSize())
                             .arg(text.toHtmlEscaped());
    QToolTip::showText(globalPos, html, list->viewport(), cell, Hints::displayTime());
    return true;
}

bool TForm5::GoToEnd(QTableView* list, int key)
{
    if (key != Qt::Key_Home && key != Qt::Key_End)
        return false;
    if (key == Qt::Key_End)
        ShowAllRows(); // the last row of the list, not of the rows shown so far
    const int rows = list->model()->rowCount();
    if (rows > 0)
        selectIn(list, key == Qt::Key_Home ? 0 : rows - 1);
    return true;
}

void TForm5::RowHintUp(QTableView* list)
{
    m_rowHintTimer->stop();
    m_hintHeld = nullptr;
    list->setToolTip(QString());
    QToolTip::hideText();
}

void TForm5::ListEngMouseDown(const QPoint& pos)
{
    RowHintDown(ui->ListEng, !m_greekOnTop, pos);
}

void TForm5::ListGkMouseDown(const QPoint& pos)
{
    RowHintDown(ui->ListGk, m_greekOnTop, pos);
}

void TForm5::ListEngMouseUp()
{
    RowHintUp(ui->ListEng);
}

void TForm5::ListGkMouseUp()
{
    RowHintUp(ui->ListGk);
}

void TForm5::ListEngMouseEnter()
{
    Hints::setTimes(50, 8000);
}

void TForm5::ListGkMouseEnter()
{
    Hints::setTimes(50, 8000);
}

void TForm5::ListEngMouseLeave()
{
    Hints::setTimes(500, 5000);
}

void TForm5::ListGkMouseLeave()
{
    Hints::setTimes(500, 5000);
}

// --- Hiding a column ---

void TForm5::ShowHide(QTableView* list)
{
    const bool hidden = ControlColours::text(list) == Colours::clWhite;
    ControlColours::setText(list, hidden ? Colours::clWindowText : Colours::clWhite);
    ui->ListEng->setFocus();
}

void TForm5::BtnShowHideEngClick()
{
    ShowHide(ui->ListEng);
}

void TForm5::BtnShowHideGkClick()
{
    ShowHide(ui->ListGk);
}

void TForm5::ListEngContextPopup()
{
    BtnShowHideEngClick();
}

void TForm5::ListGkContextPopup()
{
    BtnShowHideGkClick();
}

// --- Random order ---

void TForm5::ListsGreyed(bool greyed)
{
    for (QTableView* list : { ui->ListEng, ui->ListGk }) {
        ControlColours::setBackground(list, greyed ? Colours::clScrollBar : Colours::clWindow);
        if (greyed)
            list->viewport()->repaint();
    }
}

void TForm5::BtnRandomClick()
{
    setWindowTitle(QStringLiteral("Working ..."));
    ListsGreyed(true);
    if (!RowsInRandomOrder()) {
        const int count = std::max(Form1->WorkingCount, 0);
        // A shuffle gives every order the same chance as drawing until a new row comes up,
        // in time proportional to the rows. The main window's own random order is not touched.
        HugePages::Vector<int> order = Random::shuffledRows(count);
        RandomListNo = order.empty() ? 0 : order.back();
        SetRows(ListRows{ Form1->Arr_work, count, std::move(order) });
        ui->BtnRandom->setText(Regular);
        setWindowTitle(Caption(0));
    } else {
        FillLists(Form1->Arr_work, Form1->WorkingCount);
    }
    ui->ListEng->setFocus();
    ListsGreyed(false);
}

// --- Closing ---

void TForm5::FormClose()
{
    if (ui->RadVer->isChecked()) {
        LastLayout = QLatin1Char('V');
        LastVertWidth = ui->BtnVertWidth->text() == Narrow ? QStringLiteral("wide") : QStringLiteral("narrow");
    } else if (ui->RadHor->isChecked()) {
        LastLayout = QLatin1Char('H');
    }
    m_rowHintTimer->stop();
    m_hintHeld = nullptr;
    // Closed with Esc while the mouse rests on a list, the window sees no leaving.
    Hints::setTimes(500, 5000);
}

void TForm5::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}
