// Whether a D-Bus address leads to a bus that answers, asked with a plain socket exchange before
// Qt starts: a bus that accepts and never answers would hold Qt's own first call for ever.
#pragma once

#include <chrono>
#include <string_view>

namespace kestrune {

// True when one of the address's unix transports (path= or abstract=) answers the start of the
// authentication within `patience`. An address of any other transport is taken as answering:
// nothing here can judge it, and Qt then meets it as before.
bool busAnswers(std::string_view address, std::chrono::milliseconds patience);

}  // namespace kestrune
