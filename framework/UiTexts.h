// The texts the program's code shows, by name: each rule that words something takes a source of
// texts in the user's language, so that the rule stays plain (it builds natively too) and a
// translation is a resource, not code. The texts themselves are in res/Texts.inc.
#pragma once

#include <cstdint>
#include <string>

namespace uitext {

enum class Id : std::uint16_t {
#define PELORIN_TEXT(name, number, ...) name = number,
#include "res/Texts.inc"
#undef PELORIN_TEXT
};

// Where a rule takes its words from: the program's texts in one language, looked up in the
// program's string tables (the program itself) or in the table of texts (the tests and the
// natively built rules).
class Source {
public:
    using Lookup = std::u16string (*)(Id id, std::uint16_t language);
    constexpr Source(Lookup lookup, std::uint16_t language) : m_lookup(lookup), m_language(language) {}
    std::u16string Text(Id id) const { return m_lookup(id, m_language); }

private:
    Lookup m_lookup;
    std::uint16_t m_language;
};

}  // namespace uitext
