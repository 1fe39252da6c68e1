#pragma once

#include "app/KeyPreview.h"

#include <QColor>
#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TForm2;
}
enum class ColourChoice;

// The Settings window: every display choice that Settings.ini keeps, applied to the main window
// at once. Nothing is saved here; the main window writes the file when it closes.
class TForm2 : public QDialog, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    std::unique_ptr<Ui::TForm2> ui;

    // The English fonts offered, in the list's order.
    static const QStringList& FontNames();

    // Shows the item boxes' font size on the F6 and F7 labels.
    void SetFontSizeLabels(int size);

    void FormActivate();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    void Btn_closeClick();
    void Lbl_formClick();
    void Lbl_EngGkClick();
    void Lbl_panelClick();
    void ShpPanelMouseDown();
    void Btn_resetF3Click();
    void Btn_resetF4Click();
    void Btn_resetF5Click();
    void CmbColTopBoxChange();
    void CmbColBottomBoxChange();
    void CmbFontChange();
    void Lbl_F6Click();
    void Lbl_F7Click();
    void Check_QuotesAtStartupClick();
    void ImgAboutClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Sets the flags, then, unless Sources.txt has a problem, asks for the colour and applies it.
    void ChooseColour(ColourChoice choice);
};

extern TForm2* Form2;
