#pragma once

#include "platform/PreferenceStore.h"
#include "platform/PrintRecord.h"

#include <string>

namespace trinca {

// The print that the hand-off keys hold, read once: the report code, the printing method, the
// header, the advice, the answer and every value the code's layout develops. A report screen
// makes its record with this when it opens on a print; a history entry kept before prints were
// records is read through the same table from the values it kept.
PrintRecord recordFromHandOff(PreferenceStore& store, const std::string& code);

} // namespace trinca
