// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Player names that show nothing, or look like another name, beside ordinary names of many
// languages: one table for the lobby server, the game's lobby reader and the text rule they
// share, so that all three are held to the same names.

namespace corvandel::testing {

// Pairs a name in UTF-8 with the verdict expected for it. The accepted rows come first: accents,
// several scripts, joiners inside a name and emoji sequences. The refused rows follow: names that
// show nothing, and names with a hidden or misplaced character. The table is inline constexpr, so
// the sources that include it share one copy.
struct LobbyNameRow
{
    // A label for the row, made of letters alone and not repeated, as GoogleTest asks of the names
    // of parameterized tests.
    const char* name;
    // UTF-8.
    const char* text;
    // The expected verdict: "Bob" is true, but "Bob" followed by U+200B is false, since the two
    // look the same.
    bool listed;
};

// Place can decide as much as the character. U+200D passes between letters but not at the end,
// alone or before a space; U+FE0F passes after a heart but not alone or after a space; U+0301
// passes after a letter but not first or after a space. Some literals are split because a hex
// escape takes in every hex digit after it: without the split, the "b" after \xAD would be read as
// part of the escape.
inline constexpr LobbyNameRow kLobbyNames[] = {
    {"Plain", "Bob", true},
    {"FrenchAccents", "Am\xC3\xA9lie", true},
    {"FrenchCedillaAndSpace",
        "Fran\xC3\xA7oise L\xC3\xA9"
        "a",
        true},
    {"AccentWrittenAsACombiningMark", "Ame\xCC\x81lie", true},
    {"TwoMarksOnOneLetter", "Vie\xCC\x82\xCC\x81t", true},
    {"NoBreakSpaceBetweenNames", "Jean\xC2\xA0Luc", true},
    {"Greek", "\xCE\x96\xCF\x89\xCE\xAE", true},
    {"Cyrillic", "\xD0\x9C\xD0\xB0\xD1\x80\xD0\xB8\xD1\x8F", true},
    {"ArabicWithVowelMarks",
        "\xD9\x85\xD9\x8F\xD8\xAD\xD9\x8E\xD9\x85\xD9\x8E\xD9\x91\xD8\xAF",
        true},
    {"DevanagariWithVowelSigns",
        "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87",
        true},
    {"Chinese", "\xE6\x9D\x8E\xE9\x9B\xB7", true},
    {"PlayingCard", "\xF0\x9F\x82\xA1 Ace", true},
    {"PersianWithANonJoiner", "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB1\xD9\x88\xD9\x85", true},
    {"DevanagariWithAJoinerAfterTheVirama",
        "\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7",
        true},
    {"ZeroWidthJoinerBetweenLetters",
        "Bo\xE2\x80\x8D"
        "b",
        true},
    {"HeartWithEmojiPresentation", "\xE2\x9D\xA4\xEF\xB8\x8F Ann", true},
    {"EmojiFamilySequence",
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
        true},
    {"FlameHeartSequence", "Ann \xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x94\xA5", true},
    {"ZeroWidthSpaceAlone", "\xE2\x80\x8B", false},
    {"ZeroWidthSpaceAfterBob", "Bob\xE2\x80\x8B", false},
    {"LeftToRightMark",
        "\xE2\x80\x8E"
        "Bob",
        false},
    {"RightToLeftMark", "Bob\xE2\x80\x8F", false},
    {"ByteOrderMark",
        "\xEF\xBB\xBF"
        "Bob",
        false},
    {"LineSeparator", "Bob\xE2\x80\xA8", false},
    {"ParagraphSeparator",
        "Bo\xE2\x80\xA9"
        "b",
        false},
    {"SoftHyphen",
        "Bo\xC2\xAD"
        "b",
        false},
    {"WordJoiner", "Bob\xE2\x81\xA0", false},
    {"ZeroWidthJoinerAtTheEnd", "Bob\xE2\x80\x8D", false},
    {"ZeroWidthNonJoinerFirst",
        "\xE2\x80\x8C"
        "Bob",
        false},
    {"ZeroWidthJoinerBeforeASpace", "Bo\xE2\x80\x8D b", false},
    {"ZeroWidthJoinerAlone", "\xE2\x80\x8D", false},
    {"RightToLeftOverride",
        "\xE2\x80\xAE"
        "Bob",
        false},
    {"LeftToRightEmbedding",
        "\xE2\x80\xAA"
        "Bob",
        false},
    {"FirstStrongIsolate", "Bob\xE2\x81\xA8", false},
    {"PopDirectionalIsolate",
        "Bo\xE2\x81\xA9"
        "b",
        false},
    {"MongolianVowelSeparator", "Bob\xE1\xA0\x8E", false},
    {"TextPresentationSelector", "Bob\xEF\xB8\x8E", false},
    {"EmojiPresentationSelectorAlone", "\xEF\xB8\x8F", false},
    {"EmojiPresentationSelectorAfterASpace", "Bob \xEF\xB8\x8F", false},
    {"CombiningGraphemeJoiner", "Bob\xCD\x8F", false},
    {"TagLetter", "Bob\xF3\xA0\x81\x81", false},
    {"HangulFiller", "\xE3\x85\xA4", false},
    {"LoneCombiningMark", "\xCC\x81", false},
    {"CombiningMarkFirst",
        "\xCC\x81"
        "Bob",
        false},
    {"CombiningMarkAfterASpace", "Bob \xCC\x81", false},
    {"OnlySpaces", "   ", false},
    {"OnlyNoBreakSpaces", "\xC2\xA0\xC2\xA0", false},
    {"OnlyIdeographicSpace", "\xE3\x80\x80", false},
    {"OnlyBlankBraillePatterns", "\xE2\xA0\x80\xE2\xA0\x80", false},
};

} // namespace corvandel::testing
