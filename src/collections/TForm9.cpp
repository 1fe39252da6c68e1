#include "collections/TForm9.h"

#include "ui_TForm9.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm9>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window);
}

TForm9::~TForm9() = default;

void TForm9::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}
