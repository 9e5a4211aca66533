/*
 * Passes the log-in popups' label fitting on to the shared kit function.
 */
#include "login/FitText.h"

#include "kit/FitText.h"

namespace login_text {

void fitToBox(eng::LabelTTF* label) { kit_text::fitToBox(label); }

}  // namespace login_text
