// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/KeyPreview.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm9;
}

// The translation of the passage loaded last, in a window of its own that the user can size.
class TForm9 : public QWidget, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm9(QWidget* parent = nullptr);
    ~TForm9() override;

    std::unique_ptr<Ui::TForm9> ui;

    static constexpr int SmallestPoints = 8;
    static constexpr int LargestPoints = 18;

    void FormActivate();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    void RedLongTranslationKeyDown(int key, Qt::KeyboardModifiers shift);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TForm9* Form9;
