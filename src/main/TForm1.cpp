// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/TForm1.h"

#include "app/Controls.h"
#include "app/ControlsOnFirstUse.h"
#include "app/GreekText.h"
#include "collections/TForm10.h"
#include "collections/TForm8.h"
#include "data/SourcesReader.h"
#include "windows/TForm5.h"
#include "ui_TForm1.h"
#include "ui_TForm8.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStringListModel>
#include <QIntValidator>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>

// Sets up the main window and holds display steps shared by its methods. The constructor dresses
// the controls, connects their signals and ends in FormCreate. From then on event() runs the
// activation step, putting it off while a load is under way, and closeEvent() stops the load
// before it announces the close. The item display reads row ItemNo of Arr_work, so both must be up
// to date before it is called. The functions at the end centre another window on this one, or
// bring a window back onto the screen.
TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // The sources as one list of strings, shared with the load's, rather than an item object
    // each: with tens of thousands of sources, filling the box was a good part of the start.
    ui->Combo_src->setModel(new QStringListModel(ui->Combo_src));
    setFixedSize(760, 344);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Design colours and states that a form file cannot express.
    ControlColours::setBackground(this, Colours::clBtnFace);
    ControlColours::setBackground(ui->Panel_itemno, Colours::clBtnFace);
    ControlColours::setBackground(ui->Red_Eng, Colours::clWindow);
    ControlColours::setBackground(ui->Red_Gk, Colours::clWindow);
    ControlColours::setBackground(ui->Red_fileprob, Colours::clYellow);
    ControlColours::setBackground(ui->Pnl_loading, Colours::clYellow);
    ControlColours::setBackground(ui->Panel, Colours::clCream);
    ControlColours::setText(ui->PnlEsc, Colours::clRed);
    ControlColours::setBackground(ui->Pnl_wrong, Colours::clWhite);
    ControlColours::setBackground(ui->Pnl_right, Colours::clWhite);
    ControlColours::setText(ui->Lbl_GkEditor, Colours::clGrayText);
    ui->Shp_incorrect->setPen(Colours::clRed, 2);
    ui->Shp_correct->setPen(Colours::clGreen, 2);
    ui->ShpTest->setPen(Colours::clGray, 1);
    for (TShape* tick : { ui->Shape1, ui->Shape2, ui->Shape3, ui->Shape4, ui->Shape5 }) {
        tick->setPen(Colours::clGray, 1);
        tick->setBrush(Colours::clGray);
    }
    // A text box shows its cursor through its viewport, so the arrow that replaces the text cursor
    // has to be set there.
    for (QWidget* box : { ui->Red_Eng->viewport(), ui->Red_Gk->viewport(), ui->Red_fileprob->viewport() })
        box->setCursor(Qt::ArrowCursor);
    for (auto [button, file] : { std::pair{ ui->Btn_correct, ":/images/correct.svg" }, std::pair{ ui->Btn_oops, ":/images/oops.svg" } })
        button->setIcon(svgIcon(QString::fromLatin1(file)));
    // Takes up to three digits, so 1000 cannot be typed, and also no digit, so the box can be
    // emptied. The pattern has no lower limit: 0 and 1 pass here.
    ui->EdtTestQ->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    // Mouse events in a text box go to its viewport, not to the box, so the filter must sit there
    // for eventFilter to see the click.
    ui->Red_fileprob->viewport()->installEventFilter(this);
    for (QTextEdit* box : { ui->Red_Eng, ui->Red_Gk, ui->RedSPIonic }) {
        GreekText::wrapBetweenWords(box);
        GreekText::useGreekWords(box);
    }

    connect(ui->Btn_reload, &QPushButton::clicked, this, &TForm1::Btn_reloadClick);
    connect(ui->Btn_editfile, &QPushButton::clicked, this, &TForm1::Btn_editfileClick);
    connect(ui->BtnResources, &QPushButton::clicked, this, &TForm1::BtnResourcesClick);
    // activated is emitted only when the user picks an entry, so setting the index from code does
    // not run the handler. toggled, used for the check boxes below, is emitted for changes made by
    // code as well.
    connect(ui->Combo_src, &QComboBox::activated, this, &TForm1::Combo_srcChange);
    connect(ui->Check_random, &QCheckBox::toggled, this, &TForm1::Check_randomClick);
    connect(ui->Check_top, &QCheckBox::toggled, this, &TForm1::Check_topClick);
    connect(ui->BtnPrincPart, &QPushButton::clicked, this, &TForm1::BtnPrincPartClick);
    connect(ui->BtnQuotes, &QPushButton::clicked, this, &TForm1::BtnQuotesClick);
    connect(ui->Btn_list, &QPushButton::clicked, this, &TForm1::Btn_listClick);
    connect(ui->Btn_next, &QPushButton::clicked, this, &TForm1::Btn_NextClick);
    connect(ui->Btn_prev, &QPushButton::clicked, this, &TForm1::Btn_prevClick);
    connect(ui->Combo_mode, &QComboBox::activated, this, &TForm1::Combo_modeChange);
    connect(ui->PnlEsc, &TPanel::clicked, this, &TForm1::PnlEscClick);
    connect(ui->Img_GearsGreen, &TImage::clicked, this, &TForm1::Img_GearsGreenClick);
    ConnectPracticeTest();
    SetUpSearch();
    SetUpTypingBox();
    SetUpItemBoxes();
    SetUpReview();

    // A long load is looked at a few times a frame's worth: the bar moves, and the window
    // answers in between.
    m_loadTimer = new QTimer(this);
    m_loadTimer->setInterval(50);
    // The reader is used without a null check, so the timer may run only while m_reader is set.
    // Polling keeps LoadEnded on the window's own thread.
    connect(m_loadTimer, &QTimer::timeout, this, [this] {
        if (m_reader->finished())
            LoadEnded();
        else
            ShowLoadProgress();
    });

    // Runs last, so that the start-up step finds the controls, the connections and the load timer
    // in place.
    FormCreate();
}

