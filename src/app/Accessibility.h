#pragma once

class QWidget;

// Screen readers name a control by its caption. A control that shows a value (a label or panel:
// a count, a score, an origin) keeps what it shows as its name, so the value is read out, and
// says what it is in its description. Other controls without a caption (text boxes, lists,
// pictures) get a name here. Either way the words come from a table where the hint does not say
// it, else from the hint.
namespace Accessibility {
void nameControls(QWidget* window);
}
