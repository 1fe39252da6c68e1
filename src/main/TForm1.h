// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/KeyPreview.h"
#include "data/Colours.h"
#include "data/Items.h"
#include "data/ProgressStore.h"
#include "data/Random.h"
#include "data/SourcesFile.h"

#include <QStringList>
#include <QColor>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTextEdit;
class QTimer;
class SourcesReader;

namespace Ui {
class TForm1;
}
class QKeyEvent;

// The three colours that F3, F4 and F5 choose, from the main window or the Settings window.
enum class ColourChoice
{
    Form, // the main window's background and the item counter
    Boxes, // the two item boxes
    Panel, // the answer panel of Practice and Test
};

// The main window: the vocabulary drill. Its behaviour is split into files by concern
// (start-up and shutdown, the sources file, source choice, ...), all methods of this class.
class TForm1 : public QWidget, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    std::unique_ptr<Ui::TForm1> ui;

    // --- Start-up and shutdown ---
    bool Runsuccess = false;
    bool SPIonicNotInstalled = false;
    bool QuoteRunOnceAtStartup = false;
    // The start-up quotation has been brought up in this run: later activations of this window
    // must not raise it again over this one or replace the quotation being read.
    bool StartupQuoteShown = false;
    bool TestPracticeModeContinue = true;
    QString FilePath;
    QString PreviousMode;

    void FormCreate();
    void FormActivate();
    void FormClose();
    void BtnResourcesClick();
    static bool IsSPIonicInstalled();
    // Use only for testing: the font list the check sees, in place of the platform's.
    static void SetFontFamiliesForTesting(const std::optional<QStringList>& families);

    // --- Item tables and source selection ---
    ItemTable Arr_full;
    ItemTable Arr_work;
    ItemTable Arr_work_prev;
    ItemTable Arr_search;
    RandomRecord Arr_random;
    int ItemCount = 0;
    int WorkingCount = 0;
    int WorkingCount_Prev = 0;
    int ItemNo = 0;
    int RandomNo = 0;
    bool RandomContinue = true;
    QString OnTop = QStringLiteral("English");
    QString SourceName;

    int RandomItemsTillNow() const { return Arr_random.tillNow(); }
    void Combo_srcChange();
    void Check_randomClick();
    void Check_topClick();
    void TooFewItems();
    void TooFewItemsFixed();
    void ResetRandomArray();
    void Clear_Arr_work();
    void RandomStep();

    // --- Sources file ---
    bool FileProbFlag = false;

    void CheckFileProblems();
    // The check as start-up and Reload run it: on a thread of its own, then `then` on this one.
    // A check that ends within SlowLoad is over before this returns, exactly as
    // CheckFileProblems; a longer one puts the window into the loading state (its progress in
    // the notice box's place, the item controls disabled, keys ignored), and `then` runs when
    // it ends. The window's activation step waits for it too.
    void CheckFileProblemsThen(std::function<void()> then);
    void TakeReadResult(); // the finished reader's result, as the check's
    // Starts the start-up read of Sources.txt in the working folder on its own thread at once,
    // so that it runs beside Qt's own start and the making of the windows; the first check of
    // that file then takes it over. EndReadingEarly() ends it if nothing took it.
    // With onlyIfLarge, a file under LargeRead bytes is left for a later call: read beside
    // Qt's own start it slowed that start more than the read gained, while a large file's read
    // is the longest part of the launch and cannot start too soon.
    static void StartReadingEarly(bool onlyIfLarge = false);
    static constexpr qint64 LargeRead = qint64(8) << 20; // about 250,000 items
    static void EndReadingEarly();
    bool Loading() const { return m_reader != nullptr; }
    static constexpr std::chrono::milliseconds SlowLoad{ 500 };
    // Use only for testing: how long a check may take before it shows its progress.
    static void SetSlowLoadForTesting(std::optional<std::chrono::milliseconds> after);
    void ContinueLoad();
    void ShowUnconvertedGreek(const QStringList& unconverted);
    void FileProblem();
    void FileProblemFixed();
    void Btn_reloadClick();
    void Btn_editfileClick();
    void Red_fileprobClick();

    // --- Settings (kept for the other windows and Settings.ini) ---
    // Lines 1 to 5 of Settings.ini as read at start-up; afterwards the controls hold the live
    // values, and those are written back. The rest are kept current by the windows using them.
    QString FormColour = QString::number(Colours::clBtnFace);
    QString RedEngColour = QString::number(Colours::clWindow);
    QString PanelColour = QString::number(Colours::clCream);
    std::uint8_t FontSizeEng = 18;
    std::uint8_t SPionicFontSize = 16;
    std::uint8_t FontSizeListVert = 14;
    std::uint8_t FontSizeListHor = 14;
    QString FontType = QStringLiteral("Times New Roman");
    QString FontColEnglish = QStringLiteral("Black");
    QString FontColGreek = QStringLiteral("Black");
    TColor Form8Colour = Colours::clWhite;
    TColor Form10Colour = Colours::clCream;
    QString QuoteDisplay = QStringLiteral("QuoteAtStartupNo");

    void ReadSettings();
    void WriteSettings();
    void RefreshSettingsWindowLabels();
    void ShowStartupQuotation();
    void ApplyCollectionColours();

    // --- Regular mode and navigation ---
    bool Btn_Prev_Clicked = false;

    void Btn_NextClick(); // the one step routine of every mode
    void Btn_prevClick();
    void Combo_modeChange();
    void ResetRegularMode();
    QString CurrentMode() const; // the text of the mode list: "Regular", "Automatic", "Practice" or "Test"
    static constexpr int FullNextHeight = 97; // Next's height; Practice and Test halve it
    static constexpr int HalfNextHeight = 43;

    // --- Automatic mode ---
    void AutomaticInitiate(); // prepares the window, then asks for the interval
    void StopAutomatic(); // timer off, "<Esc> Stop" hidden
    void PnlEscClick();

    // --- Practice and Test ---
    int Total = 0;
    int RightSoFar = 0;
    int WrongSoFar = 0;
    double Percentage = 0; // always a whole number
    bool ClickedOops = false;
    bool PanelCurrentlyVisible = false;
    int WorkingCount_PrevTest = 0;
    bool WorkingCount_PrevTest_Set = false;

    void TestPractice_Initiate();
    void TestInitiate();
    void EdtTestQKeyDown(int key, Qt::KeyboardModifiers shift);
    void EdtTestQChange();
    // A refused count is shown by the test-question box itself: yellow, with a hint that says
    // which counts are accepted, until its text changes.
    void ShowTestCountRefused();
    bool TestCountRefusedShown() const;
    void PanelClick();
    void FocusNextQuestion();
    void Btn_correctClick();
    void Btn_oopsClick();
    void ConnectPracticeTest();
    void ResetScore();
    static void SetGaugeColour(QWidget* gauge, int percentage);
    bool TestCountAccepted() const; // the test-question box holds a count from 2 to WorkingCount
    void RestoreTestCount(); // gives back the source's count that a test replaced

    // The three parts of the step routine that belong to Practice and Test; each returns false
    // when the step routine ends there.
    bool ScoringStep();
    bool TestDraw();
    bool EndOfRoundCheck();

    // --- Typed answers in Practice and Test (Settings.ini lines 14 and 15) ---
    bool TypeAnswers = false; // Practice and Test take the answer typed in the typing box
    bool AccentsCount = true; // an answer wrong only in its marks counts as wrong

    // Whether the typing box serves as the answer box: typed answers on, Practice or Test under way.
    bool AnswerBoxInUse() const { return m_answerBox.inUse; }
    // Where the Parts put the focus on Next or on the "?" panel: the answer box while it is in use.
    QWidget* StepFocus() const;
    void StartAnswerBox(); // from the start of Practice or Test
    void EndAnswerBox(); // leaving Practice and Test: the typing box gets its Regular-mode text back
    void SetAsideTypingText(); // before Practice or Test empties the typing box
    void CheckTypedAnswer(); // Enter in the answer box
    bool AnswerAwaitsKey() const { return m_answerBox.pending != PendingAnswer::None; }
    void GoOnAfterVerdict(); // the key after a wrong or nearly right answer
    // The answer box's own keys: Enter checks, Unicode Greek is written in SPIonic. Returns
    // whether the key is spent.
    bool AnswerBoxKeyDown(QKeyEvent* key);

    // --- Search ---
    // The search box's colour and the search button's caption are the search's state.
    inline static const QString SearchPrompt = QStringLiteral("Enter search text (English)");
    // What "End search" returns to, saved by the first search of a chain.
    int ItemNo_prev = 0;
    int ComboSourceIndex_prev = 0;
    QString RedEng_prev;
    QString RedGk_prev;

    bool SearchActive() const; // the search box has the search background (clInfoBk)
    bool ResultsCurrent() const; // the search button reads "End search"
    void SetUpSearch(); // connects the search controls; run once by the constructor
    void Btn_searchClick();
    void Clear_Arr_Search();
    void SearchTextRed();
    void EndSearch();
    void RestoreWorkingList(); // the list saved by a search or a review, with its item and texts
    void Edt_searchChange();
    void Edt_searchClick();
    void Edt_searchKeyDown(int key);
    void Edt_searchKeyPress(QChar& key);
    void Btn_searchKeyDown(int key);
    void Btn_nextKeyDown(int key);
    void Btn_prevKeyDown(int key);
    void ChkWholeWordClick();
    void ChkWholeWordKeyDown(int key);
    void ChkWholeWordMouseEnter();

    // --- Kept answers and the review ---
    // The review's state is the caption of "Review": "End review" while a review round runs.
    bool ReviewActive() const;
    int ReviewBaseCount = 0; // the due items the review began with; misses come after them
    std::vector<int> ReviewRepeated; // rows of the round already put once more at its end
    ProgressStore& Progress(); // opened on first use, in the working folder
    // Keeps one scored answer for the item on display: the one function every way of answering
    // in Practice and Test goes through.
    void RecordAnswer(bool right);
    // The rows of Arr_full due now, the most overdue first; the time the next one falls due
    // when none is (0 when none ever will).
    std::vector<int> DueRows(qint64 nowMs, qint64* nextDueMs = nullptr);
    // itemKeyHashes(Arr_full), made on first need after each load.
    const std::vector<quint64>& FullRowKeys();
    QString ReviewHint(); // what is due, as the button's hint says it
    void UpdateReviewHint(const QString& known = QString());
    bool ReportProgressProblem(); // says once why answers are not kept; false when none is kept
    void Btn_reviewClick();
    void EndReview(); // the saved working list back, after the return to Regular mode
    void ShowProgressWindow();
    void SetUpReview(); // run once by the constructor

    // --- The other windows ---
    void BtnPrincPartClick();
    void BtnQuotesClick();
    void ShowQuotations(); // centred, in front and active, opened or not
    void Btn_listClick();
    // Centred, and kept wholly on the screen.
    void CentreOnMainWindow(QWidget* window) const;
    static void CentreOn(QWidget* window, const QWidget* on);
    // Moved only as far as needed to be wholly on the screen.
    static void KeepOnScreen(QWidget* window);

    // --- Keys ---
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    // Left, Right and Down drill without the mouse: they click what the user would click, each
    // only where that click is possible, and never while the focus is in a control that moves
    // with the arrows. Returns whether the key acted.
    bool ArrowKeyDown(int key, Qt::KeyboardModifiers shift);

    // --- Display adjustments, shared with the Settings window ---
    bool F3Pressed = false; // which colour a colour dialog is choosing; at most one is true
    bool F4Pressed = false;
    bool F5Pressed = false;
    static constexpr int MinBoxFontSize = 8;
    static constexpr int MaxBoxFontSize = 36;

    void Img_GearsGreenClick(); // opens the Settings window
    // F3 to F7: not while Sources.txt has a problem, nor in a run without the SPIonic font.
    bool SettingsKeysWork() const { return !FileProbFlag && !SPIonicNotInstalled; }
    void SetColourFlags(ColourChoice choice);
    QString ColourDialogTitle() const; // for the flag that is set; empty with none
    void ChooseColour(ColourChoice choice); // F3, F4, F5: the main window's colour dialog
    void ApplyColour(ColourChoice choice, TColor colour);
    TColor CurrentColour(ColourChoice choice) const; // what a colour dialog for it starts with
    void StepFontSize(int step); // both item boxes one point smaller or larger, within the limits

    // --- Greek typing box and the key map ---
    static constexpr int TypingFontMin = 12;
    static constexpr int TypingFontMax = 30;
    void SetUpTypingBox(); // connects the typing box, its label and buttons; run once by the constructor
    // Automatic, Practice and Test lock the typing box, its buttons and label; Regular mode
    // unlocks them. The typed text stays in the box throughout.
    void LockTypingBox();
    void UnlockTypingBox();
    void BtnUpClick();
    void BtnDownClick();
    void BtnUpMouseEnter();
    void BtnDownMouseEnter();
    void RedSPIonicKeyDown(int key, Qt::KeyboardModifiers shift);
    // The item box that shows the Greek, when it is on screen (not under the "?" panel).
    QTextEdit* ShownGreekBox() const;
    void RedSPIonicPaste();
    void RedSPIonicContextPopup();
    void Lbl_GkEditorClick();
    void Lbl_GkEditorContextPopup();
    void Lbl_GkEditorMouseEnter();
    void Lbl_GkEditorMouseLeave();
    void ShowKeyMap(); // not modal, centred on the main window
    // Closing the key map gives the typing box back the focus it had when the map opened.
    void KeyMapClosed();
    bool KeyMapFromTypingBox = false;
    bool RefocusTypingBox = false; // for the activation that follows the closing

    // --- The top and bottom boxes under the mouse ---
    void SetUpItemBoxes(); // run once by the constructor
    void Red_EngClick();
    void Red_EngEnter();
    void Red_EngMouseEnter();
    void Red_GkClick();
    void Red_GkEnter();
    void Red_GkMouseEnter();

    // Shared display steps.
    bool AllSourcesSelected() const;
    // The top text of the item on display, as the working list holds it: the box's plain text
    // may differ (a no-break space comes back as a space).
    QString TopTextOnDisplay() const { return Arr_work.top(ItemNo).toString(); }
    void ShowItemNo(); // empties both boxes, shows row ItemNo
    void ShowSourceLabel(bool withPrefix = false); // the rule for Lbl_source
    void ShowItemCounter(); // "ItemNo of WorkingCount"
    void SetNoticeLines(const QStringList& lines);
    static void SetEnabled(const std::vector<QWidget*>& controls, bool enabled);
    static void SetVisible(const std::vector<QWidget*>& controls, bool visible);
    static void SetTextColour(const std::vector<QWidget*>& controls, TColor colour);
    // The controls the file-problem state disables; the answer panel with the score boxes.
    std::vector<QWidget*> FileProblemControls() const;
    std::vector<QWidget*> AnswerControls() const;
    std::vector<QWidget*> GaugeControls() const; // the score bar, its tick marks and its label

