#pragma once

#include "app/KeyPreview.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm10;
}

class TForm10 : public QWidget, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm10(QWidget* parent = nullptr);
    ~TForm10() override;

    std::unique_ptr<Ui::TForm10> ui;

    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
};

extern TForm10* Form10;
