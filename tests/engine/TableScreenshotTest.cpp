// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the table in the middle of a game, left under the build folder for people to look
// at; the test checks that the cards on the table are painted where they lie.

#include "forms/WindowPainter.h"
#include "rig/TablePlayer.h"
#include "rig/TableRig.h"
#include "support/TestOutput.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using engine::GamePhase;

TEST(TableScreenshotTest, ThePlayIsPaintedWithItsCards)
{
    TableRig rig(131);
    TableRandom chance(4);
    TablePlayer player(rig, chance);
    rig.engine.LblBegin_Click();
    const engine::EngineState& s = rig.state();
    for (int step = 0;
         step < 20000 && !(s.GamePhase == GamePhase::PlayACard && s.play.PlaySequenceLength >= 3);
         ++step) {
        if (!player.act()) {
            ASSERT_TRUE(rig.advanceStep());
        }
    }
    const QImage image = forms::paintWindow(rig.form1);
    ASSERT_FALSE(image.isNull());
    image.save(QString::fromStdString(testOutputPath("table-play.png")));
    // The first card the computer laid shows its face where it lies on the table.
    const forms::Image& laid = rig.table().ImgCompCardPlayed[1];
    ASSERT_TRUE(laid.visible());
    const forms::Point corner = laid.positionInWindow();
    const QPoint inside(corner.x.pixels().value + 30, corner.y.pixels().value + 30);
    EXPECT_EQ(image.pixelColor(inside), laid.picture()->image().pixelColor(20, 20));
}

} // namespace
} // namespace corvandel::testing
