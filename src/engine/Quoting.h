#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text from outside the game (command-line values, file paths, level names, words of a file)
// shown in a message. Printable UTF-8 passes unchanged; everything that could break the line
// or drive a terminal is escaped: "\n", "\r", "\t", other control bytes and bytes that are not
// UTF-8 as "\x01", control and layout characters beyond ASCII (C1 controls, line separators,
// direction overrides) as "\u009b".

// Longest piece of outside text `quote` shows, in bytes of the input; longer text is cut
// there (at a character boundary) and marked with "..." after the closing quote.
inline constexpr std::size_t kQuotedMaxBytes = 256;

// `text` between single quotes, escaped as above, with `\` and `'` escaped too, so the quote
// reads back unambiguously: quote("a'b\n") is 'a\'b\n'. One line, at most about four times
// kQuotedMaxBytes long.
std::string quote(std::string_view text, std::size_t maxBytes = kQuotedMaxBytes);

// `text` escaped as above, with quotes and backslashes kept and no length limit: makes a whole
// composed message one safe line. Text that is already printable comes back unchanged.
std::string printable(std::string_view text);

} // namespace engine
