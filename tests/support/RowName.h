#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace support {

// A table row's test name from the words that say what it is: "a class nobody registered" runs
// as .../aClassNobodyRegistered, so that `ctest -R` picks one row and the list reads as the cases.
// An apostrophe is dropped ("the kit's" runs as theKits); anything else but letters and digits
// only separates words.
inline std::string RowName(const char *words)
{
    std::string name;
    bool wordStarts = false;
    for (const char *c = words; *c; ++c) {
        const auto letter = static_cast<unsigned char>(*c);
        if (letter == '\'')
            continue;
        if (!std::isalnum(letter)) {
            wordStarts = !name.empty();
            continue;
        }
        name += static_cast<char>(wordStarts ? std::toupper(letter) : letter);
        wordStarts = false;
    }
    return name;
}

// For INSTANTIATE_TEST_SUITE_P over rows that carry their words in `what`.
struct RowNamed
{
    template <class Row> std::string operator()(const testing::TestParamInfo<Row> &info) const
    {
        return RowName(info.param.what);
    }
};

} // namespace support
