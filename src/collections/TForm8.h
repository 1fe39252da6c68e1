// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/ControlsOnFirstUse.h"
#include "app/Hints.h"
#include "app/KeyPreview.h"
#include "data/Colours.h"
#include "data/Random.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace Ui {
class TForm8;
}

// The reading window with its two collections: quotations and sayings, one at a time in random
// order with their origins revealing letter by letter, and the longer passages with a search of
// their headings, origins and translations.
class TForm8 : public QWidget, public KeyPreviewWindow, public Hints::Gate, public ControlsLater
{
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);
    ~TForm8() override;

    ControlsOnFirstUse<Ui::TForm8> ui;
    QTimer* Timer1 = nullptr; // the origin reveal, 30 ms

    // --- Quotation mode ---
    int TotalQuotes = 0;
    RandomRecord Arr_RandomQuotes; // the numbers drawn in the current cycle, 1-based
    int RandomQuote = 0;
    bool RandomQuoteContinue = true;
    // Whether a quotation has been shown since the last opening; the one on display is then
    // kept for "<<", also across the start of a new cycle.
    bool QuoteShown = false;
    QString QuoteOrigin;
    QString PrevQuote;
    QString PrevTrans;
    QString PrevOrigin;
    int PauseInterval = 0;
    int QuoteOriginIndex = 0;

    int RandomQuotesTillNow() const { return Arr_RandomQuotes.tillNow(); }
    void FormCreate();
    void FormActivate();
    // Brings the window up for the main window's openers ("Quotes", Ctrl+Q, the start-up
    // quotation); the caller places it first.
    void Open();
    void FormClose();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    void ResetQuotes();
    void GetRandomQuote();
    void BtnNextClick();
    void BtnBackClick();
    void Timer1Timer();
    void Image1Click();
    void Image1MouseEnter();
    void Image1MouseLeave();
    void ImgColClick();
    void ImgColMouseEnter();
    void ColMouseLeave();
    void RemoveLastEmptyLineQuote();
    void RemoveLastEmptyLineTrans();
    // Paints the window and its three reading boxes in one colour.
    void SetBackgroundColour(TColor colour);
    bool QuotationMode() const; // the quotation box is visible

    // --- Passage mode ---
    std::vector<std::array<QString, 3>> Arr_Passages; // heading, origin, translation
    int ItemsTotal = 0;
    int Passage = 0;
    int RemoveLastLineFactor = 0;
    QStringList Arr_PSearch; // headings found by the last search, in passage order
    int ItemsFound = 0;

    void FillComboAllPassages();
    void LoadPassage(int number); // loads passage 1 .. ItemsTotal
    void RemoveLastEmptyLine();
    void ChooseSearchPassageToDisplay();
    void EnterPassageMode();
    void CmbHeadingChange();
    void BtnSearchClick();
    void ResetSearch();
    void EdtSearchChange();
    void LblOriginClick();
    void LblOriginMouseEnter();
    void LblOriginMouseLeave();
    bool PassageMode() const; // the heading list is visible
    // The origin is a link to the translation, with its hint, only in passage mode.
    bool HintWanted(const QWidget* control) const override;
    void MakeControls() override { ui.make(); }
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeControlsNow();
    // The colour given before the controls were made, which they then take.
    std::optional<TColor> m_backgroundColour;
    void StartQuotations(); // a new no-repeat cycle, shown with its first quotation
    void LoadQuote(int number); // appends quotation 1 .. TotalQuotes to the boxes
    void StartOriginReveal();
    void ShowQuotationControls(bool quotationMode);
    bool SearchBoxYellow() const;
};

extern TForm8* Form8;
