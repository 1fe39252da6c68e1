// Regular mode: the step routine, Previous, the mode switch and the return to Regular mode.
#include "main/TForm1.h"

#include "ui_TForm1.h"

// The step routine and the mode switch arrive with the study modes; until then Next and the
// mode list do nothing.
void TForm1::Btn_NextClick() { }

void TForm1::Btn_prevClick() { }

void TForm1::Combo_modeChange() { }

void TForm1::ResetRegularMode() { }
