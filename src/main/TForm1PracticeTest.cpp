// Practice and Test: their start, the scoring inside the step routine, the test draw and the
// end of a practice round.
#include "main/TForm1.h"

#include "ui_TForm1.h"

#include <QRegularExpression>

namespace {
// The count in the test-question box; anything but a whole number counts as no count.
std::optional<int> testQuestionCount(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}
} // namespace

bool TForm1::TestCountAccepted() const
{
    const std::optional<int> count = testQuestionCount(ui->EdtTestQ->text());
    return count && *count >= 2 && *count <= WorkingCount;
}

void TForm1::RestoreTestCount()
{
    if (!WorkingCount_PrevTest_Set)
        return;
    WorkingCount = WorkingCount_PrevTest;
    ui->Lbl_TestQTotal->setText(QString::number(WorkingCount));
    WorkingCount_PrevTest_Set = false;
}

// Practice and Test themselves arrive next; until then their set-up does nothing and a step
// in those modes steps as in Regular mode.
void TForm1::TestPractice_Initiate() { }

void TForm1::TestInitiate() { }

bool TForm1::ScoringStep()
{
    return true;
}

bool TForm1::TestDraw()
{
    RandomStep();
    return true;
}

bool TForm1::EndOfRoundCheck()
{
    return true;
}
