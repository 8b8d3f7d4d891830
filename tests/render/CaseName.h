#pragma once
#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace hbtest {

// Test names of a table of cases from each case's `name` (letters and digits kept).
struct CaseName {
    template <typename P> std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string out;
        for (char c : std::string(info.param.name)) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return out;
    }
};

} // namespace hbtest
