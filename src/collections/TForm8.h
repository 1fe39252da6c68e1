#pragma once

#include "app/KeyPreview.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm8;
}

class TForm8 : public QWidget, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);
    ~TForm8() override;

    std::unique_ptr<Ui::TForm8> ui;

    void FormClose();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TForm8* Form8;
