#include "engine/build/contract_words.h"

#include <cstdio>

#include "engine/build/builder_contract.h"

namespace kestrune::contract {

std::string neededSpaceInWords()
{
    // The shortest figure that reads back as the value: 4 as "4", 4.5 as "4.5".
    char figure[32];
    std::snprintf(figure, sizeof figure, "%g", neededFreeGB);
    return "about " + std::string(figure) + " GB";
}

}  // namespace kestrune::contract
