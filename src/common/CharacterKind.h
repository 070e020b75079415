// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a character looks like on screen, as far as telling one name from another goes: drawn, a
// blank space, drawn as nothing at all, or a mark drawn onto the character before it.

namespace corvandel::common {

enum class CharacterKind
{
    Visible,
    // Space separators, and the blank Braille pattern.
    Blank,
    // Control and format characters, line and paragraph separators, variation selectors and the
    // other characters that are drawn as nothing (Hangul fillers, tags).
    Invisible,
    CombiningMark,
};

[[nodiscard]] CharacterKind characterKind(char32_t codePoint);

} // namespace corvandel::common
