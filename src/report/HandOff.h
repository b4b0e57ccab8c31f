#pragma once

#include "platform/PreferenceStore.h"
#include "platform/PrintRecord.h"

#include <string>

namespace trinca {

// The print that the hand-off keys hold, read once: the report code, the printing method and
// every value the code's layout develops; the header, advice and answer that prints made before
// prints were records stored beside them (a print action now hands those over in its record,
// which replaces them). A report screen makes its record with this when it opens on a print; a
// history entry kept before prints were records is read through the same table from the values
// it kept.
PrintRecord recordFromHandOff(PreferenceStore& store, const std::string& code);

} // namespace trinca
