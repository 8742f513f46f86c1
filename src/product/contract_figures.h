// The figures the pages give of the builder's work, in the words and number conventions of the
// language shown ("about 0,8 GB" in German), formatted in this one place from the contract.
#pragma once

#include <QString>

namespace kestrune {

QString neededSpaceText();     // "about 4 GB"
QString buildDurationText();   // "10 to 25 minutes"
QString buildToolsSizeText();  // "about 0.8 GB"
QString movieToolSizeText();   // "about 28 MB"
QString buildToolsText();      // "Ghidra, Java 21 and Unicorn"

}  // namespace kestrune
