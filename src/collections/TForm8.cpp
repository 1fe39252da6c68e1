#include "collections/TForm8.h"

#include "main/TForm1.h"
#include "ui_TForm8.h"

#include <QCloseEvent>

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm8>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window);
    setFixedSize(761, 351);
}

TForm8::~TForm8() = default;

void TForm8::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}

void TForm8::FormClose()
{
    // The start-up quotation has been seen: the main window stops bringing it back.
    if (Form1)
        Form1->QuoteRunOnceAtStartup = true;
}

void TForm8::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}