signals:
    // Emitted after the closing step; the program ends with the main window.
    void FormClosed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class PendingAnswer
    {
        None,
        Right,
        Wrong,
    };
    struct AnswerBoxState
    {
        bool inUse = false;
        bool greek = true; // the answer is Greek (English when Greek is on top)
        PendingAnswer pending = PendingAnswer::None;
        QString regularText; // the typing box's Regular-mode text, set aside
        bool textSetAside = false;
        QString typingFamily; // the typing box's own font, while it takes the English one
        QString description; // the typing box's accessible description outside Practice and Test
    } m_answerBox;
    void AnswerRight(); // as "Correct", or Next in Practice
    void ShowVerdict(const QString& text, const QColor& colour);

    std::unique_ptr<ProgressStore> m_progress;
    std::optional<std::vector<quint64>> m_fullRowKeys; // dropped by every load
    bool m_progressProblemReported = false;
    SourcesFile::ReadResult m_checked; // what the last check read, for the load that follows it
    std::optional<SourcesFile::LoadParts> m_loadParts; // made with it on the reader's thread
    void ReportCheck(); // FileProbFlag and the notice from m_checked
    void EnterLoadingState();
    void ShowLoadProgress();
    void LeaveLoadingState();
    void LoadEnded();
    void StopLoad(); // closing: the read is cancelled and its thread has ended
    std::unique_ptr<SourcesReader> m_reader; // the check under way, while the window shows its progress
    QTimer* m_loadTimer = nullptr;
    std::function<void()> m_afterCheck;
    bool m_activationWaiting = false; // the window was activated during the load
    // What the loading state changed, given back exactly as it was when the load ends.
    struct BeforeLoading
    {
        std::vector<std::pair<QPointer<QWidget>, bool>> enabled;
        std::vector<std::pair<QPointer<QWidget>, bool>> visible;
        QPointer<QWidget> focus;
    } m_beforeLoading;
    SourceRows m_sourceRows; // the rows of Arr_full under each source name, built by the load
    void FillSourceBox(const QStringList& entries); // already in the box's order
    void FillListWindow(const ItemTable& table, int rows);
};

extern TForm1* Form1;
