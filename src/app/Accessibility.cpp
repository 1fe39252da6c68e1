// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Accessibility.h"

#include "app/Controls.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QWidget>

namespace {
// What each caption-less control is for, by its name; names not here fall back to the hint.
// For a control that shows a value this is its description, not its name.
const QHash<QString, QString>& ownNames()
{
    // Built once, on the first call, then handed out by reference. The keys are object names and
    // match exactly, case and underscore included: Edt_search gives "Search text (English)" but
    // EdtSearch gives "Search the passages". A control renamed in its form needs its key renamed
    // too, or it drops to its hint without any error.
    static const QHash<QString, QString> names{
        { QStringLiteral("Red_Eng"), QStringLiteral("English text") },
        { QStringLiteral("Red_Gk"), QStringLiteral("Greek text") },
        { QStringLiteral("RedSPIonic"), QStringLiteral("Greek typing box") },
        { QStringLiteral("Panel_itemno"), QStringLiteral("Item counter") },
        { QStringLiteral("Red_fileprob"), QStringLiteral("File problem notice") },
        { QStringLiteral("Lbl_loading"), QStringLiteral("Lines of Sources.txt read") },
        { QStringLiteral("Prg_loading"), QStringLiteral("Share of Sources.txt read") },
        { QStringLiteral("Panel"), QStringLiteral("Answer panel") },
        { QStringLiteral("Pnl_right"), QStringLiteral("Correct answers") },
        { QStringLiteral("Pnl_wrong"), QStringLiteral("Wrong answers") },
        { QStringLiteral("Edt_search"), QStringLiteral("Search text (English)") },
        { QStringLiteral("EdtTestQ"), QStringLiteral("Number of test questions") },
        { QStringLiteral("Lbl_TestQRefused"), QStringLiteral("Why no test started") },
        { QStringLiteral("Combo_src"), QStringLiteral("Source") },
        { QStringLiteral("Combo_mode"), QStringLiteral("Mode") },
        { QStringLiteral("Gauge"), QStringLiteral("Time to the next item") },
        { QStringLiteral("Lbl_pc"), QStringLiteral("Test score") },
        { QStringLiteral("BtnUp"), QStringLiteral("Larger typing font") },
        { QStringLiteral("BtnDown"), QStringLiteral("Smaller typing font") },
        { QStringLiteral("Img_GearsGreen"), QStringLiteral("Settings") },
        { QStringLiteral("Img_GearsGray"), QStringLiteral("Settings (not available)") },
        { QStringLiteral("ListEng"), QStringLiteral("English list") },
        { QStringLiteral("ListGk"), QStringLiteral("Greek list") },
        { QStringLiteral("PnlItem"), QStringLiteral("Row counter") },
        { QStringLiteral("PnlEsc"), QStringLiteral("Esc stops") },
        { QStringLiteral("Pnl_result"), QStringLiteral("Test result") },
        { QStringLiteral("Pnl_percent"), QStringLiteral("Score in percent") },
        { QStringLiteral("Gauge_result"), QStringLiteral("Score bar") },
        { QStringLiteral("Image1"), QStringLiteral("Result badge") },
        { QStringLiteral("Image2"), QStringLiteral("Result badge") },
        { QStringLiteral("LstPrincPart"), QStringLiteral("Verbs") },
        { QStringLiteral("Mem1"), QStringLiteral("Future") },
        { QStringLiteral("Mem2"), QStringLiteral("Aorist") },
        { QStringLiteral("Mem3"), QStringLiteral("Perfect") },
        { QStringLiteral("Mem4"), QStringLiteral("Perfect Middle/Passive") },
        { QStringLiteral("Mem5"), QStringLiteral("Aorist Passive") },
        { QStringLiteral("Mem6"), QStringLiteral("Future Passive") },
        { QStringLiteral("MemQuote"), QStringLiteral("Greek quotation") },
        { QStringLiteral("MemTrans"), QStringLiteral("Translation") },
        { QStringLiteral("CmbHeading"), QStringLiteral("Passage") },
        { QStringLiteral("LblResults"), QStringLiteral("Passages found") },
        { QStringLiteral("LblEng"), QStringLiteral("Meaning of the verb") },
        { QStringLiteral("EdtSearch"), QStringLiteral("Search the passages") },
        { QStringLiteral("RedLong"), QStringLiteral("Greek passage") },
        { QStringLiteral("RedLongTranslation"), QStringLiteral("Translation of the passage") },
        { QStringLiteral("CmbColTopBox"), QStringLiteral("Top text colour") },
        { QStringLiteral("CmbColBottomBox"), QStringLiteral("Bottom text colour") },
        { QStringLiteral("CmbFont"), QStringLiteral("English font") },
    };
    return names;
}

// Only buttons can count as captioned; for any other kind of widget the answer is false, so text
// boxes, lists and pictures go on to ownWords().
bool hasCaption(const QWidget* widget)
{
    // A text of blanks alone is no caption: a button showing " " is trimmed to nothing and can
    // still get a name.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !button->text().trimmed().isEmpty();
    return false;
}

// Labels and panels show text, which Qt reads out as their name; a picture shows none.
bool showsText(const QWidget* widget)
{
    // TImage derives from QLabel just as TPanel does, so the first test takes in pictures and the
    // second has to rule them out. Without it Image1 would get a description and no name.
    return qobject_cast<const QLabel*>(widget) && !qobject_cast<const TImage*>(widget);
}

// A table entry wins over a hint on the same control. The result is empty when neither has words,
// and nameControls() then leaves the control as it is.
QString ownWords(const QWidget* widget)
{
    const QString own = ownNames().value(widget->objectName());
    return own.isEmpty() ? widget->toolTip() : own;
}
} // namespace

// Fills in only what is still empty, so words set beforehand are kept and a second call overwrites
// nothing. Controls added to the window later need another call. The window must not be null and
// is not named itself.
void Accessibility::nameControls(QWidget* window)
{
    // The search goes down through all levels, so controls nested in panels are reached, and so
    // are the helper widgets inside Qt's own controls.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A Pnl_right label showing 12 takes this branch: its name stays 12 and "Correct answers"
        // becomes its description.
        if (showsText(widget)) {
            // A name given here would hide the value behind it.
            if (widget->accessibleDescription().isEmpty() && !ownWords(widget).isEmpty())
                widget->setAccessibleDescription(ownWords(widget));
            continue;
        }
        // Image2 gets this far as a picture: it has no caption, so unless a name was set before,
        // it becomes "Result badge".
        if (!widget->accessibleName().isEmpty() || hasCaption(widget))
            continue;
        if (!ownWords(widget).isEmpty())
            widget->setAccessibleName(ownWords(widget));
    }
}
