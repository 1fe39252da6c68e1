// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/TForm2.h"

#include "app/Accessibility.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "main/TForm1.h"
#include "ui_TForm1.h"
#include "ui_TForm2.h"
#include "windows/TForm7.h"

#include <QKeyEvent>
#include <QMouseEvent>

TForm2* Form2 = nullptr;

namespace {
// Selects the entry that matches without regard to case; without one the list shows nothing.
// Selecting from code runs no change handler: those listen to the user's choice only.
void selectMatching(QComboBox* list, const QString& value)
{
    list->setCurrentIndex(list->findText(value, Qt::MatchFixedString));
}
} // namespace

const QStringList& TForm2::FontNames()
{
    static const QStringList names{ QStringLiteral("Arial"), QStringLiteral("Calibri"), QStringLiteral("Comic Sans MS"),
        QStringLiteral("Courier New"), QStringLiteral("Georgia"), QStringLiteral("Lucida Handwriting"),
        QStringLiteral("Lucida Sans Typewriter"), QStringLiteral("Tahoma"), QStringLiteral("Times New Roman") };
    return names;
}

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm2>(), [this] { MakeControlsNow(); })
{
    // Named and captioned from the start, as the controls will name it when they are made.
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Settings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(WindowWidth, WindowHeight);
    setModal(true);
    ControlColours::setBackground(this, Colours::clBtnFace);
}

void TForm2::MakeControlsNow()
{
    ui.unmade()->setupUi(this);
    for (QWidget* heading : { ui->Lbl_colours, ui->Lbl_Font, ui->Lbl_fontsize })
        ControlColours::setText(heading, Colours::clBlack);
    for (QWidget* heading : { ui->Lbl_TopBox, ui->Lbl_BottomBox })
        ControlColours::setText(heading, Colours::clMaroon);
    ui->ShpPanel->setPen(Colours::clBlack, 1);
    ui->ShpPanel->setBrush(Colours::clCream);
    // A shape lets clicks through by design; this one is a button.
    ui->ShpPanel->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    // Both colour lists in the same alphabetical order, the fonts in theirs.
    ui->CmbColTopBox->addItems(Colours::names());
    ui->CmbColBottomBox->addItems(Colours::names());
    ui->CmbFont->addItems(FontNames());

    // Only "Ok" answers Enter pressed elsewhere: a dialog otherwise makes its first push button
    // (a "Reset") the default, and Enter in a list would throw the chosen colour away. Enter on
    // a focused button still clicks that button (the key preview does that for every window).
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(button == ui->Btn_close);
    ui->Btn_close->setDefault(true);

    for (QWidget* clickable : { static_cast<QWidget*>(ui->Lbl_form), static_cast<QWidget*>(ui->Lbl_EngGk),
             static_cast<QWidget*>(ui->Lbl_panel), static_cast<QWidget*>(ui->ShpPanel),
             static_cast<QWidget*>(ui->Lbl_F6), static_cast<QWidget*>(ui->Lbl_F7) })
        clickable->installEventFilter(this);

    connect(ui->Btn_close, &QPushButton::clicked, this, &TForm2::Btn_closeClick);
    connect(ui->Btn_resetF3, &QPushButton::clicked, this, &TForm2::Btn_resetF3Click);
    connect(ui->Btn_resetF4, &QPushButton::clicked, this, &TForm2::Btn_resetF4Click);
    connect(ui->Btn_resetf5, &QPushButton::clicked, this, &TForm2::Btn_resetF5Click);
    connect(ui->CmbColTopBox, &QComboBox::activated, this, &TForm2::CmbColTopBoxChange);
    connect(ui->CmbColBottomBox, &QComboBox::activated, this, &TForm2::CmbColBottomBoxChange);
    connect(ui->CmbFont, &QComboBox::activated, this, &TForm2::CmbFontChange);
    connect(ui->Check_QuotesAtStartup, &QCheckBox::toggled, this, &TForm2::Check_QuotesAtStartupClick);
    connect(ui->Check_TypeAnswers, &QCheckBox::toggled, this, &TForm2::Check_TypeAnswersClick);
    connect(ui->Check_AccentsCount, &QCheckBox::toggled, this, &TForm2::Check_AccentsCountClick);
    connect(ui->ImgAbout, &TImage::clicked, this, &TForm2::ImgAboutClick);
    if (m_fontSize > 0)
        SetFontSizeLabels(m_fontSize);
    Accessibility::nameControls(this);
}

TForm2::~TForm2() = default;

void TForm2::setVisible(bool visible)
{
    if (visible)
        ui.make();
    QDialog::setVisible(visible);
}

