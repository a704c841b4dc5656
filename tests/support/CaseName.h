// Names parameterized test cases after their table row's `name` field.
#pragma once

#include <gtest/gtest.h>

#include <string>

template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& tested) {
    return std::string(tested.param.name);
}
