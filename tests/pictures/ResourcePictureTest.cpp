// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in pictures decoded when first needed know at once what a decoding would tell: their
// size, and whether their pixels hold alpha (which decides whether a window copies or blends
// them), for every kind the program holds.

#include "pictures/ResourcePicture.h"

#include "EmbeddedResources.h"
#include "platform/BuiltInResources.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::pictures {
namespace {

TEST(ResourcePictureTest, EveryBuiltInPictureKnowsWhatItsDecodingTellsBeforeDecoding)
{
    const platform::BuiltInResources resources;
    int pictures = 0;
    for (const std::string_view name : assets::embeddedResourceNames()) {
        const auto bytes = resources.ReadResource(name);
        ASSERT_TRUE(bytes.has_value()) << name;
        const auto decoded = forms::Picture::fromBytes(std::as_bytes(*bytes));
        if (!decoded) {
            continue; // a sound or a tune
        }
        ++pictures;
        const auto picture = resourcePictureWhenNeeded(resources, name);
        ASSERT_TRUE(picture.ok()) << picture.error();
        const QImage& pixels = decoded.value()->image();
        EXPECT_FALSE(picture.value()->made()) << name;
        EXPECT_EQ(picture.value()->size(), decoded.value()->size()) << name;
        EXPECT_EQ(picture.value()->opaque(), !pixels.hasAlphaChannel()) << name;
    }
    EXPECT_GT(pictures, 1000);
}

TEST(ResourcePictureTest, MissingResourceAndBytesThatAreNoPictureFail)
{
    const platform::BuiltInResources resources;
    EXPECT_FALSE(resourcePictureWhenNeeded(resources, "NO-SUCH-PICTURE").ok());
    EXPECT_FALSE(resourcePictureWhenNeeded(resources, "KXBSHUFFLE").ok());
}

} // namespace
} // namespace corvandel::pictures
