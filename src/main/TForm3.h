// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/KeyPreview.h"

#include <QDialog>

#include <memory>

class QTimer;

namespace Ui {
class TForm3;
}

// The Test Result window: the score of the test just ended, with a short animation.
class TForm3 : public QDialog, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    std::unique_ptr<Ui::TForm3> ui;
    QTimer* Timer1 = nullptr;
    int increment = 0; // the gauge's step in each tick of the animation

    static constexpr int StartPointSize = 12;
    static constexpr int EndPointSize = 26;

    void FormActivate();
    void Timer1Timer();
    void FormClose();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

extern TForm3* Form3;
