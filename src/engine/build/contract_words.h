// The contract's figures in the words the pages and messages say them, formatted in this one
// place so that every page says the same and a changed contract changes every page.
#pragma once

#include <string>

namespace kestrune::contract {

// "about 4 GB": the free space the build needs, from neededFreeGB.
std::string neededSpaceInWords();

}  // namespace kestrune::contract