// Defined here because deleting the unique_ptr members needs the complete Ui::TForm1 and
// SourcesReader, which the header only declares.
TForm1::~TForm1() = default;

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The activation step needs the items: during a load it waits for the load's end.
        if (Loading()) {
            // A flag, not a count: several activations during one load leave a single step
            // waiting.
            m_activationWaiting = true;
        } else {
            m_activationWaiting = false;
            FormActivate();
        }
    }
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The program ends with FormClosed, so the closing step and the end of the reader's thread
    // must both come before the signal.
    FormClose();
    StopLoad();
    event->accept();
    emit FormClosed();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Btn_review) {
        // The hint is worked out when the mouse or the focus comes (before the program-wide hint
        // handling shows it), so start-up never reads the store.
        if (event->type() == QEvent::Enter || event->type() == QEvent::ToolTip || event->type() == QEvent::FocusIn)
            UpdateReviewHint();
        else if (event->type() == QEvent::ContextMenu)
            ShowProgressWindow();
    }
    if (watched == ui->Red_fileprob->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Red_fileprobClick();
    // The base class's answer lets the event go on to the watched control; returning true after a
    // match would swallow the click or the focus change.
    return QWidget::eventFilter(watched, event);
}

void TForm1::SetEnabled(const std::vector<QWidget*>& controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

void TForm1::SetVisible(const std::vector<QWidget*>& controls, bool visible)
{
    for (QWidget* control : controls)
        control->setVisible(visible);
}

void TForm1::SetTextColour(const std::vector<QWidget*>& controls, TColor colour)
{
    for (QWidget* control : controls)
        ControlColours::setText(control, colour);
}

std::vector<QWidget*> TForm1::FileProblemControls() const
{
    // Btn_reload and Btn_editfile are not in this list, so disabling it leaves the user a way to
    // mend the file and read it again.
    return { ui->Red_Eng, ui->Red_Gk, ui->Combo_src, ui->Btn_prev, ui->Btn_next, ui->Check_random, ui->Combo_mode,
        ui->BtnPrincPart, ui->Check_top, ui->Edt_search, ui->Btn_search, ui->BtnQuotes, ui->BtnResources,
        ui->ChkWholeWord, ui->EdtTestQ, ui->Btn_list, ui->RedSPIonic, ui->BtnUp, ui->BtnDown, ui->Btn_review };
}

std::vector<QWidget*> TForm1::AnswerControls() const
{
    return { ui->Panel, ui->Shp_correct, ui->Shp_incorrect, ui->Pnl_right, ui->Pnl_wrong };
}

std::vector<QWidget*> TForm1::GaugeControls() const
{
    return { ui->Gauge, ui->Shape1, ui->Shape2, ui->Shape3, ui->Shape4, ui->Shape5, ui->Lbl_pc };
}

bool TForm1::AllSourcesSelected() const
{
    // Goes by the text shown, not the index, so the entry must read exactly like this, capitals
    // included.
    return ui->Combo_src->currentText() == QLatin1String("ALL SOURCES");
}

void TForm1::ShowItemNo()
{
    const Item item = Arr_work.row(ItemNo);
    ui->Red_Eng->clear();
    ui->Red_Gk->clear();
    ui->Red_Eng->setPlainText(item.top);
    ui->Red_Gk->setPlainText(item.bottom);
}

void TForm1::ShowSourceLabel(bool withPrefix)
{
    // A review outranks the source choice: the label reads "Review" even with a single source
    // selected. Otherwise it names the row's source only under ALL SOURCES, where rows of several
    // sources can be mixed.
    if (ReviewActive()) {
        ui->Lbl_source->setText(QStringLiteral("Review"));
        ui->Lbl_source->adjustSize();
        ui->Lbl_source->show();
        return;
    }
    if (!AllSourcesSelected()) {
        ui->Lbl_source->hide();
        return;
    }
    const QString name = Arr_work.source(ItemNo);
    ui->Lbl_source->setText(withPrefix ? QStringLiteral("Source: ") + name : name);
    ui->Lbl_source->adjustSize();
    ui->Lbl_source->show();
}

void TForm1::ShowItemCounter()
{
    ui->Panel_itemno->setText(QStringLiteral("%1 of %2").arg(ItemNo).arg(WorkingCount));
}

void TForm1::SetNoticeLines(const QStringList& lines)
{
    ui->Red_fileprob->clear();
    ui->Red_fileprob->setPlainText(lines.join(QLatin1Char('\n')));
}

namespace {
// A window not yet shown has no frame; the window manager will give it one like that of `like`.
QSize expectedFrame(const QWidget* window, const QWidget* like)
{
    QSize frame = window->frameGeometry().size();
    // Equal sizes are taken to mean that there is no frame yet, and the borders of `like` are
    // added. If that window is 760 by 344 inside a frame of 766 by 370, 6 and 26 are added.
    if (frame == window->size())
        frame += like->frameGeometry().size() - like->size();
    return frame;
}

// The frame's top-left corner moved as little as needed to bring the whole frame onto the
// screen around `near`; a frame larger than the screen keeps its title bar on it.
QPoint onScreen(QPoint topLeft, QSize frame, QPoint near)
{
    // screenAt gives null for a point outside all screens; the primary screen then stands in, and
    // with no screen at all the position is returned unchanged.
    const QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return topLeft;
    const QRect area = screen->availableGeometry();
    // QRect::right() is left + width - 1, hence the + 1. On an area from 0 to 1919, a frame 800
    // wide asked for at 1500 moves to 1920 - 800 = 1120. The outer max wins for a frame 2000 wide:
    // min gives -80, and the frame starts at 0.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height())));
    return topLeft;
}
} // namespace

void TForm1::CentreOnMainWindow(QWidget* window) const
{
    CentreOn(window, this);
}

void TForm1::CentreOn(QWidget* window, const QWidget* on)
{
    ControlsLater::makeFor(window); // they give the window its size
    const QSize frame = expectedFrame(window, on);
    const QPoint centre = on->frameGeometry().center();
    // QRect::center() rounds down, and the - 1 matches that: a main frame 760 wide at 100 has its
    // centre at 479, and 479 - 379 puts a window of the same width at 100 again.
    const QPoint topLeft(centre.x() - (frame.width() - 1) / 2, centre.y() - (frame.height() - 1) / 2);
    window->move(onScreen(topLeft, frame, centre));
}

void TForm1::KeepOnScreen(QWidget* window)
{
    ControlsLater::makeFor(window);
    // Form1 lends its borders to a window that has none yet, so it must be set before this is
    // called.
    const QSize frame = expectedFrame(window, Form1);
    // The window's own centre picks the screen, so a window on a second screen stays there.
    window->move(onScreen(window->frameGeometry().topLeft(), frame, window->frameGeometry().center()));
}

void TForm1::BtnPrincPartClick()
{
    CentreOnMainWindow(Form10);
    Form10->show();
    // show() does nothing for a window that is already open, so raising and activating are what
    // bring it forward then.
    Form10->raise();
    Form10->activateWindow();
}

void TForm1::BtnQuotesClick()
{
    ShowQuotations();
}

void TForm1::ShowQuotations()
{
    CentreOnMainWindow(Form8);
    Form8->Open();
}

void TForm1::Btn_listClick()
{
    Form5->Open();
}
