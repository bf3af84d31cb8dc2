/*
 * Builds the titles of a period's datasets by joining the header's fixed prefixes and suffixes to
 * a title; SimulationNumber reads back the number that SimulationTitle writes.
 */
#include "dataset/DatasetTitle.h"

#include <cstdio>

#include "base/LenientNumber.h"
#include "base/Rounding.h"

namespace dorvo {

std::string SimulationTitle(int number) {
    char digits[16];
    // "%03d" pads to at least three digits: 7 gives "007", while 1234 stays "1234".
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string(kSimulationPrefix) + digits;
}

std::string EarlierPeriodTitle(std::string_view title, int seqNo) {
    return std::string(title) + ":" + kRealDataTitle + "(" + std::to_string(seqNo) + ")";
}

std::string TaxVariantTitle(std::string_view title, TaxVariant variant) {
    switch (variant) {
        case TaxVariant::LinkedAuto:
            return std::string(title) + ":連動ON/自動";
        case TaxVariant::LinkedManual:
            return std::string(title) + ":連動ON/手動";
        case TaxVariant::UnlinkedManual:
            return std::string(title) + ":連動OFF/手動";
    }
    // Reached only for a value outside the three enumerators; the title comes back unchanged.
    return std::string(title);
}

std::string RealDataManualTaxTitle() {
    return std::string(kRealDataTitle) + "手動";
}

int SimulationNumber(std::string_view title) {
    const auto dash = title.find('-');
    if (dash == std::string_view::npos)
        return 0;
    // Only the first dash counts: for a SimulationTitle(7) title the text after it is "007", which
    // gives 7.
    return static_cast<int>(CInt(ParseLenient(title.substr(dash + 1))));
}

bool IsRealDataTitle(std::string_view title) {
    return title == kRealDataTitle;
}

}  // namespace dorvo
