// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/ControlsOnFirstUse.h"
#include "app/KeyPreview.h"
#include "data/Random.h"

#include <QWidget>

#include <memory>

class QTextEdit;

namespace Ui {
class TForm10;
}

// The principal parts of the built-in verbs: a headword list, the meaning and six boxes.
class TForm10 : public QWidget, public KeyPreviewWindow, public ControlsLater
{
    Q_OBJECT

public:
    explicit TForm10(QWidget* parent = nullptr);
    ~TForm10() override;

    ControlsOnFirstUse<Ui::TForm10> ui;

    bool ShowMemos = true; // kept for the whole run, so hiding survives closing the window
    RandomRecord Arr_RandomPP;
    int RandomPP = 0;
    bool RandomPPContinue = true;

    int RandomPPTillNow() const { return Arr_RandomPP.tillNow(); }
    void FormCreate();
    void FormActivate();
    void FormClose();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    void LstPrincPartClickPROCEDURE();
    void BtnShowHideClick();
    void BtnRandomClick();
    void ImgPPClick();
    void MemMouseEnter(QTextEdit* box);
    void MemMouseLeave(QTextEdit* box);
    void ResetPP();
    void GetRandomPP();

    QTextEdit* Mem(int number) const; // Mem1 .. Mem6
    void MakeControls() override { ui.make(); }
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeControlsNow();
    void SelectAndLoad(int row);
    void ColourMemoTexts();
};

extern TForm10* Form10;
