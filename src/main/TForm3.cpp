// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/TForm3.h"

#include "app/Controls.h"
#include "data/Score.h"
#include "main/TForm1.h"
#include "ui_TForm1.h"
#include "ui_TForm3.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

// Shows the result of a test in a modal dialog, where the percentage grows in size while a gauge
// fills. Activation takes the figures from Form1 and starts the timer, and each tick enlarges the
// font and advances the gauge until the end size is reached. Closing puts the dialog back to its
// starting look and Form1 back to regular mode, so Form1 must exist as long as the dialog is in
// use.
TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm3>())
    , Timer1(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(320, 220);
    setModal(true);

    ControlColours::setText(ui->Pnl_result, Colours::clGray);
    ControlColours::setBackground(ui->Pnl_percent, Colours::clCream);
    ui->Image1->setScaledContents(true);
    ui->Image2->setScaledContents(true);

    Timer1->setInterval(20);
    connect(Timer1, &QTimer::timeout, this, &TForm3::Timer1Timer);
    // Esc, the close button and the window manager all end in finished().
    connect(this, &QDialog::finished, this, &TForm3::FormClose);
}

// Defined here because deleting through the unique_ptr needs the complete Ui::TForm3.
TForm3::~TForm3() = default;

bool TForm3::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    // FormKeyDown has answered Esc; the dialog's own handling would close a second time.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm3::FormActivate()
{
    // The cast drops any fraction: 79.9 would show as 79% and miss the images that start at 80.
    // Timer1Timer casts in the same way, so text and gauge agree.
    const int percentage = static_cast<int>(Form1->Percentage);
    ui->Pnl_result->setText(QStringLiteral("%1 out of %2").arg(Form1->RightSoFar).arg(Form1->Total));
    ui->Gauge_result->setValue(0);
    increment = Score::increment(percentage);
    ui->Pnl_percent->setText(QStringLiteral("%1%").arg(percentage));
    Timer1->start();
    TForm1::SetGaugeColour(ui->Gauge_result, percentage);
}

// The font size serves as the tick counter, so FormClose must set it back to StartPointSize for
// the next showing to run in full.
void TForm3::Timer1Timer()
{
    QFont font = ui->Pnl_percent->font();
    font.setPointSize(font.pointSize() + 1);
    ui->Pnl_percent->setFont(font);
    ui->Gauge_result->setValue(std::min(ui->Gauge_result->value() + increment, ui->Gauge_result->maximum()));
    if (font.pointSize() >= EndPointSize) {
        const int percentage = static_cast<int>(Form1->Percentage);
        if (percentage >= 80) {
            ui->Image1->show();
            ui->Image2->show();
        }
        // The steps need not land on the percentage, so the last tick sets it exactly.
        ui->Gauge_result->setValue(percentage);
        Timer1->stop();
    }
}

void TForm3::FormClose()
{
    // Closed before the animation ended, the timer would go on growing the font.
    Timer1->stop();
    Form1->Percentage = 0;
    Form1->Total = 0;
    QFont font = ui->Pnl_percent->font();
    font.setPointSize(StartPointSize);
    ui->Pnl_percent->setFont(font);
    increment = 0;
    ui->Image1->hide();
    ui->Image2->hide();
    // The count from before the test is back in place before ResetRegularMode runs.
    Form1->WorkingCount = Form1->WorkingCount_PrevTest;
    Form1->ui->EdtTestQ->clear();
    Form1->ResetRegularMode();
}

void TForm3::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    // Closing ends in finished(), which runs FormClose.
    if (key == Qt::Key_Escape)
        close();
}
