#pragma once

#include "app/KeyPreview.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm9;
}

class TForm9 : public QWidget, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm9(QWidget* parent = nullptr);
    ~TForm9() override;

    std::unique_ptr<Ui::TForm9> ui;

    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
};

extern TForm9* Form9;
