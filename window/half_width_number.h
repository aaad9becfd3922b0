#pragma once

#include <string>
#include <string_view>

// The characters of a number as a Japanese input method may give them, in
// their ASCII forms: the full-width digits ０ to ９, the full-width full stop
// ． and comma ，, the full-width minus － and the Unicode minus −, and the
// full-width plus ＋. Everything else stays as it is, so the edits' reading
// still decides what is a number. Works on UTF-8; each character replaced
// becomes one, so a cursor counted in characters keeps its place.
std::string HalfWidthNumber(std::string_view text);
