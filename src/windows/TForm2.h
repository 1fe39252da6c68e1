#pragma once

#include "app/KeyPreview.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public QDialog, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    std::unique_ptr<Ui::TForm2> ui;

    // Shows the item boxes' font size on the F6 and F7 labels.
    void SetFontSizeLabels(int size);
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
};

extern TForm2* Form2;