bool TForm2::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ShpPanel && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ShpPanelMouseDown();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = qobject_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && label && label->rect().contains(mouse->position().toPoint())) {
            if (watched == ui->Lbl_form)
                Lbl_formClick();
            else if (watched == ui->Lbl_EngGk)
                Lbl_EngGkClick();
            else if (watched == ui->Lbl_panel)
                Lbl_panelClick();
            else if (watched == ui->Lbl_F6)
                Lbl_F6Click();
            else if (watched == ui->Lbl_F7)
                Lbl_F7Click();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // FormKeyDown has answered Esc; the dialog's own handling would close a second time.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::FormActivate()
{
    ui->ShpPanel->setBrush(ControlColours::background(Form1->ui->Panel));
    // A change of state runs the click handler, which stores the same value back.
    ui->Check_QuotesAtStartup->setChecked(Form1->QuoteDisplay == QLatin1String("QuoteAtStartupYes"));
    ui->Check_TypeAnswers->setChecked(Form1->TypeAnswers);
    ui->Check_AccentsCount->setChecked(Form1->AccentsCount);
    ui->Check_AccentsCount->setEnabled(Form1->TypeAnswers);
    selectMatching(ui->CmbColTopBox, Form1->FontColEnglish);
    selectMatching(ui->CmbColBottomBox, Form1->FontColGreek);
    selectMatching(ui->CmbFont, Form1->FontType);
    ui->Btn_close->setFocus();
}

void TForm2::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    switch (key) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_F3:
        if (!Form1->FileProbFlag)
            ChooseColour(ColourChoice::Form);
        break;
    case Qt::Key_F4:
        // Alt+F4 closes the window; it does not choose a colour first.
        if (!Form1->FileProbFlag && !shift.testFlag(Qt::AltModifier))
            ChooseColour(ColourChoice::Boxes);
        break;
    case Qt::Key_F5:
        if (!Form1->FileProbFlag)
            ChooseColour(ColourChoice::Panel);
        break;
    case Qt::Key_F6:
        Lbl_F6Click();
        break;
    case Qt::Key_F7:
        Lbl_F7Click();
        break;
    default:
        break;
    }
}

void TForm2::ChooseColour(ColourChoice choice)
{
    Form1->SetColourFlags(choice);
    if (Form1->FileProbFlag)
        return;
    const std::optional<QColor> chosen
        = Platform::chooseColour(this, Colours::toQColor(Form1->CurrentColour(choice)), Form1->ColourDialogTitle());
    if (!chosen)
        return;
    const TColor colour = Colours::fromQColor(*chosen);
    Form1->ApplyColour(choice, colour);
    if (choice == ColourChoice::Panel)
        ui->ShpPanel->setBrush(colour);
}

void TForm2::Btn_closeClick()
{
    close();
}

void TForm2::Lbl_formClick()
{
    ChooseColour(ColourChoice::Form);
}

void TForm2::Lbl_EngGkClick()
{
    ChooseColour(ColourChoice::Boxes);
}

void TForm2::Lbl_panelClick()
{
    ChooseColour(ColourChoice::Panel);
}

void TForm2::ShpPanelMouseDown()
{
    ChooseColour(ColourChoice::Panel);
}

void TForm2::Btn_resetF3Click()
{
    Form1->ApplyColour(ColourChoice::Form, Colours::clBtnFace);
    ui->Btn_close->setFocus();
}

void TForm2::Btn_resetF4Click()
{
    Form1->ApplyColour(ColourChoice::Boxes, Colours::clWindow);
    ui->Btn_close->setFocus();
}

void TForm2::Btn_resetF5Click()
{
    Form1->ApplyColour(ColourChoice::Panel, Colours::clCream);
    ui->ShpPanel->setBrush(Colours::clCream);
    ui->Btn_close->setFocus();
}

void TForm2::CmbColTopBoxChange()
{
    // The colour belongs to the box, whichever language it holds.
    const QString name = ui->CmbColTopBox->currentText();
    if (const auto colour = Colours::fromName(name))
        ControlColours::setText(Form1->ui->Red_Eng, *colour);
    Form1->FontColEnglish = name;
    ui->Btn_close->setFocus();
}

void TForm2::CmbColBottomBoxChange()
{
    const QString name = ui->CmbColBottomBox->currentText();
    if (const auto colour = Colours::fromName(name))
        ControlColours::setText(Form1->ui->Red_Gk, *colour);
    Form1->FontColGreek = name;
    ui->Btn_close->setFocus();
}

void TForm2::CmbFontChange()
{
    // The box that holds English; the other keeps the SPIonic font.
    QTextEdit* box = Form1->ui->Check_top->isChecked() ? Form1->ui->Red_Gk : Form1->ui->Red_Eng;
    const QString name = ui->CmbFont->currentText();
    QFont font = box->font();
    font.setFamily(name);
    box->setFont(font);
    Form1->FontType = name;
    ui->Btn_close->setFocus();
}

void TForm2::Lbl_F6Click()
{
    Form1->StepFontSize(-1);
}

void TForm2::Lbl_F7Click()
{
    Form1->StepFontSize(1);
}

void TForm2::Check_QuotesAtStartupClick()
{
    Form1->QuoteDisplay = ui->Check_QuotesAtStartup->isChecked() ? QStringLiteral("QuoteAtStartupYes")
                                                                 : QStringLiteral("QuoteAtStartupNo");
}

void TForm2::Check_TypeAnswersClick()
{
    // Takes effect at the next start of Practice or Test; a round under way keeps its way.
    Form1->TypeAnswers = ui->Check_TypeAnswers->isChecked();
    ui->Check_AccentsCount->setEnabled(Form1->TypeAnswers);
}

void TForm2::Check_AccentsCountClick()
{
    Form1->AccentsCount = ui->Check_AccentsCount->isChecked();
}

void TForm2::ImgAboutClick()
{
    TForm1::CentreOn(Form7, this);
    Form7->exec();
}

void TForm2::SetFontSizeLabels(int size)
{
    m_fontSize = size;
    if (!ui.made())
        return;
    ui->Lbl_F6->setText(QStringLiteral("F6:  Decrease font size  [%1]").arg(size));
    ui->Lbl_F7->setText(QStringLiteral("F7:  Increase font size  [%1]").arg(size));
}
