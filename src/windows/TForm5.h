// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/ControlsOnFirstUse.h"
#include "app/KeyPreview.h"
#include "data/Items.h"
#include "windows/ListColumnModel.h"

#include <QElapsedTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QTableView;
class QTimer;

namespace Ui {
class TForm5;
}

// The List source window: the working list in two parallel lists, in order or shuffled, side
// by side or one above the other. Its controls are made when first asked for; until then its
// models alone hold the rows.
class TForm5 : public QWidget, public KeyPreviewWindow, public ControlsLater
{
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    ControlsOnFirstUse<Ui::TForm5> ui;
    // The lists are views over the window's share of the rows: a million rows fill in one step.
    ListColumnModel* ListEngModel;
    ListColumnModel* ListGkModel;

    QChar LastLayout = QLatin1Char('V'); // 'V' side by side, 'H' one above the other
    QString LastVertWidth = QStringLiteral("narrow"); // or "wide"
    int LastIndex = 0; // the row last selected, from 0
    int RandomListNo = 0; // the last row drawn by "Randomize"
    QString Arr_PanelCaption(int k) const; // the source of the item shown in row k (from 1)

    void Open(); // what the main window's "List" does
    void ClearLists();
    // Fills ListEng with the top texts and ListGk with the bottom texts of rows 1..rows, in
    // order: the window starts again at its first row. More rows than the lists have ever held
    // (a first fill of a few million, laid out in memory the process has not used yet) come in
    // steps over the next turns of the event loop, so that the windows keep answering.
    void FillLists(const ItemTable& table, int rows);
    bool Filling() const; // rows of the last fill are still to come
    // Use only for testing: every turn of a fill then adds exactly this many rows to one of the
    // lists, which take turns; std::nullopt fills by time again.
    static void SetFillStepForTesting(std::optional<int> rows);

    void Vertical();
    void PlaceAfterLayout(); // centred when opening, else kept where it stands, on the screen
    void Horizontal();
    bool RowsInRandomOrder() const; // "Randomize" reads "Regular"

    void FormCreate();
    void FormActivate();
    void FormClose();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    void ListEngClick();
    void ListGkClick();
    void ListEngMouseDown(const QPoint& pos);
    void ListGkMouseDown(const QPoint& pos);
    void ListEngMouseUp();
    void ListGkMouseUp();
    void ListEngMouseEnter();
    void ListGkMouseEnter();
    void ListEngMouseLeave();
    void ListGkMouseLeave();
    void ListEngContextPopup();
    void ListGkContextPopup();
    void BtnShowHideEngClick();
    void BtnShowHideGkClick();
    void RadVerClick();
    void RadHorClick();
    void RadVerMouseUp();
    void RadHorMouseUp();
    void BtnUpVertClick();
    void BtnDownVertClick();
    void BtnUpHorClick();
    void BtnDownHorClick();
    void BtnVertWidthClick();
    void BtnVertWidthMouseEnter();
    void BtnRandomClick();
    void MakeControls() override { ui.make(); }
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Which list holds the Greek is fixed when the lists are filled, so that the fonts always
    // match the texts even after "Greek on top" changes on the main window.
    bool m_greekOnTop = false;
    ListRows m_rows;
    bool m_selectingFromCode = false;
    QTableView* m_hintHeld = nullptr; // the list whose row hint waits for the mouse button held
    QTimer* m_rowHintTimer;
    QTimer* m_fillTimer; // the next step of a fill
    // The most rows the lists have held: their row heights keep room for as many, so that
    // many rows come back in one step.
    int m_rowsLaidOut = 0;
    bool m_rowsGiven = false; // a fill has come, to show once the controls are made

    void MakeControlsNow();
    void SetRows(ListRows rows);
    // Shows the rows from the first, in steps beyond the most the lists have held; the models
    // are in a change, which this ends.
    void ShowRowsFromFirst();
    // Shows further rows of the fill until the turn has had its time, then leaves the rest
    // to the next turn.
    void ShowMoreRows(const QElapsedTimer& turn, bool stepTaken);
    void ShowAllRows();
    void FitRowHeights();
    void SelectRow(int row); // in both lists, without running their handlers
    void RowSelected(QTableView* list, QTableView* other);
    QString Caption(int row) const;
    void ShowItemPanel();
    void ApplyLanguageFonts();
    void SetListFontSize(int points, int highest);
    void ChangeFontSize(int step, int limit, int highest, std::uint8_t& setting, QLabel* label);
    void ShowHide(QTableView* list);
    void RowHintDown(QTableView* list, bool showsEnglish, const QPoint& pos);
    // A row cut short shows whole in a hint under the resting mouse, in the list's own font.
    bool ShowCutRow(QTableView* list, const QPoint& pos, const QPoint& globalPos);
    // Home and End go to the first and the last row (a table would go to its first column).
    bool GoToEnd(QTableView* list, int key);
    void RowHintUp(QTableView* list);
    void ListsGreyed(bool greyed);
};

extern TForm5* Form5;
