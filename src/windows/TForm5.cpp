#include "windows/TForm5.h"

#include "ui_TForm5.h"

#include <QStringListModel>

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm5>())
    , ListEngModel(new QStringListModel(this))
    , ListGkModel(new QStringListModel(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(476, 600);
    ui->ListEng->setModel(ListEngModel);
    ui->ListGk->setModel(ListGkModel);
}

TForm5::~TForm5() = default;

void TForm5::ClearLists()
{
    ListEngModel->setStringList({});
    ListGkModel->setStringList({});
}

void TForm5::FillLists(const ItemTable& table, int rows)
{
    QStringList tops;
    QStringList bottoms;
    tops.reserve(rows);
    bottoms.reserve(rows);
    for (int row = 1; row <= rows; ++row) {
        const Item& item = table.row(row);
        tops.append(item.top);
        bottoms.append(item.bottom);
    }
    ListEngModel->setStringList(tops);
    ListGkModel->setStringList(bottoms);
}

void TForm5::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}
