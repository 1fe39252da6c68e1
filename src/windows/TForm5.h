#pragma once

#include "app/KeyPreview.h"
#include "data/Items.h"

#include <QWidget>

#include <memory>

class QStringListModel;

namespace Ui {
class TForm5;
}

// The List source window: the working list in two parallel lists.
class TForm5 : public QWidget, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    std::unique_ptr<Ui::TForm5> ui;
    // The lists are views over string models: a million rows fill in one step.
    QStringListModel* ListEngModel;
    QStringListModel* ListGkModel;

    void ClearLists();
    // Fills ListEng with the top texts and ListGk with the bottom texts of rows 1..rows.
    void FillLists(const ItemTable& table, int rows);

    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
};

extern TForm5* Form5;
