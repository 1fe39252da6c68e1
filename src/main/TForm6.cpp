// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/TForm6.h"

#include "main/TForm1.h"
#include "ui_TForm6.h"

#include <QKeyEvent>
#include <QTimer>

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm6>())
    , Timer1(new QTimer(this))
{
    ui->setupUi(this);
    // A fixed window with a caption but no buttons in its title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(420, 170);
    setModal(true);

    QPalette red = ui->LblSeconds->palette();
    red.setColor(QPalette::WindowText, Colours::toQColor(Colours::clRed));
    ui->LblSeconds->setPalette(red);

    connect(Timer1, &QTimer::timeout, this, &TForm6::Timer1Timer);
    connect(ui->BtnOK, &QPushButton::clicked, this, &TForm6::BtnOKClick);
    connect(ui->BtnEsc, &QPushButton::clicked, this, &TForm6::BtnEscClick);

    const auto onClick = [this](QRadioButton* radio, void (TForm6::*handler)()) {
        connect(radio, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
        radio->installEventFilter(this);
    };
    onClick(ui->Rad1sec, &TForm6::Rad1secClick);
    onClick(ui->Rad15sec, &TForm6::Rad15secClick);
    onClick(ui->Rad2sec, &TForm6::Rad2secClick);
    onClick(ui->Rad25sec, &TForm6::Rad25secClick);
    onClick(ui->Rad3sec, &TForm6::Rad3secClick);
    onClick(ui->Rad4sec, &TForm6::Rad3secClick);
    onClick(ui->Rad5sec, &TForm6::Rad3secClick);
}

TForm6::~TForm6() = default;

bool TForm6::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

bool TForm6::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* radio = qobject_cast<QRadioButton*>(watched)) {
        if (event->type() == QEvent::Enter)
            RadMouseEnter(radio);
        else if (event->type() == QEvent::Leave)
            RadMouseLeave(radio);
    }
    return QDialog::eventFilter(watched, event);
}

void TForm6::keyPressEvent(QKeyEvent* event)
{
    // Esc and Enter are answered by FormKeyDown; the dialog's own handling would answer them a
    // second time (reject, default button).
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TForm6::FormActivate()
{
    // Every radio button of the group turns off as "2½" turns on.
    ui->Rad25sec->setChecked(true);
}

void TForm6::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        if (Form1)
            Form1->ResetRegularMode();
        close();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        BtnOKClick();
    }
}

void TForm6::BtnOKClick()
{
    int interval = 5000;
    if (ui->Rad1sec->isChecked())
        interval = 1000;
    else if (ui->Rad15sec->isChecked())
        interval = 1500;
    else if (ui->Rad2sec->isChecked())
        interval = 2000;
    else if (ui->Rad25sec->isChecked())
        interval = 2500;
    else if (ui->Rad3sec->isChecked())
        interval = 3000;
    else if (ui->Rad4sec->isChecked())
        interval = 4000;
    Timer1->setInterval(interval);
    Timer1->start();
    close();
}

void TForm6::BtnEscClick()
{
    if (Form1)
        Form1->ResetRegularMode();
    close();
}

void TForm6::Timer1Timer()
{
    if (Form1)
        Form1->Btn_NextClick();
}

void TForm6::FocusApply()
{
    ui->BtnOK->setFocus();
}

void TForm6::Rad1secClick()
{
    FocusApply();
}

void TForm6::Rad15secClick()
{
    FocusApply();
}

void TForm6::Rad2secClick()
{
    FocusApply();
}

void TForm6::Rad25secClick()
{
    FocusApply();
}

void TForm6::Rad3secClick()
{
    FocusApply();
}

void TForm6::RadMouseEnter(QRadioButton* radio)
{
    QFont font = radio->font();
    font.setBold(true);
    radio->setFont(font);
}

void TForm6::RadMouseLeave(QRadioButton* radio)
{
    QFont font = radio->font();
    font.setBold(false);
    radio->setFont(font);
}
