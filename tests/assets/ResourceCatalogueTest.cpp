// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture name the game can build from its rules is embedded, in its kind and at its size.
// The names are spelled out family by family in CatalogueFamilies, as the catalogue gives them.

#include "CatalogueFamilies.h"
#include "EmbeddedResources.h"
#include "ResourcePictureChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace corvandel::assets::testing {

// Holds the embedded resources against the expectations that catalogueFamilies returns. One test
// runs per family: it looks up each name, compares kind and size, and collects the decoded
// pictures for a contact sheet; another only counts the expectations, so a dropped entry shows.
// This printer sits outside the unnamed namespace because the shared header declares it.
void PrintTo(const FamilyRow& row, std::ostream* out)
{
    *out << row.name;
}

namespace {

class ResourceCatalogueTest : public ::testing::TestWithParam<FamilyRow>
{ };

TEST_P(ResourceCatalogueTest, EveryNameIsEmbeddedInItsKindAndSize)
{
    std::vector<QImage> sheet;
    for (const Expected& expected : GetParam().expected()) {
        SCOPED_TRACE(expected.name);
        const auto bytes = embeddedResource(expected.name);
        // Unlike a failed EXPECT, this ends the whole family's test: later names go unchecked and
        // no sheet is written.
        ASSERT_TRUE(bytes.has_value());
        // Compared as words so that a failure prints GIF or JPEG instead of an enum's number.
        EXPECT_STREQ(fileKindName(fileKindOf(*bytes)), fileKindName(expected.kind));
        const QImage picture = decodedResource(expected.name);
        ASSERT_FALSE(picture.isNull());
        // In this case width is the lower bound and the expected height is not used: with width 20
        // and maxSide 30, a 25 by 25 picture passes and a 25 by 24 one does not.
        if (expected.maxSide > 0) {
            EXPECT_EQ(picture.width(), picture.height());
            EXPECT_GE(picture.width(), expected.width);
            EXPECT_LE(picture.width(), expected.maxSide);
        } else {
            EXPECT_EQ(picture.width(), expected.width);
            EXPECT_EQ(picture.height(), expected.height);
        }
        sheet.push_back(picture);
    }
    EXPECT_TRUE(writeContactSheet(std::string("resources-") + GetParam().name + ".png", sheet));
}

INSTANTIATE_TEST_SUITE_P(Families,
    ResourceCatalogueTest,
    ::testing::ValuesIn(catalogueFamilies()),
    [](const ::testing::TestParamInfo<FamilyRow>& info) { return std::string(info.param.name); });

TEST(ResourceCatalogue, FamiliesAddUpToTheNineHundredAndOnePictures)
{
    std::array<int, 3> byKind {}; // GIF, JPEG, BMP
    int total = 0;
    for (const FamilyRow& family : catalogueFamilies()) {
        for (const Expected& expected : family.expected()) {
            ++total;
            // Whatever is neither GIF nor JPEG falls into the last slot, so the three counts sum
            // to the total: 461 + 336 + 104 = 901.
            byKind[expected.kind == FileKind::Gif ? 0 : expected.kind == FileKind::Jpeg ? 1 : 2]++;
        }
    }
    EXPECT_EQ(total, 901);
    EXPECT_EQ(byKind[0], 461);
    EXPECT_EQ(byKind[1], 336);
    EXPECT_EQ(byKind[2], 104);
}

} // namespace
} // namespace corvandel::assets::testing
