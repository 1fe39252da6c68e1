// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared steps of the main-window tests: choosing a source or a mode as the user does, reading
// the display, and answering a modal window from inside its exec().
#include "main/TForm1.h"
#include "main/TForm6.h"
#include "ui_TForm1.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

namespace StudyModes {

inline Ui::TForm1& ui()
{
    return *Form1->ui;
}

inline void choose(const QString& source)
{
    const int index = ui().Combo_src->findText(source, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(source));
    ui().Combo_src->setCurrentIndex(index);
    emit ui().Combo_src->activated(index);
}

// Selects a mode as a user's choice does, which runs the mode switch.
inline void chooseMode(const QString& mode)
{
    const int index = ui().Combo_mode->findText(mode, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(mode));
    ui().Combo_mode->setCurrentIndex(index);
    emit ui().Combo_mode->activated(index);
}

inline QString shown()
{
    return ui().Red_Eng->toPlainText() + " / " + ui().Red_Gk->toPlainText();
}

inline QString counter()
{
    return ui().Panel_itemno->text();
}

// Runs `action` on the modal window that opens next, once its event loop runs, and closes the
// window if the action left it open, so that a failed check cannot leave exec() waiting for a
// person. `opened` tells the test afterwards whether a modal window came at all.
inline void onNextModal(std::function<void(QDialog&)> action, bool* opened)
{
    *opened = false;
    QTimer::singleShot(0, qApp, [action, opened] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *opened = true;
        action(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace StudyModes

namespace StudyModes {

// The window as every return to Regular mode leaves it, over a working list of `count` items.
inline void verifyRegularMode(int count)
{
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    QCOMPARE(Form1->ItemNo, count > 0 ? 1 : 0);
    QCOMPARE(Form1->WorkingCount, count);
    QCOMPARE(counter(), QStringLiteral("%1 of %2").arg(Form1->ItemNo).arg(count));
    QCOMPARE(ui().Lbl_TestQTotal->text(), QString::number(count));
    QVERIFY(!ui().Check_random->isChecked());
    QCOMPARE(Form1->RandomItemsTillNow(), 0);
    QVERIFY(!Form6->Timer1->isActive());
    QCOMPARE(ui().Btn_next->height(), TForm1::FullNextHeight);
    QCOMPARE(Form1->Arr_work.row(Form1->ItemNo).top, ui().Red_Eng->toPlainText());
    for (QWidget* hidden : std::initializer_list<QWidget*>{ ui().Panel, ui().Shp_correct, ui().Shp_incorrect,
             ui().Pnl_right, ui().Pnl_wrong, ui().Btn_correct, ui().Btn_oops, ui().Gauge, ui().Shape1, ui().Shape5,
             ui().Lbl_pc, ui().Lbl_TestProg, ui().PnlEsc })
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    for (QWidget* shown : std::initializer_list<QWidget*>{ ui().BtnPrincPart, ui().Panel_itemno, ui().Lbl_GkEditor })
        QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
    for (QWidget* enabled : std::initializer_list<QWidget*>{ ui().Combo_src, ui().Btn_editfile, ui().Btn_reload,
             ui().Edt_search, ui().Btn_search, ui().Check_top, ui().EdtTestQ, ui().Btn_list, ui().Btn_prev,
             ui().ChkWholeWord, ui().Check_random, ui().RedSPIonic, ui().BtnUp, ui().BtnDown })
        QVERIFY2(enabled->isEnabled(), qPrintable(enabled->objectName()));
}

} // namespace StudyModes
