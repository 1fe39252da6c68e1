#include "collections/TForm8.h"

#include "ui_TForm8.h"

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
