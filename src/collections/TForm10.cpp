#include "collections/TForm10.h"

#include "ui_TForm10.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm10>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window);
    setFixedSize(671, 282);
}

TForm10::~TForm10() = default;

void TForm10::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}
