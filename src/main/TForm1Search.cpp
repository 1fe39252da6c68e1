// The search of the English texts of all items.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "ui_TForm1.h"

bool TForm1::SearchActive() const
{
    return ControlColours::background(ui->Edt_search) == Colours::clInfoBk;
}

bool TForm1::ResultsCurrent() const
{
    return ui->Btn_search->text() == QLatin1String("End search");
}

// Marking and ending a search arrive with the search itself; until then no step marks text
// and there is no search to end.
void TForm1::SearchTextRed() { }

void TForm1::EndSearch() { }
